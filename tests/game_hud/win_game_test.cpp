// The level-won dialog on its own: the settlement as a table, the stars, the count-up with its
// looping sound (and the loop that must not outlive the dialog), the buttons, and the shared
// end-of-game advertisement counted with the level-failed dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/text_atlas.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/hud/game_over_layer.h"
#include "game/hud/win_game_layer.h"
#include "game/social/facebook_manager.h"
#include "tests/game_hud/display_fixture.h"

namespace hud_test {
namespace {

using State = engine::RecordingAudioBackend::State;

// Drives the dialog over the display fixture and reads its effects back from the recording
// platform: stored records from Manager, sounds from the audio backend, publications from the
// social service and star reports from the host. These recordings keep growing within a test, so a
// check either compares with a count taken beforehand or looks at the newest entry.
class WinGameTest : public DisplayTest {
protected:
    // The level has to be set before the dialog is created, because create takes only the score
    // and the stars. No frame is stepped here, so whatever a test sees straight after this call
    // was done while creating or adding the dialog. The result is null if creation fails.
    WinGameLayer* openWon(int level, int score, int stars) {
        Manager::setCurrentRunLevel(level);
        won = WinGameLayer::create(score, stars);
        if (won) scene->addChild(won, 9);
        return won;
    }
    // A fresh scene for the next dialog.
    void freshScene() {
        // The fixture's scene member is replaced too, so find and openWon work on the new scene.
        // The won pointer still names the earlier dialog until openWon runs again.
        scene = engine.runScene(engine::Scene::create());
        engine.stepFrames(1);
    }
    // Searches at any depth of the running scene and answers false for a missing button, so
    // ASSERT_TRUE stops the test instead of tapping a null node.
    bool tapButton(const std::string& name) {
        engine::Node* button = engine.find("bg/" + name, engine::PathStart::anywhere);
        if (!button) return false;
        engine.tap(button);
        return true;
    }
    std::string text(const std::string& path) const {
        auto* label = find<engine::TextAtlas>(path);
        // A missing label gives a text that no expected number equals, so the comparison fails
        // without dereferencing null.
        return label ? label->getString() : "(none)";
    }
    bool shown(const std::string& path) const {
        engine::Node* node = find(path);
        return node && node->isVisible();
    }
    // The score loops played so far and how many of them still play.
    int scoreLoopsPlayed() { return soundCount(QXSoundEffect::scoreAppear); }
    // Counts by file name and state, so loops that have stopped stay in the recorded list but add
    // nothing here.
    int scoreLoopsPlaying() {
        const std::string name = soundEffectFileNames[static_cast<int>(QXSoundEffect::scoreAppear)];
        int playing = 0;
        for (const auto& effect : platform.audio().effects())
            playing += effect.name == name && effect.state == State::Playing;
        return playing;
    }
    int publications() {
        return platform.social().requestCount(std::string("me/") + FacebookManager::kScoreAction);
    }
    // Walks from the newest request back to the first one that carries the property parameter,
    // passing over requests of other kinds.
    std::string lastPublishedScores() {
        const auto& requests = platform.social().requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            auto found = it->parameters.find("property");
            if (found != it->parameters.end()) return found->second;
        }
        return "(none)";
    }
    // Each matching call overwrites the value, so the last report wins; -1 means that nothing was
    // reported, which differs from a report of 0 stars.
    int lastStarReport() {
        int stars = -1;
        for (const auto& call : platform.host().calls())
            if (call.name == "commitStarNum") stars = call.argument;
        return stars;
    }

    WinGameLayer* won = nullptr;
};

TEST_F(WinGameTest, OpeningSettlesTheLevel) {
    struct Case {
        const char* name;
        int level;
        LevelRecord before;
        int passMaxBefore;
        // A win gives one heart back, up to five: 2 becomes 3, 0 becomes 1, and 5 stays 5.
        int heartsBefore;
        int score;
        int stars;
        // Score and stars are stored as a pair, and only for a higher score: 900 with 1 star
        // replaces {200, 3} by {900, 1}, while an equal 200 leaves the record alone.
        LevelRecord after;
        int passMaxAfter;
        bool justFinished;
        int heartsAfter;
        // Expected only where an earlier score above zero is beaten: 900 over 200 counts, but a
        // first win over {0, 0} does not.
        bool recordBroken;
        // The best scores from level 1 up to the highest passed level, joined by commas. The
        // replay of level 2 with 150 still publishes its stored 200, and level 3 appears only once
        // it has been passed.
        std::string published;
    };
    const Case cases[] = {
        {"first win of the next level",
         3,
         {0, 0},
         2,
         2,
         5000,
         2,
         {5000, 2},
         3,
         true,
         3,
         false,
         "100,200,5000"},
        {"a lower replay stores nothing but publishes",
         2,
         {200, 3},
         2,
         4,
         150,
         1,
         {200, 3},
         2,
         false,
         5,
         false,
         "100,200"},
        {"an equal replay stores nothing",
         2,
         {200, 3},
         2,
         4,
         200,
         3,
         {200, 3},
         2,
         false,
         5,
         false,
         "100,200"},
        {"a better score with fewer stars stores both",
         2,
         {200, 3},
         2,
         1,
         900,
         1,
         {900, 1},
         2,
         false,
         2,
         true,
         "100,900"},
        {"0 stars are stored with the score",
         3,
         {0, 0},
         2,
         0,
         40,
         0,
         {40, 0},
         3,
         true,
         1,
         false,
         "100,200,40"},
        {"five hearts stay five",
         1,
         {100, 1},
         2,
         5,
         50,
         1,
         {100, 1},
         2,
         false,
         5,
         false,
         "100,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        // All three records are reset before the row's own one is applied, because rows store into
        // the same Manager. Without this the 900 stored by the fourth row would show up in the
        // fifth row's expected "100,200,40".
        Manager::setLevelMaxRecord(1, {100, 1});
        Manager::setLevelMaxRecord(2, {200, 3});
        Manager::setLevelMaxRecord(3, {0, 0});
        Manager::setLevelMaxRecord(c.level, c.before);
        Manager::setPassMaxLevel(c.passMaxBefore);
        // Cleared for each row, since the first row leaves it true and the later replays expect
        // false.
        Manager::setIsJustFinishMaxLevel(false);
        Manager::setHeartNumber(c.heartsBefore);
        const int publishedBefore = publications();

        ASSERT_NE(openWon(c.level, c.score, c.stars), nullptr);
        EXPECT_EQ(Manager::getLevelRecord(c.level), c.after);
        EXPECT_EQ(Manager::getPassMaxLevel(), c.passMaxAfter);
        EXPECT_EQ(Manager::getIsJustFinishMaxLevel(), c.justFinished);
        EXPECT_EQ(Manager::getHeartNumber(), c.heartsAfter);
        // The label keeps the best score from before this win, even when it has just been beaten:
        // the 900 row still shows 200.
        EXPECT_EQ(text("bg/bestScoreText"), std::to_string(c.before.maxScore));
        EXPECT_EQ(text("levelText"), std::to_string(c.level));
        EXPECT_EQ(publications(), publishedBefore + 1);
        EXPECT_EQ(lastPublishedScores(), c.published) << "published after the record is stored";
        const int stars = Manager::getLevelRecord(1).starNumber +
                          Manager::getLevelRecord(2).starNumber +
                          Manager::getLevelRecord(3).starNumber;
        EXPECT_EQ(lastStarReport(), stars);
        engine.stepSeconds(1.5);
        EXPECT_EQ(shown("bg/breakRecordSp"), c.recordBroken);
    }
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
}

// Level 1 gives 2 stars, the win of level 2 gives 1 and level 120 gives 3, which makes 6. A total
// that ended at the highest passed level, 3, would miss the last three.
TEST_F(WinGameTest, TheStarTotalCountsEveryLevelUpToTheLast) {
    Manager::setPassMaxLevel(3);
    Manager::setLevelMaxRecord(120, {999, 3});  // beyond the highest passed level
    Manager::setLevelMaxRecord(1, {10, 2});
    openWon(2, 500, 1);
    EXPECT_EQ(lastStarReport(), 6);
}

TEST_F(WinGameTest, StarsDropInOneAfterAnotherWithTheirSounds) {
    openWon(1, 500, 2);
    engine::Node* star1 = find("bg/star_1");
    engine::Node* star2 = find("bg/star_2");
    EXPECT_TRUE(star1->isVisible());
    // A star that was earned starts visible but fully transparent and at three times its own
    // scale, then shrinks to that scale. The third star is not earned here and stays hidden.
    EXPECT_EQ(star1->getOpacity(), 0);
    EXPECT_FLOAT_EQ(star1->getScale(), 3.0f);
    EXPECT_FLOAT_EQ(star2->getScale(), 3.6f) << "three times its own 1.2";
    EXPECT_FALSE(shown("bg/star_3"));
    engine.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(star1->getScale(), 1.0f);
    EXPECT_EQ(soundCount(QXSoundEffect::winPopupStar1), 1);
    EXPECT_EQ(soundCount(QXSoundEffect::winPopupStar2), 0);
    engine.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(star2->getScale(), 1.2f);
    EXPECT_EQ(soundCount(QXSoundEffect::winPopupStar2), 1);
    engine.stepSeconds(1.0);
    EXPECT_EQ(find("bg/starEffect_1"), nullptr) << "the burst removed itself";
    EXPECT_EQ(find("bg/starEffect_2"), nullptr);
    // Only a burst that has played removes itself, so the one of the unearned star is still in the
    // tree.
    EXPECT_NE(find("bg/starEffect_3"), nullptr);
    EXPECT_FALSE(shown("bg/star_3"));
    EXPECT_EQ(soundCount(QXSoundEffect::winPopupStar3), 0);
}

TEST_F(WinGameTest, TheScoreCountsUpInThreeSecondsUnderALoopFromTheEndOfThePopIn) {
    openWon(1, 3000, 1);
    EXPECT_FLOAT_EQ(platform.audio().music().volume, 0.3f);
    // The pop-in lasts 36 frames, or 0.6 s: after 35 the loop is still silent, and the next frame
    // starts it.
    engine.stepFrames(35);
    EXPECT_EQ(scoreLoopsPlayed(), 0);
    engine.stepFrames(1);
    EXPECT_EQ(scoreLoopsPlaying(), 1) << "the pop-in has ended";
    // The count-up runs from the opening and not from the end of the pop-in. At 1.5 s in all it is
    // halfway to 3000, and the next wait stops one frame short of 3 s, where the loop must still
    // be playing.
    engine.stepSeconds(1.5 - 0.6);
    EXPECT_EQ(text("bg/scoreText"), "1500");
    engine.stepSeconds(1.5 - 1.0 / 60);
    EXPECT_EQ(scoreLoopsPlaying(), 1);
    engine.stepFrames(1);
    EXPECT_EQ(text("bg/scoreText"), "3000");
    EXPECT_EQ(scoreLoopsPlaying(), 0);
    EXPECT_EQ(scoreLoopsPlayed(), 1);
}

// The loop starts with the frame's actions and the count-up runs after them, in the same frame.
TEST_F(WinGameTest, AScoreOfZeroShowsAtOnceAndItsLoopStopsInTheFrameItStarts) {
    openWon(1, 0, 0);
    engine.stepFrames(1);
    EXPECT_EQ(text("bg/scoreText"), "0");
    engine.stepFrames(35);
    // Played once but no longer playing: the loop did start at frame 36 although the count had
    // long been finished, and it was stopped at once.
    EXPECT_EQ(scoreLoopsPlayed(), 1);
    EXPECT_EQ(scoreLoopsPlaying(), 0);
    EXPECT_EQ(won->getScoreSoundId(), WinGameLayer::kNoSound);
}

// A button released in any frame around the end of the pop-in, and a scene change without a
// button, leave no loop playing once the dialog has gone.
TEST_F(WinGameTest, TheLoopNeverOutlivesTheDialog) {
    // The releases fall in frames 32 to 42, on both sides of frame 36 in which the loop starts, so
    // the dialog is left before, during and after that start.
    for (int framesBeforeTap = 30; framesBeforeTap <= 40; ++framesBeforeTap) {
        SCOPED_TRACE("released in frame " + std::to_string(framesBeforeTap + 2));
        freshScene();
        platform.audio().clear();  // each round counts its own loop
        Manager::setHeartNumber(3);
        openWon(1, 5000, 1);
        engine.stepFrames(framesBeforeTap);
        ASSERT_TRUE(tapButton("continueButton"));
        engine.stepFrames(2);
        EXPECT_NE(engine.runningScene(), scene);
        EXPECT_EQ(scoreLoopsPlaying(), 0);
    }
    freshScene();
    openWon(1, 5000, 1);
    engine.stepSeconds(1.0);
    // Makes sure that a loop is really playing first; otherwise the zero after the scene change
    // would prove nothing.
    ASSERT_EQ(scoreLoopsPlaying(), 1);
    Manager::goScene(QXSceneManage::levelSelect);
    engine.stepFrames(1);
    EXPECT_EQ(scoreLoopsPlaying(), 0) << "left the stage with the scene";
}

TEST_F(WinGameTest, RestartSpendsTheRefundedHeartAndContinueGoesToTheMap) {
    Manager::setHeartNumber(5);
    Manager::setLastTime(Manager::GetCurrentTime());
    Manager::setLastHeartNeedTime(1800);
    openWon(4, 700, 2);
    // The refund cannot lift a full five, so the restart below takes the count to 4.
    EXPECT_EQ(Manager::getHeartNumber(), 5);
    engine.stepSeconds(1.6);
    const int clicks = soundCount(QXSoundEffect::buttonClick);
    ASSERT_TRUE(tapButton("restartButton"));
    EXPECT_EQ(soundCount(QXSoundEffect::buttonClick), clicks + 1);
    EXPECT_EQ(Manager::getHeartNumber(), 4);
    // Looked up without stepping a frame after the tap, which is what shows that the change is
    // immediate.
    auto* level = runningLayer<LevelGame>();
    ASSERT_NE(level, nullptr) << "the scene changes at once";
    EXPECT_EQ(level->getLevel(), 4);

    freshScene();
    openWon(4, 700, 2);
    engine.stepSeconds(1.6);
    // Read after the opening, so the refund is already included and continuing must leave the
    // number as it is.
    const int hearts = Manager::getHeartNumber();
    EXPECT_FLOAT_EQ(platform.audio().music().volume, 0.3f);
    ASSERT_TRUE(tapButton("continueButton"));
    EXPECT_EQ(runningLayer<LevelGame>(), nullptr);
    EXPECT_NE(engine.runningScene(), scene);
    EXPECT_EQ(Manager::getHeartNumber(), hearts);
}

TEST_F(WinGameTest, EveryThirdLevelEndWonOrLostShowsTheEndOfGameAdvertisement) {
    // The advertisement falls on the 3rd, 6th and 9th end, whichever dialog shows it. Separate
    // counts would give a different list, since the third win is only the 5th end and the third
    // loss the 6th.
    const char* ends = "WLLWWLWLW";
    std::vector<int> adsAfter;
    for (const char* end = ends; *end; ++end) {
        freshScene();
        Manager::setHeartNumber(3);
        if (*end == 'W') {
            openWon(1, 100, 1);
        } else {
            scene->addChild(GameOverLayer::create(), 9);
        }
        adsAfter.push_back(platform.host().callCount("showAdsInEndGame"));
    }
    EXPECT_EQ(adsAfter, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    // The shared count starts again after each advertisement, so nine ends leave it at zero.
    EXPECT_EQ(Manager::getEndGameTimes(), 0);
}

}  // namespace
}  // namespace hud_test
