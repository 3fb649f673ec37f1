// The first-play tutorial: when it starts, its overlay and hand, the touches it allows, and the
// path that cannot be drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/clipping_node.h"
#include "game/board/board_grid.h"
#include "game/board/level_game.h"
#include "game/board/monster.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"
#include "game/hud/move_tip_layer.h"
#include "game/hud/target_dialog_layer.h"
#include "tests/game_board/chain_fixture.h"

namespace {

using board_testing::ChainTest;
using Cells = std::vector<RowCol>;

// The cells stand in drawing order, which matters: courseMonsters is compared index by index and a
// drag through this list has to close the tutorial.
const Cells kLevelOnePath{{2, 2}, {3, 2}, {3, 3}, {3, 4}};

class Course : public ChainTest {
protected:
    // The level scene once its goals intro has left, which is when the tutorial starts.
    LevelGame* openLevel(int level) {
        startLevel(level);
        auto* game = dynamic_cast<LevelGame*>(layer);
        // Waits frame by frame for the intro to go, for at most 600 frames, so a dialog that never
        // closes fails the test instead of hanging it. If the scene's layer is not a LevelGame,
        // the cast gives null and the loop is skipped. Callers must check the result for null in
        // both cases.
        for (int frame = 0; game && introShowing(game) && frame < 10 * 60; ++frame) {
            engine.stepFrames(1);
        }
        return game && !introShowing(game) ? game : nullptr;
    }

    // The intro counts as showing for as long as the game has a TargetDialogLayer among its
    // children.
    static bool introShowing(const LevelGame* game) {
        return !childrenOf<TargetDialogLayer>(game).empty();
    }

    // The first-level board used in the tutorial's fixture games.
    LevelDetail levelOne() const {
        LevelDetail level = testLevel(20);
        level.levelNumber = 1;
        return level;
    }
};

// The darkening is a matter of depth: path monsters keep the normal monster order while the others
// drop to the dimmed one, and the overlay sits on the board at the order of the link lines.
TEST_F(Course, LevelOneNeverWonDarkensAllButItsPathAndAHandDrawsIt) {
    LevelGame* game = openLevel(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isCourse);
    ASSERT_EQ(game->courseMonsters.size(), 4u);
    for (std::size_t i = 0; i < kLevelOnePath.size(); ++i) {
        EXPECT_EQ(game->courseMonsters[i], at(kLevelOnePath[i]));
        EXPECT_EQ(at(kLevelOnePath[i])->getLocalZOrder(), kMonsterZOrder);
    }
    EXPECT_EQ(at({0, 0})->getLocalZOrder(), kDimmedMonsterZOrder);
    ASSERT_NE(game->moveTipLayer, nullptr);
    EXPECT_EQ(game->moveTipLayer->getParent(), game->boardNode);
    EXPECT_EQ(game->moveTipLayer->getLocalZOrder(), kLinkLineZOrder);
    stepSeconds(1.6);
    EXPECT_NE(screenshot("tutorial_level_1"), "");
}

TEST_F(Course, OnlyTheExactPathIsPlayedAndItClosesTheTutorial) {
    LevelGame* game = openLevel(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isCourse);
    const int steps = game->functionLayer->getStepNumber();
    struct Case {
        const char* name;
        Cells drawn;
    };
    // Each refused drag links three monsters of the path, which would be a playable chain outside
    // the tutorial. The second one goes diagonally from (2, 2) to (3, 3) and leaves out (3, 2).
    // None may cost a step or close the tutorial, so the final drag still starts from the full
    // count.
    const Case refused[] = {
        {"a short chain", {{2, 2}, {3, 2}, {3, 3}}},
        {"the path's monsters in another order", {{2, 2}, {3, 3}, {3, 4}}},
        {"starting on the path's second monster", {{3, 2}, {3, 3}, {3, 4}}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        drag(c.drawn);
        EXPECT_EQ(game->functionLayer->getStepNumber(), steps);
        EXPECT_TRUE(game->isCourse);
        EXPECT_EQ(game->state, BoardState::ready);
    }
    MoveTipLayer* overlay = game->moveTipLayer;
    // Closing the tutorial clears moveTipLayer and later takes the overlay off the board. This
    // reference keeps the node alive so that its parent can still be read after the fade.
    engine::RefPtr<engine::Node> kept(overlay);
    drag(kLevelOnePath);
    EXPECT_EQ(game->functionLayer->getStepNumber(), steps - 1);
    EXPECT_FALSE(game->isCourse);
    EXPECT_EQ(game->moveTipLayer, nullptr);
    EXPECT_EQ(game->state, BoardState::eliminating);
    EXPECT_EQ(at({0, 0})->getLocalZOrder(), kMonsterZOrder) << "back above the overlay";
    stepSeconds(0.6);
    EXPECT_EQ(kept->getParent(), nullptr) << "the overlay has faded out and gone";
}

// The path is a square of four reds in which each cell touches the other three. Path monsters may
// therefore be linked in any order, and the order is judged only at the release. The monster at
// (1, 2) has the right colour and touches the head, but it is off the path and is not linked.
TEST_F(Course, InTheTutorialMonstersOffThePathAreNeverLinked) {
    BaseGame* game = buildGame({"RRRR", "RRRR", "BBBB"}, levelOne());
    game->moveCourse(1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    ASSERT_TRUE(game->isCourse);
    press({0, 0});
    moveTo({1, 0});  // the path's last monster, linked out of order
    moveTo({1, 1});
    moveTo({1, 2});  // off the path
    EXPECT_EQ(chainCells(), (Cells{{0, 0}, {1, 0}, {1, 1}}));
    release();
    EXPECT_EQ(steps(), 20);
    // Out of order, all four: still undone.
    drag({{0, 0}, {1, 1}, {0, 1}, {1, 0}});
    EXPECT_EQ(steps(), 20);
    EXPECT_TRUE(game->isCourse);
    drag({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(steps(), 19);
    EXPECT_FALSE(game->isCourse);
}

// Each case spoils only the path's second cell, (0, 1), so the refusal comes from that one piece.
// The refusal must also leave nothing behind: no overlay, and no monster at the dimmed depth.
TEST_F(Course, APathThatCannotBeDrawnStartsNoTutorial) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        bool frozen;  // the path's second monster is frozen
    };
    const Case cases[] = {
        {"a cell without a piece", {"R.RR", "BBBG"}, false},
        {"a stone", {"RSRR", "BBBG"}, false},
        {"another colour", {"RBRR", "BBBG"}, false},
        {"a frozen monster", {"RRRR", "BBBG"}, true},
        {"a placeholder", {"R#RR", "BBBG"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGame* game = buildGame(c.rows, levelOne());
        if (c.frozen) at({0, 1})->setIsFrozen();
        game->moveCourse(1, {{0, 0}, {0, 1}, {0, 2}});
        EXPECT_FALSE(game->isCourse);
        EXPECT_EQ(game->moveTipLayer, nullptr);
        EXPECT_EQ(at({0, 0})->getLocalZOrder(), kMonsterZOrder);
        // The level stays playable.
        drag({{1, 0}, {1, 1}, {1, 2}});
        EXPECT_EQ(steps(), 19) << "a chain was played";
    }
}

TEST_F(Course, NoTutorialOnceTheLevelWasWonNorBeyondTheFourthLevel) {
    // The record has to be stored before the level opens, because the tutorial is decided while
    // the level starts. It belongs to level 1 alone, so the later levels still count as not won.
    Manager::setLevelMaxRecord(1, LevelRecord(900, 1));
    LevelGame* won = openLevel(1);
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(won->isCourse);
    EXPECT_EQ(won->moveTipLayer, nullptr);

    for (int level : {2, 3, 4}) {
        LevelGame* game = openLevel(level);
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->isCourse) << "level " << level;
    }
    LevelGame* fifth = openLevel(5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_FALSE(fifth->isCourse);
}

// The hand waits 1 s, then repeats a pass of 2.5 s. The checks fall at 1.25 s, when it is on the
// first point, at 2.5 s, when it has reached the last, and at 3.5 s, which is 1 + 2.5 and so the
// start of the second pass.
TEST_F(Course, TheHandPressesAndDrawsThePathEveryTwoAndAHalfSeconds) {
    BaseGame* game = buildGame({"RRRR", "BBGG"}, levelOne());
    game->moveCourse(1, {{0, 0}, {0, 1}, {0, 2}});
    engine::Sprite* hand = nullptr;
    // The hand is found among the board's children by its depth together with the press effect it
    // carries as a tagged child, since other effects may share that depth.
    for (engine::Node* child : boardNode->getChildren()) {
        if (child->getLocalZOrder() == kBoardEffectZOrder &&
            child->getChildByTag(MoveTipLayer::kPressEffectTag)) {
            hand = dynamic_cast<engine::Sprite*>(child);
        }
    }
    ASSERT_NE(hand, nullptr);
    engine::RefPtr<engine::Sprite> kept(hand);
    EXPECT_EQ(hand->getPosition(), (engine::Vec2{0, 0})) << "waits a second at the origin";
    // The hand's position is offset from the cell it points at by 0.8 of a cell pitch on both
    // axes, so each expected position adds this to the cell's centre.
    const engine::Vec2 reach{0.8f * cellPitch, -0.8f * cellPitch};
    stepSeconds(1.0 + 0.25);
    EXPECT_EQ(hand->getPosition(), centreOf({0, 0}) + reach) << "on the first point, tilting in";
    stepSeconds(0.25 + 1.0);
    EXPECT_NEAR(hand->getPosition().x, (centreOf({0, 2}) + reach).x, 0.5f) << "at the last point";
    stepSeconds(1.0);
    EXPECT_EQ(hand->getPosition(), centreOf({0, 0}) + reach) << "the next pass";
    // Unlike the overlay, which fades first, the hand must lose its parent within this call. No
    // frame is stepped before the check.
    game->closeCourse();
    EXPECT_EQ(hand->getParent(), nullptr) << "the hand goes at once";
}

}  // namespace
