#include "wall_clock.h"

#include <chrono>
#include <ctime>

ClockTime SystemWallClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // Seconds since 1970 as the local calendar shows them, so that the
    // fraction of the day is the local time of day.
    return SecondsToClockTime(static_cast<long long>(now) + local.tm_gmtoff);
}

int SystemWallClock::MillisecondsToNextSecond() const
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    return 1000 - static_cast<int>(duration_cast<milliseconds>(sinceEpoch).count() % 1000);
}
