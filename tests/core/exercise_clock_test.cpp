// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_clock.h"
#include "scores.h"

#include "fake_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace {

constexpr long long day = 86400;
// 12 December 2026, 14:05:09, in seconds since 1970.
constexpr long long someAfternoon = 20'799 * day + 14 * 3600 + 5 * 60 + 9;

std::string tick(ExerciseState &state, const FakeClock &clock)
{
    ClockTick(state, clock, { .time = ':', .decimal = ',' });
    return state.ElapsedText;
}

} // namespace

// Before the first exercise the clock shows the time of day and leaves the
// rate alone.
TEST(ClockTick, IdleClockShowsTheTimeOfDay)
{
    ExerciseState state;
    FakeClock clock(someAfternoon);
    EXPECT_EQ(ClockTick(state, clock, { .time = ':', .decimal = ',' }), std::nullopt);
    EXPECT_EQ(state.ElapsedText, "14:05:09");
    clock.Advance(1);
    EXPECT_EQ(tick(state, clock), "14:05:10");
    EXPECT_EQ(state.Efficiency, 0);
}

// The exercise time leaves out every pause from a right answer to the next
// question, and keeps running through wrong answers.
TEST(ClockTick, PausesAfterRightAnswersAreNotCounted)
{
    ExerciseState state;
    FakeClock clock(someAfternoon);
    StartClock(state, clock);
    EXPECT_EQ(tick(state, clock), "00:00:00");

    clock.Advance(10);
    CountTry(state); // wrong
    MarkAnswerTime(state, clock);
    clock.Advance(5);
    CountTry(state); // right
    CountRightAnswer(state);
    MarkAnswerTime(state, clock);
    EXPECT_EQ(tick(state, clock), "00:00:15");

    clock.Advance(100); // the pupil admires the success word
    AddPause(state, clock);
    EXPECT_EQ(tick(state, clock), "00:00:15");
    clock.Advance(45);
    EXPECT_EQ(tick(state, clock), "00:01:00");
    EXPECT_EQ(state.Efficiency, 1);

    CountTry(state); // right again, then a second pause
    CountRightAnswer(state);
    MarkAnswerTime(state, clock);
    clock.Advance(3600);
    AddPause(state, clock);
    clock.Advance(1);
    EXPECT_EQ(tick(state, clock), "00:01:01");
}

// A new exercise starts again from zero, whatever the last one left.
TEST(ClockTick, StartClockBeginsAtZero)
{
    ExerciseState state;
    FakeClock clock(someAfternoon);
    StartClock(state, clock);
    state.LastAnswerTime = clock.Now();
    clock.Advance(50);
    AddPause(state, clock);
    clock.Advance(7);

    StartClock(state, clock);
    EXPECT_EQ(state.PausedTime, 0);
    EXPECT_EQ(state.LastAnswerTime, 0);
    EXPECT_EQ(tick(state, clock), "00:00:00");
}

// Once an answer was given, every tick recomputes the rate and gives its text.
TEST(ClockTick, RecomputesTheRateOnceAnAnswerWasGiven)
{
    ExerciseState state;
    FakeClock clock(someAfternoon);
    StartClock(state, clock);
    CountTry(state);
    CountRightAnswer(state);
    clock.Advance(7);
    EXPECT_EQ(ClockTick(state, clock, { .time = ':', .decimal = ',' }), "8,5");
    clock.Advance(3);
    EXPECT_EQ(ClockTick(state, clock, { .time = '.', .decimal = '.' }), "6");
    EXPECT_EQ(state.ElapsedText, "00.00.10");

    // Each separator goes to its own text; two bare characters, which could
    // be swapped unseen, are not taken.
    static_assert(
        !std::is_invocable_v<decltype(&ClockTick), ExerciseState &, const WallClock &, char, char>);
    clock.Advance(1);
    EXPECT_EQ(ClockTick(state, clock, { .time = '.', .decimal = ',' }), "5,4");
    EXPECT_EQ(state.ElapsedText, "00.00.11");
    EXPECT_EQ(ClockTick(state, clock, { .time = ',', .decimal = '.' }), "5.4");
    EXPECT_EQ(state.ElapsedText, "00,00,11");
}

// An exercise longer than a day shows its time modulo 24 hours.
TEST(ClockTick, WrapsPastTwentyFourHours)
{
    ExerciseState state;
    FakeClock clock(someAfternoon);
    StartClock(state, clock);
    clock.Advance(25 * 3600 + 62);
    EXPECT_EQ(tick(state, clock), "01:01:02");
    clock.Advance(30 * day);
    EXPECT_EQ(tick(state, clock), "01:01:02");
}

// Any duration gives two digits for each of hours, minutes and seconds.
TEST(ClockText, AnyDurationGivesTwoDigitsEach)
{
    const std::pair<ClockTime, std::string> cases[] = {
        { 0, "00:00:00" },
        { SecondsToClockTime(59), "00:00:59" },
        { SecondsToClockTime(day - 1), "23:59:59" },
        { SecondsToClockTime(day), "00:00:00" },
        { SecondsToClockTime(-1), "23:59:59" },
        { SecondsToClockTime(-day - 3600), "23:00:00" },
        { 1.4 / day, "00:00:01" },
        { 1.6 / day, "00:00:02" },
        { std::numeric_limits<double>::quiet_NaN(), "00:00:00" },
        { std::numeric_limits<double>::infinity(), "00:00:00" },
        { -std::numeric_limits<double>::infinity(), "00:00:00" },
    };
    for (const auto &[duration, expected] : cases)
        EXPECT_EQ(ClockText(duration, ':'), expected) << duration;

    for (const double huge : { 1e300, -1e300, 1e15, -12345678.9 }) {
        const std::string text = ClockText(huge, ':');
        ASSERT_EQ(text.size(), 8u) << huge;
        EXPECT_EQ(text[2], ':');
        EXPECT_EQ(text[5], ':');
        for (int i : { 0, 1, 3, 4, 6, 7 })
            EXPECT_TRUE(text[i] >= '0' && text[i] <= '9') << text;
        EXPECT_LT(std::stoi(text.substr(0, 2)), 24) << text;
        EXPECT_LT(std::stoi(text.substr(3, 2)), 60) << text;
    }
}
