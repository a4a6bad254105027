// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw_question.h"

#include "scripted_random.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Slots that no question may touch carry this value.
constexpr int untouched = 9;

ExerciseState settings(int cellCount, int minValue, int maxValue)
{
    ExerciseState state;
    state.CellCount = cellCount;
    state.MinValue = minValue;
    state.MaxValue = maxValue;
    state.FaceSum = NoRollYetSum;
    state.Faces.fill(untouched);
    return state;
}

struct DrawCase {
    std::string name;
    int cellCount, minValue, maxValue;
    std::vector<double> script; // first the total's number, then the rolls'
    int target;
    std::vector<int> faces; // of the cells in use
};

} // namespace

// A question is drawn with exactly the random numbers its rules consume, and
// leaves the faces of the cells not in use alone.
TEST(DrawQuestion, ConsumesTheScriptedNumbersOfEachRule)
{
    // clang-format off
    const DrawCase cases[] = {
        { "total 0 draws no number for the faces",
          2, 0, 12, { 0.0 }, 0, { 0, 0 } },
        { "total 1 rolls, then places one dot at random",
          3, 0, 18, { 0.06, 0.9, 0.9, 0.9, 0.5 }, 1, { 0, 1, 0 } },
        { "total 1 may place its dot in the last cell",
          3, 0, 18, { 0.06, 0.0, 0.0, 0.0, 0.99 }, 1, { 0, 0, 1 } },
        { "six cells at 35: one five at random",
          6, 0, 36, { 0.95, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.4 }, 35, { 6, 6, 5, 6, 6, 6 } },
        { "six cells at 36: all sixes",
          6, 0, 36, { 0.999, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6 }, 36, { 6, 6, 6, 6, 6, 6 } },
        { "one cell rolls until its face is the total",
          1, 0, 6, { 0.5, 0.0, 0.99, 0.45 }, 3, { 3 } },
        { "equal bounds give that total",
          1, 6, 6, { 0.7, 0.9 }, 6, { 6 } },
        { "two cells roll in cell order",
          2, 0, 12, { 0.4, 0.2, 0.5, 0.3, 0.45 }, 5, { 2, 3 } },
        { "a lower bound shifts the total",
          4, 5, 20, { 0.0, 0.2, 0.2, 0.2, 0.3 }, 5, { 1, 1, 1, 2 } },
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ExerciseState state = settings(c.cellCount, c.minValue, c.maxValue);
        ScriptedRandom random;
        for (double number : c.script)
            random.Add({ number });

        DrawQuestion(state, random);

        EXPECT_EQ(random.Left(), 0u);
        EXPECT_EQ(state.Target, c.target);
        EXPECT_EQ(state.FaceSum, c.target);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(state.Faces[i], i < c.cellCount ? c.faces[i] : untouched) << "cell " << i;
        EXPECT_EQ(state.Faces[6], untouched);
    }
}

// Within an exercise a total equal to the previous one keeps its faces.
TEST(DrawQuestion, RepeatedTotalReusesThePreviousFaces)
{
    ExerciseState state = settings(2, 0, 12);
    ScriptedRandom random { 0.35, 0.2, 0.5 };
    DrawQuestion(state, random);
    ASSERT_EQ(state.Faces[0], 1);
    ASSERT_EQ(state.Faces[1], 3);

    random.Add({ 0.35 }); // total 4 again: no roll
    DrawQuestion(state, random);

    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(state.Target, 4);
    EXPECT_EQ(state.Faces[0], 1);
    EXPECT_EQ(state.Faces[1], 3);
}

// The start of an exercise marks the face sum, so the first question is
// rolled even when its total is the last total of the exercise before.
TEST(DrawQuestion, FirstQuestionOfAnExerciseIsAlwaysRolled)
{
    ExerciseState state = settings(2, 0, 12);
    ScriptedRandom random { 0.35, 0.2, 0.5 };
    DrawQuestion(state, random);
    ASSERT_EQ(state.FaceSum, 4);

    state.FaceSum = NoRollYetSum;
    random.Add({ 0.35, 0.0, 0.6 }); // total 4 again, rolled as 0 + 4
    DrawQuestion(state, random);

    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(state.Faces[0], 0);
    EXPECT_EQ(state.Faces[1], 4);
}

namespace {

struct UniformityCase {
    int cellCount, minValue, maxValue;
    double criticalChiSquare; // at p = 0.001 for maxValue − minValue degrees of freedom
};

} // namespace

// Every allowed total is about equally likely, whatever the number of cells:
// a chi-square test over questions drawn as the program draws them.
TEST(DrawQuestion, EveryTotalIsEquallyLikely)
{
    const UniformityCase cases[] = {
        { 1, 0, 6, 22.46 },  { 2, 0, 12, 32.91 }, { 3, 0, 18, 42.31 },
        { 4, 5, 20, 37.70 }, { 6, 0, 36, 67.99 }, { 5, 28, 30, 13.82 },
    };
    constexpr int questionsPerTotal = 300;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.cellCount << " cells, " << c.minValue << " to " << c.maxValue);
        ExerciseState state = settings(c.cellCount, c.minValue, c.maxValue);
        FastRandom random;
        random.Seed(20261212);
        const int totals = c.maxValue - c.minValue + 1;
        std::vector<int> seen(totals, 0);
        for (int question = 0; question < questionsPerTotal * totals; ++question) {
            DrawQuestion(state, random);
            ASSERT_GE(state.Target, c.minValue);
            ASSERT_LE(state.Target, c.maxValue);
            const int sum
                = std::accumulate(state.Faces.begin(), state.Faces.begin() + c.cellCount, 0);
            ASSERT_EQ(sum, state.Target);
            ++seen[state.Target - c.minValue];
        }
        double chiSquare = 0;
        for (int count : seen)
            chiSquare += (count - questionsPerTotal) * (count - questionsPerTotal)
                / double(questionsPerTotal);
        EXPECT_LT(chiSquare, c.criticalChiSquare);
    }
}
