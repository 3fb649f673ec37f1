// Row coordinates counted in integers must be the very fixed-point values that solving each row
// in floating point gives, halves and all, or say that they cannot be.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/render/fixed_point.h"
#include "engine/render/row_coordinates.h"

namespace engine::raster {
namespace {

// The reference value: the line is evaluated at the row's centre, hence the half, and in double
// before the one rounding to fixed point. Scale 0.8 and offset -17.25 put row 0 at about -16.85.
Fixed solved(float scale, float offset, int y) {
    return toFixed(static_cast<double>(scale) * (y + 0.5) + static_cast<double>(offset));
}

// Rows that report themselves inexact pass unchecked, so a caller that needs exactness must assert
// it separately.
void expectSolvedRows(float scale, float offset, int first, int last, const std::string& name) {
    const RowCoordinates rows(scale, offset, first, last);
    if (!rows.exact()) return;
    // Either end may come first: 99 to 0 checks the same rows as 0 to 99.
    for (int y = std::min(first, last); y <= std::max(first, last); ++y) {
        ASSERT_EQ(rows.at(y), solved(scale, offset, y)) << name << ", row " << y;
    }
}

TEST(RowCoordinates, AreTheSolvedValuesOfEachRow) {
    struct Case {
        std::string name;
        float scale, offset;
        int first, last;
        bool exact;  // whether counting in integers must hold here (else it may)
    };
    const float half = std::ldexp(1.0f, -17);  // half a fixed-point step
    // Ties are the delicate part of rounding. With a scale of one step and no offset, row 0 lies
    // at half a step, row 1 at one and a half and row -1 at minus a half.
    const Case cases[] = {
        {"a picture at its own size", -1.0f, 1283.0f, 0, 1279, true},
        {"its own size, a fraction of a pixel off", -1.0f, 96.3f, 0, 1279, true},
        {"scaled down", 0.8f, -17.25f, 0, 1279, true},
        {"scaled up", -1.25f, 400.1f, 3, 900, true},
        {"a third", 1.0f / 3, 5.0f, 0, 1279, true},
        {"every row half a step", std::ldexp(1.0f, -16), 0.0f, -40, 40, true},
        {"halves either side of zero", -std::ldexp(1.0f, -16), 3 * half, -40, 40, true},
        {"no offset", 2.0f, 0.0f, 0, 100, true},
        {"rows given bottom first", -1.0f, 50.5f, 99, 0, true},
        {"a tiny scale", 1e-7f, 3.0f, 0, 1279, false},
        {"a huge offset", 1.0f / 3, 1e9f, 0, 1279, false},
        {"a huge scale", 3e9f, 0.5f, 0, 1279, false},
        {"a tiny offset", 1.0f, 1e-30f, 0, 1279, false},
    };
    for (const Case& c : cases) {
        if (c.exact) {
            // Without this, an implementation that never claimed exactness would pass every case.
            EXPECT_TRUE(RowCoordinates(c.scale, c.offset, c.first, c.last).exact()) << c.name;
        }
        expectSolvedRows(c.scale, c.offset, c.first, c.last, c.name);
    }
}

TEST(RowCoordinates, AreTheSolvedValuesForAnyScaleAndOffset) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> scale(-4.0f, 4.0f), offset(-3000.0f, 3000.0f);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 400; ++i) {
        // Integer division turns -30 to 30 into powers from -10 to 10, so scales range from tiny
        // fractions up to about 4096 in size.
        const float s = std::ldexp(scale(random), exponent(random) / 3);
        // Every fourth offset is a whole number.
        const float o = i % 4 == 0 ? std::round(offset(random)) : offset(random);
        expectSolvedRows(s, o, 0, 1300, "case " + std::to_string(i));
    }
}

}  // namespace
}  // namespace engine::raster
