#pragma once
// A rendered frame: straight (not premultiplied) RGBA, 8 bits a channel, rows from the top.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {}

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The pixel in column x, row y (from the top); transparent black outside the image.
    Color4B pixel(int x, int y) const {
        if (!contains(x, y)) return {0, 0, 0, 0};
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine
