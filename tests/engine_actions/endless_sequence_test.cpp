// A sequence whose last member never ends: the lead-in runs in order, then the endless part until
// stopped, with the time the lead-in leaves over in its last frame.

#include <cmath>

#include "action_test_scene.h"
#include "engine/actions/actions.h"

namespace engine::testing {
namespace {

using EndlessSequenceTest = ActionScene;

TEST_F(EndlessSequenceTest, WaitsThenLoopsForEverUntilStopped) {
    // A hand that waits 0.5 s, then moves right 60 units and back in every second for ever.
    Action* loop = node_->runAction(EndlessSequence::create(
        {Delay::create(0.5f)},
        RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, {60, 0}), MoveBy::create(0.5f, {-60, 0})}))));
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(std::isinf(loop->getDuration()));
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-3);
    frames(15);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    for (int round = 0; round < 5; ++round) {
        frames(60);
        EXPECT_NEAR(node_->getPositionX(), 30, 1e-3) << round;
    }
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    EXPECT_FALSE(loop->isDone());
    node_->stopAction(loop);
    const float stoppedAt = node_->getPositionX();
    frames(30);
    EXPECT_FLOAT_EQ(node_->getPositionX(), stoppedAt);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
}

TEST_F(EndlessSequenceTest, LeftOverTimeOfTheLeadInGoesToTheLastMember) {
    // The lead-in ends 0.01 s into frame 1; the rest of that frame already moves the node.
    node_->runAction(
        EndlessSequence::create({Delay::create(0.5f / 60)}, MoveBy::create(1, {60, 0})));
    frames(1);
    EXPECT_NEAR(node_->getPositionX(), 0.5, 1e-3);
}

TEST_F(EndlessSequenceTest, AFiniteLastMemberEndsTheWholeAndClonesRunAlike) {
    auto* sequence = EndlessSequence::create({MoveBy::create(0.5f, {30, 0}), nullptr},
                                             MoveBy::create(0.5f, {0, 30}));
    EXPECT_DOUBLE_EQ(sequence->getDuration(), 1.0);
    Node* twin = Node::create();
    scene_->addChild(twin);
    node_->runAction(sequence);
    twin->runAction(sequence->clone());
    frames(60);
    for (const Node* node : {node_, twin}) {
        EXPECT_FLOAT_EQ(node->getPositionX(), 30);
        EXPECT_FLOAT_EQ(node->getPositionY(), 30);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
    EXPECT_EQ(EndlessSequence::create({Delay::create(1)}, nullptr), nullptr);
}

TEST_F(EndlessSequenceTest, StopDuringTheLeadInLeavesTheEndlessPartUnstarted) {
    Action* loop = node_->runAction(EndlessSequence::create(
        {MoveBy::create(1, {60, 0})}, RepeatForever::create(RotateBy::create(1, 360))));
    frames(30);
    node_->stopAction(loop);
    frames(60);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    EXPECT_FLOAT_EQ(node_->getRotation(), 0);
}

}  // namespace
}  // namespace engine::testing
