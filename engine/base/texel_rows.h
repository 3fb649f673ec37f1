#pragma once
// What each row of a straight RGBA picture holds, found once when the picture gets its pixels so
// that drawing it at its own size skips the clear texels and copies the opaque ones without
// looking at each texel's alpha again.

#include <cstdint>
#include <vector>

namespace engine {

struct TexelRow {
    // Every texel outside [visibleBegin, visibleEnd) is clear (alpha 0); a row of clear texels
    // has visibleBegin == visibleEnd.
    std::uint16_t visibleBegin = 0, visibleEnd = 0;
    // Every texel in [opaqueBegin, opaqueEnd) is opaque (alpha 255): the longest such run of the
    // row, inside the visible texels (empty when the row has none).
    std::uint16_t opaqueBegin = 0, opaqueEnd = 0;
};

// The rows of a `width` x `height` picture of straight RGBA bytes; empty for a picture wider than
// a row entry can count (which then draws texel by texel).
std::vector<TexelRow> findTexelRows(const std::uint8_t* rgba, int width, int height);

}  // namespace engine
