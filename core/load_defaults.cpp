// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "load_defaults.h"

#include "picture_files.h"

#include <algorithm>
#include <chrono>
#include <tuple>

static_assert(PictureFileNames.size() == std::tuple_size_v<decltype(ExerciseState::PictureFiles)>,
              "pictures/names.txt names a face for each of 0 to 6 dots and a letter for each cell");

void LoadDefaults(ExerciseState &state, RandomSource &random)
{
    // Nanoseconds, not the whole seconds of the exercise clock: two runs
    // started in the same second still differ.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    random.Seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    state.CellCount = 2;
    std::ranges::copy(PictureFileNames, state.PictureFiles.begin());
    state.MaxValue = 12;
    state.MinValue = 0;
}
