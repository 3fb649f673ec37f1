// The action runner's bookkeeping: tags, running counts, stopping, when actions start, nodes
// that are not on the running scene, and clones.

#include <vector>

#include "action_test_scene.h"
#include "engine/actions/actions.h"
#include "engine/scene/action_manager.h"

namespace engine::testing {
namespace {

using ActionRunner = ActionScene;

// Checks which actions a node counts as its own, when they begin to tick and when they are let go,
// by starting, stopping, pausing and restarting them between counted frames. Many moves and turns
// here cover 60 units a second, so the distance travelled tells how many frames were ticked. An
// action that must outlive its run on a node is held in a RefPtr, since the node gives it up when
// it finishes. tagged returns the action it was given, so that a tag can be set inside the
// runAction call.
Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

TEST_F(ActionRunner, TagsFindAndStopTheNodesOwnActions) {
    Node* child = Node::create();
    node_->addChild(child);
    Action* first = node_->runAction(tagged(MoveBy::create(1, {60, 0}), 7));
    node_->runAction(tagged(RotateBy::create(1, 60), 7));
    node_->runAction(tagged(Delay::create(1), 8));
    // Shares tag 7 with the parent's actions to show that lookups and stops by tag do not reach
    // into children.
    child->runAction(tagged(Delay::create(1), 7));

    EXPECT_EQ(node_->getNumberOfRunningActions(), 3);  // not the child's
    EXPECT_EQ(node_->getActionByTag(7), first);
    EXPECT_EQ(node_->getActionByTag(9), nullptr);

    // Takes out the move, which was started first, and leaves the turn with the same tag. That is
    // why x stays 0 below while the rotation reaches 30.
    node_->stopActionByTag(7);  // the first with the tag only
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2);
    EXPECT_NE(node_->getActionByTag(7), nullptr);
    frames(30);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 0);
    EXPECT_NEAR(node_->getRotation(), 30, 1e-3);

    // Removes the remaining turn; the delay with tag 8 is the one left.
    node_->stopAllActionsByTag(7);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    node_->stopAllActions();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1);
    EXPECT_NE(child->getActionByTag(7), nullptr);
}

TEST_F(ActionRunner, FinishedActionsLeaveTheNode) {
    // 0.5 s is 30 frames: still counted after 29, gone within the 30th.
    node_->runAction(tagged(MoveBy::create(0.5f, {30, 0}), 3));
    frames(29);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
    EXPECT_EQ(node_->getActionByTag(3), nullptr);
    // The manager also drops its entry for a node once the last action is done.
    EXPECT_EQ(ActionManager::instance().targetCount(), 0u);
}

TEST_F(ActionRunner, StoppedActionStaysWhereItWas) {
    Action* move = node_->runAction(MoveTo::create(1, {60, 0}));
    frames(15);
    // Stopping neither finishes the move nor takes it back: x keeps the 15 units reached so far.
    node_->stopAction(move);
    frames(15);
    EXPECT_NEAR(node_->getPositionX(), 15, 1e-3);
}

TEST_F(ActionRunner, ActionStartedDuringTheStepTicksFromTheNextStep) {
    Node* other = Node::create();
    scene_->addChild(other);
    // Holds the running count seen inside the call-back, not a number of ticks. The -1 would
    // remain if the call-back never ran.
    int ticksSeen = -1;
    node_->runAction(CallFunc::create([&] {
        // `other` comes later in this step, the node itself is being stepped: neither new
        // action may run before the next frame.
        other->runAction(MoveBy::create(1, {60, 0}));
        node_->runAction(MoveBy::create(1, {60, 0}));
        ticksSeen = other->getNumberOfRunningActions();
    }));
    // Gives the second node an entry in the step behind the first one, so it is still to be
    // visited when the call-back adds to it. The count of 2 is this delay plus the new move.
    other->runAction(Delay::create(10));
    frames(1);
    EXPECT_EQ(ticksSeen, 2);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(other->getPositionX(), 1, 1e-4);
    EXPECT_NEAR(node_->getPositionX(), 1, 1e-4);
}

TEST_F(ActionRunner, ActionsOfANodeOffTheSceneWaitUntilItEnters) {
    Node* waiting = Node::create();
    // The action is counted at once but gets no time while the node is off the scene. After
    // entering, x is 30 for 30 frames; the 10 frames before are not made up.
    waiting->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 0);
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 1);
    scene_->addChild(waiting);
    frames(30);
    EXPECT_NEAR(waiting->getPositionX(), 30, 1e-3);
}

TEST_F(ActionRunner, ACloneHasNotStartedAndRunsOnItsOwn) {
    Node* second = Node::create();
    scene_->addChild(second);
    node_->setPosition(100, 0);
    auto* original = Sequence::create(
        {MoveTo::create(1, {160, 0}), RotateBy::create(0.5f, 90), ScaleTo::create(0.5f, 2)});
    node_->runAction(original);
    frames(30);
    // Cloned in the middle of the original's move, at x 130, to show that neither progress nor
    // start is carried over. The clone goes from 0 to 160, so 15 frames bring it to 40, while the
    // original stands at 145.
    second->runAction(original->clone());
    frames(15);
    EXPECT_NEAR(node_->getPositionX(), 145, 1e-3);
    EXPECT_NEAR(second->getPositionX(), 40, 1e-3);  // from its own start at 0
    frames(45);  // the original has turned; the clone starts turning
    EXPECT_NEAR(node_->getRotation(), 90, 1e-3);
    EXPECT_NEAR(second->getRotation(), 0, 1e-3);
    // The original's 120 frames are now over. The clone runs 30 frames behind, so it has just
    // finished its turn and not begun to scale.
    frames(30);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 2);
    EXPECT_NEAR(second->getRotation(), 90, 1e-3);
    EXPECT_NEAR(second->getScaleX(), 1, 1e-3);
    frames(30);
    EXPECT_FLOAT_EQ(second->getScaleX(), 2);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0);
}

TEST_F(ActionRunner, ClonesKeepEveryParameter) {
    // Each action and its clone run side by side on two nodes and must agree frame by frame.
    // (Held here: what nothing holds is released at the end of the first frame.)
    std::vector<RefPtr<Action>> kinds = {
        MoveBy::create(1, {30, 40}),
        JumpTo::create(1, {60, 10}, 25, 3),
        ScaleBy::create(1, 2, 3),
        SkewTo::create(1, 10, 20),
        TintBy::create(1, -100, 50, -20),
        BezierBy::create(1, {{10, 50}, {40, 50}, {50, 0}}),
        CardinalSplineTo::create(1, {{0, 0}, {20, 30}, {40, 0}}, 0.3f),
        EaseElasticOut::create(RotateBy::create(1, 90), 0.4f),
        EaseBackInOut::create(FadeTo::create(1, 10)),
        Repeat::create(Sequence::create({MoveBy::create(0.2f, {5, 0}), Place::create({1, 1})}), 3),
        Speed::create(Spawn::create({RotateTo::create(2, 45), MoveBy::create(1, {9, 9})}), 1.5f),
    };
    for (const RefPtr<Action>& kind : kinds) {
        Node* a = Node::create();
        Node* b = Node::create();
        scene_->addChild(a);
        scene_->addChild(b);
        a->runAction(kind.get());
        // The clone is taken after the original was handed to its node but before any frame, so
        // both start on the same tick from equal nodes.
        b->runAction(kind->clone());
        // Goes past the end of the one-second actions, so their final states are compared too. The
        // sped-up spawn lasts 2 / 1.5 s, or 80 frames, and is still running when the loop ends.
        for (int frame = 0; frame < 70; ++frame) {
            frames(1);
            // Exact equality is meant: both sides do the same arithmetic with the same time steps.
            // ASSERT ends the test at the first frame that differs.
            ASSERT_EQ(a->getPosition(), b->getPosition()) << frame;
            ASSERT_EQ(a->getRotation(), b->getRotation()) << frame;
            ASSERT_EQ(a->getScaleX(), b->getScaleX()) << frame;
            ASSERT_EQ(a->getScaleY(), b->getScaleY()) << frame;
            ASSERT_EQ(a->getSkewY(), b->getSkewY()) << frame;
            ASSERT_EQ(a->getColor(), b->getColor()) << frame;
            ASSERT_EQ(a->getOpacity(), b->getOpacity()) << frame;
        }
    }
}

TEST_F(ActionRunner, RestartingTheSameActionObjectStartsItAfresh) {
    RefPtr<MoveBy> move = MoveBy::create(0.5f, {30, 0});  // a finished action is let go
    node_->runAction(move.get());
    frames(30);
    // The relative move takes a new start here, so the second run adds another 30 to the first.
    node_->runAction(move.get());
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 60, 1e-3);
}

TEST_F(ActionRunner, RunningAnActionThatStillRunsRestartsItOnce) {
    // From outside the step: the move starts again and is counted once.
    RefPtr<MoveBy> move = MoveBy::create(0.5f, {30, 0});
    node_->runAction(move.get());
    frames(15);
    // The restart drops the remaining 15 units but keeps those already made: 15 + 30 = 45.
    node_->runAction(move.get());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 45, 1e-3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);

    // On another node while it runs: it moves over and leaves the first node alone.
    Node* other = Node::create();
    node_->getParent()->addChild(other);
    node_->runAction(move.get());
    frames(15);
    // The first node stops at 45 + 15 = 60, and the second gets the full 30 because the move
    // starts over there.
    other->runAction(move.get());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1);
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(other->getPositionX(), 30, 1e-3);
    node_->setPosition({0, 0});

    // From its own last step: a sequence that runs itself again loops at its own pace.
    int rounds = 0;
    // Declared before it is assigned because the call-back inside the sequence has to name it.
    RefPtr<Sequence> loop;
    // A round is 15 frames, so 60 frames hold 4. The restart comes from the call-back while the
    // sequence is being stepped, and it must neither lose a frame nor leave a second entry on the
    // node.
    loop = Sequence::create({MoveBy::create(0.25f, {0, 10}), CallFunc::create([&] {
                                 ++rounds;
                                 node_->runAction(loop.get());
                             })});
    node_->runAction(loop.get());
    frames(60);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    EXPECT_NEAR(node_->getPositionY(), 40, 1e-3);
    // The call-back refers to locals of this test, so the sequence has to be off the node before
    // they go out of scope.
    node_->stopAllActions();
    loop.reset();  // the closure holds the sequence; let both go
}

TEST_F(ActionRunner, PausedNodeKeepsItsActionsWaiting) {
    node_->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    node_->pause();
    // Paused time is skipped, not saved up: x is 30 after the last 20 frames, where catching up
    // would give 50.
    frames(20);
    EXPECT_NEAR(node_->getPositionX(), 10, 1e-3);
    node_->resume();
    frames(20);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
}

TEST_F(ActionRunner, FailedMembersAreLeftOutOfComposites) {
    // A wrapper without an inner action, or a spline without points, yields nullptr instead of an
    // action.
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(CardinalSplineTo::create(1, {}, 0), nullptr);
    int calls = 0;
    // A sequence is more lenient: it skips null members and runs the rest.
    node_->runAction(Sequence::create({nullptr, CallFunc::create([&] { ++calls; }), nullptr}));
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionRunner, RepeatForeverOfAnInstantActionRunsOnceATick) {
    int calls = 0;
    // A round without length never uses up the tick's time, so repeating until the time is spent
    // would not end. One round per tick is the rule instead.
    node_->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionRunner, RepeatOfInstantActionsRunsEveryRoundInTheFirstTick) {
    int calls = 0;
    // With a fixed number of rounds there is an end, so all four run in the first tick and the
    // action finishes there.
    node_->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    frames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
}

}  // namespace
}  // namespace engine::testing
