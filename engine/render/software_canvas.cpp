/*
 * Turns node-space rectangles into rasterizer quads and picks where they land: the frame, the
 * frame behind a clip mask, or a stencil mask. Both draws build the quad with unitToPixels and the
 * destination with target(), which looks at the top of the level stack. beginStencil,
 * beginClippedContent and endClip drive that stack in this order, and a level's position in it
 * selects its masks in both pools. A clear is only recorded at first, so finishClear has to run
 * before pixels are blended or read.
 */
#include "engine/render/software_canvas.h"

#include <algorithm>

#include "engine/render/pixel_blend.h"

namespace engine {
namespace {

// The frame's word for a straight colour.
std::uint32_t premultipliedWord(Color4B color) {
    return pixel::premultiply(pixel::pack(color.r, color.g, color.b, 0), color.a);
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height, Size design)
    : SoftwareCanvas(width, height, design, nullptr) {}

SoftwareCanvas::SoftwareCanvas(int width, int height, Size design, std::uint32_t* storage)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), design_(design), frame_(storage) {
    // frame_ then points into ownFrame_, so that vector must not be resized afterwards.
    if (!frame_) {
        ownFrame_.resize(pixelCount());
        frame_ = ownFrame_.data();
    }
    float kx = design.width > 0 ? static_cast<float>(width_) / design.width : 0.0f;
    float ky = design.height > 0 ? static_cast<float>(height_) / design.height : 0.0f;
    // Flips y: a 720 x 1280 design on a 360 x 640 frame has ky = 0.5, so y = 1280 lands on row 0
    // and y = 0 on the bottom edge, 640.
    view_ = {kx, 0, 0, -ky, 0, static_cast<float>(height_)};
}

void SoftwareCanvas::clear(Color4B color) {
    clearWord_ = premultipliedWord(color);
    clearWaiting_ = true;
    levels_.clear();
}

void SoftwareCanvas::finishClear() const {
    if (!clearWaiting_) return;
    std::fill_n(frame_, pixelCount(), clearWord_);
    clearWaiting_ = false;
}

const std::uint32_t* SoftwareCanvas::frame() const {
    finishClear();
    return frame_;
}

AffineTransform SoftwareCanvas::unitToPixels(const Rect& dest, const AffineTransform& world) const {
    AffineTransform unitToNode{dest.size.width, 0, 0, dest.size.height, dest.minX(), dest.minY()};
    return view_ * world * unitToNode;
}

std::vector<std::uint8_t>& SoftwareCanvas::buffer(std::vector<std::vector<std::uint8_t>>& pool,
                                                  std::size_t level) {
    // Growing the pool can move its vectors, so take references to other levels of the same pool
    // after this call.
    if (pool.size() <= level) pool.resize(level + 1);
    std::vector<std::uint8_t>& mask = pool[level];
    mask.resize(pixelCount());
    return mask;
}

raster::Target SoftwareCanvas::target() {
    raster::Target t;
    t.pixels = frame_;
    t.width = width_;
    t.height = height_;
    if (levels_.empty()) return t;
    // The top mask is enough, since beginClippedContent has already merged the outer levels into
    // it. Stencil marks themselves are not clipped.
    std::size_t top = levels_.size() - 1;
    if (levels_[top].drawingStencil) {
        t.stencil = stencils_[top].data();
        t.stencilAlphaMin = levels_[top].alphaMin;
    } else {
        t.clip = allowed_[top].data();
    }
    return t;
}

void SoftwareCanvas::drawTexture(const Texture& texture, const Rect& source, bool rotated,
                                 const Rect& dest, const AffineTransform& world, Color4B tint) {
    finishClear();
    raster::drawTexture(target(), texture, source, rotated, unitToPixels(dest, world), tint);
}

void SoftwareCanvas::fillRect(const Rect& dest, const AffineTransform& world, Color4B color) {
    AffineTransform quad = unitToPixels(dest, world);
    raster::Target into = target();
    // An opaque unclipped fill of every pixel writes the same words as a clear to its colour.
    if (clearWaiting_ && color.a == 255 && !into.clip && !into.stencil &&
        raster::coversTarget(into, quad)) {
        // The clear keeps waiting with the new colour, so another such fill can replace it again.
        clearWord_ = premultipliedWord(color);
        return;
    }
    finishClear();
    raster::fillQuad(into, quad, color);
}

void SoftwareCanvas::beginStencil(bool inverted, float alphaThreshold) {
    ClipLevel level;
    level.inverted = inverted;
    // A threshold of 0.5 gives 127 + 1 = 128, and 0 gives 1, so fully transparent pixels leave no
    // mark.
    if (alphaThreshold >= 1 || alphaThreshold < 0) {
        level.alphaMin = 0;  // every covered pixel
    } else {
        // alpha / 255 > threshold, in whole alpha steps.
        level.alphaMin =
            std::min<std::uint32_t>(static_cast<std::uint32_t>(alphaThreshold * 255.0f) + 1, 256);
    }
    // The size before the push is the new level's index.
    std::vector<std::uint8_t>& stencil = buffer(stencils_, levels_.size());
    std::fill(stencil.begin(), stencil.end(), std::uint8_t{0});
    levels_.push_back(level);
}

void SoftwareCanvas::beginClippedContent() {
    if (levels_.empty() || !levels_.back().drawingStencil) return;
    std::size_t top = levels_.size() - 1;
    const std::vector<std::uint8_t>& stencil = stencils_[top];
    std::vector<std::uint8_t>& allowed = buffer(allowed_, top);
    // A pixel passes this level where the stencil differs from `inverted`, and every level above.
    std::uint8_t pass = levels_[top].inverted ? 0 : 1;
    if (top == 0) {
        for (std::size_t i = 0; i < allowed.size(); ++i) allowed[i] = stencil[i] == pass;
    } else {
        const std::vector<std::uint8_t>& outer = allowed_[top - 1];
        for (std::size_t i = 0; i < allowed.size(); ++i) {
            // Stencils hold only 0 or 1, so comparing with `pass` handles both the normal and
            // inverted cases.
            allowed[i] = outer[i] && stencil[i] == pass;
        }
    }
    levels_[top].drawingStencil = false;
}

void SoftwareCanvas::endClip() {
    // The enclosing level's mask is still intact, because deeper levels write only their own
    // buffers.
    if (!levels_.empty()) levels_.pop_back();
}

}  // namespace engine
