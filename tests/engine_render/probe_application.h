/*
 * Launching builds the scene, attaches the listeners to it and hands it to the shared SceneRunner;
 * after that, callbacks append to public vectors and life-cycle calls raise counters, which a test
 * reads directly. The callbacks capture this, so the probe must outlive any listener that can
 * still fire. Nothing here clears the records, so they add up over the probe's life.
 */
#pragma once
// An application for runner tests: a scene filled with one colour that records every touch, key
// and life-cycle call it receives.

#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine::testing_render {

class ProbeApplication : public Application {
public:
    static constexpr Color4B kFill{200, 40, 40, 255};

    bool applicationDidFinishLaunching() override {
        ++launches;
        SceneRunner& runner = SceneRunner::instance();
        runner.setDesignResolutionSize({720, 1280});
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(kFill));
        TouchListener* touches = TouchListener::create();
        touches->onTouchBegan = [this](Touch* t) {
            began.push_back(t->getLocation());
            // Claims the touch, so that its later moves and its end or cancellation are reported
            // here too.
            return true;
        };
        touches->onTouchMoved = [this](Touch* t) { moved.push_back(t->getLocation()); };
        touches->onTouchEnded = [this](Touch* t) { ended.push_back(t->getLocation()); };
        touches->onTouchCancelled = [this](Touch* t) { cancelled.push_back(t->getLocation()); };
        InputDispatcher::instance().addTouchListener(touches, scene);
        KeyListener* keyListener = KeyListener::create();
        // Only releases are recorded: a key still held down leaves no entry.
        keyListener->onKeyReleased = [this](KeyCode key) { keys.push_back(key); };
        InputDispatcher::instance().addKeyListener(keyListener, scene);
        runner.runWithScene(scene);
        // Chosen after the setup is done, so a launch told to fail has still counted itself and
        // passed its scene to the runner.
        return launchSucceeds;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        SceneRunner::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foregrounds;
        SceneRunner::instance().startAnimation();
    }

    bool launchSucceeds = true;
    int launches = 0, backgrounds = 0, foregrounds = 0;
    std::vector<Vec2> began, moved, ended, cancelled;
    std::vector<KeyCode> keys;
};

}  // namespace engine::testing_render
