// Removal from inside call-backs, with the engine's own composite actions around the call-back:
// what follows the call-back in a sequence or a repeat must not touch the removed nodes.

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Runs real composite actions whose call-backs remove the node they run on, or its parent, and
// then lets time pass so that any leftover step would have a chance to run. Weak references tell
// which nodes died. A last test asks for a scene change from within a sequence and checks that the
// rest of the sequence still runs in that frame.
class RemovalWithRealActionsTest : public EngineTest {
protected:
    Scene* scene = engine.runScene(Scene::create());
};

struct RemovalCase {
    const char* what;
    // Builds the action run on `node`, whose parent is `holder` (a child of the scene).
    std::function<Action*(Node* node, Node* holder)> make;
    // Whether the holder is expected to die too; otherwise the scene still keeps it.
    bool holderGoes;
};

TEST_F(RemovalWithRealActionsTest, NothingAfterARemovingCallBackTouchesTheRemovedNodes) {
    const RemovalCase cases[] = {
        {"itself, then a move in the same sequence",
         [](Node* node, Node*) {
             return Sequence::create({CallFunc::create([node] { node->removeFromParent(); }),
                                      MoveBy::create(1, {10, 0})});
         },
         false},
        {"itself inside a spawn with a fade",
         [](Node*, Node*) {
             // The removal comes at 0.1 s, while the fade beside it still has 0.4 s to go.
             return Spawn::create({FadeOut::create(0.5f),
                                   Sequence::create({Delay::create(0.1f), RemoveSelf::create()})});
         },
         false},
        {"its ancestor, then a scale",
         [](Node*, Node* holder) {
             // The node is never removed directly: it dies because the holder was its last owner.
             return Sequence::create({Delay::create(0.05f),
                                      CallFunc::create([holder] { holder->removeFromParent(); }),
                                      ScaleTo::create(0.5f, 2)});
         },
         true},
        {"itself on a round of an endless repeat",
         [](Node* node, Node*) {
             return RepeatForever::create(Sequence::create(
                 {Delay::create(0.05f), CallFunc::create([node] { node->removeFromParent(); })}));
         },
         false},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = Node::create();
        scene->addChild(holder);
        Node* node = Node::create();
        holder->addChild(node);
        node->runAction(MoveBy::create(5, {100, 0}));  // a second action, stopped with the node
        node->runAction(c.make(node, holder));
        // The raw pointers may dangle after the next step, so survival is read through weak
        // references.
        WeakRef<Node> weakNode(node), weakHolder(holder);
        // Long enough for every case, as the latest removal comes at 0.1 s.
        engine.stepSeconds(0.2);
        EXPECT_FALSE(weakNode.get());
        EXPECT_EQ(weakHolder.get() == nullptr, c.holderGoes);
        // Covers the time in which the following move, fade, scale or next round would have run.
        engine.stepSeconds(1);
        // Drops a holder that survived, so the next case starts with an empty scene.
        scene->removeAllChildren();
    }
}

TEST_F(RemovalWithRealActionsTest, ASceneChangeAskedForInASequenceHappensAtTheEndOfThatFrame) {
    Scene* next = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    bool afterward = false;
    // Both call-backs take no time, so one frame runs them in turn: the replacement is requested
    // first, and the flag shows that the sequence was not cut short.
    node->runAction(
        Sequence::create({CallFunc::create([next] { SceneRunner::instance().replaceScene(next); }),
                          CallFunc::create([&] { afterward = true; })}));
    engine.stepFrames(1);
    EXPECT_TRUE(afterward) << "the old scene runs to the end of its frame";
    EXPECT_EQ(engine.runningScene(), next);
}

}  // namespace
}  // namespace engine
