#pragma once
// Integer pixel arithmetic of the software canvas. A pixel is one 32-bit word holding the bytes
// R, G, B, A in memory order (so R is the low byte on the little-endian machines we build for).
// The frame keeps premultiplied colour so that source-over is one multiply-add a channel; two
// channels share one multiply by working on the 0x00FF00FF lanes of the word.

#include <bit>
#include <cstdint>

namespace engine::pixel {

static_assert(std::endian::native == std::endian::little, "pixel words assume little endian");

// Rounded a * b / 255 for a, b in 0..255; exact.
constexpr std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// mul255 on both 8-bit lanes of a word masked with 0x00FF00FF, by the same factor.
constexpr std::uint32_t mulLanes(std::uint32_t lanes, std::uint32_t factor) {
    std::uint32_t t = lanes * factor + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

constexpr std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr std::uint32_t alphaOf(std::uint32_t word) {
    return word >> 24;
}

// The premultiplied form of a straight colour word whose alpha is replaced by `alpha`: red and
// blue on one pair of lanes, green and 255 (which becomes `alpha`) on the other.
constexpr std::uint32_t premultiply(std::uint32_t straight, std::uint32_t alpha) {
    std::uint32_t rb = mulLanes(straight & 0x00FF00FFu, alpha);
    std::uint32_t ga = mulLanes(((straight >> 8) & 0xFFu) | 0x00FF0000u, alpha);
    return rb | (ga << 8);
}

// Source-over of a premultiplied source with alpha `alpha` onto a premultiplied destination.
// Neither lane can overflow: each term is at most its share of 255.
constexpr std::uint32_t over(std::uint32_t source, std::uint32_t alpha, std::uint32_t dest) {
    std::uint32_t keep = 255 - alpha;
    std::uint32_t rb = mulLanes(dest & 0x00FF00FFu, keep);
    std::uint32_t ga = mulLanes((dest >> 8) & 0x00FF00FFu, keep);
    return source + (rb | (ga << 8));
}

// Back to straight colour for output.
constexpr std::uint32_t unpremultiply(std::uint32_t word) {
    std::uint32_t a = alphaOf(word);
    if (a == 255) return word;
    if (a == 0) return 0;
    auto channel = [a](std::uint32_t c) {
        std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return pack(channel(word & 0xFFu), channel((word >> 8) & 0xFFu), channel((word >> 16) & 0xFFu),
                a);
}

}  // namespace engine::pixel
