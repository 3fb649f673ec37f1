// Clipping through the canvas's stencil calls: an inverted stencil cuts a hole in what follows,
// the alpha threshold decides which stencil pixels count, clips nest and end cleanly.

#include "engine/render/software_canvas.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

// Reads the canvas's premultiplied frame (all opaque here) in design units.
class ClipTest : public ::testing::Test {
protected:
    ClipTest() { canvas_.clear(kBlue); }

    Color4B at(int x, int y) const {
        std::uint32_t w = canvas_.frame()[static_cast<std::size_t>(kSide - 1 - y) * kSide + x];
        return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
                static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
    }
    void fillAll(Color4B colour) {
        canvas_.fillRect(Rect(0, 0, kSide, kSide), AffineTransform::identity(), colour);
    }
    void fill(const Rect& r, Color4B colour) {
        canvas_.fillRect(r, AffineTransform::identity(), colour);
    }

    SoftwareCanvas canvas_{kSide, kSide, Size(kSide, kSide)};
};

TEST_F(ClipTest, InvertedStencilCutsAHoleInTheContent) {
    canvas_.beginStencil(true, 1.0f);
    fill(Rect(20, 20, 10, 10), kWhite);
    canvas_.beginClippedContent();
    fillAll({0, 0, 0, 255});
    canvas_.endClip();
    EXPECT_EQ(at(20, 20), kBlue);  // the hole shows what was there
    EXPECT_EQ(at(29, 29), kBlue);
    EXPECT_EQ(at(19, 20), kBlack);
    EXPECT_EQ(at(30, 29), kBlack);
    EXPECT_EQ(at(0, 63), kBlack);
    // The stencil itself never reaches the frame.
    EXPECT_NE(at(25, 25), kWhite);
}

TEST_F(ClipTest, UprightStencilShowsContentOnlyInside) {
    canvas_.beginStencil(false, 1.0f);
    fill(Rect(20, 20, 10, 10), kWhite);
    canvas_.beginClippedContent();
    fillAll(kRed);
    canvas_.endClip();
    EXPECT_EQ(at(25, 25), kRed);
    EXPECT_EQ(at(19, 25), kBlue);
}

TEST_F(ClipTest, AlphaThresholdKeepsOnlyStencilPixelsAboveIt) {
    // A stencil picture with an opaque left column, a faint middle and a clear right column.
    Texture* stencil = textureFromRows({{{255, 255, 255, 255}, {255, 255, 255, 60}, {0, 0, 0, 0}}});
    Rect dest(0, 0, 30, 10);
    struct Case {
        float threshold;
        Color4B left, middle, right;  // where the hole is, blue shows
    } cases[] = {
        {0.5f, kBlue, kBlack, kBlack},  // only the opaque third cuts
        {0.1f, kBlue, kBlue, kBlack},   // 60/255 is above 0.1
        {0.0f, kBlue, kBlue, kBlack},   // anything not fully transparent
        {1.0f, kBlue, kBlue, kBlue},    // no alpha test: the whole picture cuts
    };
    for (const Case& c : cases) {
        canvas_.clear(kBlue);
        canvas_.beginStencil(true, c.threshold);
        canvas_.drawTexture(*stencil, Rect(0, 0, 3, 1), false, dest, AffineTransform::identity(),
                            kWhite);
        canvas_.beginClippedContent();
        fillAll(kBlack);
        canvas_.endClip();
        EXPECT_EQ(at(5, 5), c.left) << c.threshold;
        EXPECT_EQ(at(15, 5), c.middle) << c.threshold;
        EXPECT_EQ(at(25, 5), c.right) << c.threshold;
        EXPECT_EQ(at(5, 15), kBlack) << c.threshold;
    }
}

TEST_F(ClipTest, NestedClipsIntersectAndUnwind) {
    canvas_.beginStencil(false, 1.0f);
    fill(Rect(10, 10, 30, 30), kWhite);  // outer: inside [10, 40)
    canvas_.beginClippedContent();
    canvas_.beginStencil(true, 1.0f);
    fill(Rect(20, 20, 10, 10), kWhite);  // inner: outside [20, 30)
    canvas_.beginClippedContent();
    fillAll(kRed);
    canvas_.endClip();
    EXPECT_EQ(canvas_.clipDepth(), 1u);
    fill(Rect(0, 0, kSide, 5), kGreen);  // back under the outer clip only
    canvas_.endClip();
    fill(Rect(0, 60, kSide, 4), kWhite);  // no clip at all

    EXPECT_EQ(at(15, 15), kRed);
    EXPECT_EQ(at(25, 25), kBlue);  // the inner hole
    EXPECT_EQ(at(5, 15), kBlue);   // outside the outer clip
    EXPECT_EQ(at(15, 2), kBlue);   // the green strip lies outside the outer clip
    EXPECT_EQ(at(5, 62), kWhite);
    EXPECT_EQ(canvas_.clipDepth(), 0u);
}

TEST_F(ClipTest, UnbalancedCallsAreHarmless) {
    canvas_.endClip();
    canvas_.beginClippedContent();
    fillAll(kRed);
    EXPECT_EQ(at(1, 1), kRed);
    // A stencil left open is dropped by the next clear.
    canvas_.beginStencil(true, 1.0f);
    canvas_.clear(kBlue);
    fillAll(kGreen);
    EXPECT_EQ(at(1, 1), kGreen);
}

TEST_F(ClipTest, ClippedTexturedContentSkipsTheHole) {
    Texture* picture = solidTexture(8, 8, {255, 0, 0, 128});
    canvas_.beginStencil(true, 1.0f);
    fill(Rect(0, 0, 4, 8), kWhite);
    canvas_.beginClippedContent();
    canvas_.drawTexture(*picture, Rect(0, 0, 8, 8), false, Rect(0, 0, 8, 8),
                        AffineTransform::identity(), kWhite);
    canvas_.endClip();
    EXPECT_EQ(at(2, 2), kBlue);
    EXPECT_THAT(at(6, 2), NearColour(Color4B{128, 0, 127, 255}));
}

}  // namespace
}  // namespace engine::testing_render
