#pragma once
// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows from the top.
// The software renderer samples it; the texture cache (resources) makes them from files.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/base/texel_rows.h"

namespace engine {

class Texture : public Object {
public:
    // A texture holding a copy of `rgba` (width * height * 4 bytes); nullptr for a bad size.
    static Texture* createWithPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // A texture of one solid colour, handy for tests and placeholders.
    static Texture* createSolid(int width, int height, std::uint8_t r, std::uint8_t g,
                                std::uint8_t b, std::uint8_t a);

    bool init(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Where each row's clear and opaque texels are (one entry a row, or none).
    const std::vector<TexelRow>& texelRows() const { return rows_; }
    // The RGBA bytes of one pixel; x and y are clamped to the picture.
    const std::uint8_t* pixel(int x, int y) const;

    // Whether a picture drawn larger or smaller is smoothed between texels (on by default) or
    // shows its texels as they are (tiled lines turn it off so that tile seams stay sharp). The
    // software renderer always samples the nearest texel, so the switch is kept for the pictures
    // that ask for it and changes nothing drawn.
    void setSmoothSampling(bool smooth) { smoothSampling_ = smooth; }
    bool isSmoothSampling() const { return smoothSampling_; }

    // The full path the texture was loaded from, "" for one made in memory.
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<TexelRow> rows_;
    std::string path_;
    bool smoothSampling_ = true;
};

}  // namespace engine
