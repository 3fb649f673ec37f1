#pragma once
// Trimming a painted frame to the part of it that shows: a sheet stores only that part, and the
// frame's offset and original size put it back where it was, so it draws as the whole picture.

#include "image.h"

namespace assetgen {

// A rectangle of texels, from the top left.
struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TexelRect&) const = default;
};

// The smallest rectangle holding every texel of `image` that is not fully clear, grown by one
// clear texel on each side where the picture has room. The ring of clear texels makes a pixel at
// the trimmed edge read a clear texel whichever way rounding takes it, as it did in the whole
// picture. A picture with nothing on it keeps its top-left texel.
TexelRect visibleBounds(const Image& image);

// The part of `image` inside `rect`.
Image cropped(const Image& image, const TexelRect& rect);

}  // namespace assetgen
