#include "game/core/geometry_helpers.h"

#include <gtest/gtest.h>

namespace {

// Expected values were worked out by hand with pi as 3.14159; they differ from an exact
// conversion by more than the tolerance, so a full-precision pi fails these checks.
constexpr float kTolerance = 2e-6f;

struct AngleCase {
    engine::Vec2 v;
    float degrees;
};

TEST(GetAngleOffsetTest, NegatedDegreesWithShortPi) {
    const AngleCase cases[] = {
        {{0, 1}, -90.0000763f},   {{0, -1}, 90.0000763f},
        {{1, 0}, 0.0f},           {{-1, 0}, -180.0001526f},
        {{0, 0}, 0.0f},           {{1, 1}, -45.0000381f},
        {{-3, 4}, -126.8700104f}, {{100, -100}, 45.0000381f},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(GetAngleOffset(c.v), c.degrees, kTolerance * 15)
            << "v = (" << c.v.x << ", " << c.v.y << ")";
    }
}

struct VectorCase {
    float angle;
    float distance;
    engine::Vec2 expected;
};

TEST(GetVec2ForAngleAndDistanceTest, CounterClockwiseWithShortPi) {
    const VectorCase cases[] = {
        {0, 10, {10.0f, 0.0f}},
        {90, 10, {1.32679488e-05f, 10.0f}},
        {180, 10, {-10.0f, 2.65358976e-05f}},
        {45, 100, {70.7107239f, 70.7106323f}},
        {-90, 50, {6.63397441e-05f, -50.0f}},
        {270, 1, {-3.98038492e-06f, -1.0f}},
        {30, 2, {1.73205125f, 0.999999285f}},
    };
    for (const VectorCase& c : cases) {
        const engine::Vec2 v = GetVec2ForAngleAndDistance(c.angle, c.distance);
        const float tolerance = 1e-7f * c.distance;
        EXPECT_NEAR(v.x, c.expected.x, tolerance) << "angle " << c.angle;
        EXPECT_NEAR(v.y, c.expected.y, tolerance) << "angle " << c.angle;
    }
}

TEST(GetVec2ForAngleAndDistanceTest, HalfTurnLeavesTheShortPiResidue) {
    // sin(3.14159) is about 2.65e-6, not 0: a caller that tests y == 0 would be wrong.
    const engine::Vec2 v = GetVec2ForAngleAndDistance(180, 1000);
    EXPECT_FLOAT_EQ(v.x, -1000.0f);
    EXPECT_GT(v.y, 2.6e-3f);
    EXPECT_LT(v.y, 2.7e-3f);
}

}  // namespace
