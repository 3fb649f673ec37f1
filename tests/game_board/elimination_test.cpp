// Elimination on a real board: the order and points of a chain, neighbour hits on stones,
// diamonds and frozen monsters, ice cubes and what shields them, and overlapping sweeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label_atlas.h"
#include "game/board/board_grid.h"
#include "game/board/ice_cube.h"
#include "game/board/monster.h"
#include "game/hud/function_layer.h"
#include "tests/game_board/chain_fixture.h"

namespace {

using board_testing::ChainTest;

class Elimination : public ChainTest {};

TEST_F(Elimination, AChainGoesInLinkOrderAFrameStepApartWorthTwentyThirtyForty) {
    buildGame({"RRRB", "BGGB", "GBBG"}, testLevel(20));
    // The frame (0: the release's own) in which each cell empties, and the score just after.
    drag({{0, 0}, {0, 1}, {0, 2}});
    std::vector<int> gone(3, -1);
    std::vector<int> scores(3, 0);
    for (int frame = 0; frame <= 30; ++frame) {
        for (int col = 0; col < 3; ++col) {
            if (gone[static_cast<std::size_t>(col)] < 0 && !at({0, col})) {
                gone[static_cast<std::size_t>(col)] = frame;
                scores[static_cast<std::size_t>(col)] = score();
            }
        }
        engine.stepFrames(1);
    }
    // The first goes with the release; each next one 0.05 s (three frames) after the one
    // before it, counted from the frame the release scheduled them in.
    EXPECT_EQ(gone, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(scores, (std::vector<int>{20, 50, 90}));
    EXPECT_EQ(sounds(QXSoundEffect::monsterEliminate), 3);
}

TEST_F(Elimination, AColourMonsterBreaksTheStoneBesideItAFrameStepLater) {
    buildGame({"RRRS", "BGGB", "GBBG"}, testLevel(20));
    drag({{0, 0}, {0, 1}, {0, 2}});
    runEliminations();
    EXPECT_EQ(at({0, 3}), nullptr) << "the stone is broken";
    EXPECT_EQ(score(), 20 + 30 + 40 + 50);
    EXPECT_EQ(sounds(QXSoundEffect::stoneBreak), 1);
    EXPECT_EQ(sounds(QXSoundEffect::monsterEliminate), 3);
}

TEST_F(Elimination, AFrozenMonsterIsThawedAndKeptAndItHitsNothing) {
    TaskDetail freed;
    freed.isFrozen = true;
    freed.number = 2;
    BaseGame* game = buildGame({"RRRB", "GGBS", "BBGG"}, testLevel(20, {freed}));
    Monster* frozen = at({1, 2});
    frozen->setIsFrozen();
    drag({{0, 0}, {0, 1}, {0, 2}});
    stepSeconds(0.2);  // past the thaw at 0.15 s
    EXPECT_EQ(at({1, 2}), frozen) << "kept in its cell";
    EXPECT_FALSE(frozen->getIsFrozen());
    EXPECT_EQ(frozen->getTag(), kEliminatingMonsterTag) << "held for 0.2 s after the thaw";
    EXPECT_EQ(game->functionLayer->getNeedGoods()[0].collectNumber, 1);
    EXPECT_NE(at({1, 3}), nullptr) << "a frozen monster hits no stone";
    stepSeconds(0.2);
    EXPECT_EQ(frozen->getTag(), 0);
    EXPECT_EQ(score(), 20 + 30 + 40 + 50);
}

TEST_F(Elimination, IceCubesAreHitByColourMonstersAndShieldedByStonesDiamondsAndFrozenOnes) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        RowCol iceCell;
        int hitPoints;
        bool frozenOnIce;
        int hitPointsAfter;  // 0: destroyed
        int points;          // ice points added
        int hitPiecePoints;  // of the piece on the cube when the chain's neighbour hit reaches it
    };
    const Case cases[] = {
        {"a colour monster cracks a full cube",
         {"RRRB", "BGGB", "GBBG"},
         {0, 1},
         2,
         false,
         1,
         100,
         0},
        {"a colour monster destroys a cracked cube",
         {"RRRB", "BGGB", "GBBG"},
         {0, 1},
         1,
         false,
         0,
         100,
         0},
        {"a stone shields its cube", {"RRRB", "BSGB", "GBBG"}, {1, 1}, 2, false, 2, 0, 50},
        {"a diamond shields its cube", {"RRRB", "BDGB", "GBBG"}, {1, 1}, 2, false, 2, 0, 200},
        {"a frozen monster shields its cube", {"RRRB", "BGGB", "GBBG"}, {1, 1}, 2, true, 2, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskDetail ice;
        ice.isIceCube = true;
        ice.number = 3;
        BaseGame* game = buildGame(c.rows, testLevel(20, {ice}));
        addIceCube(c.iceCell, c.hitPoints);
        engine::RefPtr<IceCube> cube(game->iceCubes.back());
        if (c.frozenOnIce) at(c.iceCell)->setIsFrozen();
        const int before = score();
        drag({{0, 0}, {0, 1}, {0, 2}});
        runEliminations();
        EXPECT_EQ(score() - before, 20 + 30 + 40 + c.hitPiecePoints + c.points);
        EXPECT_EQ(cube->getXp(), c.hitPointsAfter);
        EXPECT_EQ(game->iceCubes.contains(cube.get()), c.hitPointsAfter > 0);
        EXPECT_EQ(game->functionLayer->getNeedGoods()[0].collectNumber,
                  c.hitPointsAfter == 0 ? 1 : 0);
    }
}

TEST_F(Elimination, OverlappingSweepsEliminateEachPieceOnce) {
    // The head fires both lines; the cross monster in its row fires both of its own lines,
    // which cross the head's column and row again.
    buildGame({"BGBGB", "GBGBG", "RRRGB", "GBGBG", "BGBGB"}, testLevel(20));
    at({2, 1})->setSkill(QXBlockSkillType::horVer);
    at({2, 4})->setSkill(QXBlockSkillType::horVer);
    drag({{2, 0}, {2, 1}, {2, 2}});
    runEliminations();
    int emptied = 0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const bool swept = row == 2 || col == 2 || col == 4;
            EXPECT_EQ(at({row, col}) == nullptr, swept) << row << "," << col;
            emptied += at({row, col}) ? 0 : 1;
        }
    }
    EXPECT_EQ(emptied, 13);
    EXPECT_EQ(sounds(QXSoundEffect::monsterEliminate), emptied) << "one elimination a piece";
    EXPECT_EQ(sounds(QXSoundEffect::monsterReleaseSkill), 2) << "the head and (2, 4)";
}

TEST_F(Elimination, ASweptLineLeavesItsNeutralMonster) {
    buildGame({"RRRNB", "GBGBG"}, testLevel(20));
    at({0, 1})->setSkill(QXBlockSkillType::hor);
    drag({{0, 0}, {0, 1}, {0, 2}});
    runEliminations();
    ASSERT_NE(at({0, 3}), nullptr);
    EXPECT_EQ(at({0, 3})->getType(), QXBlockType::neutral);
    EXPECT_EQ(at({0, 4}), nullptr);
    // The chain's own hor monster passes its skill to the head, which scores 350 and sweeps the
    // row: (0, 4) goes at index 3.
    EXPECT_EQ(score(), 20 + 30 + 350 + 50);
}

TEST_F(Elimination, AScorePopupShowsThePiecesPointsWithItsIcePointsAndNothingForNone) {
    BaseGame* game = buildGame({"RRRB", "BGGB"}, testLevel(20));
    addIceCube({0, 2}, 2);
    auto popups = [this] {
        std::vector<std::string> texts;
        for (const engine::LabelAtlas* label : childrenOf<engine::LabelAtlas>(boardNode)) {
            texts.push_back(label->getString());
        }
        return texts;
    };
    game->showAwardScore(0, centreOf({1, 1}));
    EXPECT_TRUE(popups().empty());
    drag({{0, 0}, {0, 1}, {0, 2}});
    runEliminations();
    EXPECT_EQ(popups(), (std::vector<std::string>{"20", "30", "140"}));
}

}  // namespace
