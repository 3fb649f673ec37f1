#pragma once
// Adding to a counter the game keeps: diamonds, hearts, skill stocks, scores and their totals.
// A stored count can be anything the key-value store holds, so a grant on top of a value near
// the int maximum must not overflow (undefined behaviour, and a negative count in practice).
// Every such addition goes through SaturatingAdd, which stops at the ends of the int range:
//
//     Manager::setDiamondNumber(SaturatingAdd(Manager::getDiamondNumber(), 240));

#include <cstdint>
#include <limits>

// value + amount, clamped to [INT_MIN, INT_MAX].
constexpr int SaturatingAdd(int value, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
