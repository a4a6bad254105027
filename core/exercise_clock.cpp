// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_clock.h"

#include "scores.h"

#include <cmath>

void StartClock(ExerciseState &state, const WallClock &clock)
{
    state.LastAnswerTime = 0;
    state.PausedTime = 0;
    state.StartTime = clock.Now();
}

void MarkAnswerTime(ExerciseState &state, const WallClock &clock)
{
    state.LastAnswerTime = clock.Now();
}

void AddPause(ExerciseState &state, const WallClock &clock)
{
    // The time since the last stamped answer is added to the pauses, so MarkAnswerTime must run
    // for that answer first; an answer stamped 2 s before this call adds 2/86400 day.
    state.PausedTime = (state.PausedTime + clock.Now()) - state.LastAnswerTime;
}

std::optional<std::string> ClockTick(ExerciseState &state, const WallClock &clock,
                                     ClockSeparators separators)
{
    state.Elapsed = (clock.Now() - state.PausedTime) - state.StartTime;
    state.ElapsedText = ClockText(state.Elapsed, separators.time);
    if (state.Tries == 0)
        return std::nullopt;
    return ComputeEfficiency(state, separators.decimal);
}

std::string ClockText(ClockTime duration, char timeSeparator)
{
    constexpr double secondsPerDay = 86400;
    // For example, 1.5 days gives 129600 s, then 43200 s after fmod, which reads "12:00:00".
    double seconds = std::fmod(std::round(duration * secondsPerDay), secondsPerDay);
    // An infinite or NaN duration yields NaN here and reads as "00:00:00".
    if (!std::isfinite(seconds))
        seconds = 0;
    // fmod keeps the sign, so −1 s becomes 86399 s, which reads "23:59:59".
    if (seconds < 0)
        seconds += secondsPerDay;
    const int secondOfDay = static_cast<int>(seconds);

    const int parts[] = { secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60 };
    std::string text;
    for (const int part : parts) {
        if (!text.empty())
            text += timeSeparator;
        text += static_cast<char>('0' + part / 10);
        text += static_cast<char>('0' + part % 10);
    }
    return text;
}
