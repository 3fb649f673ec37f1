// The level map's top bar on its own in a plain scene: the counts, the heart countdown and its
// "MAX" mark, the heart regained while the bar is shown, the two shops it opens, and the icon
// positions it hands out.

#include <limits>
#include <ostream>
#include <string>

#include "engine/scene/scene_runner.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/native_callbacks.h"
#include "game/menus/buy_diamond_dialog_layer.h"
#include "game/menus/buy_heart_dialog_layer.h"
#include "game/menus/countdown_text.h"
#include "game/menus/level_select_game_layer.h"
#include "menus_fixture.h"

// Failures print the two labels, not their bytes.
void PrintTo(const CountdownText& text, std::ostream* out) {
    *out << '"' << text.minutes << "\" \"" << text.seconds << '"';
}

namespace menus_test {
namespace {

// One wait with its expected text in both formats, which differ just in the padding of the
// minutes: 65 seconds is "1" "05" on the heart bar and "01" "05" in a shop.
struct CountdownCase {
    const char* name;
    double seconds;
    CountdownText heartBar;  // one-digit minutes
    CountdownText shop;      // two-digit minutes

    // GoogleTest finds this friend through the argument's type and prints the case's name in place
    // of its raw bytes.
    friend void PrintTo(const CountdownCase& c, std::ostream* out) { *out << c.name; }
};

// Fractions are cut off, not rounded: 1799.5 reads 29:59 and 0.9 reads 0:00. The huge wait shows
// that the value is capped before it becomes whole numbers: 16666666666666 x 60 + 40 is exactly
// 1e15 seconds.
const CountdownCase kCountdownCases[] = {
    {"FullPeriod", 1800, {"30", "00"}, {"30", "00"}},
    {"HalfASecondIntoThePeriod", 1799.5, {"29", "59"}, {"29", "59"}},
    {"TenMinutes", 600, {"10", "00"}, {"10", "00"}},
    {"SixtyFive", 65, {"1", "05"}, {"01", "05"}},
    {"OneMinute", 60, {"1", "00"}, {"01", "00"}},
    {"FiftyNine", 59, {"0", "59"}, {"00", "59"}},
    {"UnderASecond", 0.9, {"0", "00"}, {"00", "00"}},
    {"Zero", 0, {"0", "00"}, {"00", "00"}},
    {"ClockSetFarBack", 1e300, {"16666666666666", "40"}, {"16666666666666", "40"}},
};

class CountdownTexts : public ::testing::TestWithParam<CountdownCase> {};

// The second call leaves the digit count out and so also pins the default, two-digit minutes.
TEST_P(CountdownTexts, MinutesAndSecondsOfTheWait) {
    const CountdownCase& c = GetParam();
    EXPECT_EQ(countdownText(c.seconds, kHeartCountdownMinuteDigits), c.heartBar);
    EXPECT_EQ(countdownText(c.seconds), c.shop);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boundaries, CountdownTexts, ::testing::ValuesIn(kCountdownCases),
                         [](const auto& param) { return std::string(param.param.name); });

class TopBarTest : public MenusTest {
protected:
    // Call it after storeState; the frame stepped here lets the bar apply the stored values. The
    // wall clock does not move, so a stored wait is still whole afterwards. A failed ASSERT leaves
    // this helper only, not the test that called it.
    void openBar() {
        bar = LevelSelectGameLayer::create();
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
        engine.stepFrames(1);
    }

    // A missing label gives a text that no expectation matches, so the check fails readably
    // instead of crashing on a null pointer.
    std::string text(const char* path) const {
        auto* label = find<engine::TextAtlas>(path);
        return label ? label->getString() : "<missing>";
    }
    // A node that does not exist counts as hidden, just like an invisible one.
    bool shown(const char* name) const {
        engine::Node* node = find(std::string("heartBarButton/") + name);
        return node && node->isVisible();
    }
    // The countdown and the "MAX" mark exclude each other, so both sides are checked along with
    // the digits.
    void expectCountdown(const std::string& minutes, const std::string& seconds) {
        EXPECT_TRUE(shown("minText"));
        EXPECT_TRUE(shown("secondText"));
        EXPECT_TRUE(shown("colonSp"));
        EXPECT_FALSE(shown("maxSp"));
        EXPECT_EQ(text("heartBarButton/minText"), minutes);
        EXPECT_EQ(text("heartBarButton/secondText"), seconds);
    }
    // Looks at the bar's own children, not the scene's, because the bar adds its shops to itself;
    // childrenOfKind would not see them. Each shop found must also lie at the shop depth.
    template <class Shop>
    int shopsOpen() const {
        int count = 0;
        for (engine::Node* child : bar->getChildren())
            if (dynamic_cast<Shop*>(child)) {
                EXPECT_EQ(child->getLocalZOrder(), LevelSelectGameLayer::kShopDepth);
                ++count;
            }
        return count;
    }

    LevelSelectGameLayer* bar = nullptr;
};

TEST_F(TopBarTest, HangsFromTheTopLeftAndShowsTheStoredCounts) {
    storeState(3, 57, 1799.5);
    openBar();
    // With its anchor at the top left corner and its position at y = 1280, the root hangs down
    // from the window's upper edge.
    engine::Node* root = bar->getChildren()[0];
    EXPECT_EQ(root->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(root->getPosition(), engine::Vec2(0, 1280));
    EXPECT_EQ(text("heartBarButton/headSp/headNumText"), "3");
    EXPECT_EQ(text("diamondBarButton/numberText"), "57");
    expectCountdown("29", "59");
    screenshot("top_bar_countdown.png");
}

// The wait goes from 65 to 59 and then to 0.5 seconds, which already reads 0:00 although no heart
// is due yet. The last second takes it past zero.
TEST_F(TopBarTest, CountdownAtItsBoundaries) {
    storeState(4, 10, 65);
    openBar();
    expectCountdown("1", "05");
    passSeconds(6);
    expectCountdown("0", "59");
    passSeconds(58.5);
    expectCountdown("0", "00");
    // The wait runs out: the fifth heart comes back and the countdown turns into "MAX".
    passSeconds(1);
    EXPECT_EQ(text("heartBarButton/headSp/headNumText"), "5");
    EXPECT_FALSE(shown("minText"));
    EXPECT_FALSE(shown("secondText"));
    EXPECT_FALSE(shown("colonSp"));
    EXPECT_TRUE(shown("maxSp"));
    // At five hearts the half second of overshoot is dropped and the wait returns to a full 1800;
    // below five it would count towards the next heart.
    EXPECT_DOUBLE_EQ(Manager::getLastHeartNeedTime(), 1800.0);
}

// 10.5 seconds against a wait of 10 overshoot by 0.5, which is taken from the next period: 1800 -
// 0.5 = 1799.5, shown as 29:59. Another 1800 seconds give one more heart and the same remainder,
// so no time is lost between hearts.
TEST_F(TopBarTest, RegainedHeartShowsNextFrameAndTheNextWaitGoesOn) {
    storeState(2, 10, 10);
    openBar();
    passSeconds(10.5);
    EXPECT_EQ(text("heartBarButton/headSp/headNumText"), "3");
    expectCountdown("29", "59");
    passSeconds(1800);
    EXPECT_EQ(text("heartBarButton/headSp/headNumText"), "4");
    expectCountdown("29", "59");
}

TEST_F(TopBarTest, FiveHeartsShowMax) {
    storeState(5, 10, 1800);
    openBar();
    EXPECT_TRUE(shown("maxSp"));
    EXPECT_FALSE(shown("minText"));
    EXPECT_FALSE(shown("colonSp"));
    screenshot("top_bar_max.png");

    // A heart spent elsewhere starts the countdown from a full period on the next frame.
    Manager::setHeartNumber(4);
    // Steps a frame without moving the clock, so the new countdown must show the whole period.
    passSeconds(0);
    expectCountdown("30", "00");
}

// The purchase callback is called directly and the bar is not told; its next frame has to pick up
// the new count, 10 + 240 = 250.
TEST_F(TopBarTest, GrantsMadeElsewhereShowWithinAFrame) {
    storeState(5, 10, 1800);
    openBar();
    buySuccess(JniManager::kPackLarge);
    engine.stepFrames(1);
    EXPECT_EQ(text("diamondBarButton/numberText"), "250");
}

TEST_F(TopBarTest, BarsOpenTheirShopsOnTheBarItself) {
    storeState(3, 100, 900);
    openBar();
    // Counted from here, so that just the sounds of the taps below matter.
    const int clicksBefore = timesPlayed(QXSoundEffect::buttonClick);
    ASSERT_TRUE(tap("heartBarButton"));
    EXPECT_EQ(shopsOpen<BuyHeartDialogLayer>(), 1);
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), clicksBefore + 1);
    // Lets the shop finish opening before the screenshot and the next taps.
    engine.stepSeconds(1.6);
    screenshot("top_bar_heart_shop.png");

    // The open shop's shade takes the touch meant for the diamond bar.
    tap("diamondBarButton");
    EXPECT_EQ(shopsOpen<BuyDiamondDialogLayer>(), 0);
    tap("bg/closeButton");
    engine.stepSeconds(0.3);
    EXPECT_EQ(shopsOpen<BuyHeartDialogLayer>(), 0);

    tap("diamondBarButton");
    EXPECT_EQ(shopsOpen<BuyDiamondDialogLayer>(), 1);
    // Two clicks in all, one for each shop opened: neither the tap caught by the shade nor the one
    // on the close button adds to this effect.
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), clicksBefore + 2);
}

// The bar and an open shop both apply the time: together they count it once.
TEST_F(TopBarTest, WaitsRunDownOnceWithAShopOpenOverTheBar) {
    storeState(3, 100, 900, 600);
    // storeState does not cover the dial's wait, so it is set here and the time stamp is taken
    // again after it.
    Manager::setLastDialNeedTime(900);
    Manager::setLastTime(Manager::GetCurrentTime());
    openBar();
    tap("diamondBarButton");
    engine.stepSeconds(1.6);
    // Counted once, 100 seconds leave 500, 800 and 800. Counted by both the bar and the shop they
    // would leave 400, 700 and 700. The labels agree: 500 seconds is 8:20, so the shop's minutes
    // read "08", and 800 seconds is 13:20.
    passSeconds(100);
    EXPECT_DOUBLE_EQ(Manager::getLastFreeDiamondNeedTime(), 500.0);
    EXPECT_DOUBLE_EQ(Manager::getLastDialNeedTime(), 800.0);
    EXPECT_DOUBLE_EQ(Manager::getLastHeartNeedTime(), 800.0);
    EXPECT_EQ(find<engine::TextAtlas>("bg/minuteText")->getString(), "08");
    expectCountdown("13", "20");
    screenshot("top_bar_diamond_shop.png");
}

TEST_F(TopBarTest, IconPositionsInTheWorld) {
    storeState(5, 10, 1800);
    openBar();
    const engine::Node* heart = find("heartBarButton/headSp");
    const engine::Node* diamond = find("diamondBarButton/diamondSp");
    // The origin converted this way is the icon's anchor point in world coordinates, so the
    // expected value follows the layout instead of being a fixed number.
    EXPECT_EQ(bar->getHeartWorldPos(), heart->convertToWorldSpaceAR({0, 0}));
    EXPECT_EQ(bar->getDiamondPosition(), diamond->convertToWorldSpaceAR({0, 0}));
    // Both lie inside the bar's strip at the window's top.
    for (engine::Vec2 point : {bar->getHeartWorldPos(), bar->getDiamondPosition()}) {
        EXPECT_GT(point.y, 1280 - 110);
        EXPECT_LT(point.y, 1280);
    }
}

// Both methods return the resulting count, not the amount added. Hearts stop at five, so 4 + 3
// gives 5, while diamonds may also go down: 35 - 5 = 30. The labels are read with no frame stepped
// in between, so the calls must update them at once.
TEST_F(TopBarTest, AddHeartKeepsFiveAtMostAndAddDiamondAdds) {
    storeState(3, 10, 900);
    openBar();
    EXPECT_EQ(bar->addHeart(1), 4);
    EXPECT_EQ(text("heartBarButton/headSp/headNumText"), "4");
    EXPECT_EQ(bar->addHeart(3), 5);
    EXPECT_EQ(Manager::getHeartNumber(), 5);
    EXPECT_EQ(bar->addDiamond(25), 35);
    EXPECT_EQ(text("diamondBarButton/numberText"), "35");
    EXPECT_EQ(bar->addDiamond(-5), 30);
    // Near the int maximum the sums stop there instead of overflowing.
    EXPECT_EQ(bar->addHeart(std::numeric_limits<int>::max()), 5);
    // One below the maximum, so that adding 240 would overflow an int if the sum were formed
    // directly.
    Manager::setDiamondNumber(std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(bar->addDiamond(240), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace menus_test
