// Once warmed up, a frame with per-frame updates, repeating timers, a tap on a menu, a key and
// drawing allocates nothing. It counts allocations through a replaced operator new, which is why
// it is apart from the other core tests.

#include <gtest/gtest.h>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/canvas.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Fills a running scene with one hundred turning sprites, two timers, a label, a menu item and a
// key listener, then plays the same frame of input again and again. Ten frames warm it up, and the
// next sixty run between the counter's start and stop and must count zero allocations. The tallies
// of taps, keys, timer runs and draw calls are checked last: they prove the frames did real work,
// since an idle frame would also allocate nothing.
class NullCanvas : public Canvas {
public:
    void drawTexture(const Texture&, const Rect&, bool, const Rect&, const AffineTransform&,
                     Color4B) override {
        ++drawn;
    }
    void fillRect(const Rect&, const AffineTransform&, Color4B) override { ++drawn; }
    void beginStencil(bool, float) override {}
    void beginClippedContent() override {}
    void endClip() override {}
    long drawn = 0;
};

class Ticking : public Sprite {
public:
    // Turning by dt changes the node in every update, so the measured frames draw moving sprites
    // and not a still picture.
    void update(float dt) override { setRotation(getRotation() + dt); }
};

using SteadyFrameAllocation = EngineTest;

TEST_F(SteadyFrameAllocation, AWarmFrameAllocatesNothing) {
    Scene* scene = engine.runScene(Scene::create());
    RefPtr<Texture> texture = Texture::createSolid(40, 40, 255, 255, 255, 255);
    for (int i = 0; i < 100; ++i) {
        auto* node = new Ticking();
        node->init(texture.get());
        node->autorelease();
        node->setPosition(static_cast<float>(i * 7), 100);
        scene->addChild(node, i % 3);
        // Two priorities here and three z orders above make the warm frame cover nodes in mixed
        // update and drawing order.
        node->scheduleUpdate(i % 2);
    }
    int timerRuns = 0;
    scene->schedule([&](float) { ++timerRuns; }, 0, "every frame");
    scene->schedule([&](float) { ++timerRuns; }, 0.1f, "every 0.1 s");
    scene->addChild(LabelAtlas::create("0123", texture.get(), 10, 20, '0'));
    int taps = 0;
    auto* item = MenuItemSprite::create(ColorLayer::create({0, 0, 0, 100}),
                                        ColorLayer::create({0, 0, 0, 150}), [&](Node*) { ++taps; });
    scene->addChild(Menu::create(item), 5);
    int keys = 0;
    auto* keyListener = KeyListener::create();
    keyListener->onKeyReleased = [&](KeyCode) { ++keys; };
    InputDispatcher::instance().addKeyListener(keyListener, scene);

    NullCanvas canvas;
    SceneRunner::instance().setDrawer([&](Scene& drawn) {
        drawn.visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    });
    auto frameWithInput = [&] {
        auto& input = InputDispatcher::instance();
        // The whole touch fits in one frame and stays on the item, so one frame makes one complete
        // tap.
        input.queueTouchBegan(0, {360, 640});
        input.queueTouchMoved(0, {361, 641});
        input.queueTouchEnded(0, {361, 641});
        input.queueKeyReleased(KeyCode::back);
        SceneRunner::instance().stepFrame(HeadlessEngine::kFrameSeconds);
    };
    for (int i = 0; i < 10; ++i) frameWithInput();  // warm up: every list reaches its size

    AllocationCounter::start();
    for (int i = 0; i < 60; ++i) frameWithInput();
    EXPECT_EQ(AllocationCounter::stop(), 0);
    // 10 warm-up frames and 60 measured ones make 70, so a tap or key lost in either part shows up
    // here.
    EXPECT_EQ(taps, 70);
    EXPECT_EQ(keys, 70);
    // The every-frame timer accounts for 70 runs by itself; passing 70 needs the 0.1 s timer as
    // well.
    EXPECT_GT(timerRuns, 70);
    // 100 sprites over 70 frames are 7000 draws; the count must exceed that, so something besides
    // the sprites was drawn too.
    EXPECT_GT(canvas.drawn, 70 * 100);
}

}  // namespace
}  // namespace engine
