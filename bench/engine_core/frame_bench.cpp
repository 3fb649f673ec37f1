// One frame of a busy scene: 2,000 nodes that each take a per-frame update, a few touch
// listeners spread through the tree, and one touch (press and release) dispatched in the frame.

#include <benchmark/benchmark.h>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "engine/testing/headless_engine.h"

namespace engine {
namespace {

// A sprite that moves on each update, so that every frame has position changes to process and not
// just idle callbacks.
class Bobbing : public Sprite {
public:
    static Bobbing* create(Texture* texture) {
        // The new node goes to autorelease, so callers don't delete it; buildScene adds it to a
        // layer at once.
        auto* node = new Bobbing();
        node->init(texture);
        node->autorelease();
        return node;
    }
    void update(float dt) override {
        phase_ += dt;
        // The step is a fixed 0.01 per call, whatever dt is; dt only sets when the direction
        // turns: up until the phase passes 1, down until it passes 2, then over again.
        setPositionY(getPositionY() + (phase_ > 1 ? -0.01f : 0.01f));
        if (phase_ > 2) phase_ = 0;
    }

private:
    float phase_ = 0;
};

constexpr int kLayers = 40;
constexpr int kNodesPerLayer = 49;  // with the layers: 2,000 nodes
constexpr int kListeners = 20;

Scene* buildScene() {
    Scene* scene = Scene::create();
    Texture* texture = Texture::createSolid(8, 8, 255, 255, 255, 255);
    int listeners = 0;
    for (int l = 0; l < kLayers; ++l) {
        Layer* layer = Layer::create();
        // The repeating z orders, here and for the nodes below, differ from the order of
        // insertion.
        scene->addChild(layer, l % 3);
        for (int n = 0; n < kNodesPerLayer; ++n) {
            Bobbing* node = Bobbing::create(texture);
            node->setPosition(static_cast<float>(n * 14), static_cast<float>(l * 30));
            layer->addChild(node, n % 5);
            node->scheduleUpdate(n % 4);
            // True only for the first node of each even layer (98 is two layers' worth of nodes),
            // which gives exactly 20 listeners.
            if ((l * kNodesPerLayer + n) % 98 == 0 && listeners < kListeners) {
                auto* listener = TouchListener::create();
                // Listener nodes sit at x = 0 and are 8 wide, so the benchmark's touch at x = 300
                // hits none and each call returns false. The bare node pointer must stay valid as
                // long as the listener is in use.
                listener->onTouchBegan = [node](Touch* touch) {
                    return node->getBoundingBox().containsPoint(touch->getLocation());
                };
                InputDispatcher::instance().addTouchListener(listener, node);
                ++listeners;
            }
        }
    }
    return scene;
}

void BM_FrameOf2000UpdatingNodesWithOneTouch(benchmark::State& state) {
    HeadlessEngine engine;
    engine.runScene(buildScene());
    // Keeps the work of the first frames out of the timing.
    engine.stepFrames(2);
    auto& input = InputDispatcher::instance();
    auto& runner = SceneRunner::instance();
    for (auto _ : state) {
        // Press and release are both queued before the step, so no touch stays down into the next
        // iteration.
        input.queueTouchBegan(0, {300, 600});
        input.queueTouchEnded(0, {300, 600});
        runner.stepFrame(HeadlessEngine::kFrameSeconds);
    }
    state.counters["nodes"] = kLayers * (kNodesPerLayer + 1);
}
BENCHMARK(BM_FrameOf2000UpdatingNodesWithOneTouch)->Unit(benchmark::kMicrosecond);

// Same scene and warm-up without the touch, so the difference between the two results is the cost
// of input.
void BM_FrameOf2000UpdatingNodesWithoutInput(benchmark::State& state) {
    HeadlessEngine engine;
    engine.runScene(buildScene());
    engine.stepFrames(2);
    auto& runner = SceneRunner::instance();
    for (auto _ : state) runner.stepFrame(HeadlessEngine::kFrameSeconds);
}
BENCHMARK(BM_FrameOf2000UpdatingNodesWithoutInput)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
