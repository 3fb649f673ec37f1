/*
 * Builds a scene from pictures computed pixel by pixel in memory, so it needs no asset files, and
 * starts it as an application. The scene carries its own motion schedule and its touch and key
 * listeners, whose closures hold plain pointers to sprites added to that same scene. Launching
 * sets the design size and frame interval first and then hands the scene to the scene runner,
 * which the background and foreground calls stop and start.
 */
#include "desktop/demo_scene.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/texture.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"

namespace desktop {
namespace {

constexpr engine::Size kDesign{720, 1280};
constexpr int kCreatureSide = 96;

// A disc with a soft edge, two eyes and a darker rim, drawn into memory.
engine::Texture* creatureTexture(engine::Color3B body) {
    const int side = kCreatureSide;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
    // For a side of 96 this puts the centre at 48 and the radius at 46, which leaves a clear
    // margin of two pixels so that the soft edge is not cut off.
    const float centre = side / 2.0f, radius = side / 2.0f - 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Adding 0.5 measures from the middle of the pixel, which keeps the disc symmetric
            // about the centre.
            float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            float d = std::sqrt(dx * dx + dy * dy);
            // The edge fades over one pixel: with radius 46, a distance of 45.5 gives 1, 46 gives
            // 0.5 and 46.5 gives 0. Pixels with no coverage keep the zeros the buffer was filled
            // with and so stay transparent.
            float coverage = std::fmin(1.0f, std::fmax(0.0f, radius - d + 0.5f));
            if (coverage <= 0) continue;
            float shade = d > radius - 6 ? 0.7f : 1.0f;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(body.r * shade);
            p[1] = static_cast<std::uint8_t>(body.g * shade);
            p[2] = static_cast<std::uint8_t>(body.b * shade);
            // The eyes are centred on x = 30 and x = 66 at y = 38. Their outermost point lies
            // about 32 pixels from the disc's centre, well inside the rim that begins at 40, so
            // they never meet the darker shade.
            for (float eyeX : {centre - 18, centre + 18}) {
                float ex = x + 0.5f - eyeX, ey = y + 0.5f - (centre - 10);
                float e = std::sqrt(ex * ex + ey * ey);
                // The white goes down first and the pupil over it, since a pixel within 5 passes
                // both tests; in the other order the white would cover the pupil.
                if (e < 11) p[0] = p[1] = p[2] = 255;
                if (e < 5) p[0] = p[1] = p[2] = 20;
            }
            p[3] = static_cast<std::uint8_t>(255 * coverage);
        }
    }
    return engine::Texture::createWithPixels(side, side, std::move(rgba));
}

// The buffer starts fully white and only alpha is written, so the picture is a white band where
// the distance lies between 24 and 31, with hard edges and nothing visible elsewhere.
engine::Texture* ringTexture() {
    const int side = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float dx = x + 0.5f - side / 2.0f, dy = y + 0.5f - side / 2.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            bool onRing = d > side / 2.0f - 8 && d < side / 2.0f - 1;
            rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3] = onRing ? 200 : 0;
        }
    }
    return engine::Texture::createWithPixels(side, side, std::move(rgba));
}

}  // namespace

engine::Scene* createDemoScene() {
    engine::Scene* scene = engine::Scene::create();
    // The null travels on to applicationDidFinishLaunching, which then reports a failed launch.
    if (!scene) return nullptr;
    scene->addChild(engine::ColorLayer::create({28, 32, 64, 255}));
    scene->addChild(engine::ColorLayer::create({60, 70, 120, 255}, kDesign.width, 300));

    const engine::Color3B colours[] = {{230, 60, 60},  {60, 120, 230},  {70, 200, 90},
                                       {160, 80, 210}, {240, 120, 190}, {240, 210, 60}};
    std::vector<engine::Sprite*> creatures;
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* creature = engine::Sprite::createWithTexture(creatureTexture(colours[i]));
        // The remainder picks the column (120, 360 or 600) and the quotient the row (760 or 520),
        // so i = 4 lands at (360, 520).
        creature->setPosition(120.0f + (i % 3) * 240.0f, 760.0f - (i / 3) * 240.0f);
        creature->setScale(1.5f);
        scene->addChild(creature, 1);
        creatures.push_back(creature);
    }

    engine::Sprite* ring = engine::Sprite::createWithTexture(ringTexture());
    ring->setVisible(false);
    scene->addChild(ring, 2);

    // Motion on the scene's own schedule: bob, turn and fade, by the frame clock.
    auto time = std::make_shared<float>(0.0f);
    // The elapsed time sits behind a shared pointer because a lambda that is not mutable cannot
    // change a captured copy. The sprite pointers do not keep their sprites alive, so a creature
    // taken out of the scene would have to leave this list as well.
    scene->schedule(
        [creatures, time](float dt) {
            *time += dt;
            for (std::size_t i = 0; i < creatures.size(); ++i) {
                // Adding the index shifts each creature by one radian, so that they do not bob in
                // step.
                float phase = *time * 2.0f + static_cast<float>(i);
                engine::Sprite* c = creatures[i];
                // The base heights repeat the two rows of the set-up and must change with them.
                // Each height is worked out afresh from the time, so rounding errors do not add
                // up.
                c->setPositionY((i < 3 ? 760.0f : 520.0f) + 20.0f * std::sin(phase));
                if (i == 1) c->setRotation(*time * 90.0f);
                if (i == 4) {
                    // The value swings between 55 and 255, which just fits the byte; a larger
                    // swing would fall outside its range.
                    c->setOpacity(static_cast<std::uint8_t>(155 + 100 * std::sin(*time * 3)));
                }
                if (i == 5) c->setSkewX(15.0f * std::sin(phase));
            }
        },
        0, "demo_motion");

    engine::TouchListener* touches = engine::TouchListener::create();
    touches->onTouchBegan = [ring](engine::Touch* touch) {
        engine::Vec2 at = touch->getLocation();
        engine::log("demo: touch began at (%.1f, %.1f)", at.x, at.y);
        ring->setPosition(at);
        ring->setVisible(true);
        return true;
    };
    touches->onTouchMoved = [ring](engine::Touch* touch) {
        ring->setPosition(touch->getLocation());
    };
    touches->onTouchEnded = [ring](engine::Touch* touch) {
        engine::Vec2 at = touch->getLocation();
        engine::log("demo: touch ended at (%.1f, %.1f)", at.x, at.y);
        ring->setVisible(false);
    };
    // A cancelled touch must hide the ring too, or it would stay on screen without a finger.
    touches->onTouchCancelled = [ring](engine::Touch*) { ring->setVisible(false); };
    engine::InputDispatcher::instance().addTouchListener(touches, scene);

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [](engine::KeyCode key) {
        if (key == engine::KeyCode::back) engine::log("demo: back key");
    };
    engine::InputDispatcher::instance().addKeyListener(keys, scene);
    return scene;
}

bool DemoApplication::applicationDidFinishLaunching() {
    engine::SceneRunner& runner = engine::SceneRunner::instance();
    runner.setDesignResolutionSize(kDesign);
    runner.setAnimationInterval(1.0 / 60);
    engine::Scene* scene = createDemoScene();
    if (!scene) return false;
    runner.runWithScene(scene);
    return true;
}

// While stopped, the frame count stands still: a headless run ends on that, whereas a windowed one
// goes on polling events and can be resumed.
void DemoApplication::applicationDidEnterBackground() {
    engine::SceneRunner::instance().stopAnimation();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::SceneRunner::instance().startAnimation();
}

}  // namespace desktop
