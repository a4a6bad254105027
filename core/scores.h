// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_state.h"

#include <string>
#include <string_view>

// What the score and success boxes show after an answer.
struct SuccessTexts {
    std::string score; // right answers "/" answers given, e.g. " 3/ 4"
    std::string success; // whole percentage, e.g. " 75%"
};

// Start of an exercise: zeroes the answer counts, the tries, the score and
// the rate. The success rate keeps its value until the next answer.
void ResetScores(ExerciseState &state);

void CountTry(ExerciseState &state);

// An answer is right exactly when its text is the expected text, character
// for character: " 5" or "05" is not "5".
bool JudgeAnswer(std::string_view answer, std::string_view expected);

void CountRightAnswer(ExerciseState &state);

// Sets SuccessRate, the truncated percentage of right answers, and gives the
// texts of the score and success boxes. Needs at least one try.
SuccessTexts UpdateSuccessRate(ExerciseState &state);

// Sets Efficiency, the right answers per minute of Elapsed (in whole
// seconds) truncated to tenths, and gives its text for the rate box: exact
// rates show exactly. In the first second of an
// exercise, when no time has elapsed yet, the rate is 0.
std::string ComputeEfficiency(ExerciseState &state, char decimalSeparator);
