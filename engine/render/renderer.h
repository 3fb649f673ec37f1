#pragma once
// Draws a scene graph into an RGBA image in software.
//
//     engine::Renderer renderer;                 // 720 x 1280 pixels for a 720 x 1280 design
//     const engine::Image& frame = renderer.render(*scene);
//
// Each render clears the frame to the clear colour and visits the tree from the root (children
// with negative z, the node, then the rest), so the picture is the visit order. The image is
// straight RGBA with rows from the top; design units have y up, so design point (x, y) lands in
// column x * width / designWidth and row (designHeight - y) * height / designHeight. A pixel is
// painted when its centre lies inside a drawn rectangle; pictures are sampled at the nearest
// texel (engine/render/rasterizer.h); blending is straight-alpha source-over.

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/image.h"
#include "engine/render/software_canvas.h"

namespace engine {

class Node;

class Renderer {
public:
    // One image pixel a design unit.
    explicit Renderer(Size design = {720, 1280});
    // An image of `width` x `height` pixels showing the whole design area (stretched to fit).
    Renderer(int width, int height, Size design);

    void setClearColor(Color4B color) { clearColor_ = color; }
    Color4B getClearColor() const { return clearColor_; }

    // Draws the tree under `root` (usually the running scene) and returns the frame.
    const Image& render(Node& root);
    // The last frame rendered (cleared to nothing before the first render).
    const Image& image() const { return image_; }
    SoftwareCanvas& canvas() { return canvas_; }

private:
    // Turns the drawn frame into the straight image.
    void finishImage();

    // The canvas draws straight into the image's bytes: over an opaque clear colour the
    // premultiplied frame is the straight image already.
    Image image_;
    SoftwareCanvas canvas_;
    Color4B clearColor_{0, 0, 0, 255};
};

// Renders `root` at the scene runner's design size (one pixel a unit) and writes it as a PNG file.
// False when the file cannot be written.
bool renderToPng(Node& root, const std::string& path);

}  // namespace engine
