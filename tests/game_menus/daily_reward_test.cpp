// The daily reward: the five-day cycle with the timeline of one award (drop-in, payment, the
// diamonds' flights, slide-out, removal), the reward credited with the stored day, and the
// opener that names no target.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "game/core/manager.h"
#include "game/menus/daily_reward_cycle.h"
#include "game/menus/daily_reward_dialog_layer.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

// The top bar's diamond icon, as the level map would hand it over.
constexpr engine::Vec2 kTarget{600, 1230};

class DailyRewardTest : public MenusTest {
protected:
    DailyRewardDialogLayer* openReward(bool withTarget = true) {
        DailyRewardDialogLayer* reward = open(DailyRewardDialogLayer::create());
        EXPECT_NE(reward, nullptr);
        // Set after creation but before the first frame is stepped, so the callback is in place
        // when the award asks for it. Without a target the callable stays empty.
        if (withTarget) reward->targetDiamondPosCallback = [] { return kTarget; };
        rewardRef = reward;
        return reward;
    }

    // The diamonds flying now: the panel's children showing the flying frame.
    std::vector<engine::Sprite*> flyingDiamonds() const {
        std::vector<engine::Sprite*> flying;
        engine::Node* panel = find("bg");
        if (!panel) return flying;
        for (engine::Node* child : panel->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // A flying diamond is told from the panel's fixed pictures by its empty name as well
            // as its frame; the day slots, for instance, are named diamondSp1 to diamondSp5.
            if (sprite && child->getName().empty() &&
                shows(sprite, DailyRewardDialogLayer::kFlyingDiamondFrame))
                flying.push_back(sprite);
        }
        return flying;
    }
    int visibleFlyingDiamonds() const {
        int n = 0;
        // Adds each bool as 0 or 1, so diamonds still hidden before their departure are not
        // counted.
        for (engine::Sprite* sprite : flyingDiamonds()) n += sprite->isVisible();
        return n;
    }

    engine::WeakRef<DailyRewardDialogLayer> rewardRef;
};

TEST(DailyRewardCycle, DayAfterTheStoredOneAndItsTimes) {
    struct Row {
        int stored, day;
    };
    // A stored 5 starts the cycle again at 1. Values outside the cycle are covered too: 9 gives
    // day 5 and -3 gives day 1.
    for (Row row : {Row{0, 1}, Row{1, 2}, Row{2, 3}, Row{3, 4}, Row{4, 5}, Row{5, 1}, Row{9, 5},
                    Row{-3, 1}}) {
        EXPECT_EQ(nextDailyRewardDay(row.stored), row.day) << "stored " << row.stored;
    }
    // Flights leave 0.15 seconds apart from 0.5 on, so the fifth waits 0.5 + 4 x 0.15 = 1.1. The
    // hide delay grows by the same step for each day: 1.7 + 5 x 0.15 = 2.45.
    EXPECT_FLOAT_EQ(dailyRewardFlightDelay(1), 0.5f);
    EXPECT_FLOAT_EQ(dailyRewardFlightDelay(5), 1.1f);
    EXPECT_FLOAT_EQ(dailyRewardHideDelay(1), 1.85f);
    EXPECT_FLOAT_EQ(dailyRewardHideDelay(5), 2.45f);
}

// Each day of the cycle, frame by frame from the dialog's creation: when the day is paid, when
// each diamond leaves, when the panel starts to slide out and when the dialog is gone.
TEST_F(DailyRewardTest, EachDayOfTheCyclePaysItsDiamondsOnItsTimeline) {
    struct Row {
        int storedDay;
        int day;
        double leaves[5];  // seconds after creation at which diamond j becomes visible
        double slideOut;   // d x 0.15 + 2.7
        double removed;    // d x 0.15 + 3.7
    };
    // Times count from creation, and the payment comes at 1.0, so the delays tested above are
    // added to it. For day 3 the last diamond leaves at 1.0 + 0.8 = 1.8, the slide-out starts at
    // 1.0 + 2.15 = 3.15 and the dialog goes a second later. Unused entries of leaves stay zero and
    // are not read.
    const Row table[] = {
        {0, 1, {1.5}, 2.85, 3.85},
        {1, 2, {1.5, 1.65}, 3.0, 4.0},
        {2, 3, {1.5, 1.65, 1.8}, 3.15, 4.15},
        {3, 4, {1.5, 1.65, 1.8, 1.95}, 3.3, 4.3},
        {4, 5, {1.5, 1.65, 1.8, 1.95, 2.1}, 3.45, 4.45},
        {5, 1, {1.5}, 2.85, 3.85},
    };
    constexpr double kFrame = 1.0 / 60;
    for (const Row& row : table) {
        SCOPED_TRACE("stored day " + std::to_string(row.storedDay));
        Manager::setDailyRewardDay(row.storedDay);
        Manager::setDiamondNumber(10);
        openReward();
        engine::Node* panel = find("bg");
        ASSERT_NE(panel, nullptr);
        const float restY = 640;
        EXPECT_FLOAT_EQ(panel->getPositionY(), restY + 640 + panel->getContentSize().height / 2)
            << "the panel starts above the window";

        // -1 marks an event not seen yet. The loop gives up after 6 seconds, well past the latest
        // removal at 4.45, and an event that did not happen keeps -1 and fails its check below.
        double paidAt = -1, slideAt = -1, removedAt = -1;
        std::vector<double> leftAt;
        int seen = 0;
        for (int frame = 1; frame <= 60 * 6 && removedAt < 0; ++frame) {
            engine.stepFrames(1);
            const double now = frame * kFrame;
            // The stored day differs from the awarded day in each row, so reaching the awarded
            // value marks the frame of the payment.
            if (paidAt < 0 && Manager::getDailyRewardDay() == row.day) paidAt = now;
            // Must come before the panel is used: the panel is a raw pointer that dies with the
            // dialog.
            if (!rewardRef.get()) {
                removedAt = now;
                break;
            }
            // seen keeps the highest count so far, so each departure is recorded once. Two
            // diamonds appearing in one frame would both get that frame's time.
            if (const int visible = visibleFlyingDiamonds(); visible > seen) {
                for (int i = seen; i < visible; ++i) leftAt.push_back(now);
                seen = visible;
            }
            // The slide-out moves the panel down from its rest position. Requiring the payment
            // first keeps a dip during the drop-in from being taken for it, and the 0.01 absorbs
            // rounding.
            if (slideAt < 0 && paidAt > 0 && panel->getPositionY() < restY - 0.01f) slideAt = now;
        }
        // Events are seen at frame ends, so each time may be off by up to a frame and a half, 25
        // milliseconds.
        EXPECT_NEAR(paidAt, 1.0, 1.5 * kFrame);
        // The reward equals the day's number: day 3 turns 10 diamonds into 13.
        EXPECT_EQ(Manager::getDiamondNumber(), 10 + row.day);
        // Stops the test on a wrong count, because the loop after it indexes leftAt up to the day.
        ASSERT_EQ(leftAt.size(), static_cast<std::size_t>(row.day));
        for (int j = 0; j < row.day; ++j) EXPECT_NEAR(leftAt[j], row.leaves[j], 1.5 * kFrame);
        EXPECT_NEAR(slideAt, row.slideOut, 1.5 * kFrame);
        EXPECT_NEAR(removedAt, row.removed, 1.5 * kFrame);
        EXPECT_EQ(timesPlayed(QXSoundEffect::targetDialogShow), 1);
        EXPECT_EQ(timesPlayed(QXSoundEffect::collectGoods), 1);
        EXPECT_EQ(timesPlayed(QXSoundEffect::targetDialogHide), 1);
        platform.audio().clear();
    }
}

TEST_F(DailyRewardTest, TheDaysSlotsChangePictureAndTheLightStandsBehindToday) {
    Manager::setDailyRewardDay(2);
    openReward();
    // Day 3 is paid at 1.0 seconds, so by 1.6 slots 1 to 3 must show their paid pictures while 4
    // and 5 do not.
    engine.stepSeconds(1.6);
    for (int slot = 1; slot <= 5; ++slot) {
        const auto* sprite = find<engine::Sprite>("bg/diamondSp" + std::to_string(slot));
        const std::string paid = "daily_dialog_diamond_" + std::to_string(slot) + ".png";
        EXPECT_EQ(shows(sprite, paid), slot <= 3) << "slot " << slot;
    }
    engine::Node* light = find("bg/lightSp");
    EXPECT_TRUE(light->isVisible());
    EXPECT_FLOAT_EQ(light->getPositionX(), find("bg/diamondSp3")->getPositionX());
    screenshot("daily_reward_day3.png");
}

TEST_F(DailyRewardTest, DiamondsLandOnTheTargetAndOnlyPictureThePayment) {
    Manager::setDailyRewardDay(4);
    Manager::setDiamondNumber(10);
    openReward();
    // Payment at 1.0, the first delay of 0.5 and a flight of 1.0 second. The slide-out for day 5
    // starts at 3.45, so the panel is still at rest.
    engine.stepSeconds(1.0 + 0.5 + 1.0);  // the first diamond has just landed
    const std::vector<engine::Sprite*> flying = flyingDiamonds();
    ASSERT_EQ(flying.size(), 5u);
    // The sprite's position is relative to the panel, while the target is compared in world
    // coordinates.
    const engine::Vec2 landed =
        flying.front()->getParent()->convertToWorldSpace(flying.front()->getPosition());
    EXPECT_NEAR(landed.x, kTarget.x, 1);
    EXPECT_NEAR(landed.y, kTarget.y, 1);
    EXPECT_EQ(Manager::getDiamondNumber(), 15) << "all five were paid when the award started";
}

TEST_F(DailyRewardTest, AProcessKilledMidFlightKeepsTheWholeReward) {
    Manager::setDailyRewardDay(4);
    Manager::setDiamondNumber(10);
    openReward();
    // Lies between the first departure at 1.5 and the second at 1.65, so exactly one diamond is
    // visible.
    engine.stepSeconds(1.6);  // paid, the first diamond in the air
    ASSERT_EQ(visibleFlyingDiamonds(), 1);
    rewardRef.get()->removeFromParent(true);  // the scene goes away
    // Gives leftover actions time to run; neither they nor the removal may change the amount paid
    // at the start.
    engine.stepSeconds(2);
    restartProcess();
    EXPECT_EQ(Manager::getDailyRewardDay(), 5);
    EXPECT_EQ(Manager::getDiamondNumber(), 15);
}

TEST_F(DailyRewardTest, WithoutATargetTheDayIsPaidWithoutFlights) {
    struct Case {
        const char* name;
        bool setCallback;
        engine::Vec2 target;
    };
    // There are two ways to have no target: a callback that was not set, and one that returns the
    // zero position.
    for (const Case& c : {Case{"empty callable", false, {}}, Case{"zero position", true, {}}}) {
        SCOPED_TRACE(c.name);
        Manager::setDailyRewardDay(2);
        Manager::setDiamondNumber(10);
        DailyRewardDialogLayer* reward = openReward(false);
        if (c.setCallback) reward->targetDiamondPosCallback = [t = c.target] { return t; };
        // Day 3's diamonds would have left by 1.8 seconds, so an empty list here means that no
        // flights were made.
        engine.stepSeconds(2);
        EXPECT_TRUE(flyingDiamonds().empty());
        EXPECT_EQ(Manager::getDiamondNumber(), 13);
        EXPECT_EQ(Manager::getDailyRewardDay(), 3);
        // Brings the total to 5 seconds, past day 3's removal at 4.15.
        engine.stepSeconds(3);
        EXPECT_EQ(rewardRef.get(), nullptr) << "it still slides out and goes";
    }
}

}  // namespace
}  // namespace menus_test
