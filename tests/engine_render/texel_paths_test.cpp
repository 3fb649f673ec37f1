// Upright pictures take a short way through their rows (at their own size, each row's clear ends
// left out and its opaque run copied or faded as a whole). Every such way must leave the pixels
// of the general way, which reads and blends texel by texel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/texel_rows.h"
#include "engine/base/texture.h"
#include "engine/render/software_canvas.h"
#include "picture_drawing.h"

namespace engine {
namespace {

using namespace testing_render;

constexpr int kFrame = 48;

std::vector<std::uint8_t> rgbaOf(std::initializer_list<int> alphas) {
    std::vector<std::uint8_t> rgba;
    for (int a : alphas) rgba.insert(rgba.end(), {10, 20, 30, static_cast<std::uint8_t>(a)});
    return rgba;
}

TEST(TexelRows, FindTheVisibleTexelsAndTheLongestOpaqueRun) {
    struct Case {
        std::string name;
        std::vector<std::uint8_t> row;
        TexelRow expected;
    };
    const Case cases[] = {
        {"all clear", rgbaOf({0, 0, 0, 0, 0, 0, 0}), {0, 0, 0, 0}},
        {"clear ends", rgbaOf({0, 0, 128, 255, 255, 9, 0}), {2, 6, 3, 5}},
        {"longest run wins", rgbaOf({255, 0, 255, 255, 255, 1, 255}), {0, 7, 2, 5}},
        {"no opaque texel", rgbaOf({0, 1, 2, 254, 0, 0, 3}), {1, 7, 1, 1}},
        {"all opaque", rgbaOf({255, 255, 255, 255, 255, 255, 255}), {0, 7, 0, 7}},
    };
    for (const Case& c : cases) {
        std::vector<TexelRow> rows = findTexelRows(c.row.data(), 7, 1);
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0].visibleBegin, c.expected.visibleBegin) << c.name;
        EXPECT_EQ(rows[0].visibleEnd, c.expected.visibleEnd) << c.name;
        EXPECT_EQ(rows[0].opaqueEnd - rows[0].opaqueBegin,
                  c.expected.opaqueEnd - c.expected.opaqueBegin)
            << c.name;
        if (c.expected.opaqueEnd > c.expected.opaqueBegin) {
            EXPECT_EQ(rows[0].opaqueBegin, c.expected.opaqueBegin) << c.name;
        }
    }
}

// Rows with clear ends of every length, opaque runs broken by holes and soft texels, and whole
// rows clear or opaque: straight RGBA, `width` x `height`.
std::vector<std::uint8_t> patchyTexels(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        const int kind = y % 5;
        const int left = byte(random) % (width / 2), right = width - byte(random) % (width / 2);
        for (int x = 0; x < width; ++x) {
            int a = 0;
            if (kind == 1) {
                a = 255;
            } else if (kind != 0 && x >= left && x < right) {
                const int pick = byte(random);
                a = pick < 20 ? 0 : pick < 60 ? byte(random) : 255;
                if (x == left || x == right - 1) a = byte(random) | 1;
            }
            rgba.insert(
                rgba.end(),
                {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(a)});
        }
    }
    return rgba;
}

// The frame after a noisy, partly transparent background and the picture with its bottom left
// at `at` (design units), inside a clip over part of the frame when `clipped`. Drawn with
// `rotated`, a picture stored turned shows the same texels, but through the general way that
// reads texel by texel, since its rows run down the stored columns.
std::vector<std::uint32_t> drawn(const Texture& background, const Texture& picture, bool rotated,
                                 Vec2 at, const Drawing& drawing) {
    return frameAfter(kFrame, background, Rect(5, 7, 29, 30), drawing, [&](SoftwareCanvas& canvas) {
        const Rect source(0, 0, static_cast<float>(picture.width()),
                          static_cast<float>(picture.height()));
        const Size shown = rotated ? Size(source.size.height, source.size.width) : source.size;
        canvas.drawTexture(picture, source, rotated, Rect(at.x, at.y, shown.width, shown.height),
                           AffineTransform::identity(), drawing.tint);
    });
}

TEST(UprightPictures, LeaveThePixelsOfTheGeneralWay) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> noise;
    for (int i = 0; i < kFrame * kFrame; ++i) {
        noise.insert(noise.end(), {static_cast<std::uint8_t>(byte(random)),
                                   static_cast<std::uint8_t>(byte(random)),
                                   static_cast<std::uint8_t>(byte(random)),
                                   static_cast<std::uint8_t>(i % 3 ? 255 : byte(random))});
    }
    RefPtr<Texture> background = Texture::createWithPixels(kFrame, kFrame, std::move(noise));
    constexpr int kWidth = 37, kHeight = 40;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::vector<std::uint8_t> texels = patchyTexels(kWidth, kHeight, seed);
        RefPtr<Texture> upright = Texture::createWithPixels(kWidth, kHeight, texels);
        RefPtr<Texture> stored =
            Texture::createWithPixels(kHeight, kWidth, turned(texels, kWidth, kHeight, 4));
        for (const Drawing& drawing : everyDrawing()) {
            // Every start modulo four, a fraction of a pixel off, and cut by each frame edge.
            for (Vec2 at : {Vec2(0, 3), Vec2(1, 3), Vec2(2, 3), Vec2(3, 3), Vec2(6.25f, 2.25f),
                            Vec2(-5, -4), Vec2(30, 20)}) {
                EXPECT_EQ(drawn(*background, *upright, false, at, drawing),
                          drawn(*background, *stored, true, at, drawing))
                    << drawing.name << ", seed " << seed << ", at " << at.x << ", " << at.y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
