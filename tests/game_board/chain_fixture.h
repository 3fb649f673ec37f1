#pragma once
// A real board (BaseGame) laid from letters on the level-scene fixture, with a seeded random
// source and touches by cell: press on a cell, move through cell centres, release.

#include <set>
#include <string>
#include <vector>

#include "engine/testing/headless_engine.h"
#include "game/board/base_game.h"
#include "game/core/qx_types.h"
#include "game/core/row_col.h"
#include "tests/game_support/level_scene_test.h"

namespace board_testing {

class ChainTest : public game_testing::LevelSceneTest {
protected:
    void SetUp() override;

    void press(RowCol cell);
    // Moves from the touch's last point to the cell's centre in `moves` even steps.
    void moveTo(RowCol cell, int moves = 3);
    void release();
    // A whole drag through the cells, released at the last.
    void drag(const std::vector<RowCol>& cells);

    // Times the sound has played.
    int sounds(QXSoundEffect effect);
    int steps() const;
    int score() const;
    // Cells of the chain being drawn and of the preview markers.
    std::vector<RowCol> chainCells() const;
    std::set<std::pair<int, int>> markedCells() const;
    // Steps frames until no piece is scheduled for elimination (at most `seconds`).
    void runEliminations(double seconds = 3.0);
    // Adds an ice cube of the hit points under the cell, as the level set-up does.
    void addIceCube(RowCol cell, int hitPoints);

    static TaskDetail collect(QXBlockType type, int number);

    engine::Vec2 touchPoint;
};

}  // namespace board_testing
