// Sprites, colour layers, clipping nodes and number labels: their sizes and what they draw.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/path_resolver.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/engine_test.h"
#include "test_support.h"

namespace engine {
namespace {

// Node kinds are checked by visiting them with a canvas that records calls, so tests compare
// rectangles, colours and call order instead of pixels. draw() clears the record and then visits
// with an identity transform, full opacity and white, which leaves the node as the only source of
// the recorded values. Most tests visit loose nodes; only the one about a stencil's actions needs
// a running scene. The shared 40 x 40 texture is kept alive by the RefPtr, and the raw pointer is
// a shorthand taken from it, so the RefPtr has to be declared first.
class NodeKindsTest : public EngineTest {
protected:
    RefPtr<Texture> held{Texture::createSolid(40, 40, 255, 255, 255, 255)};
    Texture* texture = held.get();
    test::RecordingCanvas canvas;
    void draw(Node* node) {
        canvas.calls.clear();
        node->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    }
};

TEST_F(NodeKindsTest, ASceneCreatedWithContentHoldsItAndNoContentGivesNoScene) {
    Layer* layer = Layer::create();
    Scene* scene = Scene::createWith(layer);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildren(), std::vector<Node*>{layer});
    EXPECT_EQ(Scene::createWith(nullptr), nullptr) << "a screen whose set-up failed";
}

TEST_F(NodeKindsTest, ASpriteTakesTheSizeOfItsPictureAndDrawsItsRectangle) {
    Sprite* whole = Sprite::createWithTexture(texture);
    EXPECT_EQ(whole->getContentSize(), Size(40, 40));
    EXPECT_EQ(whole->getAnchorPoint(), Vec2(0.5f, 0.5f));

    Sprite* part = Sprite::createWithTexture(texture, Rect(5, 5, 10, 8));
    EXPECT_EQ(part->getContentSize(), Size(10, 8));
    draw(part);
    ASSERT_EQ(canvas.calls.size(), 1u);
    // The source is a rectangle of the texture, while the destination starts at the node's own
    // origin: where the piece was cut from does not move the sprite.
    EXPECT_EQ(canvas.calls[0].source, Rect(5, 5, 10, 8));
    EXPECT_EQ(canvas.calls[0].dest, Rect(0, 0, 10, 8));

    // The last argument says that the picture is stored on its side, so the 10 x 8 rectangle
    // stands for a picture 8 wide and 10 high.
    Sprite* turned = Sprite::createWithTexture(texture, Rect(0, 0, 10, 8), true);
    EXPECT_EQ(turned->getContentSize(), Size(8, 10)) << "stored turned: the picture is upright";

    // An existing sprite may lose its texture and then draws nothing, whereas creating one without
    // a texture gives null.
    part->setTexture(nullptr);
    draw(part);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(NodeKindsTest, ATrimmedFrameKeepsItsOriginalSizeAndSitsAtItsOffset) {
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, 10, 10), false, {2, 0}, {20, 20});
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    draw(sprite);
    ASSERT_EQ(canvas.calls.size(), 1u);
    // The 10 x 10 piece is centred in the 20 x 20 original, (20 - 10) / 2 = 5 on each axis, and
    // then moved by the offset (2, 0), which gives (7, 5).
    EXPECT_EQ(canvas.calls[0].dest, Rect(7, 5, 10, 10));

    // A frame made without an original size counts as untrimmed, so the sprite takes the size of
    // the rectangle.
    sprite->setSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 30, 12)));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 12));
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(NodeKindsTest, AColourLayerFillsItsSizeWithItsColourAndOpacity) {
    ColorLayer* layer = ColorLayer::create({10, 20, 30, 40});
    // Without a given size the layer covers the window.
    EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
    layer->setOpacity(150);
    draw(layer);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].kind, "fill");
    EXPECT_EQ(canvas.calls[0].dest, Rect(0, 0, 720, 1280));
    // The opacity replaces the alpha of 40 given at creation; multiplying the two would give about
    // 24.
    EXPECT_EQ(canvas.calls[0].color, (Color4B{10, 20, 30, 150}));
    EXPECT_EQ(ColorLayer::create({0, 0, 0, 0}, 100, 50)->getContentSize(), Size(100, 50));
}

TEST_F(NodeKindsTest, AClippingNodeDrawsItsStencilThenItsClippedContent) {
    Node* stencil = Node::create();
    stencil->addChild(Sprite::createWithTexture(texture));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.1f);
    clip->addChild(ColorLayer::create({0, 0, 0, 200}));
    draw(clip);
    // "texture" is the sprite inside the stencil and "fill" is the clipped child, so each part is
    // drawn between its own markers.
    EXPECT_EQ(canvas.kinds(),
              (std::vector<std::string>{"stencil", "texture", "content", "fill", "end"}));
    // The opening "stencil" call carries both the inversion and the threshold.
    EXPECT_TRUE(canvas.calls[0].inverted);
    EXPECT_FLOAT_EQ(canvas.calls[0].threshold, 0.1f);

    clip->setStencil(nullptr);
    draw(clip);
    EXPECT_EQ(canvas.kinds(), (std::vector<std::string>{"fill"})) << "no stencil: unclipped";
}

TEST_F(NodeKindsTest, AClippingNodesStencilRunsItsActionsWhileTheNodeRuns) {
    Scene* scene = engine.runScene(Scene::create());
    Node* stencil = Node::create();
    // The action is started while the stencil belongs to no clipping node and no scene, so it has
    // to wait.
    auto* action = static_cast<test::CallbackAfter*>(stencil->runAction(test::endless()));
    // The clipping node is stepped past before it has a parent and is looked into after it has
    // lost one, so the test holds it throughout.
    RefPtr<ClippingNode> clip{ClippingNode::create(stencil)};
    engine.stepFrames(2);
    EXPECT_EQ(action->ticks, 0);
    scene->addChild(clip.get());
    engine.stepFrames(2);
    EXPECT_EQ(action->ticks, 2);
    clip->removeFromParent();
    // The RefPtr still keeps the clipping node alive here, so the actions went through cleanup and
    // not through destruction.
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0) << "cleaned up with the clipping node";
}

TEST_F(NodeKindsTest, ANumberLabelDrawsOneAtlasCellPerCharacter) {
    // Cells of 10 x 20: four a row, two rows, holding "0" to "7".
    LabelAtlas* label = LabelAtlas::create("0125x", texture, 10, 20, '0');
    // The "x" has no cell but still takes up its 10 units of width.
    EXPECT_EQ(label->getContentSize(), Size(50, 20));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
    draw(label);
    ASSERT_EQ(canvas.calls.size(), 4u) << "a character outside the atlas draws as a blank";
    EXPECT_EQ(canvas.calls[0].source, Rect(0, 0, 10, 20));
    // '5' - '0' = 5; with four cells a row that is column 5 % 4 = 1 and row 5 / 4 = 1, counted
    // from 0, hence x 10 and y 20.
    EXPECT_EQ(canvas.calls[3].source, Rect(10, 20, 10, 20)) << "'5' is row 2, column 2";
    // The place follows the character's index in the text: the fourth starts at 3 * 10.
    EXPECT_EQ(canvas.calls[3].dest, Rect(30, 0, 10, 20));
    label->setString("77");
    EXPECT_EQ(label->getString(), "77");
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    // A cell without width is refused.
    EXPECT_EQ(LabelAtlas::create("1", texture, 0, 20, '0'), nullptr);
}

TEST_F(NodeKindsTest, PicturesByNameComeThroughTheTextureLoader) {
    // No loader is installed yet, so the name finds no picture and the miss is logged, but the
    // label is still made.
    LabelAtlas* missing = LabelAtlas::create("12", "digits.png", 10, 20, '0');
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(Log::contains("missing asset: texture digits.png"));
    EXPECT_EQ(missing->getContentSize(), Size(20, 20)) << "sized even without its picture";
    draw(missing);
    EXPECT_TRUE(canvas.calls.empty());

    std::vector<std::string> asked;
    setTextureLoader([&](const std::string& name) -> Texture* {
        asked.push_back(name);
        return name == "digits.png" ? texture : nullptr;
    });
    EXPECT_EQ(LabelAtlas::create("12", "digits.png", 10, 20, '0')->getTexture(), texture);
    auto* item = MenuItemImage::create("digits.png", "", "");
    EXPECT_EQ(item->getContentSize(), Size(40, 40));
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    // The menu item's two empty names never reach the loader. The same name asked for twice
    // reaches it twice, so nothing in between remembers the first answer.
    EXPECT_EQ(asked, (std::vector<std::string>{"digits.png", "digits.png"}));
}

TEST_F(NodeKindsTest, PathsResolveToThemselvesUnlessAResolverIsInstalled) {
    EXPECT_EQ(resolvePath("fonts/a.ttf"), "fonts/a.ttf");
    setPathResolver([](const std::string& name) { return "/pack/" + name; });
    EXPECT_EQ(resolvePath("fonts/a.ttf"), "/pack/fonts/a.ttf");
    // Installing null brings back the plain behaviour.
    setPathResolver(nullptr);
    EXPECT_EQ(resolvePath("x"), "x");
}

}  // namespace
}  // namespace engine
