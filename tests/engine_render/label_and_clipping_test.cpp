// The core's node kinds that draw through the canvas: a clipping node's inverted stencil, a text
// label's glyphs inside its box, and a number label's atlas cells.

#include <filesystem>

#include "engine/scene/clipping_node.h"
#include "engine/scene/label.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/sprite.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

TEST_F(RenderTest, InvertedClippingNodeCutsAHoleWhereItsStencilIsOpaque) {
    renderer_.setClearColor(kBlue);
    // The stencil: a 20 x 20 picture whose left half is opaque and right half faint.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            std::uint8_t alpha = x < 10 ? 255 : 40;
            rgba.insert(rgba.end(), {255, 255, 255, alpha});
        }
    }
    Sprite* stencil = Sprite::createWithTexture(Texture::createWithPixels(20, 20, rgba));
    stencil->setPosition(32, 32);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    clip->addChild(ColorLayer::create({0, 0, 0, 200}));
    scene_->addChild(clip);
    Sprite* above = Sprite::createWithTexture(solidTexture(4, 4, kGreen));
    above->setPosition(25, 32);
    scene_->addChild(above);  // after the clipping node: not clipped
    render();

    const Color4B shaded{0, 0, 55, 255};  // blue under black at 200
    EXPECT_EQ(at(25, 38), kBlue);         // under the opaque half: the hole
    EXPECT_EQ(at(30, 24), kBlue);
    EXPECT_THAT(at(35, 32), NearColour(shaded));  // under the faint half: shaded
    EXPECT_THAT(at(5, 5), NearColour(shaded));
    EXPECT_EQ(at(22, 32), kBlue);  // the stencil's left edge
    EXPECT_THAT(at(21, 32), NearColour(shaded));
    EXPECT_THAT(at(21, 43), NearColour(shaded));
    EXPECT_EQ(at(25, 32), kGreen);
    EXPECT_EQ(countOf(kWhite), 0) << "the stencil itself is never shown";
}

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST_F(RenderTest, LabelGlyphsLieInsideItsBoxInItsColour) {
    if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no DejaVu font installed";
    Label* label = Label::createWithTTF("Hi", kFont, 24);
    ASSERT_TRUE(label && label->hasFont());
    label->setPosition(30, 34);
    label->setColor({255, 0, 0});
    scene_->addChild(label);
    render();

    Rect box = label->getBoundingBox();
    Box drawn = boxOfNot(kBlack);
    EXPECT_GE(drawn.x0, std::floor(box.minX()));
    EXPECT_LE(drawn.x1, std::ceil(box.maxX()));
    EXPECT_GE(drawn.y0, std::floor(box.minY()));
    EXPECT_LE(drawn.y1, std::ceil(box.maxY()));
    // The H's stems are solid: fully covered pixels carry exactly the label's colour, and the
    // edges are red at partial coverage, never any other hue.
    EXPECT_GT(countOf(kRed), 30);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Color4B c = at(x, y);
            ASSERT_TRUE(c.g == 0 && c.b == 0) << x << "," << y;
        }
    }

    int before = countOf(kRed);
    label->setString("H");
    render();
    EXPECT_LT(countOf(kRed), before);
    EXPECT_GT(countOf(kRed), 20);
}

TEST_F(RenderTest, NumberLabelDrawsOneAtlasCellPerCharacter) {
    // A 3 x 2 atlas of 4 x 6 cells holding '0' to '5', each cell one colour.
    const Color4B cells[6] = {kRed, kGreen, kBlue, kWhite, {255, 255, 0, 255}, {0, 255, 255, 255}};
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            Color4B c = cells[(y / 6) * 3 + x / 4];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    LabelAtlas* label =
        LabelAtlas::create("41x", Texture::createWithPixels(12, 12, rgba), 4, 6, '0');
    ASSERT_TRUE(label);
    label->setPosition(10, 10);
    scene_->addChild(label);
    render();
    EXPECT_EQ(boxOfNot(kBlack), (Box{10, 10, 18, 16}));  // 'x' is outside the atlas: blank
    EXPECT_EQ(at(10, 10), cells[4]);
    EXPECT_EQ(at(13, 15), cells[4]);
    EXPECT_EQ(at(14, 10), cells[1]);
    EXPECT_EQ(at(17, 15), cells[1]);
    EXPECT_EQ(countOf(cells[4]), 24);
}

}  // namespace
}  // namespace engine::testing_render
