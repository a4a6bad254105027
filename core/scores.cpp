// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores.h"

#include "number_text.h"

#include <cmath>

void ResetScores(ExerciseState &state)
{
    state.AnswerCounts.fill(0);
    state.Tries = 0;
    state.Score = 0;
    state.Efficiency = 0;
}

void CountTry(ExerciseState &state)
{
    ++state.Tries;
}

bool JudgeAnswer(std::string_view answer, std::string_view expected)
{
    return answer == expected;
}

void CountRightAnswer(ExerciseState &state)
{
    ++state.Score;
}

SuccessTexts UpdateSuccessRate(ExerciseState &state)
{
    SuccessTexts texts;
    texts.score = SignedNumberText(state.Score) + "/" + SignedNumberText(state.Tries);
    state.SuccessRate
        = state.Tries > 0 ? static_cast<int>(std::floor((100.0 * state.Score) / state.Tries)) : 0;
    texts.success = SignedNumberText(state.SuccessRate) + "%";
    return texts;
}

std::string ComputeEfficiency(ExerciseState &state, char decimalSeparator)
{
    const double tenthsPerMinute = (60.0 * state.Score) * 10;
    // The exercise time is a whole number of seconds; as a difference of
    // fractions of a day it lands a hair off, and 20 answers in 30 s would
    // truncate to 39.9 a minute.
    const double seconds = std::round((state.Elapsed * 3600) * 24);
    // No time has elapsed in the first second of an exercise: no rate yet.
    state.Efficiency = seconds > 0 ? std::floor(tenthsPerMinute / seconds) / 10 : 0;
    return NumberText(state.Efficiency, decimalSeparator);
}
