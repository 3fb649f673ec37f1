/*
 * Scans a frame's alpha for the area that shows and copies such an area into a new picture.
 * `cropped` does no bounds check of its own, so its rectangle must lie inside the picture, as
 * those from `visibleBounds` do.
 */
#include "frame_trim.h"

#include <algorithm>

namespace assetgen {

TexelRect visibleBounds(const Image& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, std::min(image.width(), 1), std::min(image.height(), 1)};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, image.width() - 1);
    bottom = std::min(bottom + 1, image.height() - 1);
    // Both ends are inclusive, hence the + 1: visible columns 5 to 9 grow to 4 to 10, a width of
    // 7.
    return {left, top, right - left + 1, bottom - top + 1};
}

Image cropped(const Image& image, const TexelRect& rect) {
    Image out(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) out.set(x, y, image.at(rect.x + x, rect.y + y));
    return out;
}

}  // namespace assetgen
