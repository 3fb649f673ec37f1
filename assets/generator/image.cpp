/*
 * Keeps pictures as four bytes per pixel, row after row, and does the colour arithmetic on them.
 * Reads and writes check their bounds pixel by pixel, and paste and drawOver go through those same
 * calls, so a shape or picture may hang over any edge and is clipped there. Mixing and blending
 * round and clamp their results through clampByte, so a channel can't wrap round.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
std::uint8_t clampByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

Rgba withAlpha(Rgba colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

Rgba mix(Rgba a, Rgba b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return clampByte(static_cast<float>(x) + (static_cast<float>(y) - x) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Rgba lighter(Rgba colour, float amount) {
    // Mixing towards opaque white would also pull the alpha up, so the colour's own alpha is put
    // back.
    return withAlpha(mix(colour, {255, 255, 255, 255}, amount), colour.a);
}

Rgba darker(Rgba colour, float amount) {
    return withAlpha(mix(colour, {0, 0, 0, 255}, amount), colour.a);
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) set(x, y, fill);
}

Rgba Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Image::blend(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    const float srcA = static_cast<float>(colour.a) / 255.0f * std::min(coverage, 1.0f);
    // Past this return srcA is above zero, hence outA is too, and the division below is defined.
    if (srcA <= 0.0f) return;
    const Rgba dst = at(x, y);
    const float dstA = static_cast<float>(dst.a) / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    // Dividing by outA undoes the alpha weighting, since stored colours are not premultiplied.
    // Opaque red at coverage 0.5 over a transparent pixel has srcA = outA = 0.5: red stays 255 and
    // the alpha becomes 128.
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return clampByte((s * srcA + d * dstA * (1.0f - srcA)) / outA);
    };
    set(x, y,
        {channel(colour.r, dst.r), channel(colour.g, dst.g), channel(colour.b, dst.b),
         clampByte(outA * 255.0f)});
}

void Image::paste(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) set(x + sx, y + sy, source.at(sx, sy));
}

void Image::drawOver(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) blend(x + sx, y + sy, source.at(sx, sy), 1.0f);
}

}  // namespace assetgen
