#pragma once
// Angle helpers of the board effects. Both take pi as 3.14159 rather than the full value, so
// the effects turn and spread exactly as they always have.

#include "engine/base/geometry.h"

// Pi as the game's angle helpers use it.
inline constexpr double kGamePi = 3.14159;

// Angle of v in degrees, negated for node rotation, which turns clockwise: up gives about -90,
// down about +90, right 0. The zero vector gives 0.
float GetAngleOffset(engine::Vec2 v);

// The vector of length distance pointing at angle degrees counted counter-clockwise from +x:
// 90 points up.
engine::Vec2 GetVec2ForAngleAndDistance(float angle, float distance);
