// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// What the system clock reads in these tests.
system_clock::time_point reading;

system_clock::time_point readTheTestsClock()
{
    return reading;
}

// 12 December 2026, 12:05:09 UTC, and its local time in a zone two hours
// east of UTC.
constexpr long long utcSecond = 20'799LL * 86400 + 12 * 3600 + 5 * 60 + 9;
constexpr long long localSecond = utcSecond + 2 * 3600;

// Local time two hours east of UTC, restored afterwards.
class SystemWallClockTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char *zone = std::getenv("TZ"))
            previousZone = zone;
        setenv("TZ", "UTC-2", 1);
        tzset();
    }

    void TearDown() override
    {
        if (previousZone)
            setenv("TZ", previousZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    SystemWallClock clock { readTheTestsClock };

private:
    std::optional<std::string> previousZone;
};

} // namespace

// The reading is the local time in whole seconds, whatever the fraction.
TEST_F(SystemWallClockTest, ReadsWholeLocalSeconds)
{
    for (const nanoseconds fraction : { 0ns, 1ns, 500'000'000ns, 999'999'999ns }) {
        reading = system_clock::time_point(seconds(utcSecond)) + fraction;
        EXPECT_EQ(clock.Now(), SecondsToClockTime(localSecond)) << fraction.count() << " ns";
    }
}

// A tick scheduled for the next second reads that second, and a millisecond
// earlier still reads the current one: the reading and the schedule come
// from one clock, never from two that change second apart.
TEST_F(SystemWallClockTest, TheScheduledTickReadsTheNextSecond)
{
    const struct {
        nanoseconds fraction;
        int toNextSecond;
    } cases[] = {
        { 0ns, 1000 }, { 400us, 1000 }, { 1ms, 999 },         { 500ms, 500 },
        { 992ms, 8 },  { 999ms, 1 },    { 999'999'999ns, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.fraction.count()) + " ns into the second");
        const auto start = system_clock::time_point(seconds(utcSecond)) + c.fraction;
        reading = start;
        EXPECT_EQ(clock.Now(), SecondsToClockTime(localSecond));
        const int toNextSecond = clock.MillisecondsToNextSecond();
        EXPECT_EQ(toNextSecond, c.toNextSecond);

        reading = start + milliseconds(toNextSecond);
        EXPECT_EQ(clock.Now(), SecondsToClockTime(localSecond + 1));
        reading = start + milliseconds(toNextSecond - 1);
        EXPECT_EQ(clock.Now(), SecondsToClockTime(localSecond));
    }
}

// The program's clock reads the system's: a reading lies within a second of
// the system clock's, on the local calendar.
TEST(SystemWallClock, ReadsTheSystemClock)
{
    const SystemWallClock clock;
    const long long before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const ClockTime now = clock.Now();
    const long long after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    std::tm local {};
    const std::time_t at = static_cast<std::time_t>(after);
    localtime_r(&at, &local);
    EXPECT_GE(now, SecondsToClockTime(before + local.tm_gmtoff - 1));
    EXPECT_LE(now, SecondsToClockTime(after + local.tm_gmtoff + 1));
    const int toNextSecond = clock.MillisecondsToNextSecond();
    EXPECT_GE(toNextSecond, 1);
    EXPECT_LE(toNextSecond, 1000);
}
