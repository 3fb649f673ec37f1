#pragma once
// The inner loops of the software canvas: quads mapped by an affine transform onto a frame of
// premultiplied pixels.
//
// A quad is the unit square (s, t in [0, 1)) carried to frame pixels (x right, y down) by
// `unitToPixels`. A pixel belongs to the quad when its centre maps back inside the half-open unit
// square, so quads that share an edge never both paint a pixel and a quad one pixel wide paints
// exactly one column. Each row's span is solved once; along it the texture coordinates step in
// 16.16 fixed point. Sampling is nearest-texel: exact for pictures drawn at their own size, which
// is what the game mostly does, and the cheapest per pixel.

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture;

namespace raster {

// Where the quads go.
struct Target {
    std::uint32_t* pixels = nullptr;  // premultiplied RGBA words, rows from the top
    int width = 0;
    int height = 0;
    // When set, only pixels whose byte here is non-zero may change.
    const std::uint8_t* clip = nullptr;
    // When set, drawing marks this mask (one byte a pixel) instead of painting: a covered pixel
    // whose alpha (picture alpha times tint alpha) is at least `stencilAlphaMin` gets a 1.
    std::uint8_t* stencil = nullptr;
    std::uint32_t stencilAlphaMin = 0;
};

// Draws the `source` rectangle of `texture` (pixels from the top left; `rotated` when stored turned
// 90 degrees clockwise) over the quad, multiplied by `tint` (straight colour; alpha is opacity).
void drawTexture(const Target& target, const Texture& texture, const Rect& source, bool rotated,
                 const AffineTransform& unitToPixels, Color4B tint);

// Fills the quad with a straight colour.
void fillQuad(const Target& target, const AffineTransform& unitToPixels, Color4B color);

// Whether the quad paints every pixel of the target (by the same rule as the draws above).
bool coversTarget(const Target& target, const AffineTransform& unitToPixels);

}  // namespace raster
}  // namespace engine
