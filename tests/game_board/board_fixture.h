#pragma once
// The board's pieces on the level-scene fixture: the pack's real sheets and armatures, a running
// empty scene the pieces are added to, a 4 x 5 grid and a three-colour set, and a seeded random
// source. Time moves only by the harness's fixed frame steps.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/core/qx_types.h"
#include "game/core/row_col.h"
#include "tests/game_support/level_scene_test.h"

class Monster;

namespace board_testing {

inline constexpr float kFrameStep = engine::HeadlessEngine::kFrameSeconds;

class BoardTest : public game_testing::LevelSceneTest {
protected:
    void SetUp() override;

    // A monster of the type in the cell, added to the scene so that its actions run.
    Monster* addMonster(RowCol cell, QXBlockType type);

public:
    // Whether the sprite shows the registered frame of that name.
    static bool shows(const engine::Sprite* sprite, const std::string& frameName);

protected:
    engine::Scene* scene = nullptr;
};

}  // namespace board_testing
