// Where sprites land: place, size, anchor, scale, rotation about the anchor, skew, flips, texture
// rectangles and frames stored turned in a sheet.

#include <cmath>
#include <limits>

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

struct PlacementCase {
    const char* name;
    int width, height;  // of the picture
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY;
    Box expected;  // design units
    friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

class SpritePlacement : public RenderTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacement, CoversExactlyItsBox) {
    const PlacementCase& c = GetParam();
    Sprite* sprite = Sprite::createWithTexture(solidTexture(c.width, c.height, kRed));
    sprite->setPosition(c.position);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scaleX, c.scaleY);
    scene_->addChild(sprite);
    render();
    EXPECT_EQ(boxOfNot(kBlack), c.expected);
    int area = (c.expected.x1 - c.expected.x0) * (c.expected.y1 - c.expected.y0);
    EXPECT_EQ(countOf(kRed), area) << "the box is filled and nothing else is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    ::testing::Values(
        PlacementCase{"centred", 10, 6, {20, 30}, {0.5f, 0.5f}, 1, 1, {15, 27, 25, 33}},
        PlacementCase{"bottom_left_anchor", 10, 6, {20, 30}, {0, 0}, 1, 1, {20, 30, 30, 36}},
        PlacementCase{"top_right_anchor", 10, 6, {20, 30}, {1, 1}, 1, 1, {10, 24, 20, 30}},
        PlacementCase{"scaled", 10, 6, {20, 30}, {0.5f, 0.5f}, 2, 3, {10, 21, 30, 39}},
        // A mirrored scale about the anchor keeps the box for a centred anchor ...
        PlacementCase{"negative_scale", 10, 6, {20, 30}, {0.5f, 0.5f}, -1, 1, {15, 27, 25, 33}},
        // ... and moves it across the anchor otherwise.
        PlacementCase{"negative_scale_corner", 10, 6, {20, 30}, {0, 0}, -1, -1, {10, 24, 20, 30}},
        PlacementCase{"clipped_by_frame", 10, 10, {2, 62}, {0.5f, 0.5f}, 1, 1, {0, 57, 7, 64}},
        PlacementCase{"one_unit", 1, 1, {40.5f, 10.5f}, {0.5f, 0.5f}, 1, 1, {40, 10, 41, 11}}),
    CaseName());

TEST_F(RenderTest, PictureIsUprightAndScaledTexelForTexel) {
    // Red top left, green top right, blue bottom left, white bottom right.
    Sprite* sprite = Sprite::createWithTexture(textureFromRows({{kRed, kGreen}, {kBlue, kWhite}}));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(8, 8);
    sprite->setScale(4);
    scene_->addChild(sprite);
    render();
    for (int y = 8; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) {
            bool left = x < 12, top = y >= 12;
            Color4B expected = top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
            ASSERT_EQ(at(x, y), expected) << x << "," << y;
        }
    }
}

// Nearest texels either way: turning smoothing off (as tiled lines do) is kept and draws the same.
TEST_F(RenderTest, SmoothSamplingSwitchIsKeptAndDrawsTheSameNearestTexels) {
    Texture* texture = textureFromRows({{kRed, kGreen}, {kBlue, kWhite}});
    EXPECT_TRUE(texture->isSmoothSampling());
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(32, 32);
    sprite->setScale(7.5f);
    scene_->addChild(sprite);
    const std::vector<std::uint8_t> smooth = render().rgba;
    texture->setSmoothSampling(false);
    EXPECT_FALSE(texture->isSmoothSampling());
    EXPECT_EQ(render().rgba, smooth);
    EXPECT_EQ(at(32 - 4, 32 + 4), kRed);
    EXPECT_EQ(at(32 + 4, 32 - 4), kWhite);
}

TEST_F(RenderTest, RotationTurnsClockwiseAboutTheAnchor) {
    // A bar 20 wide and 4 high, red on its left half and blue on its right, anchored at its
    // left middle: turned 90 degrees clockwise it hangs down from the anchor, red end on top.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 20; ++x) {
            Color4B c = x < 10 ? kRed : kBlue;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    Sprite* sprite = Sprite::createWithTexture(Texture::createWithPixels(20, 4, rgba));
    sprite->setAnchorPoint({0, 0.5f});
    sprite->setPosition(32, 40);
    sprite->setRotation(90);
    scene_->addChild(sprite);
    render();
    EXPECT_EQ(boxOfNot(kBlack), (Box{30, 20, 34, 40}));
    EXPECT_EQ(at(31, 39), kRed);
    EXPECT_EQ(at(31, 30), kRed);
    EXPECT_EQ(at(31, 29), kBlue);
    EXPECT_EQ(at(33, 20), kBlue);
}

TEST_F(RenderTest, RotationBy45DegreesCoversTheDiamond) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(20, 20, kRed));
    sprite->setPosition(32, 32);
    sprite->setRotation(45);
    scene_->addChild(sprite);
    render();
    // A square of side 20 turned 45 degrees: a diamond of half-diagonal 14.14 around (32, 32).
    // Exactly the pixels whose centres lie inside it are painted.
    float half = 10 * std::sqrt(2.0f);
    int inside = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float d = std::fabs(x + 0.5f - 32) + std::fabs(y + 0.5f - 32);
            inside += d < half;
            ASSERT_EQ(at(x, y), d < half ? kRed : kBlack) << x << "," << y;
        }
    }
    EXPECT_EQ(countOf(kRed), inside);
}

TEST_F(RenderTest, SkewShearsAlongX) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(10, 10, kRed));
    sprite->setAnchorPoint({0, 0});
    // A quarter unit up, so that no sheared edge passes through a pixel centre.
    sprite->setPosition(10, 10.25f);
    sprite->setSkewX(45);  // x' = x + y
    scene_->addChild(sprite);
    render();
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(19, 10), kRed);
    EXPECT_EQ(at(20, 10), kBlack);
    EXPECT_EQ(at(18, 19), kBlack);
    EXPECT_EQ(at(19, 19), kRed);
    EXPECT_EQ(at(28, 19), kRed);
    EXPECT_EQ(at(29, 19), kBlack);
    EXPECT_EQ(countOf(kRed), 100);
}

TEST_F(RenderTest, FlipsMirrorThePicture) {
    Texture* picture = textureFromRows({{kRed, kGreen}, {kBlue, kWhite}});
    Sprite* flippedX = Sprite::createWithTexture(picture);
    flippedX->setAnchorPoint({0, 0});
    flippedX->setPosition(10, 10);
    flippedX->setFlippedX(true);
    Sprite* flippedY = Sprite::createWithTexture(picture);
    flippedY->setAnchorPoint({0, 0});
    flippedY->setPosition(20, 10);
    flippedY->setFlippedY(true);
    scene_->addChild(flippedX);
    scene_->addChild(flippedY);
    render();
    EXPECT_EQ(at(10, 11), kGreen);
    EXPECT_EQ(at(11, 11), kRed);
    EXPECT_EQ(at(10, 10), kWhite);
    EXPECT_EQ(at(20, 11), kBlue);
    EXPECT_EQ(at(21, 10), kGreen);
}

TEST_F(RenderTest, TextureRectShowsOnlyItsPartOfTheSheet) {
    // A sheet with the wanted 2 x 2 picture at (1, 1), surrounded by green it must not bleed.
    Texture* sheet = textureFromRows({{kGreen, kGreen, kGreen, kGreen},
                                      {kGreen, kRed, kBlue, kGreen},
                                      {kGreen, kWhite, kRed, kGreen},
                                      {kGreen, kGreen, kGreen, kGreen}});
    Sprite* sprite = Sprite::createWithTexture(sheet, Rect(1, 1, 2, 2));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    sprite->setScale(5);
    scene_->addChild(sprite);
    render();
    EXPECT_EQ(boxOfNot(kBlack), (Box{10, 10, 20, 20}));
    EXPECT_EQ(countOf(kGreen), 0);
    EXPECT_EQ(at(10, 19), kRed);
    EXPECT_EQ(at(19, 19), kBlue);
    EXPECT_EQ(at(10, 10), kWhite);
    EXPECT_EQ(at(19, 10), kRed);
}

// A frame stored turned 90 degrees clockwise in its sheet must draw exactly like the same picture
// stored upright, including the trimming offset inside the original size.
TEST_F(RenderTest, RotatedFrameDrawsLikeTheUprightPicture) {
    // Upright picture, 3 wide and 2 high.
    const Color4B p[2][3] = {{kRed, kGreen, kBlue}, {kWhite, kRed, kGreen}};
    Texture* upright = textureFromRows({{p[0][0], p[0][1], p[0][2]}, {p[1][0], p[1][1], p[1][2]}});
    // Turned clockwise: stored 2 wide and 3 high, the picture's top row becomes the right column.
    Texture* turned = textureFromRows({{p[1][0], p[0][0]}, {p[1][1], p[0][1]}, {p[1][2], p[0][2]}});

    Vec2 offset(1, -1);
    Size original(5, 4);
    auto place = [&](SpriteFrame* frame, float x) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(x + 0.5f, 32);  // no texel edge through a pixel centre
        sprite->setScale(3);
        scene_->addChild(sprite);
    };
    place(SpriteFrame::create(upright, Rect(0, 0, 3, 2), false, offset, original), 16);
    place(SpriteFrame::create(turned, Rect(0, 0, 2, 3), true, offset, original), 48);
    render();

    int drawn = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(at(x, y), at(x + 32, y)) << x << "," << y;
            drawn += at(x, y) != kBlack;
        }
    }
    EXPECT_EQ(drawn, 3 * 2 * 9);
    // Trimmed 3 x 2 inside 5 x 4, centred then moved by (1, -1): the picture spans (2, 0) to
    // (5, 2) of the original, whose centre (2.5, 2) is at (16.5, 32); at scale 3 its top-left
    // texel covers x 15 to 18 and y 29 to 32.
    EXPECT_EQ(at(15, 31), p[0][0]);
    EXPECT_EQ(at(17, 29), p[0][0]);
    EXPECT_EQ(at(18, 31), p[0][1]);
    EXPECT_EQ(at(14, 31), kBlack);
    EXPECT_EQ(at(15, 32), kBlack);
    EXPECT_EQ(at(23, 26), p[1][2]);
    EXPECT_EQ(at(23, 25), kBlack);
    EXPECT_EQ(at(24, 26), kBlack);
}

}  // namespace
}  // namespace engine::testing_render

namespace engine::testing_render {
namespace {

// Transforms and rectangles no scene should have still draw safely: nothing, or what fits.
TEST_F(RenderTest, DegenerateTransformsAndRectanglesDrawSafely) {
    Texture* picture = solidTexture(8, 8, kRed);
    auto add = [&](auto&& setUp) {
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(32, 32);
        setUp(sprite);
        scene_->addChild(sprite);
    };
    add([](Sprite* s) { s->setScale(1e-9f); });
    add([](Sprite* s) { s->setScale(0); });
    add([](Sprite* s) { s->setScale(1e30f); });
    add([](Sprite* s) { s->setPosition(std::nanf(""), 3); });
    add([](Sprite* s) { s->setRotation(std::numeric_limits<float>::infinity()); });
    add([](Sprite* s) { s->setSkewX(90); });
    add([](Sprite* s) { s->setTextureRect(Rect(100, 100, 4, 4)); });  // outside the picture
    add([](Sprite* s) { s->setTextureRect(Rect(2, 2, 0, 5)); });
    add([](Sprite* s) { s->setTextureRect(Rect(-3.5f, 6.25f, 20, 20)); });
    // Rectangles whose edges overflow an integer.
    add([](Sprite* s) { s->setTextureRect(Rect(0, 0, 1e19f, 1e19f)); });
    add([](Sprite* s) { s->setTextureRect(Rect(-1e19f, -1e19f, 4, 4)); });
    add([](Sprite* s) { s->setTextureRect(Rect(3e38f, 0, 3e38f, 4)); });
    render();
    // Only the huge sprite and the stretched rectangles may have drawn, and only in red.
    EXPECT_EQ(countOf(kRed) + countOf(kBlack), kSide * kSide);
}

}  // namespace
}  // namespace engine::testing_render
