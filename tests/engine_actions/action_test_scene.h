#pragma once
// A running scene with one node, driven in fixed 1/60 s frames.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60;

class ActionScene : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRunner::instance().reset();
        scene_ = Scene::create();
        SceneRunner::instance().runWithScene(scene_);
        node_ = Node::create();
        scene_->addChild(node_);
    }
    void TearDown() override { SceneRunner::instance().reset(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) SceneRunner::instance().stepFrame(kFrame);
    }

    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

}  // namespace engine::testing
