// Enter, exit and cleanup; what is held until a node enters; removal from inside call-backs.

#include <gtest/gtest.h>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/scheduler.h"
#include "engine/testing/engine_test.h"
#include "test_support.h"

namespace engine {
namespace {

using test::CallbackAfter;
using test::TracingNode;

// The trace outlives the engine, whose tear-down still makes nodes exit.
struct Trace {
    std::vector<std::string> trace;
};

// The order of the bases matters: they are built left to right and destroyed right to left, so
// EngineTest, and the engine with it, goes before the trace that the nodes write to.
class LifeCycleTest : public Trace, public EngineTest {
protected:
    // Members are initialised after the bases, so the engine is ready here. Each test gets its own
    // running scene.
    Scene* scene = engine.runScene(Scene::create());
};

TEST_F(LifeCycleTest, EnterAndExitReachTheWholeSubtreeParentFirst) {
    TracingNode* a = TracingNode::create(&trace, "a");
    a->addChild(TracingNode::create(&trace, "b"));
    EXPECT_FALSE(a->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(a->getChildByName("b")->isRunning());
    a->removeFromParent();
    // The whole subtree exits before any of it is cleaned up, so a node's cleanup can count on its
    // descendants having stopped.
    EXPECT_EQ(trace, (std::vector<std::string>{"a enter", "b enter", "a exit", "b exit",
                                               "a cleanup", "b cleanup"}));
}

TEST_F(LifeCycleTest, ActionsUpdatesTimersAndListenersWaitUntilTheNodeEnters) {
    TracingNode* node = TracingNode::create(&trace, "n");
    node->setContentSize({720, 1280});
    // Ten seconds is far longer than the test steps, so the action is still unfinished at each
    // check and its ticks simply count the frames it has seen.
    auto* action = node->runAction(CallbackAfter::create(10, nullptr));
    node->scheduleUpdate();
    int timerRuns = 0;
    // An interval of 0 fires once in each frame.
    node->schedule([&](float) { ++timerRuns; }, 0, "timer");
    int touches = 0;
    auto* listener = TouchListener::create();
    // The comma expression counts the touch and then returns true to claim it.
    listener->onTouchBegan = [&](Touch*) { return ++touches, true; };
    InputDispatcher::instance().addTouchListener(listener, node);
    // The node has no parent yet, so this reference is what keeps it alive while frames are
    // stepped.
    node->retain();

    engine.stepFrames(5);
    engine.tap(Vec2(100, 100));
    EXPECT_EQ(static_cast<CallbackAfter*>(action)->ticks, 0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(timerRuns, 0);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1) << "held, not dropped";

    scene->addChild(node);
    // The scene holds the node by now; releasing it before addChild could have freed it.
    node->release();
    // This drops the "n enter" entry, so that only what the next frame writes is compared.
    trace.clear();
    engine.stepFrames(1);
    EXPECT_EQ(static_cast<CallbackAfter*>(action)->ticks, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"n update"}));
    EXPECT_EQ(timerRuns, 1);
    engine.tap(Vec2(100, 100));
    EXPECT_EQ(touches, 1);
}

// The pause has to be remembered by the node itself. If it were only passed on to the runners at
// the moment of the call, an action, update or timer started afterwards would run at once.
TEST_F(LifeCycleTest, WhatStartsOnAPausedNodeWaitsForResume) {
    TracingNode* node = TracingNode::create(&trace, "n");
    scene->addChild(node);
    node->pause();
    // Nothing ran on the node before the pause, so the runners have nothing of it to pause.
    auto* action = node->runAction(CallbackAfter::create(10, nullptr));
    node->scheduleUpdate();
    int timerRuns = 0;
    node->schedule([&](float) { ++timerRuns; }, 0, "timer");
    // The node entered when it was added, before the pause, and that entry is not part of this
    // check.
    trace.clear();

    engine.stepFrames(3);
    EXPECT_EQ(static_cast<CallbackAfter*>(action)->ticks, 0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(timerRuns, 0);

    node->resume();
    engine.stepFrames(1);
    EXPECT_EQ(static_cast<CallbackAfter*>(action)->ticks, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"n update"}));
    EXPECT_EQ(timerRuns, 1);
}

TEST_F(LifeCycleTest, RemovalWithoutCleanupPausesAndReAddingResumes) {
    Node* holder = Node::create();
    // Between removal and re-adding no parent holds the node, yet frames are stepped, so the test
    // keeps a reference of its own.
    holder->retain();
    scene->addChild(holder);
    auto* action = static_cast<CallbackAfter*>(holder->runAction(test::endless()));
    engine.stepFrames(2);
    // With false the node exits without cleanup, so its action is kept and only stops ticking.
    holder->removeFromParent(false);
    engine.stepFrames(3);
    EXPECT_EQ(action->ticks, 2);
    scene->addChild(holder);
    engine.stepFrames(1);
    // The count goes on from 2 to 3: the same action resumed, and nothing was made up for the
    // three frames outside the scene.
    EXPECT_EQ(action->ticks, 3);
    holder->release();
}

TEST_F(LifeCycleTest, CleanupStopsEveryActionScheduleAndListenerOfTheSubtree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    for (Node* n : {parent, child}) {
        n->runAction(test::endless());
        n->scheduleUpdate();
        n->schedule([](float) {}, 1, "k");
        InputDispatcher::instance().addTouchListener(TouchListener::create(), n);
    }
    // The action manager counts nodes with actions, not actions; parent and child make two.
    EXPECT_EQ(ActionManager::instance().targetCount(), 2u);
    EXPECT_EQ(Scheduler::instance().updateCount(), 2u);
    EXPECT_EQ(Scheduler::instance().timerCount(), 2u);
    EXPECT_EQ(InputDispatcher::instance().touchListenerCount(), 2u);
    parent->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    EXPECT_EQ(Scheduler::instance().updateCount(), 0u);
    EXPECT_EQ(Scheduler::instance().timerCount(), 0u);
    EXPECT_EQ(InputDispatcher::instance().touchListenerCount(), 0u);
    engine.stepFrames(1);
    // This count is read only after another step, whereas the other counts are already 0 straight
    // after the removal.
    EXPECT_EQ(ActionManager::instance().targetCount(), 0u);
}

TEST_F(LifeCycleTest, ANodeRemovesItselfFromItsOwnActionCallBack) {
    Node* node = Node::create();
    scene->addChild(node);
    // A weak reference does not keep the node alive and reads as null once it is freed, so it
    // shows whether anything still holds the node.
    WeakRef<Node> weak(node);
    // With a second action on the same node, the removal happens while the node still has
    // unfinished work in the step.
    node->runAction(test::endless());
    node->runAction(CallbackAfter::create(0.1, [](Node* target) { target->removeFromParent(); }));
    Node* bystander = Node::create();
    scene->addChild(bystander);
    auto* bystanderAction = static_cast<CallbackAfter*>(bystander->runAction(test::endless()));

    engine.stepSeconds(0.1);
    EXPECT_FALSE(weak.get()) << "nothing holds it after the frame";
    engine.stepFrames(3);
    // A tenth of a second is 6 frames at 60 a second, and 3 more make 9, so the bystander missed
    // no tick, not even in the frame of the removal.
    EXPECT_EQ(bystanderAction->ticks, 9) << "other nodes' actions go on";
}

TEST_F(LifeCycleTest, AnActionCallBackRemovesANodeWhoseActionsComeLaterInTheSameStep) {
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    WeakRef<Node> weakSecond(second);
    // A delay of 0 fires on the first step. The first node's action was started earlier and so
    // steps earlier, which makes it remove the second node just before that node's turn.
    first->runAction(CallbackAfter::create(0, [second](Node*) { second->removeFromParent(); }));
    int secondTicks = 0;
    second->runAction(CallbackAfter::create(0, [&](Node*) { ++secondTicks; }));
    engine.stepFrames(1);
    EXPECT_EQ(secondTicks, 0) << "a removed node's actions do not step";
    EXPECT_FALSE(weakSecond.get());
}

TEST_F(LifeCycleTest, AChildRemovesItsAncestorFromItsActionCallBack) {
    Node* grandparent = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    scene->addChild(grandparent);
    grandparent->addChild(parent);
    parent->addChild(child);
    WeakRef<Node> weakParent(parent), weakChild(child);
    parent->runAction(test::endless());
    // The call-back takes away the parent of the very node whose action is running, so the child
    // must outlive the call although its tree is gone.
    child->runAction(
        CallbackAfter::create(0.05, [](Node* target) { target->getParent()->removeFromParent(); }));
    // This action was started after the one that removes the parent, and it must not keep the
    // child alive or registered.
    child->runAction(test::endless());
    parent->scheduleUpdate();

    engine.stepSeconds(0.05);
    EXPECT_FALSE(weakParent.get());
    EXPECT_FALSE(weakChild.get());
    // Only the branch below the grandparent went; the grandparent itself stays in the scene.
    EXPECT_EQ(grandparent->getChildrenCount(), 0u);
    engine.stepFrames(2);  // nothing of the removed subtree runs any more
    EXPECT_EQ(Scheduler::instance().updateCount(), 0u);
    EXPECT_EQ(ActionManager::instance().targetCount(), 0u);
}

TEST_F(LifeCycleTest, UpdatesMayRemoveThemselvesAndNodesScheduledAfterThem) {
    TracingNode* a = TracingNode::create(&trace, "a");
    TracingNode* b = TracingNode::create(&trace, "b");
    TracingNode* c = TracingNode::create(&trace, "c");
    for (Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(c)}) {
        scene->addChild(n);
        n->scheduleUpdate();
    }
    // The removal comes from inside the update pass that is walking over a, b and c.
    a->onUpdate = [b](TracingNode* self) {
        self->removeFromParent();
        b->removeFromParent();
    };
    trace.clear();
    engine.stepFrames(2);
    // "a update" is written before the call-back runs. There is no "b update", since b is gone
    // before its turn, and c, which comes after the gap, still updates once in each of the two
    // frames.
    EXPECT_EQ(trace, (std::vector<std::string>{"a update", "a exit", "a cleanup", "b exit",
                                               "b cleanup", "c update", "c update"}));
}

TEST_F(LifeCycleTest, ChildrenMayRemoveTheirSiblingsWhileTheParentEnters) {
    Node* parent = Node::create();
    TracingNode* first = TracingNode::create(&trace, "first");
    TracingNode* second = TracingNode::create(&trace, "second");
    TracingNode* third = TracingNode::create(&trace, "third");
    parent->addChild(first);
    parent->addChild(second);
    parent->addChild(third);
    struct Remover : Node {
        void onEnter() override {
            // The base call comes first, so the remover has itself entered before it changes the
            // list its parent is walking through.
            Node::onEnter();
            getParent()->removeChildByName("second");
            getParent()->removeChildByName("third", false);
        }
    };
    // A plain new starts with one reference; autorelease hands it over, and after addChild the
    // parent holds the node.
    auto* remover = new Remover();
    remover->autorelease();
    // At z -1 the remover sorts before its siblings at z 0, so it enters first although it was
    // added last.
    parent->addChild(remover, -1);
    scene->addChild(parent);
    // The second is cleaned up before it ever entered; the third leaves quietly; neither enters.
    EXPECT_EQ(trace, (std::vector<std::string>{"second cleanup", "first enter"}));
    EXPECT_TRUE(first->isRunning());
    // The remover and the first child are left.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(LifeCycleTest, AReplacedSceneRunsUntilTheEndOfTheFrameThenExitsAndIsFreed) {
    TracingNode* oldNode = TracingNode::create(&trace, "old");
    scene->addChild(oldNode);
    oldNode->scheduleUpdate();
    WeakRef<Scene> weakOld(scene);
    Scene* next = Scene::create();
    TracingNode* newNode = TracingNode::create(&trace, "new");
    next->addChild(newNode);
    newNode->scheduleUpdate();
    // The captured locals are still alive when this runs, since the call-back fires inside the
    // first stepFrames below.
    oldNode->runAction(CallbackAfter::create(0, [&](Node*) {
        SceneRunner::instance().replaceScene(next);
        EXPECT_EQ(SceneRunner::instance().getRunningScene(), scene) << "not before the frame ends";
    }));
    trace.clear();
    engine.stepFrames(1);
    EXPECT_EQ(SceneRunner::instance().getRunningScene(), next);
    // The old scene has its last update, then exits and is cleaned up completely before the new
    // one enters, so the two never run side by side.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"old update", "old exit", "old cleanup", "new enter"}));
    // From here on the fixture's scene pointer refers to a freed object and must not be used.
    EXPECT_FALSE(weakOld.get());
    engine.stepFrames(1);
    EXPECT_EQ(trace.back(), "new update") << "the new scene's first update comes next frame";
}

}  // namespace
}  // namespace engine
