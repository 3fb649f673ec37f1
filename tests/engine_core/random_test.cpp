// The uniform source's real ranges: bounds in either order give the same uniform draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

// Draws real numbers from the seeded generator with the bounds given in either order and checks
// their range, spread and repeatability. Seeding before each run of draws fixes the sequence, so
// the statistical limits cannot fail now and then, and two runs can be compared number by number.
TEST(RandomReal, BoundsInEitherOrderDrawUniformlyBetweenThem) {
    struct Bounds {
        double first;
        double second;
    };
    for (const Bounds bounds : {Bounds{100, 300}, Bounds{300, 100}, Bounds{-0.5, -1.5}}) {
        const double low = std::min(bounds.first, bounds.second);
        const double span = std::abs(bounds.second - bounds.first);
        Random::seed(2024);
        std::array<int, 4> quarters{};
        for (int i = 0; i < 4000; ++i) {
            const double value = Random::realInRange(bounds.first, bounds.second);
            ASSERT_GE(value, low) << bounds.first << ".." << bounds.second;
            ASSERT_LE(value, low + span) << bounds.first << ".." << bounds.second;
            // Scales the value to a quarter from 0 to 3: with bounds -0.5 and -1.5, a draw of
            // -0.75 gives 0.75 / 1 * 4 = 3. A draw equal to the upper bound would give 4, hence
            // the clamp.
            ++quarters[std::min(3, static_cast<int>((value - low) / span * 4))];
        }
        for (int count : quarters) {
            // An even spread puts about 1000 of the 4000 draws in each quarter.
            EXPECT_GT(count, 850) << bounds.first << ".." << bounds.second;
            EXPECT_LT(count, 1150) << bounds.first << ".." << bounds.second;
        }
    }
}

TEST(RandomReal, ReversedBoundsDrawTheSameNumbersOnTheSameSeed) {
    Random::seed(99);
    const double forward[] = {Random::realInRange(0.3, 0.5), Random::realInRange(-20, 20)};
    Random::seed(99);
    EXPECT_EQ(Random::realInRange(0.5, 0.3), forward[0]);
    EXPECT_EQ(Random::realInRange(20, -20), forward[1]);
    // Rules out a draw that merely returns its first bound.
    EXPECT_NE(forward[0], 0.3);
}

TEST(RandomReal, EqualBoundsGiveThatNumber) {
    Random::seed(1);
    EXPECT_EQ(Random::realInRange(2.5, 2.5), 2.5);
}

}  // namespace
}  // namespace engine
