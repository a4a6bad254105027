// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall_clock.h"

#include <ctime>

ClockTime SystemWallClock::Now() const
{
    using namespace std::chrono;
    const long long seconds = floor<std::chrono::seconds>(read().time_since_epoch()).count();
    const std::time_t now = static_cast<std::time_t>(seconds);
    std::tm local {};
    localtime_r(&now, &local);
    // Seconds since 1970 as the local calendar shows them, so that the
    // fraction of the day is the local time of day.
    return SecondsToClockTime(seconds + local.tm_gmtoff);
}

int SystemWallClock::MillisecondsToNextSecond() const
{
    using namespace std::chrono;
    const auto sinceEpoch = read().time_since_epoch();
    const auto intoSecond = sinceEpoch - floor<seconds>(sinceEpoch);
    return 1000 - static_cast<int>(duration_cast<milliseconds>(intoSecond).count());
}
