#pragma once
// Fixtures for the game's suites, on the harness (HeadlessEngine's frames, touches and log) and
// the test platform (store, clock, audio, host, social agent in a temporary folder).
//
// GameTest: the game as a launched process has it: the asset pack behind the file system with
// the launch's nine search paths, and the game's process-wide state reset (resetGameState) before
// and after each test.
//
// LevelSceneTest: a GameTest with the pack's sprite sheets, skeletal animations and backgrounds
// loaded as the loading scene loads them, and a board to play on: either a small board built from
// a map written in the test, or the real level scene of a level number.
//
//     class ChainTest : public game_testing::LevelSceneTest {};
//
//     TEST_F(ChainTest, ThreeRedsInARow) {
//         buildBoard({"RRRG",     // one letter a cell, row 0 at the top: R B G P K Y colours,
//                     "GBGB",     // N neutral, S stone, D diamond, # placeholder, . no piece,
//                     "BGBG"});   // ? a random colour of the board's colour set
//         dragCells({{0, 0}, {0, 1}, {0, 2}});  // press, move through each centre, release
//         stepSeconds(1.0);                      // 60 frames of 1/60 s
//         EXPECT_EQ(at({0, 0})->getType(), QXBlockType::red);
//         screenshot("three_reds");  // <build>/screenshots/level_scene/three_reds.png
//     }
//
// startLevel(n) runs the level scene of level n through Manager::goScene, as the level map does.
//
// buildGame lays the same letter board into a real board (BaseGame) with its heads-up display,
// so that touches draw chains and the turn cycle runs:
//
//     BaseGame* board = buildGame({"RRRG", "GBGB"}, testLevel(20, {redGoal}));
//     dragCells({{0, 0}, {0, 1}, {0, 2}});

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/engine_test.h"
#include "engine/testing/test_platform.h"
#include "game/core/level_detail.h"
#include "game/core/qx_types.h"
#include "game/core/row_col.h"
#include "tests/game_support/game_state_reset.h"

class BaseGame;
class Monster;

namespace game_testing {

class GameTest : public engine::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running scene's only layer as a T, or nullptr.
    template <class T>
    T* runningLayer() const {
        engine::Scene* scene = engine.runningScene();
        if (!scene || scene->getChildren().size() != 1) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }
    // The texts of the toasts on the running scene, oldest first.
    std::vector<std::string> toastTexts() const;

    engine::TestPlatform platform;
};

class LevelSceneTest : public GameTest {
protected:
    void SetUp() override;

    // Runs a new scene holding `layer`, with `boardNode` in it over the water background, and
    // lays the map's pieces out on a grid of its size, its middle cell on the window's centre
    // cell, each piece at its cell's centre at the monsters' z-order. The board's colour set is
    // `colours`, or when empty the colours the map names (all six when it names none). Returns
    // boardNode.
    engine::Node* buildBoard(std::initializer_list<std::string_view> rows,
                             std::vector<QXBlockType> colours = {});
    // buildBoard's board laid into a real BaseGame, which runs its turn cycle and takes touches,
    // with a display that has the level's moves, goals and scores. The level's number becomes
    // the level being played. Returns the board; `layer` is the same object.
    BaseGame* buildGame(const std::vector<std::string_view>& rows, const LevelDetail& level,
                        std::vector<QXBlockType> colours = {});
    // A level for buildGame: its moves and goals (a score goal beyond reach when none is given),
    // star scores of 1000, 2000 and 3000 on a bar full at 4000, level number 0.
    static LevelDetail testLevel(int steps, std::vector<TaskDetail> tasks = {});
    // Runs the level scene of the 1-based level, as the level map starts it; returns its layer
    // (the board, whose boardNode becomes `boardNode`), or the running one when the level could
    // not be set up.
    engine::Node* startLevel(int level);

    // The piece in the cell (nullptr for none) and the cell's centre on the screen.
    static Monster* at(RowCol cell);
    static engine::Vec2 centreOf(RowCol cell);

    // A drag through the centres of the cells in order, one frame per event: a press on the
    // first, `movesPerCell` moves along the line to each next centre, a release on the last.
    void dragCells(std::initializer_list<RowCol> cells, int movesPerCell = 3);
    void stepSeconds(double seconds) { engine.stepSeconds(seconds); }
    // Taps the button under the dialog's "bg"; false when it has none.
    bool tapDialogButton(const engine::Node* dialog, const std::string& name);
    // The children of the node that are a T (the dialogs a board has opened), in order.
    template <class T>
    static std::vector<T*> childrenOf(const engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren())
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        return found;
    }
    // Draws the running scene into <build>/screenshots/level_scene/<name>.png; returns the path,
    // or "" when it could not be written.
    std::string screenshot(const std::string& name);

    engine::Layer* layer = nullptr;
    BaseGame* baseGame = nullptr;  // the board of buildGame or startLevel, else nullptr
    engine::Node* boardNode = nullptr;

private:
    void layOutBoard(const std::vector<std::string_view>& rows, std::vector<QXBlockType> colours);
};

}  // namespace game_testing
