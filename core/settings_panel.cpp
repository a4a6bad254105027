// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_panel.h"

#include "leading_number.h"

#include <cmath>

namespace {

// Enough cells for the given total: one more than its sixth, capped at six.
int cellsFor(int total)
{
    return total == LargestTotal ? LargestCellCount : 1 + total / LargestFace;
}

} // namespace

// The bounds keep the whole part of what is typed, from which questions can
// be drawn; a correction replaces the entry by a whole number. Only whether
// the maximum is above 36 is decided on the number as typed: "36.7" is.
void EnterMinimum(ExerciseState &state, std::string_view typed, SettingsPanelView &view)
{
    double entry = std::trunc(LeadingNumber(typed));
    if (entry < 0)
        entry = 0;
    if (entry >= state.MaxValue) {
        entry = state.MaxValue - 1;
        view.ShowMessage(SettingsMessage::MinimumAboveMaximum);
    }
    state.MinValue = static_cast<int>(entry);
    if (state.MinValue > LargestFace * state.CellCount) {
        view.ShowMessage(SettingsMessage::MinimumNeedsMoreCells);
        state.CellCount = cellsFor(state.MinValue);
        view.SelectCellCountOption(state.CellCount - 1);
    }
}

void EnterMaximum(ExerciseState &state, std::string_view typed, SettingsPanelView &view)
{
    double entry = LeadingNumber(typed);
    if (entry > LargestTotal) {
        entry = LargestTotal;
        view.ShowMessage(SettingsMessage::MaximumAbove36);
    }
    // "12.5" over a minimum of 12 holds no total above it: too small.
    entry = std::trunc(entry);
    if (entry <= state.MinValue) {
        view.ShowMessage(SettingsMessage::MaximumBelowMinimum);
        entry = state.MinValue + 1;
    }
    state.MaxValue = static_cast<int>(entry);
    if (state.MaxValue > LargestFace * state.CellCount) {
        view.ShowMessage(SettingsMessage::MaximumNeedsMoreCells);
        state.CellCount = cellsFor(state.MaxValue);
        view.SelectCellCountOption(state.CellCount - 1);
    }
}

CellCountCorrections ChooseCellCount(ExerciseState &state, int index)
{
    CellCountCorrections corrections;
    state.CellCount = index + 1;
    if (state.MinValue > LargestFace * state.CellCount) {
        state.MinValue = 0;
        corrections.minimumReset = true;
    }
    if (state.MaxValue > LargestFace * state.CellCount) {
        state.MaxValue = LargestFace * state.CellCount;
        corrections.maximumLowered = true;
    }
    return corrections;
}
