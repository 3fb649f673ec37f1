#include "game/menus/countdown_text.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr int kSecondDigits = 2;
// A wait stretched by a clock set far back still converts to an integer without overflow.
constexpr double kLongestWait = 1e15;

std::string padded(std::int64_t value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*" PRId64, digits, value);
    return text;
}

}  // namespace

CountdownText countdownText(double secondsLeft, int minuteDigits) {
    if (std::isnan(secondsLeft)) secondsLeft = 0;
    // The whole seconds, cut towards zero, give the same minutes and seconds as the whole parts
    // of secondsLeft / 60 and of secondsLeft modulo 60.
    const auto whole =
        static_cast<std::int64_t>(std::clamp(secondsLeft, -kLongestWait, kLongestWait));
    return {padded(whole / kSecondsPerMinute, minuteDigits),
            padded(whole % kSecondsPerMinute, kSecondDigits)};
}
