#pragma once
// What a node draws on. Node kinds describe themselves in terms of these few primitives; the
// software renderer (engine/render) implements them into an RGBA image. Coordinates given to the
// canvas are in the node's own space (y up) and mapped through `world` into design units.

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture;

class Canvas {
public:
    virtual ~Canvas() = default;

    // Draws the `source` rectangle of `texture` (pixels, origin at the picture's top left) onto
    // the rectangle `dest` of node space. `rotated` means the source is stored turned 90 degrees
    // clockwise in the texture (as packed sprite sheets do). `tint` multiplies the pixels; its
    // alpha is the node's displayed opacity.
    virtual void drawTexture(const Texture& texture, const Rect& source, bool rotated,
                             const Rect& dest, const AffineTransform& world, Color4B tint) = 0;

    // Fills `dest` (node space) with a colour; the alpha blends.
    virtual void fillRect(const Rect& dest, const AffineTransform& world, Color4B color) = 0;

    // Clipping. Between beginStencil and beginClippedContent, whatever is drawn is written to a
    // stencil instead of the image (pixels whose alpha exceeds `alphaThreshold` mark it). The
    // content drawn after beginClippedContent shows only inside the stencil, or only outside it
    // when `inverted`. endClip drops the stencil. Clips nest.
    virtual void beginStencil(bool inverted, float alphaThreshold) = 0;
    virtual void beginClippedContent() = 0;
    virtual void endClip() = 0;
};

}  // namespace engine
