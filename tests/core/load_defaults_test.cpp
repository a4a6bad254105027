// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "load_defaults.h"

#include "scripted_random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

std::uint64_t nanosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Start-up gives 2 cells, totals 0 to 12 and the picture names; everything
// else stays zero.
TEST(LoadDefaults, SetsTheDefaultSettings)
{
    ExerciseState state;
    ScriptedRandom random;
    LoadDefaults(state, random);

    EXPECT_EQ(state.CellCount, 2);
    EXPECT_EQ(state.MinValue, 0);
    EXPECT_EQ(state.MaxValue, 12);
    // The face with d dots is "imgd.gif"; the cells' letters spell "bravo!".
    for (int dots = 0; dots <= LargestFace; ++dots)
        EXPECT_EQ(state.PictureFiles[dots], "img" + std::to_string(dots) + ".gif");
    const std::string successWord = "bravo!";
    for (int cell = 0; cell < LargestCellCount; ++cell)
        EXPECT_EQ(state.PictureFiles[FirstLetterPicture + cell],
                  successWord[cell] + std::string(".gif"));
    EXPECT_EQ(state.Target, 0);
    EXPECT_EQ(state.FaceSum, 0);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.Tries, 0);
    EXPECT_EQ(state.StartTime, 0);
    EXPECT_EQ(random.Used(), 0);
}

// The seed comes from the clock, never from a fixed value: it lies between two
// readings of the clock taken around start-up.
TEST(LoadDefaults, SeedsTheRandomSourceFromTheClock)
{
    ExerciseState state;
    ScriptedRandom random;
    const std::uint64_t before = nanosecondsNow();
    LoadDefaults(state, random);
    const std::uint64_t after = nanosecondsNow();

    ASSERT_EQ(random.Seeds().size(), 1u);
    EXPECT_GE(random.Seeds()[0], before);
    EXPECT_LE(random.Seeds()[0], after);
}
