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

double EntryValue(std::string_view typed)
{
    return std::trunc(LeadingNumber(typed));
}

// The corrections replace the entry by a whole number, which reads back as
// itself.
void EnterMinimum(ExerciseState &state, std::string_view typed, SettingsPanelView &view)
{
    double entry = EntryValue(typed);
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
    double entry = EntryValue(typed);
    if (entry > LargestTotal) {
        entry = LargestTotal;
        view.ShowMessage(SettingsMessage::MaximumAbove36);
    }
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
