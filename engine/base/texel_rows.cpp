/*
 * Scans the alpha bytes of each row and records the span between its clear margins and the longest
 * opaque run within that span. Rows are handled one by one and share no state.
 */
#include "engine/base/texel_rows.h"

#include <limits>

namespace engine {
namespace {

TexelRow findRow(const std::uint8_t* rgba, int width) {
    auto alpha = [rgba](int x) { return rgba[static_cast<std::size_t>(x) * 4 + 3]; };
    TexelRow row;
    int begin = 0, end = width;
    while (begin < end && alpha(begin) == 0) ++begin;
    while (end > begin && alpha(end - 1) == 0) --end;
    if (begin == end) return row;
    row.visibleBegin = static_cast<std::uint16_t>(begin);
    row.visibleEnd = static_cast<std::uint16_t>(end);
    // Alphas 0, 255, 128, 255, 255, 0 give visible [1, 5) and opaque [3, 5). Without an opaque
    // texel the length stays 0, so both opaque bounds equal begin.
    int bestBegin = begin, bestLength = 0;
    for (int x = begin; x < end;) {
        if (alpha(x) != 255) {
            ++x;
            continue;
        }
        int runEnd = x + 1;
        while (runEnd < end && alpha(runEnd) == 255) ++runEnd;
        // Strictly longer, so the leftmost of equal runs wins.
        if (runEnd - x > bestLength) {
            bestBegin = x;
            bestLength = runEnd - x;
        }
        x = runEnd;
    }
    row.opaqueBegin = static_cast<std::uint16_t>(bestBegin);
    row.opaqueEnd = static_cast<std::uint16_t>(bestBegin + bestLength);
    return row;
}

}  // namespace

std::vector<TexelRow> findTexelRows(const std::uint8_t* rgba, int width, int height) {
    std::vector<TexelRow> rows;
    // An end bound can equal the width and is stored in 16 bits, hence the limit of 65535.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<std::uint16_t>::max()) {
        return rows;
    }
    rows.reserve(static_cast<std::size_t>(height));
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) rows.push_back(findRow(rgba + y * stride, width));
    return rows;
}

}  // namespace engine
