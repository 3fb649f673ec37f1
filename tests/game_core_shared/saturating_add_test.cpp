/*
 * Checks that an int addition gives the plain sum while it fits and otherwise stops at the nearer
 * end of the range, at run time and in constant expressions.
 */
#include "game/core/saturating_add.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SaturatingAddTest, AddsWithinTheRangeAndStopsAtItsEnds) {
    struct Case {
        int value, amount, sum;
    };
    // Opposite extremes do not clamp: 2147483647 + -2147483648 fits and gives -1.
    for (const Case& c : {Case{10, 60, 70}, Case{0, 0, 0}, Case{-5, 3, -2}, Case{70, -60, 10},
                          Case{kMax - 240, 240, kMax}, Case{kMax - 10, 240, kMax},
                          Case{kMax, 1, kMax}, Case{kMax, kMax, kMax}, Case{kMin + 1, -2, kMin},
                          Case{kMin, kMin, kMin}, Case{kMax, kMin, -1}}) {
        EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    }
    static_assert(SaturatingAdd(kMax, 2) == kMax, "usable in constant expressions");
}

}  // namespace
