// The canvas's clear waits for the first draw, and an opaque fill of the whole frame takes its
// place. Every way around that shortcut must leave the same pixels as clearing first.

#include "engine/render/software_canvas.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

// Clears a canvas, draws over it with `fillRect` where a test needs to, and compares single pixels
// of the finished frame. The fixture's canvas has as many design units as pixels, so a rectangle's
// edges fall on pixel edges and a one-unit gap is exactly one column or row. Clear, fill and read
// must stay in that order, since the cases differ in what comes between the clear and the read.
class DeferredClearTest : public ::testing::Test {
protected:
    Color4B at(int x, int y) const {
        // Design y grows upwards while the frame's rows run from the top, hence the flip; red sits
        // in the lowest byte.
        std::uint32_t w = canvas_.frame()[static_cast<std::size_t>(kSide - 1 - y) * kSide + x];
        return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
                static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
    }
    void fill(const Rect& r, Color4B colour) {
        canvas_.fillRect(r, AffineTransform::identity(), colour);
    }

    SoftwareCanvas canvas_{kSide, kSide, Size(kSide, kSide)};
};

TEST_F(DeferredClearTest, AClearAloneFillsTheFrame) {
    canvas_.clear(kBlue);
    EXPECT_EQ(at(0, 0), kBlue);
    EXPECT_EQ(at(kSide - 1, kSide - 1), kBlue);
}

TEST_F(DeferredClearTest, AnOpaqueFillOfEveryPixelReplacesTheClear) {
    canvas_.clear(kBlue);
    fill(Rect(0, 0, kSide, kSide), kWhite);
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(kSide - 1, kSide - 1), kWhite);
}

TEST_F(DeferredClearTest, AFillThatMissesAColumnKeepsTheClearThere) {
    canvas_.clear(kBlue);
    fill(Rect(0, 0, kSide - 1, kSide), kWhite);
    EXPECT_EQ(at(kSide - 2, 5), kWhite);
    EXPECT_EQ(at(kSide - 1, 5), kBlue);
}

TEST_F(DeferredClearTest, AFillThatMissesARowKeepsTheClearThere) {
    canvas_.clear(kBlue);
    // As large as the frame but shifted up by one, so size alone cannot show that every pixel is
    // covered.
    fill(Rect(0, 1, kSide, kSide), kWhite);
    EXPECT_EQ(at(5, 1), kWhite);
    EXPECT_EQ(at(5, 0), kBlue);
}

TEST_F(DeferredClearTest, ATranslucentFillBlendsOverTheClear) {
    canvas_.clear({0, 0, 0, 255});
    fill(Rect(0, 0, kSide, kSide), {255, 255, 255, 128});
    // White at 128/255 over black gives 128 per channel; alpha is 128 + 127 = 255.
    EXPECT_EQ(at(3, 3), (Color4B{128, 128, 128, 255}));
}

TEST_F(DeferredClearTest, ATurnedFillOfTheFrameKeepsTheClearInTheCorners) {
    canvas_.clear(kBlue);
    const float half = kSide / 2.0f;
    // The right factor moves the frame's centre to the origin, the left one turns by 45 degrees
    // and moves it back, so the centre stays covered and the corners do not.
    AffineTransform turned =
        AffineTransform{0.70710678f, 0.70710678f, -0.70710678f, 0.70710678f, half, half} *
        AffineTransform{1, 0, 0, 1, -half, -half};
    canvas_.fillRect(Rect(0, 0, kSide, kSide), turned, kWhite);
    EXPECT_EQ(at(0, 0), kBlue);
    EXPECT_EQ(at(static_cast<int>(half), static_cast<int>(half)), kWhite);
}

TEST_F(DeferredClearTest, AClippedFillOfEveryPixelKeepsTheClearOutsideTheClip) {
    canvas_.clear(kBlue);
    canvas_.beginStencil(false, 1.0f);
    fill(Rect(10, 10, 5, 5), kWhite);
    canvas_.beginClippedContent();
    fill(Rect(0, 0, kSide, kSide), {0, 0, 0, 255});
    canvas_.endClip();
    EXPECT_EQ(at(12, 12), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(at(30, 30), kBlue);
}

TEST_F(DeferredClearTest, ALaterClearStartsOver) {
    canvas_.clear(kBlue);
    fill(Rect(0, 0, kSide, kSide), kWhite);
    canvas_.clear(kBlue);
    EXPECT_EQ(at(7, 7), kBlue);
}

}  // namespace
}  // namespace engine::testing_render
