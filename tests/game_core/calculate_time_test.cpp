// Heart regeneration and the countdown waits, applied from the wall-clock time passed between
// two calls, and the two clock readings.

#include <limits>
#include <vector>

#include "game/core/manager.h"
#include "manager_fixture.h"

namespace game_core_test {
namespace {

using CalculateTimeTest = ManagerTest;

// One heart count with its three countdown waits in seconds. The same struct holds what is stored
// before the call and what is expected after it, so a row reads as a before and after pair.
struct Waits {
    int hearts;
    double heartWait;
    double dialWait;
    double freeDiamondWait;
};

struct TimeCase {
    const char* name;
    Waits before;
    double secondsPassed;
    Waits after;
};

// In the first row 4000 s passes: 100 s brings the fourth heart and 1800 s more the fifth. The
// count is then full, so the remaining 2100 s is dropped and the wait goes back to 1800. In the
// second row the 900 s left after the third heart comes off the next period, 1800 - 900 = 900.
const std::vector<TimeCase> kCases{
    {"three hearts, 4000 s: two hearts and a full wait", {3, 100, 0, 0}, 4000, {5, 1800, 0, 0}},
    {"two hearts, 1000 s: one heart, the rest of the period carried",
     {2, 100, 0, 0},
     1000,
     {3, 900, 0, 0}},
    {"five hearts stay five", {5, 1800, 0, 0}, 5000, {5, 1800, 0, 0}},
    {"a week away from none", {0, 1800, 0, 0}, 7 * 24 * 3600.0, {5, 1800, 0, 0}},
    {"not yet a heart", {4, 100, 0, 0}, 60, {4, 40, 0, 0}},
    {"exactly the wait", {1, 100, 0, 0}, 100, {2, 1800, 0, 0}},
    {"two periods and a half second", {1, 1800, 0, 0}, 3600.5, {3, 1799.5, 0, 0}},
    {"dial wait runs out", {5, 1800, 900, 0}, 1000, {5, 1800, 0, 0}},
    {"dial and free-diamond waits count down", {5, 1800, 900, 600}, 250, {5, 1800, 650, 350}},
    {"empty and negative waits stay", {5, 1800, 0, -5}, 10000, {5, 1800, 0, -5}},
    {"clock set back: the waits grow", {3, 500, 100, 0}, -100, {3, 600, 200, 0}},
    {"a stored count at the int maximum is capped, not overflowed",
     {std::numeric_limits<int>::max(), 100, 0, 0},
     200,
     {5, 1800, 0, 0}},
};

TEST_F(CalculateTimeTest, AppliesThePassedTimeToHeartsAndWaits) {
    const double now = static_cast<double>(kStartMilliseconds) / 1000.0;
    for (const TimeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each row writes all four values and the last time, so nothing carries over from the row
        // before. The setters store unchecked values, which lets the negative wait and the int
        // maximum reach the calculation.
        Manager::setHeartNumber(c.before.hearts);
        Manager::setLastHeartNeedTime(c.before.heartWait);
        Manager::setLastDialNeedTime(c.before.dialWait);
        Manager::setLastFreeDiamondNeedTime(c.before.freeDiamondWait);
        // The stored time is moved back instead of the clock forward, so the same reading serves
        // every row. A negative secondsPassed puts the stored time in the future, as after a clock
        // set back.
        Manager::setLastTime(now - c.secondsPassed);

        Manager::calculateTime();

        EXPECT_EQ(Manager::getHeartNumber(), c.after.hearts);
        // The heart wait is carried in single precision.
        EXPECT_NEAR(Manager::getLastHeartNeedTime(), c.after.heartWait, 1e-3);
        // Doubles near 1.8e9 are about 2.4e-7 apart, so differences of clock values stay within
        // this tolerance.
        EXPECT_NEAR(Manager::getLastDialNeedTime(), c.after.dialWait, 1e-6);
        EXPECT_NEAR(Manager::getLastFreeDiamondNeedTime(), c.after.freeDiamondWait, 1e-6);
        EXPECT_EQ(Manager::getLastTime(), now);
    }
}

// The last time is left unset and reads as 0. The heart count still stays at 3: a first call
// grants no hearts for the huge span and replaces the stored wait of 100 with a full period.
TEST_F(CalculateTimeTest, FirstCallEverStartsTheHeartWaitAndEmptiesTheOthers) {
    Manager::setHeartNumber(3);
    Manager::setLastHeartNeedTime(100);
    Manager::setLastDialNeedTime(900);
    Manager::setLastFreeDiamondNeedTime(300);

    Manager::calculateTime();

    EXPECT_EQ(Manager::getHeartNumber(), 3);
    EXPECT_EQ(Manager::getLastHeartNeedTime(), 1800.0);
    // The whole clock value counts as passed.
    EXPECT_EQ(Manager::getLastDialNeedTime(), 0.0);
    EXPECT_EQ(Manager::getLastFreeDiamondNeedTime(), 0.0);
    // The quarter second has an exact binary form, so an exact comparison holds.
    EXPECT_EQ(Manager::getLastTime(), 1798783200.25);
}

// The first call must also move the last time up to now. If it did not, the second would take the
// same 100 s off again and leave 500, 100 and 0.
TEST_F(CalculateTimeTest, TwoCallsAtOneInstantChangeNothingTheSecondTime) {
    Manager::setHeartNumber(2);
    Manager::setLastHeartNeedTime(700);
    Manager::setLastDialNeedTime(300);
    Manager::setLastFreeDiamondNeedTime(200);
    Manager::setLastTime(Manager::GetCurrentTime() - 100);
    Manager::calculateTime();
    const double heartWait = Manager::getLastHeartNeedTime();

    Manager::calculateTime();

    EXPECT_EQ(Manager::getHeartNumber(), 2);
    EXPECT_EQ(Manager::getLastHeartNeedTime(), heartWait);
    EXPECT_NEAR(heartWait, 600, 1e-3);
    EXPECT_EQ(Manager::getLastDialNeedTime(), 200);
    EXPECT_EQ(Manager::getLastFreeDiamondNeedTime(), 100);
}

TEST_F(CalculateTimeTest, HeartsComeBackAsTheClockMoves) {
    Manager::setHeartNumber(4);
    Manager::calculateTime();  // records the time; the heart wait is 1800
    clock.advanceSeconds(1799);
    Manager::calculateTime();
    EXPECT_EQ(Manager::getHeartNumber(), 4);
    EXPECT_NEAR(Manager::getLastHeartNeedTime(), 1, 1e-3);
    // This second uses up the last of the wait: the fifth heart arrives and the wait returns to a
    // full period.
    clock.advanceSeconds(1);
    Manager::calculateTime();
    EXPECT_EQ(Manager::getHeartNumber(), 5);
    EXPECT_EQ(Manager::getLastHeartNeedTime(), 1800.0);
}

TEST_F(CalculateTimeTest, CurrentTimeKeepsMillisecondsBeyondThe32BitSecondRange) {
    // 4102444800 s is above the signed 32-bit maximum of 2147483647, and a double still has room
    // for the milliseconds at that size.
    clock.setMilliseconds(4102444800123);  // the year 2100
    EXPECT_DOUBLE_EQ(Manager::GetCurrentTime(), 4102444800.123);
}

TEST_F(CalculateTimeTest, CurrentDateIsTheLocalDayOfYearAndYearsSince1900) {
    clock.setMilliseconds(1735689599000);  // 31 December 2024 23:59:59 UTC
    // The day of the year counts from 0, so the last day of a leap year is 365, and 2024 is 124
    // years after 1900.
    EXPECT_EQ(Manager::getCurrentDate(), std::make_pair(365, 124));
    clock.setUtcOffsetSeconds(3600);  // already 1 January 2025 locally
    EXPECT_EQ(Manager::getCurrentDate(), std::make_pair(0, 125));
}

}  // namespace
}  // namespace game_core_test
