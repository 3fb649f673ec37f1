#pragma once
// The level map's rules that need no scene: which level is current, where the scroll view jumps
// to show it, and whether the daily reward shows.

#include <utility>

// The level after the highest passed one; 0 when all 120 are passed (no level is current).
int currentMapLevel(int passMaxLevel);

// The vertical scroll percent (0 the top of the map, 100 its bottom) that brings a level button
// at the world height buttonWorldY (before any scrolling) to the window's middle, worked in double
// precision and clamped to 0..100. The divisor is the map's inner height minus the window's
// height, the distance the map scrolls.
float levelMapScrollPercent(float buttonWorldY, float windowHeight);
inline constexpr double kLevelMapScrollRange = 11667;

// What the map does with the daily reward, given the stored date of the last one shown and
// today, both {day of the year, years since 1900} ({0, 0} stored: never shown).
enum class DailyRewardDecision {
    show,        // a day or more has passed (or never shown): show it and store today
    nothing,     // already shown today
    storeToday,  // the stored date lies after today (the clock was set back): store today
};
DailyRewardDecision dailyRewardDecision(std::pair<int, int> stored, std::pair<int, int> today);
