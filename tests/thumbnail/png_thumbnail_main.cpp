// png_thumbnail: writes a smaller copy of a PNG or JPEG picture as a PNG, WIDTH pixels wide
// with the height in proportion. Each pixel of the copy is the average of the source pixels it
// covers (weighted by how much of each it covers), so that fine lines and text stay even.
//
//   png_thumbnail SOURCE TARGET.png WIDTH

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/png_writer.h"
#include "engine/resources/image_decoder.h"

namespace {

// The share of the source span [low, high) that source pixel i covers.
double overlap(double low, double high, int i) {
    const double from = std::max(low, static_cast<double>(i));
    const double to = std::min(high, static_cast<double>(i + 1));
    return to > from ? to - from : 0.0;
}

engine::Image scaleDown(const engine::DecodedImage& source, int width) {
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<double>(source.height) *
                                                                width / source.width)));
    engine::Image target(width, height);
    const double sx = static_cast<double>(source.width) / width;
    const double sy = static_cast<double>(source.height) / height;
    for (int y = 0; y < height; ++y) {
        const double top = y * sy;
        const double bottom = top + sy;
        for (int x = 0; x < width; ++x) {
            const double left = x * sx;
            const double right = left + sx;
            // Colours weighted by alpha as well, so transparent pixels lend no colour.
            double sum[4] = {0, 0, 0, 0};
            double weights = 0;
            for (int j = static_cast<int>(top); j < source.height && j < bottom; ++j) {
                const double wy = overlap(top, bottom, j);
                for (int i = static_cast<int>(left); i < source.width && i < right; ++i) {
                    const double w = wy * overlap(left, right, i);
                    const std::uint8_t* p =
                        &source.rgba[(static_cast<std::size_t>(j) * source.width + i) * 4];
                    const double a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * a * w;
                    sum[3] += a * w;
                    weights += w;
                }
            }
            std::uint8_t* out = &target.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                out[c] = static_cast<std::uint8_t>(
                    sum[3] > 0 ? std::lround(std::min(255.0, sum[c] / sum[3])) : 0);
            }
            out[3] = static_cast<std::uint8_t>(
                weights > 0 ? std::lround(std::min(255.0, 255.0 * sum[3] / weights)) : 0);
        }
    }
    return target;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_thumbnail SOURCE TARGET.png WIDTH\n");
        return 2;
    }
    const int width = std::atoi(argv[3]);
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::string error;
    const auto source = engine::decodeImage(bytes.data(), bytes.size(), &error);
    if (!source) {
        std::fprintf(stderr, "png_thumbnail: %s: %s\n", argv[1],
                     in ? error.c_str() : "cannot be read");
        return 1;
    }
    if (width < 1 || width > source->width) {
        std::fprintf(stderr, "png_thumbnail: the width must be 1 to %d\n", source->width);
        return 2;
    }
    if (!engine::writePng(scaleDown(*source, width), argv[2])) {
        std::fprintf(stderr, "png_thumbnail: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
