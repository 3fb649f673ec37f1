// Opacity, tint, their cascade through the tree, colour layers and straight-alpha output.

#include "engine/scene/sprite.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

// Renders small scenes of solid-coloured sprites and layers, then reads pixels back to check how
// texel, tint and opacity combine with the background. Table-driven cases cover a single sprite
// and the cascade from parent to child. The remaining tests cover layer extent, output over a
// transparent frame and hidden subtrees. In each test the nodes must be attached to the scene
// before render(), and pixels are read after it.
struct BlendCase {
    const char* name;
    Color4B texel;
    std::uint8_t opacity;
    Color3B colour;
    Color4B expected;  // over a blue background
    // GoogleTest finds this by argument lookup and prints the case name instead of raw bytes when
    // a case fails.
    friend void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }
};

class SpriteBlending : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(SpriteBlending, BlendsOverTheBackground) {
    const BlendCase& c = GetParam();
    renderer_.setClearColor(kBlue);
    Sprite* sprite = Sprite::createWithTexture(solidTexture(4, 4, c.texel));
    sprite->setPosition(32, 32);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.colour);
    scene_->addChild(sprite);
    render();
    EXPECT_THAT(at(32, 32), NearColour(c.expected));
    // This pixel lies outside the 4 by 4 sprite, so the background must be untouched there.
    EXPECT_EQ(at(40, 32), kBlue);
}

// Texel and tint multiply per channel: 200 * 128 / 255 = 100. Texel alpha and opacity multiply as
// well: 128 * 128 / 255 = 64, which leaves 255 - 64 = 191 of the blue. An opacity of 51 is a
// fifth, so green gets 51 and blue keeps 204.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBlending,
    ::testing::Values(
        BlendCase{"opaque", kRed, 255, Color3B::white(), kRed},
        BlendCase{"half_opacity", kRed, 128, Color3B::white(), {128, 0, 127, 255}},
        BlendCase{"half_alpha_texel", {255, 0, 0, 128}, 255, Color3B::white(), {128, 0, 127, 255}},
        BlendCase{
            "alpha_times_opacity", {255, 0, 0, 128}, 128, Color3B::white(), {64, 0, 191, 255}},
        BlendCase{"tint", kWhite, 255, {255, 128, 0}, {255, 128, 0, 255}},
        BlendCase{
            "tint_multiplies_texel", {200, 100, 50, 255}, 255, {128, 255, 0}, {100, 100, 0, 255}},
        BlendCase{"tint_and_opacity", kWhite, 51, {0, 255, 0}, {0, 51, 204, 255}},
        BlendCase{"transparent_texel", {255, 0, 0, 0}, 255, Color3B::white(), kBlue},
        BlendCase{"zero_opacity", kRed, 0, Color3B::white(), kBlue}),
    CaseName());

struct CascadeCase {
    const char* name;
    bool cascadeOpacity;
    bool cascadeColour;
    Color4B expected;  // a white child of a half-transparent red parent, over black
    friend void PrintTo(const CascadeCase& c, std::ostream* out) { *out << c.name; }
};

class Cascade : public RenderTest, public ::testing::WithParamInterface<CascadeCase> {};

TEST_P(Cascade, ParentOpacityAndColourReachTheChildOnlyWhenCascading) {
    const CascadeCase& c = GetParam();
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    parent->setCascadeOpacityEnabled(c.cascadeOpacity);
    parent->setCascadeColorEnabled(c.cascadeColour);
    Node* middle = Node::create();  // cascades carry through a plain node in between
    // Both flags are on here in every case, so the result depends on the parent's flags alone.
    middle->setCascadeOpacityEnabled(true);
    middle->setCascadeColorEnabled(true);
    Sprite* child = Sprite::createWithTexture(solidTexture(4, 4, kWhite));
    child->setPosition(32, 32);
    middle->addChild(child);
    parent->addChild(middle);
    scene_->addChild(parent);
    render();
    EXPECT_THAT(at(32, 32), NearColour(c.expected));
}

// The white child turns red when tinted by {255, 0, 0}, and opacity 128 over black halves what is
// left, so both together give {128, 0, 0}. The frame itself stays opaque.
INSTANTIATE_TEST_SUITE_P(Cases, Cascade,
                         ::testing::Values(CascadeCase{"none", false, false, kWhite},
                                           CascadeCase{
                                               "opacity", true, false, {128, 128, 128, 255}},
                                           CascadeCase{"colour", false, true, kRed},
                                           CascadeCase{"both", true, true, {128, 0, 0, 255}}),
                         CaseName());

TEST_F(RenderTest, ColorLayerFillsItsRectangleWithItsOpacity) {
    renderer_.setClearColor(kBlue);
    ColorLayer* layer = ColorLayer::create({255, 0, 0, 128}, 10, 20);
    layer->setPosition(5, 6);  // layers place their bottom-left corner
    scene_->addChild(layer);
    render();
    // The box's upper edges are exclusive: 5 + 10 = 15 and 6 + 20 = 26, so the last covered pixel
    // is (14, 25), checked below along with the first.
    EXPECT_EQ(boxOfNot(kBlue), (Box{5, 6, 15, 26}));
    EXPECT_THAT(at(5, 6), NearColour(Color4B{128, 0, 127, 255}));
    EXPECT_THAT(at(14, 25), NearColour(Color4B{128, 0, 127, 255}));
}

TEST_F(RenderTest, FullWindowColorLayerCoversTheFrame) {
    // Without a size the layer takes that of the whole window, so every pixel must be green.
    scene_->addChild(ColorLayer::create(kGreen));
    render();
    EXPECT_EQ(countOf(kGreen), kSide * kSide);
}

// Over a transparent frame the image holds straight colour, not premultiplied colour.
TEST_F(RenderTest, TransparentFrameKeepsStraightColour) {
    renderer_.setClearColor({0, 0, 0, 0});
    Sprite* red = Sprite::createWithTexture(solidTexture(4, 4, {255, 0, 0, 128}));
    red->setPosition(32, 32);
    Sprite* green = Sprite::createWithTexture(solidTexture(4, 4, {0, 255, 0, 128}));
    green->setPosition(40, 32);
    Sprite* greenOverRed = Sprite::createWithTexture(solidTexture(4, 4, {0, 255, 0, 128}));
    greenOverRed->setPosition(32, 32);
    scene_->addChild(red);
    scene_->addChild(green);
    // Added after red and therefore drawn over it. The stored colour is the premultiplied sum
    // divided by its alpha: 64 * 255 / 192 = 85 for red and 128 * 255 / 192 = 170 for green.
    scene_->addChild(greenOverRed);
    render();
    // Premultiplied output would show green as 128 here; straight output keeps it at 255 and
    // leaves the transparency to alpha.
    EXPECT_THAT(at(40, 32), NearColour(Color4B{0, 255, 0, 128}));
    // Alpha 128 + 128 * 127 / 255 = 192; red keeps 64 of premultiplied 128, green adds 128.
    EXPECT_THAT(at(32, 32), NearColour(Color4B{85, 170, 0, 192}));
    EXPECT_EQ(at(10, 10), (Color4B{0, 0, 0, 0}));
}

TEST_F(RenderTest, InvisibleNodesDrawNothingBeneathThem) {
    Node* hidden = Node::create();
    // The sprite's own visible flag is left alone, so it is the hidden parent that must stop it
    // from being drawn.
    hidden->setVisible(false);
    Sprite* sprite = Sprite::createWithTexture(solidTexture(4, 4, kRed));
    sprite->setPosition(32, 32);
    hidden->addChild(sprite);
    scene_->addChild(hidden);
    render();
    EXPECT_EQ(countOf(kBlack), kSide * kSide);
}

}  // namespace
}  // namespace engine::testing_render
