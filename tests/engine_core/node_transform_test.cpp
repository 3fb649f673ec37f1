// Node space and world space through anchors, scales, rotations (clockwise) and skews.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Known points are converted from node space to world space and back, to pin down how position,
// anchor, scale, rotation and skew combine. The nodes in the table have no parent, so world space
// is simply the space their position is given in; later tests add parents, whose transforms apply
// after the node's own. The y axis points up, which is why a clockwise quarter turn sends x
// downwards. Expected points are worked out by hand, and no scene has to run, since conversions
// also work on loose trees.
class NodeTransformTest : public EngineTest {};

// Sines and cosines of whole angles are not exact in floating point, so each axis gets a small
// tolerance. A failure is reported at these lines, and the table test therefore names its case
// with SCOPED_TRACE.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// One setting of a 100 x 50 node, with a point in the node and the place where it should land.
struct TransformCase {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY;
    float rotation;
    float skewX, skewY;
    Vec2 nodePoint;
    Vec2 worldPoint;
};

TEST_F(NodeTransformTest, MapsNodePointsToTheParentSpace) {
    // The last case traced: (100, 25) lies (50, 0) from the anchor at (50, 25); doubled that is
    // (100, 0), turned clockwise (0, -100), and added to the position (100, 100) it gives (100,
    // 0). Turning or scaling about the corner instead would land elsewhere.
    const TransformCase cases[] = {
        {"position only", {10, 20}, {0, 0}, 1, 1, 0, 0, 0, {100, 50}, {110, 70}},
        {"the anchor sits on the position",
         {200, 300},
         {0.5f, 0.5f},
         1,
         1,
         0,
         0,
         0,
         {50, 25},
         {200, 300}},
        {"anchored corner", {200, 300}, {0.5f, 0.5f}, 1, 1, 0, 0, 0, {0, 0}, {150, 275}},
        {"scale about the anchor", {200, 300}, {0.5f, 0.5f}, 2, 2, 0, 0, 0, {0, 0}, {100, 250}},
        {"negative x scale mirrors", {0, 0}, {0, 0}, -1, 1, 0, 0, 0, {10, 0}, {-10, 0}},
        {"x and y scale apart", {0, 0}, {0, 0}, 2, 3, 0, 0, 0, {10, 10}, {20, 30}},
        {"90 degrees turns clockwise: x goes down",
         {0, 0},
         {0, 0},
         1,
         1,
         90,
         0,
         0,
         {10, 0},
         {0, -10}},
        {"90 degrees turns clockwise: y goes right",
         {0, 0},
         {0, 0},
         1,
         1,
         90,
         0,
         0,
         {0, 10},
         {10, 0}},
        {"skew x leans the top right", {0, 0}, {0, 0}, 1, 1, 0, 45, 0, {0, 10}, {10, 10}},
        {"skew x keeps the base", {0, 0}, {0, 0}, 1, 1, 0, 45, 0, {10, 0}, {10, 0}},
        {"skew y raises the right", {0, 0}, {0, 0}, 1, 1, 0, 0, 45, {10, 0}, {10, 10}},
        {"scale, then turn, about the anchor",
         {100, 100},
         {0.5f, 0.5f},
         2,
         2,
         90,
         0,
         0,
         {100, 25},
         {100, 0}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        // The anchor is a fraction of this size, so the anchored cases depend on it: 0.5 of 100 x
        // 50 is (50, 25).
        node->setContentSize({100, 50});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setSkewX(c.skewX);
        node->setSkewY(c.skewY);
        expectNear(node->convertToWorldSpace(c.nodePoint), c.worldPoint);
        // The way back needs the inverse, so the test stops here if there is none.
        ASSERT_TRUE(node->isWorldTransformInvertible());
        expectNear(node->convertToNodeSpace(c.worldPoint), c.nodePoint);
    }
}

TEST_F(NodeTransformTest, ConversionsFollowTheWholeChainOfParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 0);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    // The parent's quarter turn takes the child's (10, 0) to (0, -10), and the parent's position
    // is added after that.
    expectNear(child->convertToWorldSpace({0, 0}), {100, -10});

    Node* grandchild = Node::create();
    grandchild->setContentSize({20, 20});
    grandchild->setAnchorPoint({0.5f, 0.5f});
    // Uneven and mirrored scale, skew and rotation together are awkward to work out by hand, so
    // only the round trip is checked: out and back must return the same point.
    grandchild->setScale(0.5f, -2);
    grandchild->setSkewX(20);
    grandchild->setRotation(33);
    child->addChild(grandchild);
    for (Vec2 p : {Vec2(0, 0), Vec2(3, -7), Vec2(20, 20)}) {
        expectNear(grandchild->convertToNodeSpace(grandchild->convertToWorldSpace(p)), p);
    }
}

TEST_F(NodeTransformTest, AnchorRelativeConversionsMeasureFromTheAnchor) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 10);
    node->setScale(2);
    parent->addChild(node);
    // The anchor sits on the node's position, 100 + 10 on each axis, whatever the scale.
    expectNear(node->convertToWorldSpaceAR({0, 0}), {110, 110});
    // An offset of 5 from the anchor is doubled by the scale, which gives 110 + 10 = 120.
    expectNear(node->convertToWorldSpaceAR({5, 0}), {120, 110});
    expectNear(node->convertToNodeSpaceAR({110, 110}), {0, 0});
}

// Converting after each setter fills the cache again, so a setter that failed to mark it stale
// would return the previous step's numbers.
TEST_F(NodeTransformTest, SettersInvalidateTheCachedTransform) {
    Node* node = Node::create();
    expectNear(node->convertToWorldSpace({1, 1}), {1, 1});
    node->setPosition(5, 5);
    expectNear(node->convertToWorldSpace({1, 1}), {6, 6});
    node->setScale(2);
    // Position plus scaled point: 5 + 2 * 1 = 7. The half turn below flips the sign, 5 - 2 = 3.
    expectNear(node->convertToWorldSpace({1, 1}), {7, 7});
    node->setRotation(180);
    expectNear(node->convertToWorldSpace({1, 1}), {3, 3});
}

TEST_F(NodeTransformTest, BoundingBoxIsTheAxisAlignedBoxInTheParentSpace) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setRotation(90);
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.minX(), 0, 1e-3f);
    // Turned clockwise about its corner, the 100 long side hangs down from 0 to -100 and the 50
    // side becomes the width.
    EXPECT_NEAR(box.minY(), -100, 1e-3f);
    EXPECT_NEAR(box.size.width, 50, 1e-3f);
    EXPECT_NEAR(box.size.height, 100, 1e-3f);

    node->setRotation(0);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 10);
    node->setScale(2);
    // Doubled to 200 x 100 and centred on (10, 10), the box starts at 10 - 100 = -90 and 10 - 50 =
    // -40. Without a rotation the numbers are exact.
    EXPECT_EQ(node->getBoundingBox(), Rect(-90, -40, 200, 100));
}

TEST_F(NodeTransformTest, AZeroScaleAnywhereOnTheWayMakesTheTransformNonInvertible) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_TRUE(child->isWorldTransformInvertible());
    // One flattened axis on a parent is enough, although the child's own scale is still 1.
    parent->setScaleX(0);
    EXPECT_FALSE(child->isWorldTransformInvertible());
    // The parent is restored first, so that the next check fails on the child's own scale alone.
    parent->setScaleX(1);
    child->setScale(0);
    EXPECT_FALSE(child->isWorldTransformInvertible());
}

TEST_F(NodeTransformTest, LayersAndScenesAreWindowSizedAndIgnoreTheirAnchor) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
    // For a layer the position is where its lower left corner goes, not its anchor.
    expectNear(layer->convertToWorldSpace({0, 0}), {0, 0});
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    // Scaling keeps the anchor (the centre) in place.
    layer->setPosition(0, 0);
    layer->setScale(0.5f);
    // The centre of the window is (360, 640); at half size the corner lies (180, 320) away from
    // it, so it ends at (180, 320).
    expectNear(layer->convertToWorldSpace({0, 0}), {180, 320});
    EXPECT_EQ(Scene::create()->getContentSize(), Size(720, 1280));
}

}  // namespace
}  // namespace engine
