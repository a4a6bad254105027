// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Any sequence of typed minimums and maximums and chosen numbers of cells, in
// any order, leaves settings that keep the record's invariants, and a
// question can always be drawn from them.
//
// Input: a list of actions. Each starts with a byte: its low bits choose the
// action (minimum, maximum, number of cells); for the entries a second byte
// gives the length of the typed text that follows.

#include "draw_question.h"
#include "settings_panel.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string_view>

namespace {

// Like the window: selecting an option runs its choice at once.
class NestedChoice final : public SettingsPanelView {
public:
    explicit NestedChoice(ExerciseState &state) : state(state) { }
    void ShowMessage(SettingsMessage) override { }
    void SelectCellCountOption(int index) override
    {
        if (index < 0 || index > 5)
            std::abort();
        ChooseCellCount(state, index);
    }

private:
    ExerciseState &state;
};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void checkInvariants(const ExerciseState &state)
{
    check(state.CellCount >= 1 && state.CellCount <= LargestCellCount);
    check(state.MinValue >= 0 && state.MinValue <= state.MaxValue);
    check(state.MaxValue <= LargestTotal);
    check(state.MaxValue <= LargestFace * state.CellCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ExerciseState state;
    state.CellCount = 2;
    state.MinValue = 0;
    state.MaxValue = 12;
    state.FaceSum = NoRollYetSum;
    NestedChoice view(state);

    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t action = data[at++];
        if (action % 3 == 2) {
            ChooseCellCount(state, action / 3 % 6);
            checkInvariants(state);
            continue;
        }
        const std::size_t length = at < size ? data[at++] : 0;
        const std::size_t available = std::min(length, size - at);
        const std::string_view typed(reinterpret_cast<const char *>(data + at), available);
        at += available;
        if (action % 3 == 0)
            EnterMinimum(state, typed, view);
        else
            EnterMaximum(state, typed, view);
        checkInvariants(state);
        check(state.MinValue < state.MaxValue);
    }

    FastRandom random;
    random.Seed(size);
    DrawQuestion(state, random);
    check(state.Target >= state.MinValue && state.Target <= state.MaxValue);
    check(std::accumulate(state.Faces.begin(), state.Faces.begin() + state.CellCount, 0)
          == state.Target);
    return 0;
}
