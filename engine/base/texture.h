#pragma once
// A picture in memory: straight (not premultiplied) colour, 8 bits a channel, rows from the top.
// A picture with see-through texels keeps four bytes a texel (RGBA); a fully opaque one (a JPEG,
// a PNG whose every alpha is 255) may keep three (RGB), a quarter less memory, and reads as RGBA
// with alpha 255. The software renderer samples it; the texture cache (resources) makes them from
// files.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/base/texel_rows.h"

namespace engine {

// How a texture keeps its texels.
enum class TexelFormat : std::uint8_t {
    rgba,  // four bytes a texel: R, G, B, A
    rgb,   // three bytes a texel: R, G, B, every texel opaque
};

// Bytes one texel takes in a texture kept as `format`.
constexpr int texelBytes(TexelFormat format) {
    return format == TexelFormat::rgb ? 3 : 4;
}

class Texture : public Object {
public:
    // A texture holding `rgba` (width * height * 4 bytes), kept as given; nullptr for a bad size.
    static Texture* createWithPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // A fully opaque texture holding `rgb` (width * height * 3 bytes); nullptr for a bad size.
    static Texture* createWithRgb(int width, int height, std::vector<std::uint8_t> rgb);
    // A texture of one solid colour, handy for tests and placeholders.
    static Texture* createSolid(int width, int height, std::uint8_t r, std::uint8_t g,
                                std::uint8_t b, std::uint8_t a);

    // Takes `texels` (width * height * 3 or 4 bytes, as `format` says).
    bool init(int width, int height, std::vector<std::uint8_t> texels,
              TexelFormat format = TexelFormat::rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    TexelFormat format() const { return format_; }
    int bytesPerTexel() const { return texelBytes(format_); }
    // The stored texels: width * height * bytesPerTexel() bytes, in the order format() gives.
    const std::vector<std::uint8_t>& texels() const { return texels_; }
    // Where each row's clear and opaque texels are (one entry a row, or none; none for an RGB
    // texture, whose texels are all opaque).
    const std::vector<TexelRow>& texelRows() const { return rows_; }
    // The RGBA of one texel (alpha 255 for an RGB texture); x and y are clamped to the picture.
    std::array<std::uint8_t, 4> pixel(int x, int y) const;

    // Whether a picture drawn larger or smaller is smoothed between texels (on by default) or
    // shows its texels as they are (tiled lines turn it off so that tile seams stay sharp). The
    // software renderer always samples the nearest texel, so the switch is kept for the pictures
    // that ask for it and changes nothing drawn.
    void setSmoothSampling(bool smooth) { smoothSampling_ = smooth; }
    bool isSmoothSampling() const { return smoothSampling_; }

    // The full path the texture was loaded from, "" for one made in memory.
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> texels_;
    std::vector<TexelRow> rows_;
    std::string path_;
    TexelFormat format_ = TexelFormat::rgba;
    bool smoothSampling_ = true;
};

}  // namespace engine
