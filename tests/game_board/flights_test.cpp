// Special monsters made by the arrows of long chains, and the flights of collected pieces to the
// display.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/particle_system.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"
#include "tests/game_board/chain_fixture.h"

namespace {

using board_testing::ChainTest;
using Cells = std::vector<RowCol>;

class Flights : public ChainTest {
protected:
    // Counts every particle system that is a direct child of the board node, so another particle
    // effect placed there would count as an arrow too.
    int arrowsOnBoard() const {
        return static_cast<int>(childrenOf<engine::ParticleSystem>(boardNode).size());
    }

    // Scans the whole grid up to its maximum size, not just the rows a test built, so cells
    // without a monster come back null and must be skipped.
    int specialMonsters() const {
        int special = 0;
        for (int row = 0; row < mMaxRow; ++row) {
            for (int col = 0; col < mMaxCol; ++col) {
                const Monster* monster = getBlock({row, col});
                special += monster && monster->getSkill() != QXBlockSkillType::none ? 1 : 0;
            }
        }
        return special;
    }
};

// A snake through the first `length` reds of a board whose rows alternate direction.
Cells snake(int length, int cols) {
    Cells cells;
    for (int i = 0; i < length; ++i) {
        int row = i / cols;
        // Odd rows run backwards so that consecutive cells always touch and the path can be
        // dragged as one chain. With 5 columns, i = 4 gives {0, 4}, i = 5 gives {1, 4} and i = 6
        // gives {1, 3}.
        int col = row % 2 == 0 ? i % cols : cols - 1 - i % cols;
        cells.push_back({row, col});
    }
    return cells;
}

TEST_F(Flights, ChainsOfSevenTenAndThirteenLaunchOneTwoAndThreeArrowsThatMakeSpecialMonsters) {
    struct Case {
        int length;
        int arrows;
    };
    for (const Case& c : {Case{7, 1}, Case{10, 2}, Case{13, 3}}) {
        SCOPED_TRACE(c.length);
        BaseGame* game =
            buildGame({"RRRRR", "RRRRR", "RRRRR", "BGBGB", "GBGBG", "BGBGB"}, testLevel(20));
        // Reds beyond the chain are turned blue so that only the chain is red.
        const Cells chain = snake(c.length, 5);
        // A shorter snake is the beginning of a longer one, so the entries from chain.size() on
        // are exactly the leftover reds: 8, 5 and 2 of them for the three lengths.
        const Cells reds = snake(15, 5);
        for (std::size_t i = chain.size(); i < reds.size(); ++i) {
            at(reds[i])->setType(QXBlockType::blue);
        }
        // Three boards are built in one test, so the sound is counted as a difference and earlier
        // cases do not add to it.
        const int upgradesBefore = sounds(QXSoundEffect::monsterUpgrade);
        drag(chain);
        EXPECT_TRUE(game->waitAfterCreateSkill);
        EXPECT_EQ(arrowsOnBoard(), c.arrows);
        EXPECT_EQ(specialMonsters(), 0) << "nothing changes before the arrows land";
        // The last arrow leaves with monster 13 (0.6 s) and lands 0.9 s later.
        stepSeconds(0.05 * (c.length - 1) + 1.0);
        EXPECT_EQ(sounds(QXSoundEffect::monsterUpgrade) - upgradesBefore, c.arrows);
        // Each landing plays the sound, but the number of special monsters may be smaller than the
        // number of arrows, so it is only held between 1 and that number.
        EXPECT_GE(specialMonsters(), 1);
        EXPECT_LE(specialMonsters(), c.arrows);
        for (int row = 0; row < mMaxRow; ++row) {
            for (int col = 0; col < mMaxCol; ++col) {
                const Monster* monster = getBlock({row, col});
                if (monster && monster->getSkill() != QXBlockSkillType::none) {
                    EXPECT_EQ(monster->getLocalZOrder(), kSkillMonsterZOrder);
                }
            }
        }
    }
}

// Seven monsters would earn one arrow, so a count of zero can only come from the second row
// offering no target.
TEST_F(Flights, NoArrowFliesWithoutACandidate) {
    // Besides the chain: a stone, frozen monsters, a diamond, a neutral and a cross monster.
    BaseGame* game = buildGame({"RRRRRRR", "SBBDNGB"}, testLevel(20));
    at({1, 1})->setIsFrozen();
    at({1, 2})->setIsFrozen();
    at({1, 5})->setIsFrozen();
    at({1, 6})->setSkill(QXBlockSkillType::horVer);
    drag(snake(7, 7));
    EXPECT_TRUE(game->waitAfterCreateSkill);
    EXPECT_EQ(arrowsOnBoard(), 0);
}

// Freezing columns 0 to 5 leaves {0, 6} and {2, 6} as the only free monsters. The chain has to end
// at {1, 6}, because the ver monster picked up at {1, 2} sweeps the head's column and not its own.
TEST_F(Flights, MonstersUnderTheChainsSweepAreNoArrowTargets) {
    // The only monsters off the chain stand in the column its ver monster sweeps from the head.
    buildGame({"BBBBBBB", "RRRRRRR", "BBBBBBB"}, testLevel(20));
    for (int col = 0; col < 6; ++col) {
        at({0, col})->setIsFrozen();
        at({2, col})->setIsFrozen();
    }
    at({1, 2})->setSkill(QXBlockSkillType::ver);
    drag(Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    EXPECT_EQ(arrowsOnBoard(), 0);
}

TEST_F(Flights, AnArrowOnASpecialMonsterMakesItACross) {
    buildGame({"RRRRRRR", "BBBBBBG"}, testLevel(20));
    // With the other six frozen, the monster at {1, 6} is the only possible target, which makes
    // the result independent of how a target is picked.
    for (int col = 0; col < 6; ++col) at({1, col})->setIsFrozen();
    Monster* target = at({1, 6});
    target->setSkill(QXBlockSkillType::hor);
    drag(snake(7, 7));
    // The seventh monster goes at 0.05 * 6 = 0.3 s and its arrow needs 0.9 s, so it has landed by
    // 1.2 s.
    stepSeconds(1.3);
    EXPECT_EQ(target->getSkill(), QXBlockSkillType::horVer);
}

TEST_F(Flights, CollectedPiecesFlyToTheirGoalAndAreCountedOnArrival) {
    BaseGame* game =
        buildGame({"RRRB", "BGGB", "GBBG"}, testLevel(20, {collect(QXBlockType::red, 10)}));
    drag({{0, 0}, {0, 1}, {0, 2}});
    // Pieces leave 0.05 s apart, at 0, 0.05 and 0.1 s, so here all three are in the air and none
    // has arrived.
    stepSeconds(0.15);
    EXPECT_EQ(game->pendingCollects, 3);
    EXPECT_EQ(game->functionLayer->getNeedGoods()[0].collectNumber, 0) << "counted on arrival";
    stepSeconds(1.0);
    EXPECT_EQ(game->pendingCollects, 0);
    EXPECT_EQ(game->functionLayer->getNeedGoods()[0].collectNumber, 3);
}

TEST_F(Flights, APieceNoGoalWantsShrinksInPlaceAndADiamondFliesToTheDiamondCounter) {
    // The diamond count is static and not tied to a board, so the test compares against the value
    // it starts with.
    const int diamonds = Manager::getDiamondNumber();
    BaseGame* game =
        buildGame({"RRRB", "BDGB", "GBBG"}, testLevel(20, {collect(QXBlockType::green, 10)}));
    // The diamond at {1, 1} is not part of the chain; it is collected because it lies next to it,
    // below {0, 1}.
    drag({{0, 0}, {0, 1}, {0, 2}});
    stepSeconds(0.15);
    EXPECT_EQ(game->pendingCollects, 1) << "only the diamond flies";
    EXPECT_EQ(at({1, 1}), nullptr);
    stepSeconds(1.0);
    EXPECT_EQ(sounds(QXSoundEffect::monsterEliminate), 3) << "a diamond plays no elimination sound";
    EXPECT_EQ(game->pendingCollects, 0);
    EXPECT_EQ(Manager::getDiamondNumber(), diamonds + 1);
}

TEST_F(Flights, ANeutralMonsterLeavingTheBottomRowFliesToItsGoal) {
    TaskDetail neutral = collect(QXBlockType::neutral, 2);
    BaseGame* game = buildGame({"RBG", "GRB", "BNR"}, testLevel(20, {neutral}));
    game->neutralNeeded = 2;
    // Called directly, without playing a move. The cell, the needed count and the score change at
    // once, while the goal's own number rises only when the flight lands.
    game->deleteNeutralBlock({2, 1});
    EXPECT_EQ(at({2, 1}), nullptr);
    EXPECT_EQ(game->neutralNeeded, 1);
    EXPECT_EQ(game->pendingCollects, 1);
    EXPECT_EQ(score(), 600);
    stepSeconds(0.9);
    EXPECT_EQ(game->pendingCollects, 0);
    EXPECT_EQ(game->functionLayer->getNeedGoods()[0].collectNumber, 1);
}

TEST_F(Flights, TheLevelIsNotLostWhilePiecesStillFly) {
    // The level has a single step, which the drag spends, so the board is out of steps while its
    // pieces are still leaving.
    BaseGame* game =
        buildGame({"RRRB", "BGGB", "GBBG"}, testLevel(1, {collect(QXBlockType::red, 10)}));
    drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(game->pendingCollects, 1) << "the first has left";
    // Hold one flight back, as a slow one would be, once the board has settled.
    stepSeconds(3.0);
    ASSERT_EQ(game->state, BoardState::ready);
    ASSERT_EQ(game->pendingCollects, 0);
    ASSERT_TRUE(game->isLost);

    BaseGame* flying = buildGame({"RRRB", "BGGB", "GBBG"}, testLevel(0));
    // Set by hand before any frame runs. No real flight stands behind it, so it stays at 1 until
    // the test clears it, and it is the only thing that keeps this board with 0 steps from being
    // lost.
    flying->pendingCollects = 1;
    stepSeconds(0.5);
    EXPECT_FALSE(flying->isLost);
    flying->pendingCollects = 0;
    stepSeconds(0.1);
    EXPECT_TRUE(flying->isLost);
}

}  // namespace
