#pragma once
// An RGBA picture being painted by the generator: straight alpha, rows from the top. Shapes are
// drawn with analytic coverage, so edges are smooth without supersampling.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

Rgba withAlpha(Rgba colour, std::uint8_t alpha);
// Mixes two colours: t = 0 gives a, t = 1 gives b (alpha included).
Rgba mix(Rgba a, Rgba b, float t);
Rgba lighter(Rgba colour, float amount);
Rgba darker(Rgba colour, float amount);

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba colour);
    // Draws `colour` over the pixel with the given coverage (0..1), "source over".
    void blend(int x, int y, Rgba colour, float coverage);
    // Copies `source` with its top-left corner at (x, y), replacing the pixels.
    void paste(const Image& source, int x, int y);
    // Draws `source` over this picture with its top-left corner at (x, y).
    void drawOver(const Image& source, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

bool writePng(const Image& image, const std::string& path);
bool writeJpeg(const Image& image, const std::string& path, int quality);

}  // namespace assetgen
