// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_clock.h"
#include "scores.h"

#include "fake_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ExerciseState afterAnswers(int score, int tries)
{
    ExerciseState state;
    ResetScores(state);
    for (int i = 0; i < tries; ++i)
        CountTry(state);
    for (int i = 0; i < score; ++i)
        CountRightAnswer(state);
    return state;
}

} // namespace

// The score box shows right answers over tries; the percentage is truncated.
TEST(UpdateSuccessRate, WorkedExamples)
{
    struct Case {
        int score, tries;
        std::string scoreText;
        int successRate;
        std::string successText;
    };
    const Case cases[] = {
        { 3, 4, " 3/ 4", 75, " 75%" },       { 2, 3, " 2/ 3", 66, " 66%" },
        { 1, 3, " 1/ 3", 33, " 33%" },       { 0, 1, " 0/ 1", 0, " 0%" },
        { 12, 12, " 12/ 12", 100, " 100%" }, { 1, 1, " 1/ 1", 100, " 100%" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scoreText);
        ExerciseState state = afterAnswers(c.score, c.tries);
        const SuccessTexts texts = UpdateSuccessRate(state);
        EXPECT_EQ(texts.score, c.scoreText);
        EXPECT_EQ(state.SuccessRate, c.successRate);
        EXPECT_EQ(texts.success, c.successText);
    }
}

// Right answers per minute, truncated to tenths, from the time the clock's
// last tick measured in whole seconds. Readings are fractions of a day, so
// the same exercise is tried at several times of day: rates that are exact
// in tenths show exactly whenever the exercise ran.
TEST(ComputeEfficiency, WorkedExamples)
{
    struct Case {
        int score, seconds;
        double efficiency;
        std::string text;
    };
    const Case cases[] = {
        { 0, 40, 0, "0" },      { 7, 95, 4.4, "4,4" },     { 5, 130, 2.3, "2,3" },
        { 1, 7, 8.5, "8,5" },   { 25, 130, 11.5, "11,5" }, { 20, 30, 40, "40" },
        { 1, 60, 1, "1" },      { 10, 60, 10, "10" },      { 3, 20, 9, "9" },
        { 7, 600, 0.7, "0,7" },
    };
    // 12 December 2026 at midnight, 09:00:01, 10:15:27, 14:05:09 and 23:59:30
    // (an exercise across midnight), in seconds since 1970.
    constexpr long long day = 86400, midnight = 20'799 * day;
    const long long starts[] = { midnight, midnight + 32'401, midnight + 36'927, midnight + 50'709,
                                 midnight + day - 30 };
    for (const long long start : starts) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(c.score) + " in " + std::to_string(c.seconds) + " s from "
                         + std::to_string(start % day) + " s past midnight");
            ExerciseState state = afterAnswers(c.score, std::max(c.score, 1));
            FakeClock clock(start);
            StartClock(state, clock);
            clock.Advance(c.seconds);

            EXPECT_EQ(ClockTick(state, clock, { .time = ':', .decimal = ',' }), c.text);
            EXPECT_DOUBLE_EQ(state.Efficiency, c.efficiency);
        }
    }
    ExerciseState state = afterAnswers(7, 7);
    state.Elapsed = SecondsToClockTime(95);
    EXPECT_EQ(ComputeEfficiency(state, '.'), "4.4");
}

// After pauses the exercise time is still whole seconds: 20 right answers in
// 30 s of work show 40, whatever the pauses were.
TEST(ComputeEfficiency, ExactAfterPauses)
{
    ExerciseState state = afterAnswers(20, 20);
    FakeClock clock(20'799LL * 86400 + 9 * 3600 + 1);
    StartClock(state, clock);
    for (const long long pause : { 7, 3601, 59 }) {
        clock.Advance(10);
        MarkAnswerTime(state, clock);
        clock.Advance(pause);
        AddPause(state, clock);
    }
    EXPECT_EQ(ClockTick(state, clock, { .time = ':', .decimal = '.' }), "40");
    EXPECT_EQ(state.ElapsedText, "00:00:30");
}

// Before the clock has left the first second there is no time to divide by:
// the rate is 0, never infinite or undefined.
TEST(ComputeEfficiency, NoElapsedTimeGivesZero)
{
    for (const double elapsed : { 0.0, -0.0, SecondsToClockTime(-5) }) {
        ExerciseState state = afterAnswers(3, 3);
        state.Elapsed = elapsed;
        EXPECT_EQ(ComputeEfficiency(state, ','), "0");
        EXPECT_EQ(state.Efficiency, 0);
    }
}

// 20 right answers in 30 seconds is 40 a minute: the time of day at which
// the exercise started does not pull it a hair below, to 39.9.
TEST(ComputeEfficiency, QuotientJustBelowAWholeNumber)
{
    ExerciseState state = afterAnswers(20, 20);
    FakeClock clock(86400LL * 46000 + 3600);
    StartClock(state, clock);
    clock.Advance(30);
    ClockTick(state, clock, { .time = ':', .decimal = '.' });
    EXPECT_EQ(ComputeEfficiency(state, '.'), "40");
}

// A new exercise zeroes every answer count, the tries, the score and the
// rate, but keeps the last success percentage until the next answer.
TEST(ResetScores, ZeroesThePerExerciseResults)
{
    ExerciseState state = afterAnswers(2, 3);
    state.AnswerCounts.fill(4);
    state.Efficiency = 7.5;
    UpdateSuccessRate(state);

    ResetScores(state);

    for (int count : state.AnswerCounts)
        EXPECT_EQ(count, 0);
    EXPECT_EQ(state.Tries, 0);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.Efficiency, 0);
    EXPECT_EQ(state.SuccessRate, 66);
}

// A wrong answer counts as a try and changes neither score nor rate.
TEST(CountTry, WrongAnswerOnlyCountsATry)
{
    ExerciseState state = afterAnswers(1, 1);
    state.Efficiency = 6;
    CountTry(state);
    EXPECT_EQ(state.Tries, 2);
    EXPECT_EQ(state.Score, 1);
    EXPECT_EQ(state.Efficiency, 6);
    EXPECT_EQ(UpdateSuccessRate(state).success, " 50%");
}

// An answer is right only when its text is the expected text exactly.
TEST(JudgeAnswer, ComparesTextsCharacterByCharacter)
{
    struct Case {
        std::string answer, expected;
        bool right;
    };
    const Case cases[] = {
        { "5", "5", true },   { "12", "12", true }, { "0", "0", true },
        { " 5", "5", false }, { "05", "5", false }, { "5", "50", false },
        { "5 ", "5", false }, { "6", "5", false },  { "", "0", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(JudgeAnswer(c.answer, c.expected), c.right)
            << '"' << c.answer << "\" against \"" << c.expected << '"';
}
