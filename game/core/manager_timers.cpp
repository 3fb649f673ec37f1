// Heart regeneration, the dial and free-diamond waits, and the clock readings of the game-state
// service. Nothing runs between two calls of calculateTime: each call applies the wall-clock
// time passed since the previous one, so the waits also run while the game is closed.

#include <cstdint>

#include "engine/services/wall_clock.h"
#include "game/core/heart_limit.h"
#include "game/core/manager.h"
#include "game/core/saturating_add.h"

namespace {

constexpr float kSecondsPerHeart = 1800.0f;

// A running wait minus the time passed, never below 0.
double countDown(double wait, double elapsed) {
    const double left = wait - elapsed;
    return left > 0 ? left : 0.0;
}

}  // namespace

void Manager::calculateTime() {
    const double now = GetCurrentTime();
    const double lastTime = getLastTime();
    const double elapsed = now - lastTime;

    if (lastTime == 0.0) {
        // Never updated: the first heart period starts now.
        setLastHeartNeedTime(kSecondsPerHeart);
    } else {
        // Single precision, as the stored waits have always been computed.
        auto remaining = static_cast<float>(getLastHeartNeedTime() - elapsed);
        while (remaining <= 0) {
            remaining += kSecondsPerHeart;
            setHeartNumber(SaturatingAdd(getHeartNumber(), 1));
            if (getHeartNumber() > kMaxHearts - 1) {
                setHeartNumber(kMaxHearts);
                break;
            }
        }
        if (getHeartNumber() > kMaxHearts - 1) {
            setLastHeartNeedTime(kSecondsPerHeart);
        } else {
            setLastHeartNeedTime(static_cast<double>(remaining));
        }
    }

    const double dialWait = getLastDialNeedTime();
    if (dialWait > 0) setLastDialNeedTime(countDown(dialWait, elapsed));
    const double freeDiamondWait = getLastFreeDiamondNeedTime();
    if (freeDiamondWait > 0) setLastFreeDiamondNeedTime(countDown(freeDiamondWait, elapsed));

    setLastTime(now);
}

double Manager::GetCurrentTime() {
    // Whole milliseconds since the epoch in 64 bits before the division: a double built from a
    // 32-bit product would overflow on the 32-bit target.
    const std::int64_t milliseconds = engine::WallClock::nowMilliseconds();
    return static_cast<double>(milliseconds) / 1000.0;
}

std::pair<int, int> Manager::getCurrentDate() {
    const engine::CalendarTime today = engine::WallClock::localCalendar();
    return {today.dayOfYear, today.yearsSince1900};
}
