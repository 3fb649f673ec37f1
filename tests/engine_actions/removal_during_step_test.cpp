// Nodes removed while their own actions step: from a call-back, by removing an ancestor, by
// remove-self. Nothing of a removed node runs afterwards and nothing is touched after it is gone
// (run under the sanitizers too).

#include <string>
#include <vector>

#include "action_test_scene.h"
#include "engine/actions/actions.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/scene_runner.h"

namespace engine::testing {
namespace {

class RemovalDuringStep : public ActionScene {
protected:
    // Counts the ticks an action gets, by moving its node one unit a second.
    static MoveBy* ticker() { return MoveBy::create(100, {100, 0}); }
};

TEST_F(RemovalDuringStep, NodeRemovedFromItsOwnCallBackRunsNothingMore) {
    RefPtr<Node> node(node_);  // to look at it afterwards
    RefPtr<Node> child(Node::create());
    node->addChild(child.get());
    int after = 0;
    node->runAction(Sequence::create(
        {Delay::create(0.1f), CallFunc::create([this] { node_->removeFromParent(); }),
         CallFunc::create([&after] { ++after; }), MoveBy::create(1, {100, 0})}));
    node->runAction(ticker());   // after the sequence in the node's list
    child->runAction(ticker());  // another node's entry, stepped later in the frame
    frames(5);
    float childX = child->getPositionX();
    float nodeX = node->getPositionX();
    frames(1);  // the call-back's frame: the tickers behind it must not run any more
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), nodeX);
    EXPECT_FLOAT_EQ(child->getPositionX(), childX);
    frames(2);
    EXPECT_EQ(after, 0);
    // Only this test holds the node now: the runner let go of it at the end of the step.
    EXPECT_EQ(node->referenceCount(), 1);
}

TEST_F(RemovalDuringStep, AncestorRemovedFromACallBackStopsTheWholeSubtree) {
    RefPtr<Node> parent(node_);
    RefPtr<Node> child(Node::create());
    RefPtr<Node> grandchild(Node::create());
    parent->addChild(child.get());
    child->addChild(grandchild.get());
    int after = 0;
    grandchild->runAction(Sequence::create({Delay::create(0.05f),
                                            CallFunc::create([this] { node_->removeFromParent(); }),
                                            CallFunc::create([&after] { ++after; })}));
    // Entries made after the grandchild's: stepped later in the same frame.
    parent->runAction(ticker());
    child->runAction(ticker());
    frames(2);
    float parentX = parent->getPositionX();
    float childX = child->getPositionX();
    frames(1);
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(parent->getPositionX(), parentX);
    EXPECT_FLOAT_EQ(child->getPositionX(), childX);
    for (const auto& n : {parent, child, grandchild}) {
        EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    }
    frames(1);
    EXPECT_EQ(parent->referenceCount(), 1);
}

TEST_F(RemovalDuringStep, CallBackKeepsItsTargetAliveWhileItRuns) {
    // The scene is the node's last owner; the call-back drops it and then still uses it.
    Node* orphan = Node::create();
    orphan->retain();
    scene_->addChild(orphan);
    orphan->release();
    std::string seen;
    orphan->runAction(CallFunc::create([&seen](Node* self) {
        self->removeFromParent();
        seen = self->getParent() == nullptr ? "detached" : "attached";
        self->setPosition(1, 1);
    }));
    frames(1);
    EXPECT_EQ(seen, "detached");
}

TEST_F(RemovalDuringStep, RemoveSelfEndsASequence) {
    WeakRef<Node> weak(node_);
    int after = 0;
    node_->runAction(Sequence::create(
        {FadeOut::create(0.5f), RemoveSelf::create(), CallFunc::create([&after] { ++after; })}));
    frames(29);
    EXPECT_EQ(node_->getParent(), scene_);
    frames(1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(RemovalDuringStep, RemoveSelfWithoutCleanupLeavesTheRestPaused) {
    Node* keep = node_;
    keep->retain();
    keep->runAction(Sequence::create({RemoveSelf::create(false), MoveBy::create(1, {60, 0})}));
    frames(2);
    EXPECT_EQ(keep->getParent(), nullptr);
    EXPECT_EQ(keep->getNumberOfRunningActions(), 1);
    EXPECT_FLOAT_EQ(keep->getPositionX(), 0);  // paused while off the scene
    scene_->addChild(keep);
    frames(30);
    EXPECT_NEAR(keep->getPositionX(), 30, 1e-3);
    keep->release();
}

TEST_F(RemovalDuringStep, CallBackRemovingAnotherNodeStopsItsPendingActions) {
    Node* other = Node::create();
    scene_->addChild(other);
    RefPtr<Node> keep(other);
    node_->runAction(CallFunc::create([other] { other->removeFromParent(); }));
    other->runAction(ticker());
    frames(1);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(RemovalDuringStep, CallBackStoppingEverythingAndStartingAnew) {
    std::vector<std::string> log;
    node_->runAction(RepeatForever::create(
        Sequence::create({Delay::create(0.05f), CallFunc::create([this, &log] {
                              log.push_back("fired");
                              node_->stopAllActions();
                              node_->runAction(MoveBy::create(1, {60, 0}));
                          }),
                          CallFunc::create([&log] { log.push_back("after"); })})));
    frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"fired"});
    // The new move was added during the step: its first tick is in the next frame.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    frames(1);
    EXPECT_NEAR(node_->getPositionX(), 1, 1e-4);
}

TEST_F(RemovalDuringStep, SceneTornDownFromACallBack) {
    node_->runAction(Sequence::create(
        {CallFunc::create([] { SceneRunner::instance().replaceScene(Scene::create()); }),
         MoveBy::create(1, {60, 0})}));
    Node* nested = Node::create();
    node_->addChild(nested);
    nested->runAction(ticker());
    WeakRef<Node> weakNested(nested);
    frames(1);  // the old scene is cleaned up and let go at the end of this frame
    EXPECT_EQ(ActionManager::instance().targetCount(), 0u);
    EXPECT_EQ(weakNested.get(), nullptr);
    frames(2);
}

}  // namespace
}  // namespace engine::testing
