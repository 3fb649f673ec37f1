// The level-scene fixture itself: a board written as a map lands on its cells with the pack's
// pictures, a drag through cells reaches the board frame by frame through each centre, and the
// board can be looked at.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_dispatcher.h"
#include "engine/render/renderer.h"
#include "game/board/board_grid.h"
#include "game/board/board_vocabulary.h"
#include "game/board/monster.h"
#include "game/levels/cell_geometry.h"
#include "tests/game_support/level_scene_test.h"

namespace {

class LevelSceneFixtureTest : public game_testing::LevelSceneTest {};

TEST_F(LevelSceneFixtureTest, AMapBecomesAGridOfPiecesAtTheirCellCentres) {
    // Each string is one row, the first being row 0, and each character one column, so the 'D' of
    // "S.DN" belongs to cell {1, 2}.
    buildBoard({"RGB#",  //
                "S.DN",  //
                "?YKP"});
    EXPECT_EQ(mMaxRow, 3);
    EXPECT_EQ(mMaxCol, 4);
    // The table tells apart letters that are easily mixed up: 'P' is purple and 'K' is pink. '#'
    // gives a piece of type none, which is still an object in the grid, while '.' gives no object
    // at all and is therefore checked separately below.
    const struct {
        RowCol cell;
        QXBlockType type;
    } expected[] = {
        {{0, 0}, QXBlockType::red},     {{0, 1}, QXBlockType::green},
        {{0, 2}, QXBlockType::blue},    {{0, 3}, QXBlockType::none},
        {{1, 0}, QXBlockType::stone},   {{1, 2}, QXBlockType::diamond},
        {{1, 3}, QXBlockType::neutral}, {{2, 1}, QXBlockType::yellow},
        {{2, 2}, QXBlockType::pink},    {{2, 3}, QXBlockType::purple},
    };
    for (const auto& [cell, type] : expected) {
        Monster* monster = at(cell);
        ASSERT_NE(monster, nullptr) << cell.row << "," << cell.col;
        EXPECT_EQ(monster->getType(), type) << cell.row << "," << cell.col;
        EXPECT_EQ(monster->getPosition(), centreOf(cell));
        EXPECT_EQ(monster->getParent(), boardNode);
        EXPECT_EQ(monster->getLocalZOrder(), kMonsterZOrder);
    }
    EXPECT_EQ(at({1, 1}), nullptr) << "'.' leaves the cell empty";
    ASSERT_NE(at({2, 0}), nullptr);
    EXPECT_TRUE(IsColourBlockType(at({2, 0})->getType())) << "'?' is a colour of the set";
    // The middle cell of the map is the window's centre cell.
    EXPECT_EQ(centreOf({1, 1}).y, 640);
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(engine.missingAssets().empty()) << engine.missingAssets().front();
}

TEST_F(LevelSceneFixtureTest, DraggingCellsPassesEveryCentreInOrderFrameByFrame) {
    buildBoard({"RRR", "GGG"});
    std::vector<engine::Vec2> began, moved, ended;
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch* touch) {
        began.push_back(touch->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* touch) { moved.push_back(touch->getLocation()); };
    listener->onTouchEnded = [&](engine::Touch* touch) { ended.push_back(touch->getLocation()); };
    engine::InputDispatcher::instance().addTouchListener(listener, layer);

    const auto framesBefore = engine.framesStepped();
    // Two frames are spent on each step between cells: one press, 2 steps x 2 moves and one
    // release make the 6 frames expected below. Moves 1 and 3 land on centres, moves 0 and 2 half
    // way between them.
    dragCells({{0, 0}, {0, 1}, {1, 1}}, 2);
    EXPECT_EQ(engine.framesStepped() - framesBefore, 6u) << "press, four moves, release";
    EXPECT_EQ(began, (std::vector<engine::Vec2>{centreOf({0, 0})}));
    // This must be an ASSERT, because the lines below index up to moved[3].
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_EQ(moved[1], centreOf({0, 1}));
    EXPECT_EQ(moved[3], centreOf({1, 1}));
    EXPECT_EQ(moved[0].x, centreOf({0, 0}).x + cellHalfPitch) << "half way along the first step";
    EXPECT_EQ(ended, (std::vector<engine::Vec2>{centreOf({1, 1})}));
}

TEST_F(LevelSceneFixtureTest, TheBoardDrawsWithThePacksPictures) {
    buildBoard({"RGBPKY", "YKPBGR", "SDN#SD"});
    stepSeconds(0.5);
    const std::string path = screenshot("fixture_board");
    ASSERT_FALSE(path.empty());

    engine::Renderer renderer;
    const engine::Image& image = renderer.render(*engine.runningScene());
    // A piece's centre differs from the background next to the board.
    auto pixel = [&](engine::Vec2 at) {  // design units, y up
        // Image rows count down from the top while design units count up, hence the flip: in an
        // image 1280 high, y 640 reads row 639. One design unit is taken as one pixel.
        return image.pixel(static_cast<int>(at.x), image.height - 1 - static_cast<int>(at.y));
    };
    const engine::Color4B piece = pixel(centreOf({1, 2}));
    // Cell {1, 2} lies in the middle of three rows, so the top row's centre is one pitch above it.
    // Three pitches up is two pitches beyond that row and clear of the board.
    const engine::Color4B water = pixel(centreOf({1, 2}) + engine::Vec2(0, 3 * cellPitch));
    EXPECT_NE(piece, water);
    EXPECT_GT(water.b, water.r) << "the water background shows around the board";
}

}  // namespace
