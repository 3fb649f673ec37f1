#pragma once
// The game on the pack with the effect sheet and the effect armature registered, as after the
// loading scene, and a running scene holding a bare board node at the origin for the effects.
// Time moves in the harness's fixed frames.

#include <vector>

#include "engine/base/object.h"
#include "engine/scene/node.h"
#include "tests/game_support/level_scene_test.h"

namespace board_testing {

class EffectsTest : public game_testing::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds the effect to the board node at the effect depth and keeps a reference to it, so that
    // the test can see it leave.
    engine::Node* add(engine::Node* effect);
    void frames(int count) { engine.stepFrames(count); }
    // The whole frames that `seconds` take, rounded up.
    static int framesFor(double seconds);

    engine::Node* board = nullptr;
    std::vector<engine::RefPtr<engine::Node>> kept;
};

}  // namespace board_testing
