// The in-level dialogs as the level scene opens them: the goals intro at the start, the pause
// dialog from the display's pause button, the out-of-steps dialog with its three answers, the
// level-failed dialog and the level-won dialog, each with a screenshot over its level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scheduler.h"
#include "engine/testing/headless_engine.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/hud/failure_tip_dialog_layer.h"
#include "game/hud/function_layer.h"
#include "game/hud/game_over_layer.h"
#include "game/hud/pause_dialog_layer.h"
#include "game/hud/target_dialog_layer.h"
#include "game/hud/win_game_layer.h"
#include "game/menus/buy_diamond_dialog_layer.h"
#include "tests/game_support/level_scene_test.h"

namespace {

// Level 40: green, ice cubes and frozen monsters.
constexpr int kThreeGoalLevel = 40;

class LevelDialogs : public game_testing::LevelSceneTest {
protected:
    LevelGame* openLevel(int level) {
        startLevel(level);
        return dynamic_cast<LevelGame*>(layer);
    }
};

TEST_F(LevelDialogs, TheGoalsIntroOpensOverTheLevelAndRevealsTheGoalsOnTheDisplay) {
    LevelGame* game = openLevel(kThreeGoalLevel);
    ASSERT_NE(game, nullptr);
    const std::vector<TargetDialogLayer*> intros = childrenOf<TargetDialogLayer>(game);
    ASSERT_EQ(intros.size(), 1u);
    EXPECT_EQ(intros[0]->getLocalZOrder(), kLevelDialogZOrder);
    for (const NeedGoods& goal : game->functionLayer->getNeedGoods())
        EXPECT_FALSE(goal.needSp->isVisible()) << "hidden until its icon lands";

    stepSeconds(1.6);
    EXPECT_FALSE(screenshot("goals_intro").empty());
    stepSeconds(2.5);
    EXPECT_TRUE(childrenOf<TargetDialogLayer>(game).empty());
    for (const NeedGoods& goal : game->functionLayer->getNeedGoods())
        EXPECT_TRUE(goal.needSp->isVisible());
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

TEST_F(LevelDialogs, ThePauseButtonPausesTheBoardUntilResume) {
    LevelGame* game = openLevel(kThreeGoalLevel);
    ASSERT_NE(game, nullptr);
    stepSeconds(4.2);  // the intro has left
    ASSERT_TRUE(engine.tap("topBarSp/pauseButton", engine::PathStart::anywhere));
    const std::vector<PauseDialogLayer*> pauses = childrenOf<PauseDialogLayer>(game);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0]->getLocalZOrder(), kLayerEffectZOrder);
    EXPECT_TRUE(game->isPaused);
    stepSeconds(1.6);
    EXPECT_FALSE(screenshot("pause_dialog").empty());

    ASSERT_TRUE(tapDialogButton(pauses[0], "resumeButton"));
    EXPECT_FALSE(game->isPaused) << "resumed before the close-out";
    stepSeconds(0.3);
    EXPECT_TRUE(childrenOf<PauseDialogLayer>(game).empty());
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

// Spends every step left; the turn cycle finds the board lost on its next ready frame.
void runOutOfSteps(LevelGame* game) {
    while (game->functionLayer->getStepNumber() > 0) game->functionLayer->reduceStepNumber();
}

TEST_F(LevelDialogs, OutOfStepsBuysFiveStepsLosesAgainAndQuitsIntoTheFailedDialog) {
    LevelGame* game = openLevel(kThreeGoalLevel);
    ASSERT_NE(game, nullptr);
    stepSeconds(4.2);  // the intro has left
    Manager::setDiamondNumber(10);
    runOutOfSteps(game);
    stepSeconds(0.1);
    ASSERT_EQ(childrenOf<FailureTipDialogLayer>(game).size(), 1u);
    EXPECT_EQ(childrenOf<FailureTipDialogLayer>(game)[0]->getLocalZOrder(), kLevelDialogZOrder);
    EXPECT_TRUE(game->isLost);
    stepSeconds(1.6);
    EXPECT_FALSE(screenshot("out_of_steps").empty());

    // Ten diamonds buy five steps, at once.
    ASSERT_TRUE(tapDialogButton(childrenOf<FailureTipDialogLayer>(game)[0], "buyButton"));
    EXPECT_EQ(game->functionLayer->getStepNumber(), 5);
    EXPECT_EQ(Manager::getDiamondNumber(), 0);
    EXPECT_FALSE(game->isLost);
    stepSeconds(0.6);
    EXPECT_TRUE(childrenOf<FailureTipDialogLayer>(game).empty());

    // Losing again opens a new dialog; nine diamonds open the shop above it.
    Manager::setDiamondNumber(9);
    runOutOfSteps(game);
    stepSeconds(0.1);
    ASSERT_EQ(childrenOf<FailureTipDialogLayer>(game).size(), 1u);
    stepSeconds(1.6);
    FailureTipDialogLayer* second = childrenOf<FailureTipDialogLayer>(game)[0];
    ASSERT_TRUE(tapDialogButton(second, "buyButton"));
    ASSERT_EQ(childrenOf<BuyDiamondDialogLayer>(game).size(), 1u);
    EXPECT_EQ(childrenOf<BuyDiamondDialogLayer>(game)[0]->getLocalZOrder(), kLevelDialogZOrder);
    EXPECT_EQ(childrenOf<FailureTipDialogLayer>(game).size(), 1u) << "stays open";
    EXPECT_EQ(game->functionLayer->getStepNumber(), 0);
    stepSeconds(1.6);
    ASSERT_TRUE(tapDialogButton(childrenOf<BuyDiamondDialogLayer>(game)[0], "closeButton"));
    stepSeconds(0.4);
    EXPECT_TRUE(childrenOf<BuyDiamondDialogLayer>(game).empty());

    // Quitting stops the board and opens the failed dialog.
    ASSERT_TRUE(tapDialogButton(second, "quitButton"));
    stepSeconds(0.6);
    EXPECT_TRUE(childrenOf<FailureTipDialogLayer>(game).empty());
    ASSERT_EQ(childrenOf<GameOverLayer>(game).size(), 1u);
    EXPECT_EQ(childrenOf<GameOverLayer>(game)[0]->getLocalZOrder(), kLevelDialogZOrder);
    EXPECT_FALSE(engine::Scheduler::instance().isUpdateScheduled(game));
    stepSeconds(1.6);
    EXPECT_FALSE(screenshot("level_failed").empty());
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

// The won dialog opens over the stopped board as the end of a won level will open it.
TEST_F(LevelDialogs, TheWonDialogOverItsLevel) {
    LevelGame* game = openLevel(kThreeGoalLevel);
    ASSERT_NE(game, nullptr);
    stepSeconds(4.2);
    game->unscheduleUpdate();
    WinGameLayer* won = WinGameLayer::create(12345, 2);
    ASSERT_NE(won, nullptr);
    game->addChild(won, kLevelDialogZOrder);
    stepSeconds(2.0);
    EXPECT_FALSE(screenshot("level_won").empty());
    EXPECT_EQ(Manager::getLevelRecord(kThreeGoalLevel), (LevelRecord{12345, 2}));
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

}  // namespace
