// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_state.h"
#include "random_source.h"

// Start-up: seeds the random source from the clock, so that every run asks a
// different sequence of questions, and sets the default settings (2 cells,
// totals 0 to 12) and the picture file names.
void LoadDefaults(ExerciseState &state, RandomSource &random);
