#pragma once
// What the tests that compare two ways of drawing one picture share: the picture stored turned,
// and the frame after a background, an optional clip and the picture's draw.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/texture.h"
#include "engine/render/software_canvas.h"

namespace engine::testing_render {

// The picture stored turned, as a sheet keeps a rotated frame: stored texel (height - 1 - y, x)
// holds picture texel (x, y), each `bytes` bytes.
inline std::vector<std::uint8_t> turned(const std::vector<std::uint8_t>& texels, int width,
                                        int height, int bytes) {
    std::vector<std::uint8_t> stored(texels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * width + x) * bytes;
            const std::size_t to =
                (static_cast<std::size_t>(x) * height + (height - 1 - y)) * bytes;
            std::copy_n(&texels[from], bytes, &stored[to]);
        }
    }
    return stored;
}

// How the picture is drawn: its tint, and whether inside a clip over part of the frame.
struct Drawing {
    std::string name;
    Color4B tint;
    bool clipped;
};

// Plain, faded, tinted, and each clipped too.
inline std::vector<Drawing> everyDrawing() {
    return {
        {"plain", {255, 255, 255, 255}, false},
        {"plain, clipped", {255, 255, 255, 255}, true},
        {"faded", {255, 255, 255, 140}, false},
        {"faded, clipped", {255, 255, 255, 140}, true},
        {"faintest", {255, 255, 255, 1}, false},
        {"faintest, clipped", {255, 255, 255, 1}, true},
        {"unseen", {255, 255, 255, 0}, false},
        {"tinted", {255, 200, 120, 255}, false},
        {"tinted, clipped", {255, 200, 120, 255}, true},
        {"tinted and faded", {90, 200, 255, 77}, false},
        {"tinted and faded, clipped", {90, 200, 255, 77}, true},
    };
}

// The `side` x `side` frame after `background` over all of it, then `draw` (inside a clip to
// `clip`, design units, when the drawing is clipped).
inline std::vector<std::uint32_t> frameAfter(int side, const Texture& background, const Rect& clip,
                                             const Drawing& drawing,
                                             const std::function<void(SoftwareCanvas&)>& draw) {
    SoftwareCanvas canvas(side, side, Size(side, side));
    canvas.clear({0, 0, 0, 0});
    const Rect whole(0, 0, side, side);
    canvas.drawTexture(background, whole, false, whole, AffineTransform::identity(),
                       {255, 255, 255, 255});
    if (drawing.clipped) {
        canvas.beginStencil(false, 1.0f);
        canvas.fillRect(clip, AffineTransform::identity(), {255, 255, 255, 255});
        canvas.beginClippedContent();
    }
    draw(canvas);
    if (drawing.clipped) canvas.endClip();
    const std::uint32_t* frame = canvas.frame();
    return {frame, frame + canvas.pixelCount()};
}

}  // namespace engine::testing_render
