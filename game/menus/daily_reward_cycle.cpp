#include "game/menus/daily_reward_cycle.h"

namespace {

constexpr float kFirstFlightSeconds = 0.5f;
constexpr float kFlightGapSeconds = 0.15f;
// The last diamond has flown (1.0 s) and burst (0.2 s) by (d - 1) x 0.15 + 1.7 s; the panel
// leaves one gap later.
constexpr float kHideAfterLastGapSeconds = 1.7f;

}  // namespace

int nextDailyRewardDay(int storedDay) {
    if (storedDay < 0) storedDay = 0;
    return storedDay % kDailyRewardCycleDays + 1;
}

float dailyRewardFlightDelay(int diamond) {
    return static_cast<float>(diamond - 1) * kFlightGapSeconds + kFirstFlightSeconds;
}

float dailyRewardHideDelay(int day) {
    return static_cast<float>(day) * kFlightGapSeconds + kHideAfterLastGapSeconds;
}
