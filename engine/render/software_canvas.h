#pragma once
// The Canvas that node kinds draw through, painting into a frame of premultiplied pixels.
//
// Node space is carried to design units by each call's world transform, and design units (origin
// bottom left, y up) to frame pixels (origin top left, y down) by the canvas's own view transform.
// Blending is straight-alpha source-over as seen from outside; inside, the frame is premultiplied.
//
// Clipping keeps one mask per open clip level. Between beginStencil and beginClippedContent the
// draws mark the level's mask; beginClippedContent then combines it with the enclosing levels
// into the mask of pixels the content may touch (inside the stencil, or outside when inverted).
// An alpha threshold of 1 or more marks every covered pixel (no alpha test); below 1 a pixel
// marks when its alpha, as a fraction of 255, exceeds the threshold. Mask buffers are kept from
// frame to frame, so clipping allocates nothing in steady state.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/rasterizer.h"
#include "engine/scene/canvas.h"

namespace engine {

class SoftwareCanvas : public Canvas {
public:
    // A frame of `width` x `height` pixels showing the design area `design`.
    SoftwareCanvas(int width, int height, Size design);
    // The same, drawn into `storage` (width * height words that outlive the canvas), so that its
    // owner reads the frame where it was drawn instead of copying it out.
    SoftwareCanvas(int width, int height, Size design, std::uint32_t* storage);
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Size designSize() const { return design_; }
    // Design units to frame pixels.
    const AffineTransform& viewTransform() const { return view_; }

    // Fills the whole frame (no blending) and drops any clip left open. The fill waits for the
    // first draw: an opaque fill of the whole frame (a background layer) takes its place, so
    // the frame is written once instead of twice.
    void clear(Color4B color);
    // Premultiplied RGBA words, width * height of them, rows from the top (after any waiting
    // clear).
    const std::uint32_t* frame() const;
    std::size_t pixelCount() const { return static_cast<std::size_t>(width_) * height_; }
    // Open clip levels (for tests of balanced drawing).
    std::size_t clipDepth() const { return levels_.size(); }

    void drawTexture(const Texture& texture, const Rect& source, bool rotated, const Rect& dest,
                     const AffineTransform& world, Color4B tint) override;
    void fillRect(const Rect& dest, const AffineTransform& world, Color4B color) override;
    void beginStencil(bool inverted, float alphaThreshold) override;
    void beginClippedContent() override;
    void endClip() override;

private:
    struct ClipLevel {
        bool inverted = false;
        std::uint32_t alphaMin = 0;
        bool drawingStencil = true;
    };

    // The unit square to frame pixels for a node-space rectangle.
    AffineTransform unitToPixels(const Rect& dest, const AffineTransform& world) const;
    // The target of the current draw: the frame, clipped, or the open level's stencil.
    raster::Target target();
    // Writes a clear that is still waiting into the frame.
    void finishClear() const;
    std::vector<std::uint8_t>& buffer(std::vector<std::vector<std::uint8_t>>& pool,
                                      std::size_t level);

    int width_;
    int height_;
    Size design_;
    AffineTransform view_;
    std::vector<std::uint32_t> ownFrame_;  // empty when drawing into the owner's storage
    // Where the frame is. Drawing through a const reader completes a waiting clear: what a reader
    // sees is the same either way.
    std::uint32_t* frame_;
    mutable bool clearWaiting_ = false;
    std::uint32_t clearWord_ = 0;  // premultiplied
    std::vector<ClipLevel> levels_;
    // Per level: its stencil, and the mask of pixels its content may touch.
    std::vector<std::vector<std::uint8_t>> stencils_;
    std::vector<std::vector<std::uint8_t>> allowed_;
};

}  // namespace engine
