#include "game/core/geometry_helpers.h"

#include <cmath>

float GetAngleOffset(engine::Vec2 v) {
    // The arc tangent in single precision, the conversion in double.
    const float radians = std::atan2(v.y, v.x);
    return static_cast<float>(static_cast<double>(-radians) / kGamePi * 180.0);
}

engine::Vec2 GetVec2ForAngleAndDistance(float angle, float distance) {
    // The division in single precision, the rest in double.
    const float halfTurns = angle / 180.0f;
    const double radians = static_cast<double>(halfTurns) * kGamePi;
    return {static_cast<float>(std::cos(radians) * static_cast<double>(distance)),
            static_cast<float>(std::sin(radians) * static_cast<double>(distance))};
}
