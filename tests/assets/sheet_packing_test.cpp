// The generator's sheets: each frame stored trimmed to what shows (with a clear ring where the
// picture has room), pictures alike stored once, frames cut to length stored whole, no two stored
// parts overlapping, and a property list whose offsets and original sizes put every stored part
// back where it was in the whole picture.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/resources/sprite_sheet.h"
#include "sheet_packer.h"
#include "sheet_writer.h"

namespace assets_test {
namespace {

using assetgen::Image;
using assetgen::PaintedFrame;
using assetgen::Rgba;
using assetgen::TexelRect;

// A clear picture with the given rectangles filled, each texel of its own colour.
Image pictureWith(int width, int height, const std::vector<TexelRect>& filled) {
    Image image(width, height);
    // Red follows x and green follows y, so a part stored or read back one texel off compares
    // unequal. The left column of each rectangle has alpha 40 instead of 255, which makes a trim
    // that drops faint texels fail too.
    for (const TexelRect& r : filled)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                image.set(x, y,
                          {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 99,
                           static_cast<std::uint8_t>(x == r.x ? 40 : 255)});
    return image;
}

// One picture for the packer with the part of it that should be stored. expectedShown is in the
// picture's own texels, with y counted down from the top; keepWhole is handed on to the packer.
struct FrameCase {
    const char* name;
    Image picture;
    bool keepWhole;
    TexelRect expectedShown;
};

std::vector<FrameCase> frameCases() {
    // The expected part is the box around all filled texels, grown by one on each side and clipped
    // to the picture. {5, 4, 8, 6} grows to {4, 3, 10, 8}, while {0, 0, 6, 3} can grow only right
    // and down, to {0, 0, 7, 4}. Two dots share one box: x 3 to 26 and y 2 to 15 grow to {2, 1,
    // 26, 16}. An empty picture keeps a single texel, and a frame kept whole isn't trimmed at all.
    return {
        {"block_inside", pictureWith(20, 16, {{5, 4, 8, 6}}), false, {4, 3, 10, 8}},
        {"touching_the_top_left", pictureWith(20, 16, {{0, 0, 6, 3}}), false, {0, 0, 7, 4}},
        {"touching_the_bottom_right", pictureWith(12, 9, {{7, 5, 5, 4}}), false, {6, 4, 6, 5}},
        {"two_dots", pictureWith(30, 20, {{3, 15, 1, 1}, {25, 2, 2, 2}}), false, {2, 1, 26, 16}},
        {"opaque", pictureWith(9, 7, {{0, 0, 9, 7}}), false, {0, 0, 9, 7}},
        {"nothing_on_it", pictureWith(11, 13, {}), false, {0, 0, 1, 1}},
        {"cut_to_length", pictureWith(32, 14, {{0, 3, 32, 8}}), true, {0, 0, 32, 14}},
        {"alike_one", pictureWith(24, 24, {{6, 6, 12, 12}}), false, {5, 5, 14, 14}},
        {"alike_two", pictureWith(24, 24, {{6, 6, 12, 12}}), false, {5, 5, 14, 14}},
        {"odd_sizes", pictureWith(17, 11, {{2, 6, 3, 2}}), false, {1, 5, 5, 4}},
    };
}

bool sameTexel(Rgba a, Rgba b) {
    // The colour counts even where alpha is 0, so the clear ring must be copied unchanged as well.
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(SheetPacking, StoredPartsHoldWhatShowsAndThePropertyListPutsThemBack) {
    const std::vector<FrameCase> cases = frameCases();
    std::vector<PaintedFrame> frames;
    for (const FrameCase& c : cases) frames.push_back({c.name, c.picture, c.keepWhole});
    const assetgen::PackedSheet sheet = assetgen::packFrames(frames, 64);
    // The packer returns one frame per input, in input order, also for pictures stored once. The
    // loops below rely on this when they pair cases[i] with sheet.frames[i].
    ASSERT_EQ(sheet.frames.size(), cases.size());
    EXPECT_LE(sheet.picture.width(), 64);

    std::string error;
    // The list is read back with the engine's own parser, so the writer is tested against the
    // reader that the sprite frame cache's data must suit, not against a fixed text.
    const auto parsed = engine::parseSpriteSheet(
        assetgen::sheetPlist(sheet.frames, "sheet.png", sheet.picture.width(),
                             sheet.picture.height()),
        &error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->frames.size(), cases.size());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const FrameCase& c = cases[i];
        const assetgen::PackedFrame& f = sheet.frames[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.shown, c.expectedShown);
        const int w = c.picture.width(), h = c.picture.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Right and bottom edges are exclusive: a part at x 4 with width 10 covers 4 to
                // 13.
                const bool stored = x >= f.shown.x && x < f.shown.x + f.shown.width &&
                                    y >= f.shown.y && y < f.shown.y + f.shown.height;
                if (stored) {
                    // Taking off the part's corner and adding its place in the sheet maps picture
                    // to sheet: with the part at {4, 3}, texel (5, 4) lies at (f.x + 1, f.y + 1).
                    ASSERT_TRUE(
                        sameTexel(sheet.picture.at(f.x + x - f.shown.x, f.y + y - f.shown.y),
                                  c.picture.at(x, y)))
                        << x << "," << y;
                } else {
                    ASSERT_EQ(c.picture.at(x, y).a, 0) << "left out but shows: " << x << "," << y;
                }
            }

        // The cache places the stored part from the offset (from centre to centre, y up).
        const engine::SpriteSheetFrame* entry = nullptr;
        // Found by name, so the test doesn't depend on the order in which the parser returns the
        // frames.
        for (const auto& candidate : parsed->frames)
            if (candidate.name == c.name) entry = &candidate;
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->rect, engine::Rect(static_cast<float>(f.x), static_cast<float>(f.y),
                                            static_cast<float>(f.shown.width),
                                            static_cast<float>(f.shown.height)));
        EXPECT_EQ(entry->sourceSize, engine::Size(static_cast<float>(w), static_cast<float>(h)));
        EXPECT_FALSE(entry->rotated);
        // For the 20 x 16 picture with part {4, 3, 10, 8} this is 5 + offset.x = 4, so the offset
        // must be -1. Odd differences give halves, which a float holds exactly, so comparing with
        // EXPECT_EQ is sound.
        EXPECT_EQ((static_cast<float>(w) - entry->rect.size.width) / 2 + entry->offset.x,
                  static_cast<float>(f.shown.x));
        // The shown part counts y from the top and the offset counts it upwards, so the expected
        // value is the gap below the part: 16 - 3 - 8 = 5, which makes offset.y 1.
        EXPECT_EQ((static_cast<float>(h) - entry->rect.size.height) / 2 + entry->offset.y,
                  static_cast<float>(h - f.shown.y - f.shown.height));
    }

    // Pictures alike share their stored part; every other pair of stored parts is apart.
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (std::size_t j = i + 1; j < cases.size(); ++j) {
            const assetgen::PackedFrame& a = sheet.frames[i];
            const assetgen::PackedFrame& b = sheet.frames[j];
            // One order of the names is enough: alike_one stands before alike_two in the table and
            // i is always less than j.
            if (std::string(cases[i].name) == "alike_one" &&
                std::string(cases[j].name) == "alike_two") {
                EXPECT_TRUE(a.x == b.x && a.y == b.y) << "pictures alike are stored once";
                continue;
            }
            // Two boxes are apart when one ends at or before the start of the other on either
            // axis; sharing an edge is allowed.
            const bool apart = a.x + a.shown.width <= b.x || b.x + b.shown.width <= a.x ||
                               a.y + a.shown.height <= b.y || b.y + b.shown.height <= a.y;
            EXPECT_TRUE(apart) << cases[i].name << " and " << cases[j].name;
        }
}

TEST(SheetPacking, BoxesLieApartInsideTheSheetAndEqualOnesFillItWhole) {
    // Sixteen 10 x 10 boxes in a sheet at most 40 wide tile it without a gap.
    const assetgen::SheetLayout tiles =
        assetgen::packBoxes(std::vector<assetgen::BoxSize>(16, {10, 10}), 40);
    // 16 x 100 texels are exactly 40 x 40, so these two sizes together prove that no texel is
    // wasted.
    EXPECT_EQ(tiles.width, 40);
    EXPECT_EQ(tiles.height, 40);

    // The fixed seed repeats the same boxes on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 90);
    std::vector<assetgen::BoxSize> boxes(120);
    for (auto& b : boxes) b = {side(random), side(random)};
    boxes.push_back({300, 4});  // wider than the limit: the sheet widens to hold it
    const assetgen::SheetLayout layout = assetgen::packBoxes(boxes, 256);
    ASSERT_EQ(layout.places.size(), boxes.size());
    // Exactly 300, not just at least: the other boxes are at most 90 wide, so only the wide one
    // may push the sheet past the limit of 256, and no further than its own width.
    EXPECT_EQ(layout.width, 300);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Places come back in the order of the boxes given, whatever order the packer placed them
        // in.
        const assetgen::BoxPlace& p = layout.places[i];
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + boxes[i].width <= layout.width &&
                    p.y + boxes[i].height <= layout.height)
            << i;
        // Starting at i + 1 compares each pair once, 121 x 120 / 2 = 7260 pairs for the 121 boxes.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const assetgen::BoxPlace& q = layout.places[j];
            const bool apart = p.x + boxes[i].width <= q.x || q.x + boxes[j].width <= p.x ||
                               p.y + boxes[i].height <= q.y || q.y + boxes[j].height <= p.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace assets_test
