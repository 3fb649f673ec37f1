#include "engine/services/wall_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

TEST(WallClock, UtcCalendarMatchesTheCLibrary) {
    // Epoch, leap days, year ends, a century that is not leap, negative times.
    for (std::int64_t seconds :
         {0LL, 86399LL, 951782400LL, 951868800LL, 1709164800LL, 1735689599LL, 1735689600LL,
          4107542399LL, 4107542400LL, -1LL, -86401LL, -2208988800LL, 253402300799LL}) {
        std::time_t t = static_cast<std::time_t>(seconds);
        std::tm expected{};
        ASSERT_NE(gmtime_r(&t, &expected), nullptr);
        CalendarTime actual = utcCalendarAt(seconds);
        EXPECT_EQ(actual.yearsSince1900, expected.tm_year) << seconds;
        EXPECT_EQ(actual.month, expected.tm_mon) << seconds;
        EXPECT_EQ(actual.dayOfMonth, expected.tm_mday) << seconds;
        EXPECT_EQ(actual.dayOfYear, expected.tm_yday) << seconds;
        EXPECT_EQ(actual.dayOfWeek, expected.tm_wday) << seconds;
        EXPECT_EQ(actual.hour, expected.tm_hour) << seconds;
        EXPECT_EQ(actual.minute, expected.tm_min) << seconds;
        EXPECT_EQ(actual.second, expected.tm_sec) << seconds;
    }
}

TEST(WallClock, ManualSourceDrivesEveryReading) {
    // 2024-12-31 23:59:59.750 UTC, seen from a zone one hour ahead: already 2025-01-01.
    ManualWallClock clock(1735689599750, 3600);
    WallClock::setSource(&clock);
    EXPECT_EQ(WallClock::nowMilliseconds(), 1735689599750);
    EXPECT_EQ(WallClock::nowSeconds(), 1735689599);
    EXPECT_DOUBLE_EQ(WallClock::now(), 1735689599.75);
    CalendarTime today = WallClock::localCalendar();
    EXPECT_EQ(today.yearsSince1900, 125);
    EXPECT_EQ(today.dayOfYear, 0);

    clock.setUtcOffsetSeconds(0);
    EXPECT_EQ(WallClock::localCalendar().yearsSince1900, 124);
    EXPECT_EQ(WallClock::localCalendar().dayOfYear, 365);  // a leap year's last day

    clock.advanceSeconds(0.25);
    EXPECT_EQ(WallClock::localCalendar().dayOfYear, 0);
    clock.advanceMilliseconds(-1);
    EXPECT_EQ(WallClock::nowSeconds(), 1735689599);

    WallClock::setSource(nullptr);
    EXPECT_GT(WallClock::nowMilliseconds(), 1735689599750);  // the real clock again
}

TEST(WallClock, NegativeMillisecondsRoundDown) {
    ManualWallClock clock(-1);
    WallClock::setSource(&clock);
    EXPECT_EQ(WallClock::nowSeconds(), -1);
    WallClock::setSource(nullptr);
}

}  // namespace
}  // namespace engine
