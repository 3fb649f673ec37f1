#include "engine/base/texture.h"

#include <algorithm>

namespace engine {

Texture* Texture::createWithPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    return createObject<Texture>(width, height, std::move(rgba));
}

Texture* Texture::createSolid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                              std::uint8_t a) {
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = a;
    }
    return createWithPixels(width, height, std::move(rgba));
}

bool Texture::init(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0) return false;
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    rows_ = findTexelRows(pixels_.data(), width, height);
    return true;
}

const std::uint8_t* Texture::pixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
}

}  // namespace engine
