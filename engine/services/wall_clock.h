#pragma once
// The wall clock and the local calendar, behind one process-wide source so that tests can fix
// or advance time by hand. Everything that asks for the time of day goes through WallClock.

#include <cstdint>

namespace engine {

// A local calendar reading, in the usual broken-down form.
struct CalendarTime {
    int yearsSince1900 = 70;  // 2024 is 124
    int month = 0;            // 0 = January .. 11
    int dayOfMonth = 1;       // 1 .. 31
    int dayOfYear = 0;        // 0 = 1 January .. 365
    int dayOfWeek = 4;        // 0 = Sunday .. 6
    int hour = 0;
    int minute = 0;
    int second = 0;
    int year() const { return yearsSince1900 + 1900; }
};

// Where the time comes from.
class WallClockSource {
public:
    virtual ~WallClockSource() = default;
    // Milliseconds since the Unix epoch (UTC).
    virtual std::int64_t nowMilliseconds() const = 0;
    // The local calendar at the given whole second since the epoch.
    virtual CalendarTime localCalendarAt(std::int64_t secondsSinceEpoch) const = 0;
};

// The system clock and the system's time zone.
class SystemWallClock final : public WallClockSource {
public:
    std::int64_t nowMilliseconds() const override;
    CalendarTime localCalendarAt(std::int64_t secondsSinceEpoch) const override;
};

// A clock that moves only when told to. Its calendar is UTC shifted by a fixed offset, so tests
// give the same dates whatever the machine's time zone.
class ManualWallClock final : public WallClockSource {
public:
    explicit ManualWallClock(std::int64_t startMilliseconds = 0, int utcOffsetSeconds = 0)
        : now_(startMilliseconds), utcOffsetSeconds_(utcOffsetSeconds) {}
    void setMilliseconds(std::int64_t now) { now_ = now; }
    void advanceMilliseconds(std::int64_t delta) { now_ += delta; }
    void advanceSeconds(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1000.0); }
    void setUtcOffsetSeconds(int offset) { utcOffsetSeconds_ = offset; }

    std::int64_t nowMilliseconds() const override { return now_; }
    CalendarTime localCalendarAt(std::int64_t secondsSinceEpoch) const override;

private:
    std::int64_t now_;
    int utcOffsetSeconds_;
};

class WallClock {
public:
    // The source in use; the system clock until setSource is called.
    static const WallClockSource& source();
    // Replaces the source (not owned; it must outlive its use). nullptr goes back to the system
    // clock. Main thread only, like every reader.
    static void setSource(const WallClockSource* source);

    static std::int64_t nowMilliseconds() { return source().nowMilliseconds(); }
    // Whole seconds since the epoch (rounded toward minus infinity).
    static std::int64_t nowSeconds();
    // Seconds since the epoch with the milliseconds of the current second.
    static double now() { return static_cast<double>(nowMilliseconds()) / 1000.0; }
    // The local calendar of the current whole second.
    static CalendarTime localCalendar() { return source().localCalendarAt(nowSeconds()); }
};

// Breaks a UTC second count into a calendar without any time zone (proleptic Gregorian).
CalendarTime utcCalendarAt(std::int64_t secondsSinceEpoch);

}  // namespace engine
