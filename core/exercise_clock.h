// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_state.h"
#include "wall_clock.h"

#include <optional>
#include <string>

// Start of an exercise, once its first question is shown.
void StartClock(ExerciseState &state, const WallClock &clock);

// Stamps every answer, right or wrong.
void MarkAnswerTime(ExerciseState &state, const WallClock &clock);

// The next question after a right answer is shown: the time since that
// answer becomes pause and is left out of the exercise time.
void AddPause(ExerciseState &state, const WallClock &clock);

// The user's separators in the clock's texts: between the hours, minutes
// and seconds, and before the tenths of the rate. Named at each call, so
// that the two cannot be swapped unseen.
struct ClockSeparators {
    char time = ':';
    char decimal = '.';
};

// One tick of the clock display: sets Elapsed and ElapsedText and, once an
// answer was given, recomputes the rate, whose text it then gives. Before the
// first exercise Elapsed is the time of day.
std::optional<std::string> ClockTick(ExerciseState &state, const WallClock &clock,
                                     ClockSeparators separators);

// A duration as "hh:mm:ss" to the nearest second, whole days dropped: the
// hours are taken modulo 24, also for negative or huge durations.
std::string ClockText(ClockTime duration, char timeSeparator);
