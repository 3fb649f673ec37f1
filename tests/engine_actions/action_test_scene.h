#pragma once
// A running scene with one node on the headless engine, driven in fixed 1/60 s frames.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/engine_test.h"

namespace engine::testing {

class ActionScene : public EngineTest {
protected:
    void SetUp() override {
        scene_ = engine.runScene(Scene::create());
        node_ = Node::create();
        scene_->addChild(node_);
    }

    void frames(int count) { engine.stepFrames(count); }

    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

}  // namespace engine::testing
