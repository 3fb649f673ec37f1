// Touch input on a real board: building a chain through the eight neighbours, cutting it back,
// releasing it (or not), the chain-skill previews, and the touches refused once no step is left.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/resources/particle_system.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "game/hud/function_layer.h"
#include "tests/game_board/chain_fixture.h"

namespace {

using board_testing::ChainTest;
using Cells = std::vector<RowCol>;
using Marks = std::set<std::pair<int, int>>;

class ChainScene : public ChainTest {};

// Each case gets a new board with 20 steps, so no selection or spent step carries over. In the
// case with another colour the touch crosses the B at (0, 1) without losing the chain, and (1, 1)
// still links because the head has stayed at (0, 0).
TEST_F(ChainScene, ChainsGrowThroughTheEightNeighboursOfTheHeadAndOnlyThreeOrMoreArePlayed) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        Cells touched;   // pressed on the first, moved through the others
        Cells chain;     // the chain just before the release
        int stepsSpent;  // by the release
    };
    const Case cases[] = {
        {"a diagonal link",
         {"RBB", "BRB", "BBR"},
         {{0, 0}, {1, 1}, {2, 2}},
         {{0, 0}, {1, 1}, {2, 2}},
         1},
        {"a monster two cells away is ignored",
         {"RBR", "BBB", "BBB"},
         {{0, 0}, {0, 2}},
         {{0, 0}},
         0},
        {"another colour is ignored",
         {"RBB", "RRB", "BBB"},
         {{0, 0}, {0, 1}, {1, 1}},
         {{0, 0}, {1, 1}},
         0},
        {"a stone starts nothing", {"SRR", "RBB", "BBB"}, {{0, 0}, {0, 1}, {0, 2}}, {}, 0},
        {"releasing two costs nothing",
         {"RRB", "BBG", "GGB"},
         {{0, 0}, {0, 1}},
         {{0, 0}, {0, 1}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGame* game = buildGame(c.rows, testLevel(20));
        press(c.touched.front());
        for (std::size_t i = 1; i < c.touched.size(); ++i) moveTo(c.touched[i]);
        EXPECT_EQ(chainCells(), c.chain);
        // A line joins each pair of successive monsters, so three monsters have two lines. The
        // empty chain is handled apart because the size is unsigned and 0 - 1 would wrap round.
        EXPECT_EQ(game->linkLines.size(), c.chain.empty() ? 0 : c.chain.size() - 1);
        for (RowCol cell : c.chain) EXPECT_TRUE(at(cell)->getIsSelected());
        release();
        EXPECT_EQ(steps(), 20 - c.stepsSpent);
        EXPECT_TRUE(game->linkedMonsters.empty());
        EXPECT_TRUE(game->linkLines.empty());
        if (c.stepsSpent == 0) {
            EXPECT_EQ(game->state, BoardState::ready);
            // Only an undone chain has its cells read again here. A played chain's first monster
            // goes with the release, so its cell may already be empty.
            for (RowCol cell : c.chain) EXPECT_FALSE(at(cell)->getIsSelected());
        } else {
            EXPECT_EQ(game->state, BoardState::eliminating);
        }
    }
}

TEST_F(ChainScene, SlidingBackOntoTheSecondOfFiveCutsTheLastThreeWithTheirLines) {
    BaseGame* game = buildGame({"RRRRR", "BBGBB", "GGBGG"}, testLevel(20));
    press({0, 0});
    for (int col = 1; col < 5; ++col) moveTo({0, col});
    ASSERT_EQ(chainCells().size(), 5u);
    ASSERT_EQ(game->linkLines.size(), 4u);
    // The growing chain has already played link2 once, so the cut is measured as one more play on
    // top of this count.
    const int linkTwoBefore = sounds(QXSoundEffect::link2);
    // With the default three steps the touch would stop on the fourth and third monsters on its
    // way and cut the chain one at a time. A single step takes it from five to two at once.
    moveTo({0, 1}, 1);  // straight onto the second monster
    EXPECT_EQ(chainCells(), (Cells{{0, 0}, {0, 1}}));
    EXPECT_EQ(game->linkLines.size(), 1u);
    EXPECT_EQ(sounds(QXSoundEffect::link2), linkTwoBefore + 1);
    for (int col = 2; col < 5; ++col) EXPECT_FALSE(at({0, col})->getIsSelected()) << col;
    // Looks at the board's children as well as the list, so a line that was dropped from linkLines
    // but left in the scene shows up as a failure.
    int linesOnBoard = 0;
    for (const engine::Node* child : boardNode->getChildren()) {
        linesOnBoard += game->linkLines.contains(child) ? 1 : 0;
    }
    EXPECT_EQ(linesOnBoard, 1);
    release();
    EXPECT_EQ(steps(), 20);
}

// The press itself counts as the first link and plays link1. Each later link plays one sound of
// its own, without repeating the shorter ones.
TEST_F(ChainScene, EachLinkPlaysTheSoundOfTheNewLength) {
    buildGame({"RRRR", "BBBG"}, testLevel(20));
    press({0, 0});
    moveTo({0, 1});
    moveTo({0, 2});
    moveTo({0, 3});
    EXPECT_EQ(sounds(QXSoundEffect::link1), 1);
    EXPECT_EQ(sounds(QXSoundEffect::link2), 1);
    EXPECT_EQ(sounds(QXSoundEffect::link3), 1);
    EXPECT_EQ(sounds(QXSoundEffect::link4), 1);
}

// The marker sits on the monster that brought the chain to seven and not on the one before it.
TEST_F(ChainScene, TheSeventhMonsterShowsTheMarkerAndTheReleaseWaitsASecondBeforeFalling) {
    BaseGame* game = buildGame({"RRRRRRR", "BGBGBGB", "GBGBGBG"}, testLevel(20));
    press({0, 0});
    for (int col = 1; col < 7; ++col) moveTo({0, col});
    EXPECT_NE(at({0, 6})->getPictureSprite()->getChildByTag(Monster::kCreateSkillMarkerTag),
              nullptr);
    EXPECT_EQ(at({0, 5})->getPictureSprite()->getChildByTag(Monster::kCreateSkillMarkerTag),
              nullptr);
    release();
    EXPECT_TRUE(game->waitAfterCreateSkill);
    runEliminations();
    ASSERT_EQ(game->state, BoardState::eliminating);
    // Brackets the one-second wait: after 0.95 s the board must still be eliminating, and after
    // 1.05 s in all it must be falling. The steps are counted from the end of runEliminations,
    // when no piece is scheduled any more.
    stepSeconds(0.95);
    EXPECT_EQ(game->state, BoardState::eliminating) << "still waiting";
    stepSeconds(0.1);
    EXPECT_EQ(game->state, BoardState::falling);
}

// Only orthogonal neighbours light a diamond. After the slide back, the one at (1, 2) is still
// diagonal to (0, 1) in the chain, yet it goes dark because (0, 2) above it has left. The release
// of two monsters undoes the chain and darkens the other diamond too.
TEST_F(ChainScene, DiamondsBesideTheChainLightUpAndGoDarkWhenTheirLastNeighbourLeaves) {
    buildGame({"RRRB", "DBDB", "BBBB"}, testLevel(20));
    press({0, 0});
    EXPECT_TRUE(at({1, 0})->getIsSelected());
    EXPECT_FALSE(at({1, 2})->getIsSelected());
    moveTo({0, 1});
    moveTo({0, 2});
    EXPECT_TRUE(at({1, 2})->getIsSelected());
    moveTo({0, 1}, 1);
    EXPECT_FALSE(at({1, 2})->getIsSelected()) << "(0, 2) left the chain";
    EXPECT_TRUE(at({1, 0})->getIsSelected()) << "(0, 0) is still in it";
    release();
    EXPECT_FALSE(at({1, 0})->getIsSelected());
}

// The sweeps start from the last monster linked, wherever in the chain the skill came from. In the
// first case the ver monster is at (1, 1) but column 2 is marked, because the head is (1, 2). In
// the second, the row gives five cells and the column four, with the head shared, so eight are
// marked. In the third, the row reaches the hor monster at (1, 3), which turns across and adds the
// rest of column 3.
TEST_F(ChainScene, ThePreviewSweepsFromTheChainsHeadWithWhatTheSweepsReach) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        std::vector<std::pair<RowCol, QXBlockSkillType>> skills;
        Cells chain;
        QXBlockSkillType merged;
        Marks marked;
    };
    using S = QXBlockSkillType;
    const Case cases[] = {
        {"a column sweep in the chain sweeps the head's column",
         {"BBBBB", "RRRBB", "BBBBB", "BBBBB"},
         {{{1, 1}, S::ver}},
         {{1, 0}, {1, 1}, {1, 2}},
         S::ver,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {"a row and a column sweep merge into both",
         {"BBBBB", "RRRBB", "BBBBB", "BBBBB"},
         {{{1, 0}, S::hor}, {{1, 1}, S::ver}},
         {{1, 0}, {1, 1}, {1, 2}},
         S::horVer,
         {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {0, 2}, {2, 2}, {3, 2}}},
        {"a row sweep reaching a hor monster previews its column",
         {"GBBBB", "RRRBG", "BBBBB", "BGBBB"},
         {{{1, 0}, S::hor}, {{1, 3}, S::hor}},
         {{1, 0}, {1, 1}, {1, 2}},
         S::hor,
         {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {0, 3}, {2, 3}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGame* game = buildGame(c.rows, testLevel(20));
        // The skills are set before the press, so that each monster already carries its own when
        // it is linked and merged into chainSkill.
        for (const auto& [cell, skill] : c.skills) at(cell)->setSkill(skill);
        press(c.chain.front());
        for (std::size_t i = 1; i < c.chain.size(); ++i) moveTo(c.chain[i]);
        EXPECT_EQ(game->chainSkill, c.merged);
        EXPECT_EQ(markedCells(), c.marked);
        release();
        EXPECT_TRUE(game->skillBgs.empty());
    }
}

TEST_F(ChainScene, TheReleasedChainFiresItsMergedSkillFromTheHeadAndReachedMonstersFireAcross) {
    // The chain holds a hor monster; its head's row sweep reaches the hor monster at (1, 3), whose
    // preview turned it to fire its column.
    BaseGame* game = buildGame({"GBGBG", "RRRBG", "BGBGB", "GBGBG"}, testLevel(20));
    at({1, 0})->setSkill(QXBlockSkillType::hor);
    at({1, 3})->setSkill(QXBlockSkillType::hor);
    drag({{1, 0}, {1, 1}, {1, 2}});
    // The turn made by the preview outlasts the release. The monster at (1, 3) needs it when the
    // row reaches it, as its own hor would only sweep the same row again.
    EXPECT_EQ(at({1, 3})->getTempSkill(), QXBlockSkillType::ver);
    runEliminations();
    for (int col = 0; col < 5; ++col) EXPECT_EQ(at({1, col}), nullptr) << "row, col " << col;
    for (int row = 0; row < 4; ++row) EXPECT_EQ(at({row, 3}), nullptr) << "column, row " << row;
    EXPECT_NE(at({0, 0}), nullptr) << "the chain's own hor monster fires nothing";
    // (0, 2) lies in the head's column. It survives because the merged skill is hor alone.
    EXPECT_NE(at({0, 2}), nullptr);
    EXPECT_EQ(game->state, BoardState::falling);
}

// In each refused case the state is ready and the three reds could be linked, so it is the step
// count or the lost flag that turns the touch away. The third case still has 3 steps, which shows
// that isLost is enough by itself.
TEST_F(ChainScene, NoChainIsTakenWithoutAStepLeftOrOnceTheOutOfStepsDialogHasOpened) {
    struct Case {
        const char* name;
        int steps;
        bool lost;
        int pendingCollects;
    };
    const Case cases[] = {
        {"no step left while pieces still fly to the display", 0, false, 1},
        {"no step left, in the frame the board turned ready", 0, false, 0},
        {"the out-of-steps dialog is open", 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGame* game = buildGame({"RRRB", "BBGG"}, testLevel(c.steps));
        // Both fields are set by hand to put the board in these situations without playing a level
        // to its end.
        game->isLost = c.lost;
        game->pendingCollects = c.pendingCollects;
        drag({{0, 0}, {0, 1}, {0, 2}});
        EXPECT_EQ(steps(), c.steps) << "no step spent, none below zero";
        EXPECT_EQ(game->state, BoardState::ready);
        EXPECT_NE(at({0, 0}), nullptr);
        EXPECT_FALSE(at({0, 0})->getIsSelected());
    }
    // The last step itself is still played.
    BaseGame* game = buildGame({"RRRB", "BBGG"}, testLevel(1));
    drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(game->state, BoardState::eliminating);
}

// The cancel is sent at touchPoint, where the last move left the touch. Three linked monsters are
// then played and cost one step, 20 to 19, just as an ordinary release would.
TEST_F(ChainScene, ACancelledTouchIsReleasedLikeAnEndedOne) {
    BaseGame* game = buildGame({"RRRB", "BBGG"}, testLevel(20));
    press({0, 0});
    moveTo({0, 1});
    moveTo({0, 2});
    engine.touchCancel(touchPoint);
    EXPECT_EQ(steps(), 19);
    EXPECT_EQ(game->state, BoardState::eliminating);
}

// The path runs along row 2 and turns back diagonally from (2, 4) to (3, 3), so the picture holds
// both straight and slanted lines. Five monsters give four lines. The ver monster picked up at (2,
// 2) makes the head preview its column.
TEST_F(ChainScene, MidChainTheLinkLinesAndThePreviewMarkersShow) {
    BaseGame* game = buildGame({"BGBGBGB", "GBGBGBG", "BRRRRBG", "GBGRBGB", "BGBGBGB", "GBGBGBG"},
                               testLevel(20));
    at({2, 2})->setSkill(QXBlockSkillType::ver);
    at({4, 1})->setSkill(QXBlockSkillType::hor);
    press({2, 1});
    moveTo({2, 2});
    moveTo({2, 3});
    moveTo({2, 4});
    moveTo({3, 3});
    stepSeconds(0.3);
    ASSERT_EQ(game->linkLines.size(), 4u);
    ASSERT_FALSE(game->skillBgs.empty());
    EXPECT_NE(screenshot("mid_chain_with_previews"), "");
    release();
}

}  // namespace
