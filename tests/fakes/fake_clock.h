// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wall_clock.h"

// A wall clock that stands still until the test moves it.
class FakeClock final : public WallClock {
public:
    explicit FakeClock(long long seconds = 0) : seconds(seconds) { }

    ClockTime Now() const override { return SecondsToClockTime(seconds); }
    int MillisecondsToNextSecond() const override { return toNextSecond; }
    void SetMillisecondsToNextSecond(int milliseconds) { toNextSecond = milliseconds; }
    void Set(long long newSeconds) { seconds = newSeconds; }
    void Advance(long long delta) { seconds += delta; }

private:
    long long seconds;
    int toNextSecond = 1000;
};
