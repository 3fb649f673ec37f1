// A fully opaque picture may be kept as RGB (three bytes a texel) instead of RGBA. However it is
// drawn, it must leave exactly the pixels of the same picture kept as RGBA.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/texture.h"
#include "engine/render/software_canvas.h"
#include "picture_drawing.h"

namespace engine {
namespace {

using namespace testing_render;

constexpr int kFrame = 96;
// Wider than a gathered chunk (64 texels) and than a widened block (16), and odd, so that rows
// end in every part of the widening.
constexpr int kWidth = 83, kHeight = 41;

std::vector<std::uint8_t> randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

std::vector<std::uint8_t> withOpaqueAlpha(const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> rgba;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
    }
    return rgba;
}

// One picture kept both ways.
struct Pair {
    RefPtr<Texture> rgb, rgba;
};

Pair bothWays(int width, int height, const std::vector<std::uint8_t>& rgb) {
    Pair pair{Texture::createWithRgb(width, height, rgb),
              Texture::createWithPixels(width, height, withOpaqueAlpha(rgb))};
    EXPECT_EQ(pair.rgb->format(), TexelFormat::rgb);
    EXPECT_EQ(pair.rgba->format(), TexelFormat::rgba);
    return pair;
}

// Where the picture is drawn: the rectangle of the texture it shows, whether that is stored
// turned, and the transform of the picture's own rectangle (its bottom left at the origin).
struct Placement {
    std::string name;
    bool rotated;
    Rect source;
    AffineTransform world;
};

AffineTransform moved(float x, float y) {
    return {1, 0, 0, 1, x, y};
}
AffineTransform scaled(float sx, float sy, float x, float y) {
    return {sx, 0, 0, sy, x, y};
}
AffineTransform turnedBy(float degrees, float x, float y) {
    const float radians = degrees * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, x, y};
}

std::vector<Placement> placements() {
    const Rect whole(0, 0, kWidth, kHeight);
    const Rect part(5, 3, 60, 30);             // a frame of a sheet, clamped at its edges
    const Rect stored(0, 0, kHeight, kWidth);  // the picture kept turned
    std::vector<Placement> all;
    // At its own size: every start modulo four, a fraction of a pixel off, cut by each edge.
    for (Vec2 at : {Vec2(0, 3), Vec2(1, 3), Vec2(2, 3), Vec2(3, 3), Vec2(6.25f, 2.25f),
                    Vec2(-5, -4), Vec2(40, 70)}) {
        all.push_back({"at " + std::to_string(at.x) + ", " + std::to_string(at.y), false, whole,
                       moved(at.x, at.y)});
    }
    all.push_back({"part at its own size", false, part, moved(7, 9)});
    all.push_back({"stored turned", true, stored, moved(4, 6)});
    all.push_back({"larger", false, whole, scaled(1.7f, 1.7f, -3, 2)});
    all.push_back({"smaller", false, whole, scaled(0.6f, 0.6f, 10, 11)});
    all.push_back({"stretched", false, whole, scaled(2, 1, -20, 30)});
    all.push_back({"mirrored", false, whole, scaled(-1, 1, 90, 5)});
    all.push_back({"part larger", false, part, scaled(1.3f, 1.6f, 2, 1)});
    all.push_back({"stored turned, smaller", true, stored, scaled(0.8f, 0.8f, 3, 4)});
    all.push_back({"turned a little", false, whole, turnedBy(30, 30, 5)});
    all.push_back({"turned a quarter", false, whole, turnedBy(90, 60, 2)});
    all.push_back({"turned half", false, whole, turnedBy(180, 90, 80)});
    all.push_back({"part turned", false, part, turnedBy(-20, 10, 40)});
    return all;
}

// The frame after a noisy, partly transparent background and the picture placed as `placement`
// says, inside a clip over part of the frame when `clipped`.
std::vector<std::uint32_t> drawn(const Texture& background, const Texture& picture,
                                 const Placement& placement, const Drawing& drawing) {
    return frameAfter(kFrame, background, Rect(5, 7, 59, 50), drawing, [&](SoftwareCanvas& canvas) {
        canvas.drawTexture(picture, placement.source, placement.rotated,
                           Rect(0, 0, kWidth, kHeight), placement.world, drawing.tint);
    });
}

// The frame after a fill clipped to the picture's own pixels (the picture as a stencil).
std::vector<std::uint32_t> clippedBy(const Texture& picture, const Placement& placement) {
    SoftwareCanvas canvas(kFrame, kFrame, Size(kFrame, kFrame));
    canvas.clear({0, 0, 0, 0});
    canvas.beginStencil(false, 0.5f);
    canvas.drawTexture(picture, placement.source, placement.rotated, Rect(0, 0, kWidth, kHeight),
                       placement.world, {255, 255, 255, 255});
    canvas.beginClippedContent();
    canvas.fillRect(Rect(0, 0, kFrame, kFrame), AffineTransform::identity(), {40, 90, 200, 255});
    canvas.endClip();
    const std::uint32_t* frame = canvas.frame();
    return {frame, frame + canvas.pixelCount()};
}

TEST(RgbTextures, DrawThePixelsOfTheSamePictureKeptAsRgba) {
    std::vector<std::uint8_t> noise = randomBytes(kFrame * kFrame * 4, 9);
    for (std::size_t i = 3; i < noise.size(); i += 8) noise[i] = 255;
    RefPtr<Texture> background = Texture::createWithPixels(kFrame, kFrame, std::move(noise));
    const std::vector<std::uint8_t> rgb = randomBytes(kWidth * kHeight * 3, 4);
    const Pair upright = bothWays(kWidth, kHeight, rgb);
    const Pair stored = bothWays(kHeight, kWidth, turned(rgb, kWidth, kHeight, 3));
    for (bool smooth : {true, false}) {
        for (const Pair* pair : {&upright, &stored}) {
            pair->rgb->setSmoothSampling(smooth);
            pair->rgba->setSmoothSampling(smooth);
        }
        for (const Placement& placement : placements()) {
            const Pair& pair = placement.rotated ? stored : upright;
            const std::string where =
                placement.name + (smooth ? ", smooth sampling" : ", nearest sampling");
            for (const Drawing& drawing : everyDrawing()) {
                EXPECT_EQ(drawn(*background, *pair.rgb, placement, drawing),
                          drawn(*background, *pair.rgba, placement, drawing))
                    << drawing.name << ", " << where;
            }
            EXPECT_EQ(clippedBy(*pair.rgb, placement), clippedBy(*pair.rgba, placement))
                << "as a stencil, " << where;
        }
    }
}

TEST(RgbTextures, ReadAsOpaqueRgbaAndRefuseAWrongSize) {
    RefPtr<Texture> texture = Texture::createWithRgb(3, 2,
                                                     {1, 2, 3, 4, 5, 6, 7, 8, 9,  //
                                                      10, 11, 12, 13, 14, 15, 16, 17, 18});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->bytesPerTexel(), 3);
    EXPECT_EQ(texture->texels().size(), 18u);
    EXPECT_TRUE(texture->texelRows().empty());
    EXPECT_EQ(texture->pixel(1, 0), (std::array<std::uint8_t, 4>{4, 5, 6, 255}));
    EXPECT_EQ(texture->pixel(9, 9), (std::array<std::uint8_t, 4>{16, 17, 18, 255}));  // clamped
    EXPECT_EQ(Texture::createWithRgb(3, 2, std::vector<std::uint8_t>(24)), nullptr);
    EXPECT_EQ(Texture::createWithPixels(3, 2, std::vector<std::uint8_t>(18)), nullptr);
}

}  // namespace
}  // namespace engine
