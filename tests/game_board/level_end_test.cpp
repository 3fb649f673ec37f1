// The end of a level on a real board: the bonus sequence after the goals are met (the banner
// only when something is special or flying, the steps left turned into arrows that make special
// monsters, the specials fired in pairs, then the level-won dialog), boards on which the sequence
// used to hang, and the loss path played through to a second shortage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scheduler.h"
#include "engine/testing/headless_engine.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "game/core/manager.h"
#include "game/hud/failure_tip_dialog_layer.h"
#include "game/hud/function_layer.h"
#include "game/hud/game_over_layer.h"
#include "game/hud/win_game_layer.h"
#include "tests/game_board/chain_fixture.h"

namespace {

using board_testing::ChainTest;

class LevelEnd : public ChainTest {
protected:
    // A board whose display reports the goals met, as the level set-up wires it.
    BaseGame* buildLevel(const std::vector<std::string_view>& rows, const LevelDetail& level,
                         std::vector<QXBlockType> colours = {}) {
        BaseGame* game = buildGame(rows, level, std::move(colours));
        game->installDisplayCallbacks();
        return game;
    }
    template <class T>
    std::vector<T*> dialogs() const {
        return childrenOf<T>(baseGame);
    }
    bool won() const { return !dialogs<WinGameLayer>().empty(); }
    // Steps frames until the level-won dialog opens; the frames it took, or -1.
    int framesUntilWon(double seconds = 20.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (won()) return frame;
            engine.stepFrames(1);
        }
        return won() ? static_cast<int>(seconds * 60) : -1;
    }
    // Steps frames until the goals are met (at most `seconds`).
    void stepUntilWin(double seconds = 3.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !baseGame->isWin; ++frame) {
            engine.stepFrames(1);
        }
    }
    // Meets the goals at once with `steps` left, as the display's callback does.
    void meetGoals(int steps) {
        while (baseGame->functionLayer->getStepNumber() > steps) {
            baseGame->functionLayer->reduceStepNumber();
        }
        baseGame->isWin = true;
        baseGame->bonusSteps = steps;
        baseGame->bonusShotOrigin = centreOf({0, 0});
    }
    static int specialsOnBoard() {
        int count = 0;
        for (int row = 0; row < mMaxRow; ++row) {
            for (int col = 0; col < mMaxCol; ++col) {
                const Monster* piece = getBlock({row, col});
                count += IsNoEmpty(piece) && piece->getSkill() != QXBlockSkillType::none;
            }
        }
        return count;
    }
};

const std::vector<std::string_view> kRedsOnTop = {
    "RRRBG",  //
    "GBGBG",  //
    "BGBGB",  //
    "GBGBG",  //
};

TEST_F(LevelEnd, MetWithTheLastStepAndNothingSpecialTheDialogOpensAtOnceWithoutABanner) {
    BaseGame* game = buildLevel(kRedsOnTop, testLevel(1, {collect(QXBlockType::red, 3)}));
    drag({{0, 0}, {0, 1}, {0, 2}});
    stepUntilWin();
    ASSERT_TRUE(game->isWin);
    EXPECT_EQ(steps(), 0);
    // The dialog opens as soon as the board is ready: at most the frame that skips the banner
    // and the next.
    for (int frame = 0; frame < 300 && game->state != BoardState::ready; ++frame) {
        engine.stepFrames(1);
    }
    const int frames = framesUntilWon(1.0);
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 2);
    EXPECT_EQ(sounds(QXSoundEffect::bonusTime), 0) << "no banner";
    EXPECT_TRUE(dialogs<FailureTipDialogLayer>().empty()) << "not lost with 0 steps";
    EXPECT_FALSE(engine::Scheduler::instance().isUpdateScheduled(game)) << "the board stops";
}

TEST_F(LevelEnd, FiveStepsLeftBecomeFiveArrowsThatLowerTheCounterToZeroAsTheyLand) {
    BaseGame* game = buildLevel(kRedsOnTop, testLevel(6, {collect(QXBlockType::red, 3)}));
    drag({{0, 0}, {0, 1}, {0, 2}});
    stepUntilWin();
    ASSERT_TRUE(game->isWin);
    ASSERT_EQ(game->bonusSteps, 5);
    EXPECT_EQ(specialsOnBoard(), 0);

    // The frames (from the win) at which each arrow shows and at which the counter falls.
    std::vector<int> shown;
    std::vector<int> landed;
    int shootingEnded = -1;
    bool screenshotTaken = false;
    int lastShots = 0;
    int lastSteps = steps();
    for (int frame = 0; frame < 240 && !won(); ++frame) {
        engine.stepFrames(1);
        for (int s = sounds(QXSoundEffect::winGameShoot); lastShots < s; ++lastShots) {
            shown.push_back(frame);
        }
        for (; lastSteps > steps(); --lastSteps) landed.push_back(frame);
        if (shootingEnded < 0 && !landed.empty() && !game->isShooting) shootingEnded = frame;
        if (!screenshotTaken && shown.size() == 5) {
            EXPECT_FALSE(screenshot("bonus_shots").empty());
            screenshotTaken = true;
        }
    }
    ASSERT_EQ(shown.size(), 5u);
    ASSERT_EQ(landed.size(), 5u);
    EXPECT_EQ(sounds(QXSoundEffect::bonusTime), 0) << "nothing special or flying: no banner";
    // 0.1 s apart, the last 0.4 s after the first; each lands 0.3 s after it shows.
    EXPECT_NEAR(shown.back() - shown.front(), 24, 1);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(landed[k] - shown[k], 18, 1) << k;
    EXPECT_EQ(steps(), 0);
    // The shots end with the last landing, not on a separate wait.
    EXPECT_EQ(shootingEnded, landed.back());

    EXPECT_GE(framesUntilWon(), 0);
    EXPECT_EQ(specialsOnBoard(), 0) << "every special the arrows made has fired";
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

TEST_F(LevelEnd, SpecialsLeftShowTheBannerAndFireTwoAtATimeInGridOrder) {
    // Four hor specials on rows of their own: no sweep reaches another.
    BaseGame* game = buildGame({"RGBRG", "BRGBR", "GBRGB", "RGBRG", "BRGBR"}, testLevel(20));
    const std::vector<RowCol> specials = {{0, 0}, {1, 3}, {2, 1}, {3, 2}};
    for (RowCol cell : specials) at(cell)->setSkill(QXBlockSkillType::hor);
    std::vector<engine::RefPtr<Monster>> pieces;
    for (RowCol cell : specials) pieces.emplace_back(at(cell));
    meetGoals(0);

    engine.stepFrames(2);
    EXPECT_EQ(sounds(QXSoundEffect::bonusTime), 1) << "the banner";
    EXPECT_FALSE(game->isBonusPhase);
    stepSeconds(1.0);
    EXPECT_FALSE(screenshot("bonus_banner").empty());
    stepSeconds(1.2);
    EXPECT_FALSE(game->isBonusPhase) << "the banner lasts 2.3 s";
    for (const auto& piece : pieces) EXPECT_NE(piece->getTag(), kEliminatingMonsterTag);
    stepSeconds(0.2);
    EXPECT_TRUE(game->isBonusPhase);

    // The first two in grid order go, the others wait until the board has settled.
    auto scheduledOrGone = [](const Monster* piece) {
        return piece->getTag() == kEliminatingMonsterTag || !piece->getParent();
    };
    EXPECT_TRUE(scheduledOrGone(pieces[0].get()));
    EXPECT_TRUE(scheduledOrGone(pieces[1].get()));
    EXPECT_FALSE(scheduledOrGone(pieces[2].get()));
    EXPECT_FALSE(scheduledOrGone(pieces[3].get()));
    for (int frame = 0; frame < 300 && game->state != BoardState::ready; ++frame) {
        engine.stepFrames(1);
    }
    EXPECT_FALSE(scheduledOrGone(pieces[2].get()));
    engine.stepFrames(1);
    EXPECT_TRUE(scheduledOrGone(pieces[2].get()));
    EXPECT_TRUE(scheduledOrGone(pieces[3].get()));
    EXPECT_GE(framesUntilWon(), 0);
    EXPECT_EQ(sounds(QXSoundEffect::bonusTime), 1) << "one banner";
}

TEST_F(LevelEnd, ANeutralMonsterCarryingASkillNeitherHoldsTheSequenceNorShowsTheBanner) {
    buildGame({"RGBRG", "BRNBR", "GBRGB"}, testLevel(20));
    at({1, 2})->setSkill(QXBlockSkillType::hor);
    meetGoals(0);
    EXPECT_GE(framesUntilWon(2.0), 0);
    EXPECT_EQ(sounds(QXSoundEffect::bonusTime), 0);
    EXPECT_EQ(at({1, 2})->getType(), QXBlockType::neutral);
}

TEST_F(LevelEnd, WithoutAMonsterToLinkTheShotsAreSkippedAndTheDialogOpens) {
    BaseGame* game = buildGame({"SNS", "NSN", "SNS"}, testLevel(20));
    meetGoals(3);
    EXPECT_GE(framesUntilWon(2.0), 0);
    EXPECT_EQ(sounds(QXSoundEffect::winGameShoot), 0);
    EXPECT_FALSE(game->isShooting);
    EXPECT_EQ(game->bonusSteps, 0);
}

TEST_F(LevelEnd, ArrowsLandingOnOneMonsterLeaveItASingleSpecial) {
    // Six arrows on three linkable monsters: some monster takes two or more.
    BaseGame* game = buildGame({"SSSSS", "SRRRS", "SSSSS"}, testLevel(20), {QXBlockType::red});
    std::vector<engine::RefPtr<Monster>> reds;
    for (int col = 1; col <= 3; ++col) reds.emplace_back(at({1, col}));
    meetGoals(6);
    for (int frame = 0; frame < 120 && steps() > 0; ++frame) engine.stepFrames(1);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(game->isShooting);
    int specials = 0;
    for (const auto& red : reds) {
        EXPECT_NE(red->getSkill(), QXBlockSkillType::horVer) << "an arrow makes hor or ver only";
        if (red->getSkill() == QXBlockSkillType::none) continue;
        ++specials;
        EXPECT_EQ(red->getLocalZOrder(), kSkillMonsterZOrder);
    }
    EXPECT_GE(specials, 1);
    EXPECT_LE(specials, 3);
    EXPECT_GE(framesUntilWon(), 0);
}

TEST_F(LevelEnd, ReleasingOneSkillFiresTheFirstRemovableSpecialAndLetsTheBoardFall) {
    BaseGame* game = buildGame({"RNBRG", "BRGBR", "GBRGB"}, testLevel(20));
    at({0, 1})->setSkill(QXBlockSkillType::ver);  // a neutral monster: passed over
    engine::RefPtr<Monster> first(at({1, 2}));
    first->setSkill(QXBlockSkillType::hor);
    at({2, 4})->setSkill(QXBlockSkillType::ver);
    game->winGameReleaseSkill();
    EXPECT_EQ(game->state, BoardState::falling);
    EXPECT_EQ(first->getTag(), kEliminatingMonsterTag);
    EXPECT_NE(at({2, 4})->getTag(), kEliminatingMonsterTag) << "only the first";
    EXPECT_TRUE(game->skillBgs.empty()) << "the preview's markers go at once";
    engine.stepFrames(2);
    ASSERT_NE(at({1, 0}), nullptr);
    EXPECT_EQ(at({1, 0})->getTag(), kEliminatingMonsterTag) << "it fires its row";

    // With no removable special left the board only falls.
    buildGame({"RNB", "BRG"}, testLevel(20));
    at({0, 1})->setSkill(QXBlockSkillType::hor);
    baseGame->winGameReleaseSkill();
    EXPECT_EQ(baseGame->state, BoardState::falling);
}

TEST_F(LevelEnd, BuyingFiveStepsLetsPlayGoOnUntilTheStepsRunOutAgain) {
    // One colour: every drag along the top row is a chain.
    BaseGame* game = buildGame({"RRRR", "RRRR", "RRRR"},
                               testLevel(1, {collect(QXBlockType::blue, 1)}), {QXBlockType::red});
    Manager::setDiamondNumber(15);
    auto playChain = [&] {
        drag({{0, 0}, {0, 1}, {0, 2}});
        for (int frame = 0; frame < 300 && game->state != BoardState::ready; ++frame) {
            engine.stepFrames(1);
        }
        engine.stepFrames(2);
    };
    playChain();
    ASSERT_EQ(dialogs<FailureTipDialogLayer>().size(), 1u);
    EXPECT_TRUE(game->isLost);
    press({1, 0});
    EXPECT_TRUE(game->linkedMonsters.empty()) << "no chain while the dialog is open";
    release();
    stepSeconds(1.6);
    ASSERT_TRUE(tapDialogButton(dialogs<FailureTipDialogLayer>()[0], "buyButton"));
    EXPECT_EQ(Manager::getDiamondNumber(), 5);
    EXPECT_EQ(steps(), 5);
    EXPECT_FALSE(game->isLost);
    stepSeconds(0.6);
    EXPECT_TRUE(dialogs<FailureTipDialogLayer>().empty());

    for (int move = 0; move < 5; ++move) {
        EXPECT_TRUE(dialogs<FailureTipDialogLayer>().empty()) << "move " << move;
        playChain();
    }
    EXPECT_EQ(steps(), 0);
    ASSERT_EQ(dialogs<FailureTipDialogLayer>().size(), 1u) << "a new dialog for the new shortage";
    EXPECT_TRUE(game->isLost);
    stepSeconds(1.6);
    ASSERT_TRUE(tapDialogButton(dialogs<FailureTipDialogLayer>()[0], "quitButton"));
    stepSeconds(0.6);
    EXPECT_EQ(dialogs<GameOverLayer>().size(), 1u);
    EXPECT_FALSE(engine::Scheduler::instance().isUpdateScheduled(game));
}

}  // namespace
