/*
 * Checks the functions that read and change the board grid, together with the score table and the
 * choice of a skill from a chain's length. Tests on the fixture start from its empty 4 x 5 grid,
 * and those that need another size or map offset call createBoardGrid again, which replaces the
 * grid. Monsters are made with addMonster and enter a cell only through setBlock, so a test can
 * hold a monster that the grid doesn't know. The skill and score tests need no grid and run
 * without the fixture.
 */
#include "game/board/board_grid.h"
#include "game/board/board_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/node_vector.h"
#include "game/board/monster.h"
#include "tests/game_board/board_fixture.h"

namespace {

using board_testing::BoardTest;

// --- Predicates --------------------------------------------------------------------------------

struct PredicateRow {
    // Names the row in failure output through SCOPED_TRACE.
    const char* piece;
    bool noEmpty, canMove, canConnect, affectStone, beInfluenced, coverIceCube, canRemove;
};

// Lays one row of seven cells, one kind of piece per column. The column order must match the rows
// of the table in the test below, which pairs them by index.
class PredicateTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        createBoardGrid({1, 7}, 6, 4);
        place(0, QXBlockType::red);
        place(1, QXBlockType::red)->setIsFrozen();
        place(2, QXBlockType::stone);
        place(3, QXBlockType::diamond);
        place(4, QXBlockType::neutral);
        place(5, QXBlockType::none);
        // Cell 6 stays without piece.
    }
    // Creating the monster doesn't put it in the grid; setBlock does. The monster is returned so
    // that the caller can change it further, as the frozen one in column 1.
    Monster* place(int col, QXBlockType type) {
        Monster* monster = addMonster({0, col}, type);
        setBlock({0, col}, monster);
        return monster;
    }
};

TEST_F(PredicateTest, EveryPredicateOverEveryKindOfCell) {
    const PredicateRow rows[] = {
        {"red monster", true, true, true, true, false, false, true},
        {"frozen red monster", true, false, false, false, true, true, true},
        {"stone", true, false, false, false, true, true, true},
        {"diamond monster", true, true, false, false, true, true, true},
        {"neutral monster", true, true, false, false, false, false, false},
        {"placeholder", false, false, false, false, false, false, false},
        {"empty cell", false, false, false, false, false, false, false},
    };
    // The bound 7 is both the grid's width and the number of table rows, so a new kind of cell
    // needs a wider grid, a place call, a table row and a new bound.
    for (int col = 0; col < 7; ++col) {
        const PredicateRow& row = rows[col];
        SCOPED_TRACE(row.piece);
        RowCol cell{0, col};
        const Monster* monster = getBlock(cell);
        // Tells the last two columns apart: the placeholder is a real monster of type none, while
        // cell 6 holds null. Both must still answer false to each predicate.
        EXPECT_EQ(monster != nullptr, col != 6);
        EXPECT_EQ(IsNoEmpty(cell), row.noEmpty);
        // The predicates come as a cell overload and a monster overload, which must agree. At
        // column 6 the monster is null, so this also fixes that a null argument gives false.
        EXPECT_EQ(IsNoEmpty(monster), row.noEmpty);
        EXPECT_EQ(IsCanMove(monster), row.canMove);
        EXPECT_EQ(IsCanConnect(cell), row.canConnect);
        EXPECT_EQ(IsCanConnect(monster), row.canConnect);
        EXPECT_EQ(IsAffectStone(cell), row.affectStone);
        EXPECT_EQ(IsAffectStone(monster), row.affectStone);
        EXPECT_EQ(BeInfluenced(cell), row.beInfluenced);
        EXPECT_EQ(BeInfluenced(monster), row.beInfluenced);
        EXPECT_EQ(IsCanCoverIceCube(cell), row.coverIceCube);
        EXPECT_EQ(IsCanCoverIceCube(monster), row.coverIceCube);
        EXPECT_EQ(isCanRemove(cell), row.canRemove);
        EXPECT_EQ(isCanRemove(monster), row.canRemove);
    }
}

// Works on the frozen red monster from column 1. After thawing, its answers must equal the table's
// plain red row, so the frozen state may leave nothing behind.
TEST_F(PredicateTest, ThawingAMonsterMakesItLinkableAgain) {
    Monster* frozen = getBlock({0, 1});
    frozen->removeFrozen();
    EXPECT_TRUE(IsCanConnect(frozen));
    EXPECT_TRUE(IsCanMove(frozen));
    EXPECT_FALSE(BeInfluenced(frozen));
    EXPECT_FALSE(IsCanCoverIceCube(frozen));
}

// --- Cell access -------------------------------------------------------------------------------

TEST_F(BoardTest, ValidityFollowsTheGridSize) {
    // With 3 rows and 4 columns the last valid cell is (2,3). The row is tested against 3 and the
    // column against 4, so swapped limits would wrongly accept (3,0).
    createBoardGrid({3, 4}, 6, 4);
    EXPECT_TRUE(IsValid({0, 0}));
    EXPECT_TRUE(IsValid({2, 3}));
    EXPECT_FALSE(IsValid({3, 0}));
    EXPECT_FALSE(IsValid({0, 4}));
    EXPECT_FALSE(IsValid({-1, 0}));
    EXPECT_FALSE(IsValid({0, -1}));
}

// Beside means that row and column each differ by at most 1. (1,3) differs by 1 in both and
// counts; (4,2) differs by 2 in the row alone and doesn't.
TEST_F(BoardTest, BesideMeansTheEightNeighboursAndTheCellItself) {
    EXPECT_TRUE(IsBeside({2, 2}, {2, 2}));
    EXPECT_TRUE(IsBeside({2, 2}, {3, 3}));
    EXPECT_TRUE(IsBeside({2, 2}, {1, 3}));
    EXPECT_FALSE(IsBeside({2, 2}, {4, 2}));
    EXPECT_FALSE(IsBeside({2, 2}, {2, 0}));
}

TEST_F(BoardTest, SetBlockTellsTheMonsterItsCellAndSwitchSwapsContents) {
    // Both monsters are created with cell (0,0), so the different cells read back below can only
    // have been written by setBlock.
    Monster* first = addMonster({0, 0}, QXBlockType::red);
    Monster* second = addMonster({0, 0}, QXBlockType::blue);
    setBlock({1, 2}, first);
    setBlock({3, 4}, second);
    EXPECT_EQ(first->getRowCol(), (RowCol{1, 2}));
    EXPECT_EQ(getBlock({1, 2}), first);

    // An arbitrary position that belongs to no cell. It must survive the switch: switchBlock
    // changes the grid and the stored cells, and moving the sprite is left to the caller.
    first->setPosition(5, 6);
    switchBlock({1, 2}, {3, 4});
    EXPECT_EQ(getBlock({1, 2}), second);
    EXPECT_EQ(getBlock({3, 4}), first);
    EXPECT_EQ(first->getRowCol(), (RowCol{3, 4}));
    EXPECT_EQ(second->getRowCol(), (RowCol{1, 2}));
    EXPECT_EQ(first->getPosition(), engine::Vec2(5, 6));

    // With an empty cell the monster moves and the other cell empties.
    switchBlock({3, 4}, {0, 0});
    EXPECT_EQ(getBlock({3, 4}), nullptr);
    EXPECT_EQ(getBlock({0, 0}), first);
    EXPECT_EQ(first->getRowCol(), (RowCol{0, 0}));

    // Storing null is the way to empty a cell.
    setBlock({0, 0}, nullptr);
    EXPECT_EQ(getBlock({0, 0}), nullptr);
}

// Writes off the grid are ignored as a whole: the monster keeps the cell (2,2) it was created
// with, where a partial write would have left it claiming (9,9). Row 4 is the first row past the
// fixture's four.
TEST_F(BoardTest, CellsOffTheGridHoldNothingAndTakeNothing) {
    Monster* monster = addMonster({2, 2}, QXBlockType::red);
    setBlock({9, 9}, monster);
    setBlock({-1, 0}, monster);
    EXPECT_EQ(monster->getRowCol(), (RowCol{2, 2}));
    EXPECT_EQ(getBlock({9, 9}), nullptr);
    EXPECT_EQ(getBlock({0, -1}), nullptr);
    EXPECT_FALSE(IsNoEmpty(RowCol{4, 0}));
}

TEST_F(BoardTest, ANewGridStartsEmptyAndReleasingItLeavesNoCell) {
    // Cell (1,1) lies inside both the old 4 x 5 grid and the new 2 x 3 one, so reading null after
    // the change shows that the contents were dropped, not that the cell went out of range.
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    setBlock({1, 1}, monster);
    createBoardGrid({2, 3}, 1, 2);
    EXPECT_EQ(mMaxRow, 2);
    EXPECT_EQ(mMaxCol, 3);
    EXPECT_EQ(mStartRow, 1);
    EXPECT_EQ(mStartCol, 2);
    EXPECT_EQ(getBlock({1, 1}), nullptr);

    setBlock({1, 1}, monster);
    releaseBoardGrid();
    // Capacity rather than size is checked: release must give the storage back, not merely clear
    // it. Afterwards no cell is valid, and reading one still yields null.
    EXPECT_EQ(mBlocks.capacity(), 0u);
    EXPECT_FALSE(IsValid({0, 0}));
    EXPECT_EQ(getBlock({1, 1}), nullptr);
}

// --- Neighbourhoods ----------------------------------------------------------------------------

struct NeighbourRow {
    RowCol cell;
    std::vector<RowCol> around;  // getSomeBlockAroundBlock
    std::vector<RowCol> sudoku;  // getSudokuAroundBlock
};

// The lists are compared as sequences, so order counts. The direct neighbours come as up, down,
// left, right; the larger list adds the cell itself, then upper left, lower left, upper right and
// lower right. Cells off the grid are skipped without changing the order of the rest, so (0,0)
// gives down, right, itself, lower right.
TEST_F(BoardTest, NeighboursComeInTheirFixedOrder) {
    createBoardGrid({3, 4}, 6, 4);
    const NeighbourRow rows[] = {
        // Top-left corner.
        {{0, 0}, {{1, 0}, {0, 1}}, {{1, 0}, {0, 1}, {0, 0}, {1, 1}}},
        // Bottom-right corner.
        {{2, 3}, {{1, 3}, {2, 2}}, {{1, 3}, {2, 2}, {2, 3}, {1, 2}}},
        // Top edge.
        {{0, 1}, {{1, 1}, {0, 0}, {0, 2}}, {{1, 1}, {0, 0}, {0, 2}, {0, 1}, {1, 0}, {1, 2}}},
        // Left edge.
        {{1, 0}, {{0, 0}, {2, 0}, {1, 1}}, {{0, 0}, {2, 0}, {1, 1}, {1, 0}, {0, 1}, {2, 1}}},
        // Inside: nine cells, the cell itself fifth.
        {{1, 1},
         {{0, 1}, {2, 1}, {1, 0}, {1, 2}},
         {{0, 1}, {2, 1}, {1, 0}, {1, 2}, {1, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}}},
    };
    for (const NeighbourRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "cell " << row.cell.row << "," << row.cell.col);
        EXPECT_EQ(getSomeBlockAroundBlock(row.cell).toVector(), row.around);
        EXPECT_EQ(getSudokuAroundBlock(row.cell).toVector(), row.sudoku);
    }
}

// The smallest grid: one list is empty, while the other still holds the cell itself.
TEST_F(BoardTest, AOneCellBoardHasOnlyItself) {
    createBoardGrid({1, 1}, 6, 4);
    EXPECT_TRUE(getSomeBlockAroundBlock({0, 0}).empty());
    EXPECT_EQ(getSudokuAroundBlock({0, 0}).toVector(), (std::vector<RowCol>{{0, 0}}));
}

// --- Geometry ----------------------------------------------------------------------------------

TEST_F(BoardTest, MapCellSixFourSitsAtTheWindowCentre) {
    // The grid starts at map cell (6,4), so its own (0,0) is that cell. Rows count downwards while
    // y grows upwards: (1,2) lies two pitches to the right and one pitch lower.
    createBoardGrid({9, 9}, 6, 4);
    EXPECT_EQ(getDefaultPos(RowCol{0, 0}), engine::Vec2(360, 640));
    engine::Vec2 below = getDefaultPos(RowCol{1, 2});
    EXPECT_FLOAT_EQ(below.x, 360 + 2 * cellPitch);
    EXPECT_FLOAT_EQ(below.y, 640 - cellPitch);
}

// The start cell is added before the distance from map cell (6,4) is taken. Starting at (2,1),
// cell (2,3) is map cell (4,4): the same column as the centre, hence x 360, and two rows above it,
// hence y 640 plus two pitches.
TEST_F(BoardTest, CellCentresFollowTheBoardsPlaceInTheMap) {
    createBoardGrid({9, 9}, 2, 1);
    engine::Vec2 origin = getDefaultPos(RowCol{0, 0});
    EXPECT_FLOAT_EQ(origin.x, 360 - 3 * cellPitch);
    EXPECT_FLOAT_EQ(origin.y, 640 + 4 * cellPitch);
    engine::Vec2 inner = getDefaultPos(RowCol{2, 3});
    EXPECT_FLOAT_EQ(inner.x, 360);
    EXPECT_FLOAT_EQ(inner.y, 640 + 2 * cellPitch);

    // This monster was never stored in the grid, so the overload has to find the position without
    // a grid lookup.
    Monster* monster = addMonster({2, 3}, QXBlockType::red);
    EXPECT_EQ(getDefaultPos(monster), inner);
}

TEST_F(BoardTest, BoundingBoxesAreTheCellAndItsInnerHitSquare) {
    createBoardGrid({9, 9}, 6, 4);
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    const engine::Rect cell = getDefaultBlockBoundingBox(monster);
    // The sizes are written as numbers, not through cellPitch, so a changed size shows up here.
    // The box is centred on the cell, so its origin is half of 102.67 to the left of and below the
    // centre.
    EXPECT_FLOAT_EQ(cell.origin.x, 360 - 51.333332f);
    EXPECT_FLOAT_EQ(cell.origin.y, 640 - 51.333332f);
    EXPECT_FLOAT_EQ(cell.size.width, 102.666664f);
    EXPECT_FLOAT_EQ(cell.size.height, 102.666664f);
    // The hit square shares the cell's centre but has 0.9 of its side: 102.67 x 0.9 = 92.4. That
    // leaves a strip of about 5.1 on each side that belongs to no hit square.
    const engine::Rect hit = getDefaultMonsterBoundingBox(RowCol{0, 0});
    EXPECT_FLOAT_EQ(hit.origin.x, 360 - 46.2f);
    EXPECT_FLOAT_EQ(hit.origin.y, 640 - 46.2f);
    EXPECT_FLOAT_EQ(hit.size.width, 92.4f);
    EXPECT_FLOAT_EQ(hit.size.height, 92.4f);
    // Neighbouring cells tile the board without a gap.
    EXPECT_FLOAT_EQ(getDefaultBlockBoundingBox(RowCol{0, 1}).minX(), cell.maxX());
}

// --- Skill creation ----------------------------------------------------------------------------

TEST(CreateSkillTest, OnlyLengthsSevenTenThirteenQualify) {
    // The rule starts at 7 and repeats every three, so 16 below qualifies as well. Lengths 1 and
    // 4, and -2, fit the step of three but lie under 7, which catches a check that tests only the
    // remainder.
    for (int length = 0; length <= 13; ++length) {
        bool expected = length == 7 || length == 10 || length == 13;
        EXPECT_EQ(IsCreateSkill(length), expected) << "length " << length;
    }
    EXPECT_TRUE(IsCreateSkill(16));
    EXPECT_FALSE(IsCreateSkill(-2));
}

// Records the first two draws of a seed, then seeds again and expects the skills to follow them.
// The calls with 8 and 0 stand between the qualifying ones: if either took a draw, length 10 would
// no longer receive the second.
TEST(CreateSkillTest, DrawsOnlyWhenTheLengthQualifies) {
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::seed(seed);
        int first = engine::Random::intInRange(1, 2);
        int second = engine::Random::intInRange(1, 2);
        auto skillOf = [](int draw) {
            return draw == 1 ? QXBlockSkillType::hor : QXBlockSkillType::ver;
        };

        engine::Random::seed(seed);
        EXPECT_EQ(GetCreateSkill(7), skillOf(first));
        EXPECT_EQ(GetCreateSkill(8), QXBlockSkillType::none);
        EXPECT_EQ(GetCreateSkill(0), QXBlockSkillType::none);
        EXPECT_EQ(GetCreateSkill(10), skillOf(second));
    }
}

TEST(CreateSkillTest, BothLineSkillsAppear) {
    // The seed makes the 64 draws repeatable, so the test can't pass on one run and fail on the
    // next.
    engine::Random::seed(5);
    bool sawHor = false, sawVer = false;
    for (int i = 0; i < 64; ++i) {
        QXBlockSkillType skill = GetCreateSkill(13);
        ASSERT_TRUE(skill == QXBlockSkillType::hor || skill == QXBlockSkillType::ver);
        sawHor |= skill == QXBlockSkillType::hor;
        sawVer |= skill == QXBlockSkillType::ver;
    }
    EXPECT_TRUE(sawHor && sawVer);
}

TEST_F(BoardTest, VectorContainFindsOnlyItsOwnMonsters) {
    Monster* inside = addMonster({0, 0}, QXBlockType::red);
    // Same colour as the one in the list, so a match by type instead of by identity would be
    // caught.
    Monster* outside = addMonster({0, 1}, QXBlockType::red);
    engine::NodeVector<Monster> list{inside};
    EXPECT_TRUE(vectorContain(list, inside));
    EXPECT_FALSE(vectorContain(list, outside));
    EXPECT_FALSE(vectorContain(list, nullptr));
}

// --- Scores ------------------------------------------------------------------------------------

TEST(ScoreTableTest, PiecesSkillsIceAndThaws) {
    struct Row {
        QXBlockType type;
        int index;
        int score;
    };
    // A colour scores 20 plus 10 for each index, so index 9 gives 110. A stone at index 4 gives
    // 50, where a colour would give 60, and a neutral monster gives 600 at either index.
    const Row rows[] = {
        {QXBlockType::red, 0, 20},      {QXBlockType::red, 9, 110},
        {QXBlockType::yellow, 3, 50},   {QXBlockType::neutral, 0, 600},
        {QXBlockType::neutral, 5, 600}, {QXBlockType::stone, 4, 50},
        {QXBlockType::diamond, 2, 200}, {QXBlockType::none, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(getScoreMonster(row.type, row.index), row.score)
            << "type " << static_cast<int>(row.type) << " index " << row.index;
    }
    EXPECT_EQ(getScoreSkillMonster(QXBlockSkillType::none), 0);
    EXPECT_EQ(getScoreSkillMonster(QXBlockSkillType::hor), 350);
    EXPECT_EQ(getScoreSkillMonster(QXBlockSkillType::ver), 350);
    EXPECT_EQ(getScoreSkillMonster(QXBlockSkillType::horVer), 700);
    EXPECT_EQ(getScoreIceCube(), 100);
    EXPECT_EQ(getScoreFrozen(), 50);
}

}  // namespace
