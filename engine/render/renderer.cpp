#include "engine/render/renderer.h"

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

Renderer::Renderer(int width, int height, Size design)
    : canvas_(width, height, design), image_(canvas_.width(), canvas_.height()) {}

const Image& Renderer::render(Node& root) {
    // Clearing also drops a clip that a node kind left open in the last frame.
    canvas_.clear(clearColor_);
    root.visit(canvas_, AffineTransform::identity(), 255, Color3B::white());
    copyOut();
    return image_;
}

void Renderer::copyOut() {
    const std::vector<std::uint32_t>& frame = canvas_.frame();
    if (clearColor_.a == 255) {
        // Source-over onto an opaque frame keeps it opaque: premultiplied is straight already.
        std::memcpy(image_.rgba.data(), frame.data(), frame.size() * 4);
        return;
    }
    for (std::size_t i = 0; i < frame.size(); ++i) {
        std::uint32_t straight = pixel::unpremultiply(frame[i]);
        std::memcpy(&image_.rgba[i * 4], &straight, 4);
    }
}

bool renderToPng(Node& root, const std::string& path) {
    Renderer renderer(SceneRunner::instance().getDesignResolutionSize());
    return writePng(renderer.render(root), path);
}

}  // namespace engine
