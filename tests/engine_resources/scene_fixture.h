#pragma once
// A running scene for tests that touch widgets: touches are queued at design points and the frame
// is stepped by hand.

#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "fixtures.h"

namespace engine::testing {

class SceneTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        SceneRunner::instance().reset();
        InputDispatcher::instance().reset();
        scene = Scene::create();
        SceneRunner::instance().runWithScene(scene);
    }
    void TearDown() override {
        SceneRunner::instance().reset();
        InputDispatcher::instance().reset();
        ResourceTest::TearDown();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) SceneRunner::instance().stepFrame(1.0f / 60);
    }
    void press(Vec2 at) {
        InputDispatcher::instance().queueTouchBegan(1, at);
        step();
    }
    void moveTo(Vec2 at) {
        InputDispatcher::instance().queueTouchMoved(1, at);
        step();
    }
    void release(Vec2 at) {
        InputDispatcher::instance().queueTouchEnded(1, at);
        step();
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }

    Scene* scene = nullptr;
};

}  // namespace engine::testing
