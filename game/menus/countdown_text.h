#pragma once
// The two number labels of a countdown: minutes and seconds of the time left. Minutes are the
// whole part of the seconds / 60, seconds the whole part of the seconds modulo 60, each padded
// with zeros to its width: the shops and the dial show "10" "00", the level map's heart bar
// "1" "05".

#include <string>

struct CountdownText {
    std::string minutes;
    std::string seconds;

    bool operator==(const CountdownText&) const = default;
};

// Two-digit minutes, as most countdowns show them.
constexpr int kCountdownMinuteDigits = 2;
// The heart bar's minutes: one digit at least.
constexpr int kHeartCountdownMinuteDigits = 1;

CountdownText countdownText(double secondsLeft, int minuteDigits = kCountdownMinuteDigits);
