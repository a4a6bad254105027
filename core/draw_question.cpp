// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw_question.h"

#include <array>
#include <span>

namespace {

// floor(n × r): r < 1, so the result lies in 0 to n − 1.
int randomBelow(int n, RandomSource &random)
{
    // Truncates toward zero: with n = 13 and r = 0.5 the result is 6.
    return static_cast<int>(n * random.Next());
}

void setFaces(ExerciseState &state, int face)
{
    for (int i = 0; i < state.CellCount; ++i)
        state.Faces[i] = face;
}

} // namespace

void DrawQuestion(ExerciseState &state, RandomSource &random)
{
    state.Target = NotDrawnTarget;
    // The loop runs at least once only if NotDrawnTarget exceeds LargestFace × CellCount. Each
    // pass draws evenly from MinValue to MaxValue and rejects any total that the shown cells
    // cannot reach.
    while (state.Target > LargestFace * state.CellCount)
        state.Target = state.MinValue + randomBelow(state.MaxValue + 1 - state.MinValue, random);
    // Rerolls every face until the sum matches. RollFaces sets some totals outright: Target 0,
    // Target 1, and the two highest totals when all cells are used. Those cases finish after a
    // single roll.
    while (state.Target != state.FaceSum)
        RollFaces(state, random);
}

void RollFaces(ExerciseState &state, RandomSource &random)
{
    state.FaceSum = 0;
    if (state.Target == 0) {
        setFaces(state, 0);
    } else {
        std::array<double, LargestCellCount> numbers;
        random.Fill(std::span(numbers).first(state.CellCount));
        for (int i = 0; i < state.CellCount; ++i) {
            // A draw r below 1 gives a face from 0 to LargestFace.
            state.Faces[i] = static_cast<int>((LargestFace + 1) * numbers[i]);
            state.FaceSum += state.Faces[i];
        }
    }

    // Replaces the roll: one cell chosen at random shows 1 and the rest show 0.
    if (state.Target == 1) {
        setFaces(state, 0);
        state.Faces[randomBelow(state.CellCount, random)] = 1;
        state.FaceSum = 1;
    } else if (state.CellCount == LargestCellCount && state.Target == LargestTotal - 1) {
        // All faces but one at their largest.
        setFaces(state, LargestFace);
        state.Faces[randomBelow(LargestCellCount, random)] = LargestFace - 1;
        state.FaceSum = LargestTotal - 1;
    } else if (state.CellCount == LargestCellCount && state.Target == LargestTotal) {
        setFaces(state, LargestFace);
        state.FaceSum = LargestTotal;
    }
}
