#pragma once
// A running scene with every picture the board's pieces look up registered as a small
// in-memory sprite frame, an empty grid and a seeded random source. Time moves only by fixed
// frame steps.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/core/qx_types.h"
#include "game/core/row_col.h"

class Monster;

namespace board_testing {

// Every registered piece picture is this many pixels square (the level's tile size).
inline constexpr int kPicturePixels = 154;
inline constexpr float kFrameStep = 1.0f / 60;

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the frame clock by whole frames of kFrameStep until `seconds` have passed.
    void advance(float seconds);
    // A monster of the type in the cell, added to the scene so that its actions run.
    Monster* addMonster(RowCol cell, QXBlockType type);

public:
    // Whether the sprite shows the registered frame of that name.
    static bool shows(const engine::Sprite* sprite, const std::string& frameName);

protected:
    engine::Scene* scene = nullptr;
};

}  // namespace board_testing
