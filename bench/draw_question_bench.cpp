// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw_question.h"

#include <benchmark/benchmark.h>

namespace {

ExerciseState settings(int cellCount, int minValue, int maxValue)
{
    ExerciseState state;
    state.CellCount = cellCount;
    state.MinValue = minValue;
    state.MaxValue = maxValue;
    state.FaceSum = NoRollYetSum;
    return state;
}

// Questions as an exercise asks them with the default settings: 2 cells,
// totals 0 to 12, each question starting from the faces of the one before.
void DefaultSettings(benchmark::State &bench)
{
    ExerciseState state = settings(2, 0, 12);
    FastRandom random;
    random.Seed(1);
    for (auto _ : bench) {
        DrawQuestion(state, random);
        benchmark::DoNotOptimize(state.Faces);
    }
}
BENCHMARK(DefaultSettings);

// The slowest question that can be asked: five cells and the total 30, which
// a roll hits once in 16,807 on average. Each draw starts afresh, as the first
// question of an exercise does, so every draw rolls.
void WorstCase(benchmark::State &bench)
{
    ExerciseState state = settings(5, 30, 30);
    FastRandom random;
    random.Seed(1);
    for (auto _ : bench) {
        state.FaceSum = NoRollYetSum;
        DrawQuestion(state, random);
        benchmark::DoNotOptimize(state.Faces);
    }
}
BENCHMARK(WorstCase)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
