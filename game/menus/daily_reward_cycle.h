#pragma once
// The daily reward's five-day cycle and the timing of its diamond flights, without a scene.
// Day d of the cycle pays d diamonds; after day 5 the cycle starts again at day 1.

inline constexpr int kDailyRewardCycleDays = 5;

// The cycle day paid after the stored one (0 before the first reward). A negative stored day,
// which the game never writes, restarts the cycle.
int nextDailyRewardDay(int storedDay);

// Seconds after the award starts at which diamond j (1-based) leaves its slot.
float dailyRewardFlightDelay(int diamond);
// Seconds after the award starts at which the panel slides out on day d.
float dailyRewardHideDelay(int day);
