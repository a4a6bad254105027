// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// A wall-clock reading in days and a fraction of a day (the fraction is the
// time of day), always a whole number of seconds. Differences of readings are
// durations in days.
using ClockTime = double;

// A total that is not drawn yet; larger than any total a question can have.
inline constexpr int NotDrawnTarget = 999999;
// The face sum at the start of an exercise, before its first roll; no total
// can equal it, so the first question of an exercise is always rolled.
inline constexpr int NoRollYetSum = 100;
// The largest number of dots on a face, and the number of cells the window has.
inline constexpr int LargestFace = 6;
inline constexpr int LargestCellCount = 6;
// The largest total a question can have: six cells of six dots.
inline constexpr int LargestTotal = LargestFace * LargestCellCount;
// Where the letters of the success word start among the picture files, after
// the faces with 0 to 6 dots.
inline constexpr int FirstLetterPicture = LargestFace + 1;

// Everything the program knows about the settings, the current question and
// the current exercise. The window owns the one instance; the exercise rules
// are plain functions that read and write its fields. Fields start at zero,
// which stands for "not set yet".
struct ExerciseState {
    // Face value (0 to 6) shown in each cell; the last slot is never used.
    std::array<int, LargestCellCount + 1> Faces {};
    // The total of the current question, or NotDrawnTarget while drawing.
    int Target = 0;
    // Numeric value of the answer last plotted.
    int PlayerAnswer = 0;
    // Picture files: faces with 0 to 6 dots, then the letters of the
    // success word for cells 0 to 5.
    std::array<std::string, FirstLetterPicture + LargestCellCount> PictureFiles {};
    // Settings: cells per question and the range of totals.
    int CellCount = 0;
    // Sum of the faces in use: the expected answer.
    int FaceSum = 0;
    int MaxValue = 0;
    int MinValue = 0;
    ClockTime StartTime = 0;
    // Right answers and answers given in the current exercise.
    int Score = 0;
    int Tries = 0;
    // Whole percentage of right answers.
    int SuccessRate = 0;
    // Right answers per minute, truncated to tenths.
    double Efficiency = 0;
    // Elapsed as "hh:mm:ss".
    std::string ElapsedText;
    // Exercise time without the pauses after right answers, in days.
    ClockTime Elapsed = 0;
    ClockTime LastAnswerTime = 0;
    // Sum of the pauses between a right answer and the next question.
    ClockTime PausedTime = 0;
    // How often each value 0 to 36 was answered in the current exercise.
    std::array<int, LargestTotal + 1> AnswerCounts {};
};
