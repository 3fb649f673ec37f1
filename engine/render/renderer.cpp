#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_blend.h"
#include "engine/render/png_writer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_runner.h"

namespace engine {

Renderer::Renderer(Size design)
    : Renderer(static_cast<int>(std::lround(design.width)),
               static_cast<int>(std::lround(design.height)), design) {}

// The image's bytes come from operator new, aligned for any word, so the canvas may take them as
// its words.
Renderer::Renderer(int width, int height, Size design)
    : image_(std::max(width, 0), std::max(height, 0)),
      canvas_(image_.width, image_.height, design,
              static_cast<std::uint32_t*>(static_cast<void*>(image_.rgba.data()))) {}

const Image& Renderer::render(Node& root) {
    // Clearing also drops a clip that a node kind left open in the last frame.
    canvas_.clear(clearColor_);
    root.visit(canvas_, AffineTransform::identity(), 255, Color3B::white());
    finishImage();
    return image_;
}

void Renderer::finishImage() {
    // Completes a clear still waiting for a draw.
    const std::uint32_t* frame = canvas_.frame();
    // Source-over onto an opaque frame keeps it opaque: premultiplied is straight already.
    if (clearColor_.a == 255) return;
    for (std::size_t i = 0; i < canvas_.pixelCount(); ++i) {
        std::uint32_t straight = pixel::unpremultiply(frame[i]);
        std::memcpy(&image_.rgba[i * 4], &straight, 4);
    }
}

bool renderToPng(Node& root, const std::string& path) {
    Renderer renderer(SceneRunner::instance().getDesignResolutionSize());
    return writePng(renderer.render(root), path);
}

}  // namespace engine
