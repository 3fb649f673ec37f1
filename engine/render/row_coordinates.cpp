#include "engine/render/row_coordinates.h"

#include <bit>
#include <cmath>
#include <cstdlib>

namespace engine::raster {
namespace {

// A float as whole * 2^exponent, with `whole` odd (or zero).
struct Binary {
    Fixed whole = 0;
    int exponent = 0;
};

Binary binaryOf(float value) {
    Binary b;
    if (value == 0) return b;
    // frexp leaves a fraction of at most 24 bits (a float's), so this product is whole.
    const double fraction = std::frexp(static_cast<double>(value), &b.exponent);
    b.whole = static_cast<Fixed>(std::ldexp(fraction, 24));
    b.exponent -= 24;
    const int zeros = std::countr_zero(static_cast<std::uint64_t>(std::llabs(b.whole)));
    b.whole >>= zeros;
    b.exponent += zeros;
    return b;
}

constexpr double kExactLimit = 4503599627370496.0;  // 2^52, below a double's 53 bits

}  // namespace

RowCoordinates::RowCoordinates(float scale, float offset, int first, int last) {
    if (!std::isfinite(scale) || !std::isfinite(offset)) return;
    // A row's centre y + 0.5 is (2y + 1) halves, so the scaled term counts in units of half
    // scale's lowest bit.
    Binary s = binaryOf(scale), o = binaryOf(offset);
    s.exponent -= 1;
    if (s.whole == 0) s.exponent = o.exponent;
    if (o.whole == 0) o.exponent = s.exponent;
    const int unit = std::min(s.exponent, o.exponent);
    const int stepShift = s.exponent - unit, baseShift = o.exponent - unit;
    if (stepShift > 52 || baseShift > 52) return;
    const double step = std::ldexp(static_cast<double>(s.whole), stepShift);
    const double base = std::ldexp(static_cast<double>(o.whole), baseShift);
    // The sums are largest at an end; with a margin for the rounding of this estimate.
    const double farthest = std::max(std::fabs(2.0 * first + 1), std::fabs(2.0 * last + 1));
    const double largest = std::fabs(step) * farthest + std::fabs(base);
    if (!(largest < kExactLimit)) return;
    // Nor may the fixed-point values reach toFixed's clamp.
    shift_ = -(unit + 16);
    if (std::ldexp(largest, -shift_) >= kMaxFixedStart / 2 || shift_ > 62) return;
    step_ = static_cast<Fixed>(step);
    base_ = static_cast<Fixed>(base);
    exact_ = true;
}

}  // namespace engine::raster
