#pragma once

#include "exercise_state.h"

// Where the exercise clock reads the time. The program uses SystemWallClock;
// tests substitute a clock they set by hand.
class WallClock {
public:
    virtual ~WallClock() = default;
    // The local date and time of day, in whole seconds.
    virtual ClockTime Now() const = 0;
    // How long until Now() changes, from 1 to 1000 milliseconds.
    virtual int MillisecondsToNextSecond() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    ClockTime Now() const override;
    int MillisecondsToNextSecond() const override;
};

// Whole seconds as a ClockTime.
constexpr ClockTime SecondsToClockTime(long long seconds)
{
    return static_cast<double>(seconds) / 86400.0;
}
