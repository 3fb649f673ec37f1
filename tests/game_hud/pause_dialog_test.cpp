// The pause dialog on its own: the switches with their marks, restart with and without a heart
// (the elapsed time applied first), resume, quit, a double press and the pause advertisement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/hud/pause_dialog_layer.h"
#include "tests/game_hud/display_fixture.h"

namespace hud_test {
namespace {

// Opens the pause dialog in a headless scene, taps its buttons by node path and checks the stored
// switches, the hearts, the sounds and the scene that follows. Music, sound effects, hearts and
// the current level are Manager's stored state, so a test sets them before opening the dialog.
// Resume is reported through a callback that counts its calls; restart and quit show in the
// running scene instead. Time passes in two ways: engine steps play the animations, and the
// platform clock moves the waiting time for a heart.
class PauseDialogTest : public DisplayTest {
protected:
    PauseDialogLayer* openPause() {
        pause = PauseDialogLayer::create();
        pause->resumeCallback = [this] { ++resumes; };
        scene->addChild(pause, 7);
        engine.stepSeconds(1.6);  // popped in, every button pulsed
        return pause;
    }
    bool tap(const std::string& button) {
        return engine.tap("bg/" + button, engine::PathStart::anywhere);
    }
    // The mark means switched off, so callers compare it with the negated setting. A missing mark
    // reads the same as a hidden one.
    bool markShown(const std::string& button) const {
        engine::Node* mark = find("bg/" + button + "/banSp");
        return mark && mark->isVisible();
    }
    bool pauseOnStage() const { return dialogsOnStage<PauseDialogLayer>() > 0; }
    // Stores hearts and a heart wait, as if the time had been applied just now.
    void storeHearts(int hearts, double wait) {
        Manager::setHeartNumber(hearts);
        Manager::setLastHeartNeedTime(wait);
        Manager::setLastTime(Manager::GetCurrentTime());
    }
    LevelGame* runningLevel() const { return runningLayer<LevelGame>(); }

    PauseDialogLayer* pause = nullptr;
    // A counter and not a flag, so that a second call from a double press is noticed.
    int resumes = 0;
};

TEST_F(PauseDialogTest, MarksShowTheStoredSwitchesAndTheButtonsToggleThem) {
    struct Case {
        bool music;
        bool sound;
    };
    // Starting from all four combinations and toggling each switch there and back covers both
    // directions, and shows that one switch leaves the other alone.
    for (const Case c :
         {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE("music " + std::to_string(c.music) + " sound " + std::to_string(c.sound));
        // Removes the previous row's dialog, so the button paths lead to the one opened next.
        scene->removeAllChildren();
        // Both switches are stored before the dialog opens, because the marks checked first are
        // the ones it opens with.
        Manager::setOpenMusic(c.music);
        Manager::setOpenSoundEffect(c.sound);
        openPause();
        EXPECT_EQ(markShown("musicButton"), !c.music);
        EXPECT_EQ(markShown("soundEffectButton"), !c.sound);

        const int clicks = soundCount(QXSoundEffect::buttonClick);
        tap("musicButton");
        EXPECT_EQ(Manager::getIsOpenMusic(), !c.music);
        // The setting has just flipped, so the mark now shows exactly when music was on before the
        // tap.
        EXPECT_EQ(markShown("musicButton"), c.music);
        // A click sounds when music came on and sounds are on.
        EXPECT_EQ(soundCount(QXSoundEffect::buttonClick), clicks + (!c.music && c.sound ? 1 : 0));

        tap("soundEffectButton");
        EXPECT_EQ(Manager::getIsOpenSoundEffect(), !c.sound);
        EXPECT_EQ(markShown("soundEffectButton"), c.sound);
        tap("soundEffectButton");
        tap("musicButton");
        EXPECT_EQ(Manager::getIsOpenMusic(), c.music);
        EXPECT_EQ(Manager::getIsOpenSoundEffect(), c.sound);
        EXPECT_EQ(markShown("musicButton"), !c.music);
        EXPECT_EQ(markShown("soundEffectButton"), !c.sound);
        EXPECT_TRUE(pauseOnStage()) << "the switches leave the dialog open";
    }
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
}

TEST_F(PauseDialogTest, SwitchingMusicOnRestartsTheLevelTrackFromItsBeginning) {
    Manager::playMusic(QXMusic::gameMusic);
    Manager::setOpenMusic(false);
    openPause();
    // The number of starts tells a fresh start from a mere resume, which could also end in the
    // playing state.
    const int starts = platform.audio().music().starts;
    tap("musicButton");
    EXPECT_EQ(platform.audio().music().starts, starts + 1);
    EXPECT_EQ(platform.audio().music().state, engine::RecordingAudioBackend::State::Playing);
    EXPECT_FALSE(markShown("musicButton"));
}

TEST_F(PauseDialogTest, RestartAppliesTheElapsedTimeBeforeTheHeartCheck) {
    struct Case {
        const char* name;
        int hearts;
        double heartWait;
        double secondsPaused;
        bool restarts;
        int heartsAfter;
    };
    // In the last row the wait is 30 s and the pause lasts 60 s, so the tap gains a heart before
    // spending it. Checking first would refuse the restart, since the stored number is still 0.
    const Case cases[] = {
        {"one heart", 1, 1800, 10, true, 0},
        {"no heart", 0, 1800, 10, false, 0},
        {"a heart regenerated while paused", 0, 30, 60, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.runScene(engine::Scene::create());
        engine.stepFrames(1);
        // openPause adds the dialog to scene, so it has to follow the newly started one.
        scene = engine.runningScene();
        Manager::setCurrentRunLevel(3);
        storeHearts(c.hearts, c.heartWait);
        openPause();
        engine::HeadlessEngine::clearLog();
        const int clicks = soundCount(QXSoundEffect::buttonClick);
        platform.clock().advanceMilliseconds(static_cast<std::int64_t>(c.secondsPaused * 1000));
        tap("restartButton");
        // Checked straight after the tap: the heart is spent before the level appears in the steps
        // that follow.
        EXPECT_EQ(Manager::getHeartNumber(), c.heartsAfter);
        // Here the click belongs to a successful restart; a refused one shows the message without
        // it.
        EXPECT_EQ(soundCount(QXSoundEffect::buttonClick), clicks + (c.restarts ? 1 : 0));
        engine.stepSeconds(0.5);
        if (c.restarts) {
            ASSERT_NE(runningLevel(), nullptr) << "the level starts afresh";
            EXPECT_EQ(runningLevel()->getLevel(), 3);
        } else {
            EXPECT_EQ(runningLevel(), nullptr);
            EXPECT_TRUE(pauseOnStage()) << "the dialog stays";
            EXPECT_EQ(toastTexts(), std::vector<std::string>{"Not More Life!"});
        }
    }
}

TEST_F(PauseDialogTest, ADoublePressSpendsOneHeartAndAResumeRunsOnce) {
    Manager::setCurrentRunLevel(2);
    // Three hearts leave enough for a second restart, so an accepted double press would end at 1
    // and not at 2.
    storeHearts(3, 1800);
    openPause();
    tap("restartButton");
    tap("restartButton");
    tap("quitButton");
    EXPECT_EQ(Manager::getHeartNumber(), 2);
    engine.stepSeconds(0.5);
    // The level running also shows that the quit tap after the restart was ignored.
    ASSERT_NE(runningLevel(), nullptr);

    // The restart replaced the scene, so the resume half needs a new one.
    engine.runScene(engine::Scene::create());
    engine.stepFrames(1);
    scene = engine.runningScene();
    openPause();
    tap("resumeButton");
    EXPECT_EQ(resumes, 1) << "before the close-out";
    EXPECT_TRUE(pauseOnStage());
    // The dialog is still closing and can be tapped, so this press would raise the count to 2
    // without a latch.
    tap("resumeButton");
    engine.stepSeconds(0.3);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(pauseOnStage());
}

TEST_F(PauseDialogTest, QuitGoesToTheLevelMapWithoutTouchingTheHearts) {
    storeHearts(4, 1800);
    openPause();
    tap("quitButton");
    engine.stepSeconds(0.5);
    EXPECT_EQ(Manager::getHeartNumber(), 4);
    EXPECT_NE(engine.runningScene(), scene);
    // Together with the line above: the scene has changed, and not to a restarted level.
    EXPECT_EQ(runningLevel(), nullptr);
}

TEST_F(PauseDialogTest, EveryOpeningAsksForThePauseAdvertisement) {
    openPause();
    // Closes the first dialog, so the second opening is a separate one and the expected total is
    // 2.
    tap("resumeButton");
    engine.stepSeconds(0.3);
    openPause();
    EXPECT_EQ(platform.host().callCount("showAdsInPause"), 2);
}

}  // namespace
}  // namespace hud_test
