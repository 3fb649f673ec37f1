#pragma once
// A running scene for tests that touch widgets, on the harness: touches are queued at design
// points and the frame is stepped by hand, one fixed 1/60 s frame per event.

#include "engine/scene/scene.h"
#include "engine/testing/headless_engine.h"
#include "fixtures.h"

namespace engine::testing {

class SceneTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        scene = harness.runScene(Scene::create());
    }
    void step(int frames = 1) { harness.stepFrames(frames); }
    void press(Vec2 at) { harness.touchDown(at); }
    void moveTo(Vec2 at) { harness.touchMove(at); }
    void release(Vec2 at) { harness.touchUp(at); }
    void tap(Vec2 at) { harness.tap(at); }

    HeadlessEngine harness;
    Scene* scene = nullptr;
};

}  // namespace engine::testing
