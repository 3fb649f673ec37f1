// What keeps an object alive across the end of a frame, and what does not.

#include <gtest/gtest.h>

#include "engine/base/object.h"
#include "engine/scene/node.h"
#include "engine/scene/node_vector.h"
#include "engine/scene/scene.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Follows objects through weak references while frames are stepped, to show which holders keep
// them alive. A created node starts with a reference owned by the release pool, and the end of a
// frame drops it. After that a node lives on only through a parent, a vector, a handle or an
// explicit retain, so most tests step one frame before they judge a holder.
class ReferenceCountingTest : public EngineTest {};

struct Holder {
    const char* what;
    std::function<void(Node*)> keep;
};

TEST_F(ReferenceCountingTest, WhatNothingKeepsDiesAtTheEndOfTheFrameAndTheRestLives) {
    Node* parent = Node::create();
    // The parent has no holder of its own, and the loop steps a frame for each case, so it must be
    // retained here and released at the end.
    parent->retain();
    NodeVector<Node> vector;
    RefPtr<Node> handle;
    const Holder holders[] = {
        {"nothing", [](Node*) {}},
        {"a parent", [&](Node* n) { parent->addChild(n); }},
        {"a node vector", [&](Node* n) { vector.pushBack(n); }},
        {"a RefPtr", [&](Node* n) { handle = n; }},
        {"an explicit retain", [](Node* n) { n->retain(); }},
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.what);
        Node* node = Node::create();
        WeakRef<Node> weak(node);
        holder.keep(node);
        EXPECT_TRUE(weak.get()) << "alive until the frame ends";
        engine.stepFrames(1);
        EXPECT_EQ(weak.get() != nullptr, std::string(holder.what) != "nothing");
        // No object owns this reference, so the test gives it back by hand; the other holders drop
        // theirs themselves.
        if (std::string(holder.what) == "an explicit retain" && weak.get()) node->release();
    }
    parent->release();
}

TEST_F(ReferenceCountingTest, ReleasingTheLastHolderFreesAtOnce) {
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    WeakRef<Node> weak(child);
    // Drains the pool's reference, leaving the parent as the last holder; without this step the
    // child would outlive its removal.
    engine.stepFrames(1);
    ASSERT_TRUE(weak.get());
    parent->removeChild(child);
    EXPECT_FALSE(weak.get()) << "a removed child that nothing else holds goes at once";
    parent->release();
}

TEST_F(ReferenceCountingTest, NodeVectorRetainsEachElementAndComparesElementWise) {
    Node* a = Node::create();
    Node* b = Node::create();
    WeakRef<Node> weakA(a), weakB(b);
    NodeVector<Node> first{a, b};
    NodeVector<Node> second;
    second.pushBack(a);
    second.pushBack(b);
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first.contains(b));
    EXPECT_EQ(first.indexOf(b), 1);
    EXPECT_EQ(first.at(5), nullptr);
    engine.stepFrames(1);
    // Takes a from two vector references to one; clearing the second vector then frees it, while b
    // is still held by the first.
    first.eraseObject(a);
    EXPECT_TRUE(weakA.get()) << "still held by the second vector";
    second.clear();
    EXPECT_FALSE(weakA.get());
    EXPECT_TRUE(weakB.get());
    {
        NodeVector<Node> copy = first;
        first.clear();
        EXPECT_TRUE(weakB.get()) << "a copy holds its own references";
    }
    EXPECT_FALSE(weakB.get());
}

TEST_F(ReferenceCountingTest, ObjectsAutoreleasedWhileDrainingAreReleasedInTheSameDrain) {
    struct Chain : Object {
        ~Chain() override {
            if (next) next->autorelease();
        }
        Object* next = nullptr;
    };
    auto* first = new Chain();
    auto* second = new Chain();
    WeakRef<Chain> weak(second);
    // The pool releases first, whose destructor adds second to the pool while it is being drained.
    // That same drain must go on to release second, so the pool ends empty after one frame.
    first->next = second;  // handed over: the first's destructor autoreleases it
    first->autorelease();
    engine.stepFrames(1);
    EXPECT_FALSE(weak.get());
    EXPECT_EQ(ReleasePool::current().size(), 0u);
}

TEST_F(ReferenceCountingTest, AFailedSetUpReturnsNothingAndLeavesNothingInThePool) {
    struct Picky : Node {
        using Node::init;
        // The result decides what createObject returns: false gives null and an unchanged pool,
        // true gives an object and one more pool entry.
        bool init(bool ok) { return ok; }
    };
    std::size_t before = ReleasePool::current().size();
    EXPECT_EQ(createObject<Picky>(false), nullptr);
    EXPECT_EQ(ReleasePool::current().size(), before);
    EXPECT_NE(createObject<Picky>(true), nullptr);
    EXPECT_EQ(ReleasePool::current().size(), before + 1);
}

}  // namespace
}  // namespace engine
