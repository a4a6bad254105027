// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_state.h"
#include "random_source.h"

// Draws the next question: a total uniformly from MinValue to MaxValue, then
// faces for the cells in use, rolled until their sum is that total. A total
// equal to the previous one keeps the previous faces. Needs whole bounds with
// 0 <= MinValue <= MaxValue <= 6 × CellCount and CellCount from 1 to 6.
void DrawQuestion(ExerciseState &state, RandomSource &random);

// One roll of the faces of the cells in use, setting FaceSum. Totals 0 and 1,
// and 35 and 36 with six cells, which a random roll would seldom hit, are set
// directly (after the roll has used its random numbers).
void RollFaces(ExerciseState &state, RandomSource &random);
