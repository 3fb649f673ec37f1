// The lucky dial's dialog: its three states on screen, a spin from the pointer through the
// host's video report to the prize display and the lock, the wait that closing mid-spin keeps,
// and video reports that come unasked, stale or twice.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/sprite.h"
#include "engine/services/host_bridge.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/native_callbacks.h"
#include "game/menus/award_dialog_layer.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

constexpr float kPopInSeconds = 0.6f;
constexpr float kDisplaySeconds = 6.45f;  // from the spin's start to the prize display
// The prize stays up for 9.45 - 6.45 = 3 seconds; after that the dial shows its wait.
constexpr float kDisplayEndSeconds = 9.45f;

// The counts a prize can change. Skills are held as one sum over the three kinds, so a test can
// expect one more skill without knowing which kind was drawn. The defaulted comparison lets whole
// snapshots be compared.
struct Stocks {
    int diamonds, hearts, skills;
    bool operator==(const Stocks&) const = default;
};

Stocks readStocks() {
    return {Manager::getDiamondNumber(), Manager::getHeartNumber(),
            Manager::getFunctionSkillNumber(QXFunctionSkill::bomb) +
                Manager::getFunctionSkillNumber(QXFunctionSkill::lightning) +
                Manager::getFunctionSkillNumber(QXFunctionSkill::hammer)};
}

class AwardDialogTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The host's reports reach the game as they do in the app.
        registerNativeCallbacks();
        // Three hearts, so that a heart prize shows in the counts.
        Manager::setHeartNumber(3);
    }

    AwardDialogLayer* openDial() {
        AwardDialogLayer* dial = open(AwardDialogLayer::create());
        EXPECT_NE(dial, nullptr);
        // The weak reference lets a test see the dialog go: once it is destroyed, get() returns
        // null, where the raw pointer would dangle.
        dialRef = dial;
        engine.stepSeconds(kPopInSeconds + 0.5);
        return dial;
    }

    // A missing node is recorded as a failure and then counts as hidden, so a mistyped path cannot
    // let an EXPECT_FALSE pass unnoticed.
    bool shown(const char* path) const {
        engine::Node* node = find(path);
        EXPECT_NE(node, nullptr) << path;
        return node && node->isVisible();
    }

    // Joins the names of the visible captions. Comparing the result with one name therefore also
    // proves the other two hidden: two visible captions would give a longer string, none an empty
    // one.
    std::string visibleCaption() const {
        std::string caption;
        for (const char* name : {"playingTextSp", "canPlayTextSp", "waitTextSp"})
            if (shown((std::string("stateMonsterSp/") + name).c_str())) caption += name;
        return caption;
    }

    // Presses the pointer; the host is asked for the lucky-dial video.
    void pressPointer() { ASSERT_TRUE(tap("dialPanel/pointerButton")); }
    // The host reports the watched video; the report arrives in the next frame.
    void reportVideo() {
        engine::HostBridge::reportVideoWatched(JniManager::kVideoLuckyDial);
        engine.stepFrames(1);
    }
    float wheelRotation() const { return find("dialPanel/dialSp")->getRotation(); }

    engine::WeakRef<AwardDialogLayer> dialRef;
};

TEST_F(AwardDialogTest, LockedReadyAndPlayingEachShowTheirPanelCaptionAndPointer) {
    struct Case {
        const char* name;
        double wait;
        bool askForVideo;
        bool wheel;
        const char* caption;
        bool pointerEnabled;
        const char* minutes;
        const char* seconds;
    };
    // The minutes and seconds are the whole seconds of the wait: 899.5 counts as 899 = 14 x 60 +
    // 59, and 900 as 15 x 60 + 0. They are read after openDial has stepped 1.1 seconds, so the
    // wait is expected not to run down with stepped frames.
    const Case cases[] = {
        {"locked", 899.5, false, false, "waitTextSp", false, "14", "59"},
        {"locked_full", 900.0, false, false, "waitTextSp", false, "15", "00"},
        {"ready", 0.0, false, true, "canPlayTextSp", true, nullptr, nullptr},
        {"playing", 0.0, true, true, "playingTextSp", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manager::setLastDialNeedTime(c.wait);
        AwardDialogLayer* dial = openDial();
        // Pressing without a report is enough for the playing state, because the dial then waits
        // for the host.
        if (c.askForVideo) pressPointer();
        engine.stepFrames(1);
        EXPECT_EQ(shown("bg/dialPanel"), c.wheel);
        EXPECT_EQ(shown("bg/dialDisableSp"), !c.wheel);
        EXPECT_EQ(visibleCaption(), c.caption);
        EXPECT_EQ(dial->getPointerButton()->isEnabled(), c.pointerEnabled);
        if (c.minutes) {
            EXPECT_EQ(find<engine::TextAtlas>("dialDisableSp/minuteText")->getString(), c.minutes);
            EXPECT_EQ(find<engine::TextAtlas>("dialDisableSp/secondText")->getString(), c.seconds);
        }
        screenshot(std::string("lucky_dial_") + c.name + ".png");
        // Takes this dial off the scene before the next row opens its own, so lookups by path do
        // not meet two dials.
        dial->removeFromParent(true);
        engine.stepFrames(1);
    }
}

TEST_F(AwardDialogTest, ASpinAsksForTheVideoThenPaysLocksAndComesToRestOnThePrize) {
    openDial();
    const Stocks before = readStocks();
    pressPointer();
    EXPECT_EQ(host.callCount("showVideoAd"), 1);
    EXPECT_EQ(host.calls().back().argument, JniManager::kVideoLuckyDial);
    EXPECT_EQ(readStocks(), before) << "nothing is granted before the video is reported";
    // Three seconds pass without a report, and the dial must neither spin nor give up its request.
    engine.stepSeconds(3);
    EXPECT_EQ(visibleCaption(), "playingTextSp") << "waiting for the host";

    reportVideo();
    AwardDialogLayer* dial = dialRef.get();
    // The wheel makes ten full turns, 3600 degrees, and then 45 degrees for each slot, so an angle
    // of 3690 means slot 2. The draw is not known beforehand, so the expected prize is worked back
    // from the angle.
    const int slot = (dial->getDialAngle() - 3600) / 45;
    // These checks stop the test, because the slot is used as an index into the prize table right
    // after them.
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kDialSlotCount);
    const DialPrize& prize = dialPrizes()[static_cast<std::size_t>(slot)];
    // Diamonds grow by the prize's amount, but a heart or skill prize adds exactly one.
    Stocks expected = before;
    switch (prize.kind) {
        case DialPrizeKind::diamonds:
            expected.diamonds += prize.amount;
            break;
        case DialPrizeKind::heart:
            expected.hearts += 1;
            break;
        case DialPrizeKind::skill:
            expected.skills += 1;
            break;
    }
    EXPECT_EQ(readStocks(), expected) << "the drawn prize is credited as the spin starts";
    EXPECT_EQ(Manager::getLastDialNeedTime(), kDialLockSeconds) << "and the wait stored with it";
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), 1);
    EXPECT_EQ(timesPlayed(QXSoundEffect::dialEffect), 1);
    EXPECT_FLOAT_EQ(platform.audio().music().volume, AwardDialogLayer::kSpinMusicVolume);
    // The flag set by the report has been used up by the spin, so the same report cannot start
    // another.
    EXPECT_FALSE(Manager::getIsFinishWatchingAds());

    engine.stepSeconds(2);
    EXPECT_EQ(visibleCaption(), "playingTextSp") << "the stored wait does not hide the spin";
    EXPECT_TRUE(shown("bg/dialPanel"));
    EXPECT_GT(wheelRotation(), 360);
    screenshot("lucky_dial_spinning.png");

    // Stops one frame short of the prize display: the spin began in the report's frame, and 2 +
    // 4.433 seconds make 6.433 of the 6.45. The two frames that follow cross that moment, which
    // pins the display to within a frame or so.
    engine.stepSeconds(kDisplaySeconds - 2 - 1.0 / 60);
    EXPECT_FALSE(shown("bg/awardPanel"));
    engine.stepFrames(2);
    EXPECT_FLOAT_EQ(wheelRotation(), static_cast<float>(dialRestAngle(slot)));
    EXPECT_TRUE(shown("bg/awardPanel"));
    // Picture, scale and number must come from the same table entry as the credited prize, so what
    // the player sees agrees with what was paid.
    EXPECT_TRUE(shows(find<engine::Sprite>("awardPanel/awardGoodsSp"), prize.picture));
    EXPECT_FLOAT_EQ(find("awardPanel/awardGoodsSp")->getScale(), prize.scale);
    EXPECT_EQ(find<engine::TextAtlas>("awardPanel/numText")->getString(),
              std::to_string(prize.amount));
    engine.stepSeconds(1);
    screenshot("lucky_dial_prize.png");

    // With the second stepped before the screenshot this completes the 3 seconds of display. The
    // two frames stepped earlier carry the clock just past 9.45.
    engine.stepSeconds(kDisplayEndSeconds - kDisplaySeconds - 1);
    EXPECT_FALSE(dial->getIsPlaying());
    EXPECT_FALSE(shown("bg/awardPanel"));
    EXPECT_EQ(visibleCaption(), "waitTextSp");
    EXPECT_FALSE(shown("bg/dialPanel"));
    // The wheel is turned back to zero once the display ends, so a rest angle is not carried into
    // a later spin.
    EXPECT_EQ(wheelRotation(), 0.0f);
    EXPECT_FALSE(dial->getPointerButton()->isEnabled());
}

TEST_F(AwardDialogTest, ClosingMidSpinKeepsThePrizeAndTheWait) {
    openDial();
    const Stocks before = readStocks();
    pressPointer();
    reportVideo();
    // Read one frame after the report, when the prize is already credited; the rest of the spin is
    // only a show.
    const Stocks won = readStocks();
    engine.stepSeconds(1);
    ASSERT_TRUE(tap("bg/closeButton"));
    EXPECT_EQ(timesPlayed(QXSoundEffect::dialogClose), 1);
    engine.stepSeconds(0.5);
    EXPECT_EQ(dialRef.get(), nullptr) << "the dialog is gone";
    // Proves that something was granted. Without it, the comparisons with the won stocks would
    // also hold for a spin that paid nothing.
    EXPECT_NE(won, before);
    EXPECT_EQ(readStocks(), won);
    EXPECT_EQ(Manager::getLastDialNeedTime(), kDialLockSeconds);

    // The prize and the wait must outlive the process as well as the dialog, so closing or
    // restarting neither loses the prize nor frees the dial for another spin.
    restartProcess();
    EXPECT_EQ(readStocks(), won);
    EXPECT_EQ(Manager::getLastDialNeedTime(), kDialLockSeconds);
    AwardDialogLayer* again = openDial();
    EXPECT_EQ(visibleCaption(), "waitTextSp") << "a new dial opens locked";
    EXPECT_FALSE(again->getPointerButton()->isEnabled());
}

TEST_F(AwardDialogTest, OnlyTheReportThatAnswersTheDialsOwnRequestSpins) {
    struct Case {
        const char* name;
        bool reportBeforeOpening;  // a report no open dial asked for, left in the flag
        bool reportWhileReady;     // a report while the dial asked for nothing
        bool press;
        int reportsAfterPress;  // the answer, and repeats of it during the spin
        int prizes;
    };
    // In "stale_then_press" the report came before the dial opened and must not answer the press
    // made later. In "repeated" three reports follow one press and still give one prize.
    const Case cases[] = {
        {"stale", true, false, false, 0, 0},    {"stale_then_press", true, false, true, 0, 0},
        {"unasked", false, true, false, 0, 0},  {"answer", false, false, true, 1, 1},
        {"repeated", false, false, true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets what an earlier row may have left behind: a spun row stores a wait, which would
        // open the next dial locked, and changes the stocks.
        Manager::setLastDialNeedTime(0);
        Manager::setIsFinishWatchingAds(false);
        Manager::setDiamondNumber(100);
        Manager::setHeartNumber(3);
        host.clearCalls();
        const Stocks before = readStocks();

        if (c.reportBeforeOpening) reportVideo();
        AwardDialogLayer* dial = openDial();
        if (c.reportWhileReady) reportVideo();
        if (c.press) pressPointer();
        // Reports come about a second apart, so in the "repeated" row the second and third arrive
        // while the wheel is still turning.
        for (int i = 0; i < c.reportsAfterPress; ++i) {
            reportVideo();
            engine.stepSeconds(1);
        }
        // Runs another full spin and display, long enough for a wrongly started second spin to be
        // heard and counted.
        engine.stepSeconds(kDisplayEndSeconds);

        const bool spun = c.prizes > 0;
        EXPECT_EQ(readStocks() != before, spun);
        EXPECT_EQ(Manager::getLastDialNeedTime(), spun ? kDialLockSeconds : 0.0);
        EXPECT_FALSE(Manager::getIsFinishWatchingAds()) << "every report is used up";
        EXPECT_EQ(timesPlayed(QXSoundEffect::dialEffect), c.prizes) << "one spin per request";
        if (c.press && !spun) {
            EXPECT_EQ(visibleCaption(), "playingTextSp") << "still waiting for the answer";
        }
        if (!c.press && !spun) {
            EXPECT_TRUE(dial->getPointerButton()->isEnabled());
        }
        dial->removeFromParent(true);
        engine.stepFrames(1);
        // Sound counts add up across rows, so they are cleared for the next row's count of spins
        // to start from zero.
        platform.audio().clear();
    }
}

TEST_F(AwardDialogTest, AVideoNeverReportedLeavesTheDialWaitingUntilItIsClosed) {
    openDial();
    pressPointer();
    // No time limit ends the request: after 30 seconds the caption and the disabled pointer are
    // unchanged, and closing is the way out.
    engine.stepSeconds(30);
    EXPECT_EQ(visibleCaption(), "playingTextSp");
    EXPECT_FALSE(dialRef.get()->getPointerButton()->isEnabled());
    ASSERT_TRUE(tap("bg/closeButton"));
    engine.stepSeconds(0.5);
    EXPECT_EQ(dialRef.get(), nullptr);
    // The wait is stored with the spin, not with the press, so an unanswered request costs nothing
    // and the next dial opens ready.
    EXPECT_EQ(Manager::getLastDialNeedTime(), 0.0);

    AwardDialogLayer* again = openDial();
    EXPECT_EQ(visibleCaption(), "canPlayTextSp");
    EXPECT_TRUE(again->getPointerButton()->isEnabled());
}

TEST_F(AwardDialogTest, ChaseLightsTakeTurnsEveryHalfSecond) {
    // Opened directly, because openDial would step 1.1 seconds and the lights would already be
    // past the first one.
    open(AwardDialogLayer::create());
    // Lists the numbers of the lights at full opacity. Two lit at once would show as "12" and none
    // as an empty entry, so the sequence also checks that one light is lit at a time.
    auto litLights = [this] {
        std::string lit;
        for (int n = 1; n <= AwardDialogLayer::kChaseLightCount; ++n) {
            const std::string path = "starSp/starEffect" + std::to_string(n);
            if (find(path)->getOpacity() == 255) lit += std::to_string(n);
        }
        return lit;
    };
    std::string sequence;
    for (int step = 0; step < 8; ++step) {
        // Samples in the middle of each half second, at 0.25, 0.75 and so on, away from the
        // moments of change. The eighth sample, at 3.75 seconds, is back at light 1 after seven
        // lights.
        engine.stepSeconds(0.25);
        sequence += litLights() + ",";
        engine.stepSeconds(0.25);
    }
    EXPECT_EQ(sequence, "1,2,3,4,5,6,7,1,");
}

}  // namespace
}  // namespace menus_test
