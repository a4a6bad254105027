// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_state.h"

#include <string_view>

// The corrections the settings panel announces, by number.
enum class SettingsMessage {
    MinimumAboveMaximum = 1, // "changer d'abord le nombre maximum"
    MinimumNeedsMoreCells = 2,
    MaximumAbove36 = 3,
    MaximumBelowMinimum = 4, // "changez d'abord le nombre minimum"
    MaximumNeedsMoreCells = 5,
};

// What the window does while the panel's rules run: show a correction's
// message, and select the option of a number of cells, which runs that
// option's choice (ChooseCellCount and what the window does with it) before
// the rules go on.
class SettingsPanelView {
public:
    SettingsPanelView() = default;
    // Used through references: a copy would be cut down to the base.
    SettingsPanelView(const SettingsPanelView &) = delete;
    SettingsPanelView &operator=(const SettingsPanelView &) = delete;
    virtual ~SettingsPanelView() = default;
    virtual void ShowMessage(SettingsMessage message) = 0;
    virtual void SelectCellCountOption(int index) = 0;
};

// The entries are read by their leading number, and the bounds keep its
// whole part ("2.5" and "2,5" both give 2), so that they stay whole numbers.
// A maximum above 36 is announced also when only its fraction is ("36.7").

// A typed minimum, corrected to fit: never below 0, always below MaxValue,
// with enough cells to show it. The window then shows MinValue.
void EnterMinimum(ExerciseState &state, std::string_view typed, SettingsPanelView &view);

// A typed maximum, corrected to fit: at most 36, always above MinValue, with
// more cells when the cells in use cannot show it. The window then shows
// MaxValue.
void EnterMaximum(ExerciseState &state, std::string_view typed, SettingsPanelView &view);

// Which bounds a choice of the number of cells had to correct.
struct CellCountCorrections {
    bool minimumReset = false;
    bool maximumLowered = false;
};

// The choice of the option of the given index (0 to 5): that number of cells
// plus one. Bounds the cells cannot show are corrected silently: the minimum
// back to 0, the maximum down to what the cells hold.
CellCountCorrections ChooseCellCount(ExerciseState &state, int index);
