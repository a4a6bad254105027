// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_state.h"

#include <chrono>

// Where the exercise clock reads the time. The program uses SystemWallClock;
// tests substitute a clock they set by hand.
class WallClock {
public:
    WallClock() = default;
    // Used through references: a copy would be cut down to the base.
    WallClock(const WallClock &) = delete;
    WallClock &operator=(const WallClock &) = delete;
    virtual ~WallClock() = default;
    // The local date and time of day, in whole seconds.
    virtual ClockTime Now() const = 0;
    // How long until Now() changes, from 1 to 1000 milliseconds.
    virtual int MillisecondsToNextSecond() const = 0;
};

// The system's clock. The reading and the time to the next second come from
// the same clock, so that a tick scheduled for the next second reads it.
class SystemWallClock final : public WallClock {
public:
    using Reading = std::chrono::system_clock::time_point (*)();

    // Reads the time from read, the system clock unless a test gives another.
    explicit SystemWallClock(Reading read = std::chrono::system_clock::now) : read(read) { }

    ClockTime Now() const override;
    int MillisecondsToNextSecond() const override;

private:
    Reading read;
};

// Whole seconds as a ClockTime.
constexpr ClockTime SecondsToClockTime(long long seconds)
{
    return static_cast<double>(seconds) / 86400.0;
}
