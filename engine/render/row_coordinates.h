#pragma once
// A texture coordinate that changes down the rows only, toFixed(scale * (y + 0.5) + offset) for
// row y, without the floating-point steps for each row.
//
// Both terms are floats, so each row's sum is a whole multiple of the smaller of their lowest
// bits. While every such sum stays within a double's 53 bits it is exact, and exact sums differ
// from row to row by a whole step: the rows are then counted in those units with integers, which
// give the very values that the floating-point steps round to.

#include "engine/render/fixed_point.h"

namespace engine::raster {

class RowCoordinates {
public:
    // For rows first..last (either order).
    RowCoordinates(float scale, float offset, int first, int last);

    // Whether at() holds for every row between first and last; when not, solve each row.
    bool exact() const { return exact_; }
    // toFixed(scale * (y + 0.5) + offset), for a row between first and last.
    Fixed at(int y) const {
        const Fixed units = step_ * (2 * Fixed{y} + 1) + base_;
        if (shift_ <= 0) return units * (Fixed{1} << -shift_);
        // Halves away from zero, as roundToFixed does.
        const Fixed half = Fixed{1} << (shift_ - 1);
        return units >= 0 ? (units + half) >> shift_ : -((half - units) >> shift_);
    }

private:
    bool exact_ = false;
    // Row y's sum is (step_ * (2y + 1) + base_) units, and its fixed-point value that many units
    // shifted right by shift_ (left when negative).
    Fixed step_ = 0, base_ = 0;
    int shift_ = 0;
};

}  // namespace engine::raster
