#pragma once
// Texture coordinates of the rasterizer in 16.16 fixed point, and how a coordinate solved in
// floating point becomes one.

#include <algorithm>
#include <cstdint>

namespace engine::raster {

using Fixed = std::int64_t;  // 16.16 in 64 bits
constexpr double kFixedOne = 65536.0;
// Limits that keep every coordinate of a row far inside 64 bits: a start within 2^50 and a step
// within 2^34 (a quad squeezed that far shows at most a pixel a row) over rows below 2^15 pixels.
constexpr double kMaxFixedStart = 1125899906842624.0;
constexpr double kMaxFixedStep = 17179869184.0;

// std::llround for the clamped values below (|x| <= 2^50), without a call into the maths
// library for each row: truncation is exact in this range, and so is the fraction it leaves.
inline Fixed roundToFixed(double x) {
    const auto whole = static_cast<Fixed>(x);
    const double fraction = x - static_cast<double>(whole);
    return whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}

inline Fixed fixedStep(double texelsPerPixel) {
    return roundToFixed(std::clamp(texelsPerPixel * kFixedOne, -kMaxFixedStep, kMaxFixedStep));
}

inline Fixed toFixed(double texels) {
    return roundToFixed(std::clamp(texels * kFixedOne, -kMaxFixedStart, kMaxFixedStart));
}

}  // namespace engine::raster
