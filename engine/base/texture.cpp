/*
 * Builds textures from byte buffers and reads single texels back. The create functions go through
 * createObject, which has init check the buffer against size and format, so a mismatch gives
 * nullptr and a good texture comes back autoreleased.
 */
#include "engine/base/texture.h"

#include <algorithm>

namespace engine {

Texture* Texture::createWithPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    return createObject<Texture>(width, height, std::move(rgba));
}

Texture* Texture::createWithRgb(int width, int height, std::vector<std::uint8_t> rgb) {
    return createObject<Texture>(width, height, std::move(rgb), TexelFormat::rgb);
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

bool Texture::init(int width, int height, std::vector<std::uint8_t> texels, TexelFormat format) {
    if (width <= 0 || height <= 0) return false;
    // The match must be exact: 2 x 3 texels take 24 bytes as RGBA and 18 as RGB. The indexing in
    // pixel() relies on it.
    if (texels.size() != static_cast<std::size_t>(width) * height * texelBytes(format)) {
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    texels_ = std::move(texels);
    // Entries from an earlier init would describe texels that have just been replaced.
    rows_.clear();
    if (format == TexelFormat::rgba) rows_ = findTexelRows(texels_.data(), width, height);
    return true;
}

std::array<std::uint8_t, 4> Texture::pixel(int x, int y) const {
    // Needs a successful init, which makes both sizes at least 1; otherwise the upper bound would
    // be -1.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    const std::uint8_t* p = &texels_[at * bytesPerTexel()];
    return {p[0], p[1], p[2], format_ == TexelFormat::rgb ? std::uint8_t{255} : p[3]};
}

}  // namespace engine
