/*
 * Checks the conversion of seconds since 1970 into calendar fields, and the readings WallClock
 * gives from the source set in it. One table of instants serves both the UTC conversion and the
 * system clock. The tests with a ManualWallClock hand WallClock a pointer to a local object, so
 * they must set nullptr before that object goes away.
 */
#include "engine/services/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace engine {
namespace {

struct CalendarCase {
    std::int64_t seconds;
    // Months, days of the year and weekdays count from 0, with Sunday as weekday 0; days of the
    // month count from 1. So {100, 1, 29, 59, 2, ...} is Tuesday, 29 February 2000: 31 + 29 - 1 =
    // 59.
    CalendarTime expected;
    const char* when;
};

// The fields are stated, not asked of the C library: a 32-bit time_t cannot hold the instants
// past 2038 or before 1901.
const CalendarCase calendarCases[] = {
    {0LL, {70, 0, 1, 0, 4, 0, 0, 0}, "1970-01-01T00:00:00"},
    {86399LL, {70, 0, 1, 0, 4, 23, 59, 59}, "1970-01-01T23:59:59"},
    {951782400LL, {100, 1, 29, 59, 2, 0, 0, 0}, "2000-02-29T00:00:00 (a leap day)"},
    {951868800LL, {100, 2, 1, 60, 3, 0, 0, 0}, "2000-03-01T00:00:00"},
    {1709164800LL, {124, 1, 29, 59, 4, 0, 0, 0}, "2024-02-29T00:00:00"},
    {1735689599LL, {124, 11, 31, 365, 2, 23, 59, 59}, "2024-12-31T23:59:59 (year end)"},
    {1735689600LL, {125, 0, 1, 0, 3, 0, 0, 0}, "2025-01-01T00:00:00"},
    {4107542399LL, {200, 1, 28, 58, 0, 23, 59, 59}, "2100-02-28T23:59:59 (not a leap year)"},
    {4107542400LL, {200, 2, 1, 59, 1, 0, 0, 0}, "2100-03-01T00:00:00"},
    {-1LL, {69, 11, 31, 364, 3, 23, 59, 59}, "1969-12-31T23:59:59"},
    {-86401LL, {69, 11, 30, 363, 2, 23, 59, 59}, "1969-12-30T23:59:59"},
    {-2208988800LL, {0, 0, 1, 0, 1, 0, 0, 0}, "1900-01-01T00:00:00"},
    {253402300799LL, {8099, 11, 31, 364, 5, 23, 59, 59}, "9999-12-31T23:59:59"},
};

void expectCalendar(const CalendarTime& actual, const CalendarCase& c) {
    EXPECT_EQ(actual.yearsSince1900, c.expected.yearsSince1900) << c.when;
    EXPECT_EQ(actual.month, c.expected.month) << c.when;
    EXPECT_EQ(actual.dayOfMonth, c.expected.dayOfMonth) << c.when;
    EXPECT_EQ(actual.dayOfYear, c.expected.dayOfYear) << c.when;
    EXPECT_EQ(actual.dayOfWeek, c.expected.dayOfWeek) << c.when;
    EXPECT_EQ(actual.hour, c.expected.hour) << c.when;
    EXPECT_EQ(actual.minute, c.expected.minute) << c.when;
    EXPECT_EQ(actual.second, c.expected.second) << c.when;
}

TEST(WallClock, UtcCalendarOfEpochLeapDaysYearEndsAndNegativeTimes) {
    // Negative instants need division that rounds down: -1 is the last second of the day before
    // the epoch, but truncating -1 / 86400 would give day 0.
    for (const CalendarCase& c : calendarCases) expectCalendar(utcCalendarAt(c.seconds), c);
}

// The system clock in a zone without offset reads the same fields, also for the instants a
// 32-bit time_t cannot hold.
TEST(WallClock, SystemCalendarInUtcHoldsEveryInstant) {
    const char* saved = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text that getenv returned. Afterwards saved
    // only tells whether TZ was set at all.
    std::string savedZone = saved ? saved : "";
    setenv("TZ", "UTC0", 1);
    // Makes the C library take up the changed TZ; the call at the end does the same for the
    // restored one.
    tzset();
    SystemWallClock clock;
    for (const CalendarCase& c : calendarCases) expectCalendar(clock.localCalendarAt(c.seconds), c);
    if (saved) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        // Setting TZ to "" would not restore an unset variable, since an empty value selects UTC
        // and not the system's zone.
        unsetenv("TZ");
    }
    tzset();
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

    // 750 ms + 250 ms completes the second, giving 1735689600, the first instant of 2025 in UTC.
    // One millisecond back is 1735689599.999, which must read as 1735689599 and not round up.
    clock.advanceSeconds(0.25);
    EXPECT_EQ(WallClock::localCalendar().dayOfYear, 0);
    clock.advanceMilliseconds(-1);
    EXPECT_EQ(WallClock::nowSeconds(), 1735689599);

    WallClock::setSource(nullptr);
    // Holds on a machine whose own clock is past the end of 2024.
    EXPECT_GT(WallClock::nowMilliseconds(), 1735689599750);  // the real clock again
}

TEST(WallClock, NegativeMillisecondsRoundDown) {
    ManualWallClock clock(-1);
    WallClock::setSource(&clock);
    // -1 ms is -0.001 s. Truncating division would give 0, a second that has not yet begun.
    EXPECT_EQ(WallClock::nowSeconds(), -1);
    WallClock::setSource(nullptr);
}

}  // namespace
}  // namespace engine
