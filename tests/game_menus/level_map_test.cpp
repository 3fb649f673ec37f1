// The level map: locks, stars, the star total, the glow and the balloon over the highest passed
// level, the scroll to the current level, the shift for the host's advertisement bar, the daily
// reward rule, the dial's lock, the bottom buttons, the scenery and the road into a level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/scene_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/menus/award_dialog_layer.h"
#include "game/menus/daily_reward_dialog_layer.h"
#include "game/menus/level_map_rules.h"
#include "game/menus/level_select_game.h"
#include "game/menus/level_select_game_layer.h"
#include "game/menus/star_awards_dialog_layer.h"
#include "tests/game_menus/menus_fixture.h"

namespace menus_test {
namespace {

// 24 * 60 * 60 * 1000, used to move the test clock by whole days.
constexpr std::int64_t kDayMs = 86'400'000;
// 2026-06-15 12:00 UTC: day of the year 165, year 126.
constexpr std::int64_t kToday = 1781524800000;

// Tests store their progress first and then call openMap, because the map is checked as it was
// built from the stored values. The helpers read buttons, stars, glow and balloon from the newest
// map through its node names, and follow what they find without null checks, so they need an open
// map and a level from 1 to 120.
class LevelMapTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The clock has to be set before the reward date is stored, since updateDateReward stores
        // the clock's current day. The other way round, the stored day wouldn't be kToday's and a
        // reward dialog could open over the map.
        clock.setMilliseconds(kToday);
        // The daily reward was shown today already, unless a test says otherwise.
        Manager::updateDateReward();
    }

    // Each call runs a fresh map and points the map member at it. Nodes taken from an earlier map
    // must be looked up again afterwards.
    LevelSelectGame* openMap() {
        map = runMap();
        return map;
    }

    engine::Button* levelButton(int level) const {
        return engine.find<engine::Button>(
            "bgScrollView/levelPanel/levelButton" + std::to_string(level),
            engine::PathStart::anywhere);
    }
    // Counts the earned stars by visibility: each button holds slots 1 to 3 with a "star" node in
    // each, and an unearned star is there but hidden.
    int starsShown(int level) const {
        int shown = 0;
        for (int k = 1; k <= 3; ++k) {
            engine::Node* star = levelButton(level)
                                     ->getChildByName("star_slot_" + std::to_string(k))
                                     ->getChildByName("star");
            shown += star->isVisible() ? 1 : 0;
        }
        return shown;
    }
    // The glow has no name to search for, so it is recognised by its picture: a child sprite of
    // the level's button that displays the glow's frame from the shared cache.
    bool hasGlow(int level) const {
        const engine::SpriteFrame* glow =
            engine::SpriteFrameCache::instance().findSpriteFrame(LevelSelectGame::kGlowFrame);
        for (engine::Node* child : levelButton(level)->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isFrameDisplayed(glow)) return true;
        }
        return false;
    }
    // The balloon bobs 13 points up and down over its place.
    void expectBalloonOver(int level, float offset) const {
        // Compared without conversion, so the balloon's position and the button's must be in the
        // same coordinate space. The x has to match exactly; the bob moves y alone.
        const engine::Vec2 at = map->getBalloon()->getPosition();
        const engine::Vec2 place = balloonOver(level, offset);
        EXPECT_FLOAT_EQ(at.x, place.x) << "level " << level;
        EXPECT_NEAR(at.y, place.y, 13.0f) << "level " << level;
    }
    engine::Vec2 balloonOver(int level, float offset) const {
        engine::Vec2 at = levelButton(level)->getPosition();
        return {at.x, at.y + offset};
    }
    std::string starText() const { return find<engine::TextAtlas>("bar/starNumText")->getString(); }

    LevelSelectGame* map = nullptr;
};

// --- Rules ---------------------------------------------------------------------------------------

TEST(LevelMapRules, TheScrollBringsTheCurrentLevelIntoViewClampedAtBothEnds) {
    // The percentage is (640 - y) / 11667 * 100, where 640 is half the window height of 1280. A y
    // of 900 gives a negative value, which is clamped to 0.
    EXPECT_FLOAT_EQ(levelMapScrollPercent(900, 1280), 0.0f) << "above the window's middle";
    // 20640 / 11667 is about 177 percent, clamped to 100.
    EXPECT_FLOAT_EQ(levelMapScrollPercent(-20000, 1280), 100.0f) << "far below";
    // Between the ends nothing is clamped: 5640 / 11667 gives about 48.3 percent.
    EXPECT_FLOAT_EQ(levelMapScrollPercent(-5000, 1280),
                    static_cast<float>((640.0 - -5000.0) / 11667 * 100));
    // The current level is the one after the highest passed. With all 120 passed there is none,
    // which is reported as 0.
    EXPECT_EQ(currentMapLevel(0), 1);
    EXPECT_EQ(currentMapLevel(119), 120);
    EXPECT_EQ(currentMapLevel(120), 0);
}

TEST(LevelMapRules, TheDailyRewardShowsWheneverTheStoredDateIsEarlierThanToday) {
    struct Case {
        const char* what;
        // Dates are {day of the year from 0, years since 1900}, so the year has to be compared
        // before the day. {364, 125} is earlier than {0, 126} although its day is larger, and {10,
        // 127} is later than {165, 126} although its day is smaller.
        std::pair<int, int> stored;
        std::pair<int, int> today;
        DailyRewardDecision expected;
    };
    const Case cases[] = {
        {"never shown", {0, 0}, {165, 126}, DailyRewardDecision::show},
        {"yesterday", {164, 126}, {165, 126}, DailyRewardDecision::show},
        {"today", {165, 126}, {165, 126}, DailyRewardDecision::nothing},
        {"two days ago", {163, 126}, {165, 126}, DailyRewardDecision::show},
        {"across the new year", {364, 125}, {0, 126}, DailyRewardDecision::show},
        {"a year ago on the same day", {165, 125}, {165, 126}, DailyRewardDecision::show},
        {"a date after today (the clock set back)",
         {166, 126},
         {165, 126},
         DailyRewardDecision::storeToday},
        {"a later year", {10, 127}, {165, 126}, DailyRewardDecision::storeToday},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dailyRewardDecision(c.stored, c.today), c.expected) << c.what;
}

// --- The map as built ------------------------------------------------------------------------

TEST_F(LevelMapTest, ANewPlayersMapOpensLevelOneWithItsGlowAndBalloonAndLocksTheRest) {
    // Nothing is stored as passed, so level 1 is the current one: open, glowing and under the
    // balloon. The total of 360 is 120 levels with three stars each.
    ASSERT_NE(openMap(), nullptr);
    EXPECT_TRUE(levelButton(1)->isEnabled());
    EXPECT_TRUE(hasGlow(1));
    for (int level : {2, 60, 120}) {
        EXPECT_FALSE(levelButton(level)->isEnabled()) << level;
        EXPECT_FALSE(hasGlow(level)) << level;
    }
    EXPECT_EQ(starText(), "0/360");
    expectBalloonOver(1, LevelSelectGame::kBalloonOffset);
    // Level 1 lies near the bottom of the map: the view shows the bottom.
    EXPECT_FLOAT_EQ(map->getScrollView()->getScrolledPercentVertical(), 100.0f);
    // A locked level takes no touch.
    engine.tap(levelButton(2));
    engine.stepFrames(1);
    EXPECT_EQ(engine.runningScene()->getChildren().front(), map);
}

TEST_F(LevelMapTest, StarsAndTheTotalComeFromEveryStoredRecord) {
    Manager::setPassMaxLevel(3);
    Manager::setLevelMaxRecord(1, {5000, 3});
    Manager::setLevelMaxRecord(2, {3000, 1});
    Manager::setLevelMaxRecord(3, {4000, 2});
    // The total is 3 + 1 + 2 + 2 = 8. Leaving out locked levels would give 6.
    Manager::setLevelMaxRecord(90, {4000, 2});  // counted though locked
    ASSERT_NE(openMap(), nullptr);
    EXPECT_EQ(starsShown(1), 3);
    EXPECT_EQ(starsShown(2), 1);
    EXPECT_EQ(starsShown(3), 2);
    EXPECT_EQ(starsShown(4), 0);
    EXPECT_EQ(starText(), "8/360");
    // Three levels passed opens the fourth, which carries the glow, and the fifth stays locked.
    EXPECT_TRUE(levelButton(4)->isEnabled());
    EXPECT_TRUE(hasGlow(4));
    EXPECT_FALSE(levelButton(5)->isEnabled());
}

TEST_F(LevelMapTest, ANewlyOpenedLevelMovesTheBalloonOverOnceWithItsSound) {
    Manager::setPassMaxLevel(7);
    // This flag asks the next map for the move from level 7 to the newly opened level 8. Opening
    // the map clears it, so the move and its sound happen once.
    Manager::setIsJustFinishMaxLevel(true);
    ASSERT_NE(openMap(), nullptr);
    EXPECT_EQ(timesPlayed(QXSoundEffect::openNewLevel), 1);
    EXPECT_FALSE(Manager::getIsJustFinishMaxLevel());
    const engine::Vec2 start = balloonOver(7, LevelSelectGame::kBalloonOffset);
    const engine::Vec2 end = balloonOver(8, LevelSelectGame::kBalloonOffset);
    // Twenty points leave room for the 13-point bob and a little travel at the start of the move.
    EXPECT_LT((map->getBalloon()->getPosition() - start).length(), 20.0f) << "starts at level 7";
    engine.stepSeconds(2.0);
    // The bob keeps running on top of the move: within its 13 points of the target.
    EXPECT_LT((map->getBalloon()->getPosition() - end).length(), 14.0f);

    // The next map places it at once, without the sound.
    ASSERT_NE(openMap(), nullptr);
    EXPECT_EQ(timesPlayed(QXSoundEffect::openNewLevel), 1);
    // With the flag cleared the balloon stands over level 8, the current level, and not over 7,
    // the highest passed.
    expectBalloonOver(8, LevelSelectGame::kBalloonOffset);
}

// The current level is 0 here, so no button gets the glow and there is nothing to scroll to. The
// balloon falls back to level 120.
TEST_F(LevelMapTest, WithEveryLevelPassedNoLevelGlowsAndTheBalloonSitsAtTheLast) {
    Manager::setPassMaxLevel(120);
    for (int level = 1; level <= 120; ++level) Manager::setLevelMaxRecord(level, {9000, 3});
    ASSERT_NE(openMap(), nullptr);
    EXPECT_TRUE(levelButton(120)->isEnabled());
    EXPECT_FALSE(hasGlow(120));
    EXPECT_EQ(starText(), "360/360");
    expectBalloonOver(120, LevelSelectGame::kBalloonOffset);
    EXPECT_FLOAT_EQ(map->getScrollView()->getScrolledPercentVertical(), 0.0f)
        << "no jump: the layout shows the top";
}

TEST_F(LevelMapTest, AMiddleLevelIsScrolledToTheWindowsMiddle) {
    Manager::setPassMaxLevel(59);
    ASSERT_NE(openMap(), nullptr);
    engine::Node* button = levelButton(60);
    // A node's position is given in its parent's space, so the parent does the conversion. Level
    // 60 is current after 59 passes, and the scroll should put it at half of 1280.
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    EXPECT_NEAR(world.y, 640.0f, 1.0f);
}

TEST_F(LevelMapTest, TheLastLevelScrollsToTheTop) {
    // Level 120 is still current here, unlike after 120 passes, so the map does have a level to
    // scroll to and must come out at the top end of the range.
    Manager::setPassMaxLevel(119);
    ASSERT_NE(openMap(), nullptr);
    EXPECT_FLOAT_EQ(map->getScrollView()->getScrolledPercentVertical(), 0.0f);
}

TEST_F(LevelMapTest, TheHostsAdvertisementBarLiftsTheMapAndTheBar) {
    engine::Node* bar = nullptr;
    // Indexed by the networking flag: false fills entry 0 and true entry 1, so the values of the
    // first map are kept after the second has replaced it.
    float barY[2] = {};
    float innerHeight[2] = {};
    for (bool networking : {false, true}) {
        // The host's answer must be scripted before the map opens, as the layout is checked
        // straight after.
        host.setBoolResult("getIsNetworking", networking);
        ASSERT_NE(openMap(), nullptr);
        bar = find("bar");
        barY[networking] = bar->getPositionY();
        innerHeight[networking] = map->getScrollView()->getInnerContainerSize().height;
        const float offset =
            networking ? LevelSelectGame::kBalloonOffsetWithBar : LevelSelectGame::kBalloonOffset;
        expectBalloonOver(1, offset);
        // The boundary drops by 100 with the bar, the same amount by which the bar and the inner
        // container grow below.
        EXPECT_FLOAT_EQ(map->getScrollView()->getBottomBounceBoundary(),
                        networking ? 30.0f : 130.0f);
    }
    EXPECT_FLOAT_EQ(barY[1] - barY[0], 100.0f);
    EXPECT_FLOAT_EQ(innerHeight[1] - innerHeight[0], 100.0f);
}

TEST_F(LevelMapTest, TheDailyRewardOpensOnceADayAndAClockSetBackStoresToday) {
    clock.setMilliseconds(kToday - kDayMs);
    // Overwrites the date stored in SetUp with yesterday's, by storing while the clock is a day
    // back. The clock then returns to today, which makes a reward due.
    Manager::updateDateReward();
    clock.setMilliseconds(kToday);
    ASSERT_NE(openMap(), nullptr);
    int shown = 0;
    // Adds one for each child that is a reward dialog, so a dialog opened twice would fail the
    // check as well.
    for (engine::Node* child : map->getChildren())
        shown += dynamic_cast<DailyRewardDialogLayer*>(child) != nullptr;
    EXPECT_EQ(shown, 1) << "yesterday's reward was the last";
    // Opening the map has stored today's date as well as showing the dialog, which is why the
    // second map below shows none.
    EXPECT_EQ(Manager::getDateReward(), Manager::getCurrentDate());

    ASSERT_NE(openMap(), nullptr);
    shown = 0;
    for (engine::Node* child : map->getChildren())
        shown += dynamic_cast<DailyRewardDialogLayer*>(child) != nullptr;
    EXPECT_EQ(shown, 0) << "a second map on the same day";

    // Stores a date five days ahead, then sets the clock back. No reward is shown, but the stored
    // date must become today's; if the future date stayed, rewards would be held back until the
    // clock caught up with it.
    clock.setMilliseconds(kToday + 5 * kDayMs);
    Manager::updateDateReward();
    clock.setMilliseconds(kToday);
    ASSERT_NE(openMap(), nullptr);
    shown = 0;
    for (engine::Node* child : map->getChildren())
        shown += dynamic_cast<DailyRewardDialogLayer*>(child) != nullptr;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Manager::getDateReward(), Manager::getCurrentDate()) << "a future date is replaced";
}

TEST_F(LevelMapTest, TheDialButtonShowsTheLockAndItsCountdown) {
    ASSERT_NE(openMap(), nullptr);
    // 125.6 seconds are 2 minutes and 5 seconds with the fraction dropped, shown as "02" and "05".
    // The 0.6 also keeps a small delay from changing the second shown.
    Manager::setLastDialNeedTime(125.6);
    // The remaining time is counted from this moment, so storing the current time means none of
    // the 125.6 seconds has run off yet.
    Manager::setLastTime(Manager::GetCurrentTime());
    engine.stepFrames(1);
    EXPECT_TRUE(find("dialButton/minuteText")->isVisible());
    EXPECT_EQ(find<engine::TextAtlas>("dialButton/minuteText")->getString(), "02");
    EXPECT_EQ(find<engine::TextAtlas>("dialButton/secondText")->getString(), "05");
    EXPECT_EQ(find("dialButton/dialRotateSp")->getColor(), (engine::Color3B{76, 76, 76}));
    // With no time needed the lock ends on the next frame: the countdown is hidden and the dial's
    // parts return from dark grey to white.
    Manager::setLastDialNeedTime(0);
    engine.stepFrames(1);
    EXPECT_FALSE(find("dialButton/minuteText")->isVisible());
    EXPECT_FALSE(find("dialButton/colonSp")->isVisible());
    EXPECT_EQ(find("dialButton/pointerSp")->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(LevelMapTest, TheBottomButtonsOpenTheDialTheStarAwardsAndGoHome) {
    ASSERT_NE(openMap(), nullptr);
    // The argument only carries a type: callers pass a typed null pointer, and decltype(kind)
    // turns it into the target of the cast. It reads the map member at each call, so it counts on
    // the newest map.
    auto count = [this](auto* kind) {
        int n = 0;
        for (engine::Node* child : map->getChildren())
            n += dynamic_cast<decltype(kind)>(child) != nullptr;
        return n;
    };
    engine.tap(find("dialButton"));
    engine.stepFrames(1);
    EXPECT_EQ(count(static_cast<AwardDialogLayer*>(nullptr)), 1);
    EXPECT_EQ(timesPlayed(QXSoundEffect::dialOpen), 1);
    // A fresh map for each button, so the dialog opened by the previous tap doesn't lie over the
    // next one.
    ASSERT_NE(openMap(), nullptr);
    engine.tap(find("starAwardsButton"));
    engine.stepFrames(1);
    EXPECT_EQ(count(static_cast<StarAwardsDialogLayer*>(nullptr)), 1);
    ASSERT_NE(openMap(), nullptr);
    engine.tap(find("bar/backButton"));
    engine.stepFrames(2);
    // Compares addresses without following the map pointer, since the old map may already have
    // been freed.
    EXPECT_NE(engine.runningScene()->getChildren().front(), map) << "home replaced the map";
}

TEST_F(LevelMapTest, AnOpenLevelStartsForAHeart) {
    // Starts with three hearts, so one spent leaves two. The number is checked at the tap and
    // again inside the level, which would show a heart being charged twice.
    storeState(3, 10, 1800);
    ASSERT_NE(openMap(), nullptr);
    engine.tap(levelButton(1));
    engine.stepSeconds(1.0);  // the entry dialog opens over the map
    ASSERT_TRUE(tap("bg/startButton"));
    EXPECT_EQ(Manager::getHeartNumber(), 2) << "spent at the tap";
    engine.stepSeconds(1.3);  // the heart's flight
    // The cast gives null if another screen is in front, such as the map when the level hasn't
    // started.
    auto* level = dynamic_cast<LevelGame*>(engine.runningScene()->getChildren().front());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevel(), 1);
    EXPECT_EQ(Manager::getHeartNumber(), 2);
}

// --- Scenery -----------------------------------------------------------------------------------

TEST_F(LevelMapTest, TheFirstTwoCloudsReturnToTheirStartsAndTheOthersRestartAtTheLeft) {
    ASSERT_NE(openMap(), nullptr);
    engine::Node* first = find("bgScrollView/cloudeSp1");
    engine::Node* third = find("bgScrollView/cloudeSp3");
    const engine::Vec2 firstStart = first->getPosition();
    engine.stepSeconds(6.0);
    EXPECT_GT(first->getPositionX(), firstStart.x);
    engine.stepSeconds(6.0);  // one crossing of 12 s and back at once
    // At 12 seconds the cloud has finished one crossing and jumped back to its start; half a point
    // allows for movement within the frame.
    EXPECT_NEAR(first->getPositionX(), firstStart.x, 0.5f);
    EXPECT_FLOAT_EQ(first->getPositionY(), firstStart.y);
    engine.stepSeconds(13.0);
    const float w = third->getContentSize().width;
    // After 25 seconds in all, the third cloud must be near the left edge again: at most a tenth
    // of the 720-point width past -w / 2, where it is just out of view.
    EXPECT_LT(third->getPositionX(), -w / 2 + 720.0f * 0.1f);
    // Its height is checked against a range and not its starting value, as a restarted cloud
    // needn't keep its old height.
    EXPECT_GE(third->getPositionY(), 333.0f);
    EXPECT_LE(third->getPositionY(), 4000.0f);
}

// --- Pictures ----------------------------------------------------------------------------------

TEST_F(LevelMapTest, ScreenshotsOfTheMapAtLevelOneAndAtLevelSixty) {
    ASSERT_NE(openMap(), nullptr);
    engine.stepSeconds(0.5);
    screenshot("level_map_1.png");
    Manager::setPassMaxLevel(59);
    // Gives the levels 2, 3 and 1 stars in turn, so the picture shows each number of earned stars.
    // The 59 records add up to 119 stars.
    for (int level = 1; level <= 59; ++level)
        Manager::setLevelMaxRecord(level, {5000, 1 + level % 3});
    ASSERT_NE(openMap(), nullptr);
    engine.stepSeconds(0.5);
    screenshot("level_map_60.png");
}

}  // namespace
}  // namespace menus_test
