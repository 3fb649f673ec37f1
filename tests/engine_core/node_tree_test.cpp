// Children order, lookup, and the cascade of opacity and colour.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/testing/engine_test.h"
#include "test_support.h"

namespace engine {
namespace {

// A parent's record of its children is exercised through sorting, lookup, refused additions and
// removal, and then through the opacity and colour that reach a descendant when it is drawn. Two
// helpers make named nodes and read the names back, so that an order can be compared as a list of
// strings. Tests alternate changes with reads on purpose, because sorting and tidying of the list
// have to show in the next read. No frame is stepped, and several tests count on removed nodes
// staying usable until the test ends.
class NodeTreeTest : public EngineTest {};

// The names come through getChildren, so this is also the read that has to present a sorted list
// without gaps.
std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenByArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Setting the same z keeps the place; a changed z counts as a new arrival among its equals.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    // The detour to z 2 and back makes two real changes, so "a" rejoins z 1 behind "c".
    parent->getChildByName("a")->setLocalZOrder(2);
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(NodeTreeTest, LookupByNameAndTagSeesDirectChildrenOnly) {
    Node* parent = Node::create();
    Node* child = named("child");
    parent->addChild(child, 0, 7);
    child->addChild(named("grandchild"), 0, 8);
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(parent->getChildByName("child"), child);
    EXPECT_EQ(parent->getChildByName("grandchild"), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    // An empty name and the invalid tag mean "not set", so neither finds a child.
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    EXPECT_EQ(parent->getChildByTag(Node::kInvalidTag), nullptr);
    EXPECT_EQ(parent->getChildByName<Sprite>("child"), nullptr) << "the typed form checks the kind";

    Node* other = Node::create();
    // The third argument can be a name in place of a tag.
    parent->addChild(other, 3, std::string("other"));
    EXPECT_EQ(other->getName(), "other");
    EXPECT_EQ(other->getLocalZOrder(), 3);
}

TEST_F(NodeTreeTest, ANodeHasOneParentAndATreeHasNoCycles) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    // Following the parents from c leads through b to a, so a is already an ancestor of c.
    c->addChild(a);  // would close a cycle
    b->addChild(b);  // itself
    Node* d = Node::create();
    d->addChild(c, 0, 99);  // already has a parent: refused, and its tag is not touched
    EXPECT_EQ(a->getParent(), nullptr);
    // The refused addition must not move the node either: c stays under its first parent.
    EXPECT_EQ(c->getParent(), b);
    EXPECT_EQ(c->getTag(), Node::kInvalidTag);
    // The one child is c, so b did not become its own child.
    EXPECT_EQ(b->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, RemovingChildrenByEveryRoute) {
    Node* parent = Node::create();
    parent->addChild(named("x"), 0, 1);
    parent->addChild(named("y"), 0, 2);
    parent->addChild(named("z"), 0, 3);
    parent->removeChildByTag(2);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"x", "z"}));
    parent->removeChildByName("z");
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"x"}));
    parent->getChildByName("x")->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->removeChild(Node::create());  // not a child: nothing happens
    parent->addChild(named("p"));
    parent->addChild(named("q"));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Removals leave holes that the next read closes; whatever the order of removal, what is left
// keeps its order, is counted once and is found by lookups, and re-adding works.
TEST_F(NodeTreeTest, RemovingChildrenInAnyOrderKeepsTheRestInOrder) {
    struct Case {
        const char* what;
        std::vector<int> removed;  // indexes into a..h, in the order they go
    };
    // The orders leave gaps at the front, at the end, spread out and in the middle, since a
    // mistake in closing them may show up in only one of these places.
    const Case cases[] = {
        {"front to back", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"back to front", {7, 6, 5, 4, 3, 2, 1, 0}},
        {"every other, then the rest", {1, 3, 5, 7, 0, 2, 4, 6}},
        {"middle out", {3, 4, 2, 5, 1, 6, 0, 7}},
    };
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g", "h"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        std::vector<Node*> nodes;
        for (std::size_t i = 0; i < names.size(); ++i) {
            nodes.push_back(named(names[i]));
            // With the same z for all, only arrival decides the order. The tag is the index, so a
            // removed node can be looked up by its tag further down.
            parent->addChild(nodes.back(), 0, static_cast<int>(i));
        }
        // This list is the expected state, changed in step with the parent and compared with it.
        std::vector<std::string> left = names;
        for (std::size_t step = 0; step < c.removed.size(); ++step) {
            const auto index = static_cast<std::size_t>(c.removed[step]);
            // Two removals between reads, so that holes pile up before a read closes them.
            parent->removeChild(nodes[index]);
            parent->removeChild(nodes[index]);  // no longer a child: nothing happens
            std::erase(left, names[index]);
            // The count is checked after each removal and before any read of the list, so it has
            // to be right even while gaps are still open.
            EXPECT_EQ(parent->getChildrenCount(), left.size());
            // Steps 1, 3, 5 and 7 read the list, each after two removals.
            if (step % 2 == 1) {
                EXPECT_EQ(namesOf(parent), left);
                for (const std::string& name : left) {
                    EXPECT_NE(parent->getChildByName(name), nullptr) << name;
                }
                EXPECT_EQ(parent->getChildByTag(c.removed[step]), nullptr);
            }
            // Halfway, with four nodes left, one comes back. In the front to back case "d" returns
            // behind "e" to "h", giving e, f, g, h, d.
            if (step == 3) {
                // A removed child added again arrives last among its equals.
                parent->addChild(nodes[index]);
                left.push_back(names[index]);
                EXPECT_EQ(namesOf(parent), left);
                // The extra node is taken out again, so the remaining steps find the state their
                // case expects.
                nodes[index]->removeFromParent();
                left.pop_back();
            }
        }
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        EXPECT_TRUE(parent->getChildren().empty());
    }
}

TEST_F(NodeTreeTest, RemoveAllChildrenAfterSomeWereRemovedLeavesNothing) {
    Node* parent = Node::create();
    std::vector<Node*> nodes;
    for (const char* name : {"a", "b", "c", "d"}) {
        nodes.push_back(named(name));
        parent->addChild(nodes.back());
    }
    // Both removals are made without a read between them and the next call, so removeAllChildren
    // meets a list that still has gaps.
    parent->removeChild(nodes[1]);
    parent->removeChild(nodes[0]);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_TRUE(parent->getChildren().empty());
    // The two nodes removed one by one must have lost their parent as well as the two removed
    // together.
    for (Node* node : nodes) EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(NodeTreeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setOpacity(128);
    middle->setOpacity(128);
    leaf->setOpacity(255);
    root->setColor({255, 0, 255});
    middle->setColor({255, 255, 0});
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255) << "nothing cascades by default";

    // The flag belongs to the node that hands its value down: the middle now passes its own
    // opacity to the leaf, but receives nothing from the root yet.
    middle->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128) << "the middle cascades, the root does not";
    root->setCascadeOpacityEnabled(true);
    // The values multiply along the chain: 255 * 128 / 255 = 128, then 128 * 128 / 255 gives 64.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);

    middle->setCascadeColorEnabled(true);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{255, 255, 0}));
    root->setCascadeColorEnabled(true);
    // Each channel multiplies separately: the middle removes the blue and the root removes the
    // green, which leaves red.
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{255, 0, 0}));
}

TEST_F(NodeTreeTest, DrawingVisitsInZOrderAndPassesOnlyCascadedValues) {
    Texture* texture = Texture::createSolid(4, 4, 255, 255, 255, 255);
    Node* root = Node::create();
    root->setOpacity(100);
    Sprite* back = Sprite::createWithTexture(texture);
    Sprite* front = Sprite::createWithTexture(texture);
    Sprite* hidden = Sprite::createWithTexture(texture);
    back->setPosition(10, 0);
    front->setPosition(20, 0);
    hidden->setVisible(false);
    // The front sprite is added before the back one, so the drawing order can only come from z.
    root->addChild(front, 1);
    root->addChild(back, -1);
    root->addChild(hidden, 0);

    test::RecordingCanvas canvas;
    root->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.calls.size(), 2u) << "the hidden sprite draws nothing";
    EXPECT_EQ(canvas.calls[0].color.a, 255) << "no cascade: children keep their own opacity";

    root->setCascadeOpacityEnabled(true);
    // The canvas keeps adding to its record, so the first visit has to be dropped before counting
    // again.
    canvas.calls.clear();
    root->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].color.a, 100);
    // The back sprite (z -1) draws first, the front one (z 1) last; sprites are centred.
    EXPECT_EQ(canvas.calls[0].world.tx, 8);
    EXPECT_EQ(canvas.calls[1].world.tx, 18);
}

// A node whose drawing takes another child of its parent away: the rest still draw, once each.
class RemovingWhenDrawn : public Sprite {
public:
    // The new node starts with one reference, which autorelease gives up later, so the caller must
    // add the node to a parent or retain it to keep it.
    static RemovingWhenDrawn* create(Texture* texture) {
        auto* node = new RemovingWhenDrawn();
        node->init(texture);
        node->autorelease();
        return node;
    }
    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override {
        // The node draws itself first, so its own call is recorded before the child list changes
        // under the visit in progress.
        Sprite::draw(canvas, world, opacity, color);
        if (victim) victim->removeFromParent();
        // Clearing the pointer limits the removal to the first drawing, so a later visit does not
        // touch a node that may be gone.
        victim = nullptr;
    }
    // Not owned: the node must still be alive when the drawing starts. Null means that nothing is
    // removed.
    Node* victim = nullptr;
};

TEST_F(NodeTreeTest, ADrawingThatRemovesASiblingLeavesTheOthersDrawn) {
    Texture* texture = Texture::createSolid(4, 4, 255, 255, 255, 255);
    Node* root = Node::create();
    RemovingWhenDrawn* remover = RemovingWhenDrawn::create(texture);
    Sprite* removed = Sprite::createWithTexture(texture);
    Sprite* last = Sprite::createWithTexture(texture);
    root->addChild(remover, -1);
    // The same z and a later arrival put this sprite directly after the remover, so it is taken
    // away just before its own turn.
    root->addChild(removed, -1);
    root->addChild(last, 1);
    remover->victim = removed;
    test::RecordingCanvas canvas;
    root->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    EXPECT_EQ(canvas.calls.size(), 2u) << "the remover and the last sprite";
    EXPECT_EQ(root->getChildrenCount(), 2u);
}

}  // namespace
}  // namespace engine
