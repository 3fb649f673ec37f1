/*
 * Reads time from a replaceable source and turns second counts into calendar fields. WallClock
 * asks source() on every call, so a change made by setSource() shows at the next reading. The
 * system source uses the platform's time zone data, while the manual one shifts the seconds and
 * relies on utcCalendarAt(), which is also the system source's fallback.
 */
#include "engine/services/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace engine {
namespace {

const SystemWallClock& systemClock() {
    static const SystemWallClock clock;
    return clock;
}

// Null selects the system clock.
const WallClockSource* currentSource = nullptr;

CalendarTime fromTm(const std::tm& tm) {
    CalendarTime calendar;
    calendar.yearsSince1900 = tm.tm_year;
    calendar.month = tm.tm_mon;
    calendar.dayOfMonth = tm.tm_mday;
    calendar.dayOfYear = tm.tm_yday;
    calendar.dayOfWeek = tm.tm_wday;
    calendar.hour = tm.tm_hour;
    calendar.minute = tm.tm_min;
    calendar.second = tm.tm_sec;
    return calendar;
}

// C++ division truncates toward zero, which would put times before 1970 in the wrong day: for -1
// second, -1 / 86400 is 0, but this gives day -1, leaving second 86399 of that day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool isLeap(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::int64_t SystemWallClock::nowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

CalendarTime SystemWallClock::localCalendarAt(std::int64_t secondsSinceEpoch) const {
    if constexpr (sizeof(std::time_t) < sizeof(std::int64_t)) {
        // A 32-bit time_t (32-bit ARM) holds 1901 to 2038 only. Outside that, take the zone's
        // offset at the nearest instant it can hold and break the instant down ourselves.
        constexpr std::int64_t first = std::numeric_limits<std::time_t>::min();
        constexpr std::int64_t last = std::numeric_limits<std::time_t>::max();
        if (secondsSinceEpoch < first || secondsSinceEpoch > last) {
            std::time_t nearest =
                static_cast<std::time_t>(std::clamp(secondsSinceEpoch, first, last));
            std::tm tm{};
            if (!localtime_r(&nearest, &tm)) return utcCalendarAt(secondsSinceEpoch);
            return utcCalendarAt(secondsSinceEpoch + tm.tm_gmtoff);
        }
    }
    std::time_t seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    // Conversion can fail, for example when the year doesn't fit an int; UTC fields are then
    // returned instead.
    if (!localtime_r(&seconds, &tm)) return utcCalendarAt(secondsSinceEpoch);
    return fromTm(tm);
}

CalendarTime ManualWallClock::localCalendarAt(std::int64_t secondsSinceEpoch) const {
    return utcCalendarAt(secondsSinceEpoch + utcOffsetSeconds_);
}

CalendarTime utcCalendarAt(std::int64_t secondsSinceEpoch) {
    // Days from the civil calendar, after the well-known era-based conversion.
    std::int64_t days = floorDiv(secondsSinceEpoch, 86400);
    std::int64_t secondOfDay = secondsSinceEpoch - days * 86400;
    // Counts days from 1 March of year 0, so that a leap day comes last in its year; 146097 is the
    // number of days in a 400-year cycle.
    std::int64_t z = days + 719468;
    std::int64_t era = floorDiv(z, 146097);
    std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. For 1970-01-01, dayOfEra is
    // 135080, yearOfEra is 369 and dayOfMarchYear is 306, which leads to month 1, day 1.
    std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t year = yearOfEra + era * 400;
    std::int64_t dayOfMarchYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthFromMarch = (5 * dayOfMarchYear + 2) / 153;
    std::int64_t day = dayOfMarchYear - (153 * monthFromMarch + 2) / 5 + 1;
    std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;  // 1..12
    // January and February close the March-based year, so 1969 becomes 1970 in that example.
    if (month <= 2) ++year;

    static constexpr int daysBeforeMonth[12] = {0,   31,  59,  90,  120, 151,
                                                181, 212, 243, 273, 304, 334};
    CalendarTime calendar;
    calendar.yearsSince1900 = static_cast<int>(year - 1900);
    calendar.month = static_cast<int>(month - 1);
    calendar.dayOfMonth = static_cast<int>(day);
    // The table is for common years; 1 March 2024 gives 59 + 1 - 1 + 1 = 60.
    calendar.dayOfYear = daysBeforeMonth[month - 1] + static_cast<int>(day) - 1 +
                         (month > 2 && isLeap(year) ? 1 : 0);
    // The remainder may be as low as -6, so 11 (Thursday's 4 plus 7) keeps the sum positive: day
    // -1 gives 3, a Wednesday.
    calendar.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    calendar.hour = static_cast<int>(secondOfDay / 3600);
    calendar.minute = static_cast<int>(secondOfDay / 60 % 60);
    calendar.second = static_cast<int>(secondOfDay % 60);
    return calendar;
}

const WallClockSource& WallClock::source() {
    return currentSource ? *currentSource : systemClock();
}

void WallClock::setSource(const WallClockSource* source) {
    currentSource = source;
}

// Rounds down before the epoch as well: -1 ms is second -1, not 0.
std::int64_t WallClock::nowSeconds() {
    return floorDiv(nowMilliseconds(), 1000);
}

}  // namespace engine
