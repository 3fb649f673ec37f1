#include "game/menus/level_map_rules.h"

#include <algorithm>

#include "game/levels/level_table.h"

int currentMapLevel(int passMaxLevel) {
    return passMaxLevel < kLevelCount ? std::max(passMaxLevel, 0) + 1 : 0;
}

float levelMapScrollPercent(float buttonWorldY, float windowHeight) {
    // The percent that brings the button to the window's middle. (A further p * windowHeight /
    // range on top of it would leave most levels of the map above the window's top edge.)
    double percent = (windowHeight / 2.0 - buttonWorldY) / kLevelMapScrollRange * 100.0;
    return static_cast<float>(std::clamp(percent, 0.0, 100.0));
}

DailyRewardDecision dailyRewardDecision(std::pair<int, int> stored, std::pair<int, int> today) {
    if (stored.first == 0 && stored.second == 0) return DailyRewardDecision::show;
    // A missed day or a new year must not stop the reward for good: any earlier date shows it.
    auto key = [](std::pair<int, int> date) { return std::pair(date.second, date.first); };
    if (key(stored) < key(today)) return DailyRewardDecision::show;
    if (key(stored) == key(today)) return DailyRewardDecision::nothing;
    return DailyRewardDecision::storeToday;
}
