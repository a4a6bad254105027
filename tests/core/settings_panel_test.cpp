// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the rules ask of the window and, like the window, runs the
// choice of an option as soon as it is selected.
class RecordingView final : public SettingsPanelView {
public:
    // Holds the state by reference, so the option it selects changes the same settings that the
    // entry under test is changing. The view must not outlive that state.
    explicit RecordingView(ExerciseState &state) : state(state) { }

    // Logs the message as its enum's number, so the cases can list "message 1", "message 4" and
    // the like.
    void ShowMessage(SettingsMessage message) override
    {
        seen.push_back("message " + std::to_string(static_cast<int>(message)));
    }
    // Logs the zero-based option index, then applies it at once, as the window does. In every case
    // the expected cell count is the last option plus one: "option 5" goes with 6 cells, "option
    // 2" with 3.
    void SelectCellCountOption(int index) override
    {
        seen.push_back("option " + std::to_string(index));
        ChooseCellCount(state, index);
    }

    // Every call in the order it came, messages and options interleaved, compared whole against a
    // case's list.
    std::vector<std::string> seen;

private:
    ExerciseState &state;
};

// Sets only the cell count and the two bounds; every other field keeps ExerciseState's defaults.
ExerciseState settings(int cellCount, int minValue, int maxValue)
{
    ExerciseState state;
    state.CellCount = cellCount;
    state.MinValue = minValue;
    state.MaxValue = maxValue;
    return state;
}

enum class Entry { Minimum, Maximum };

// One typed entry: the settings before it, the text, the settings expected after it, and the view
// calls it must cause, in order.
struct EntryCase {
    std::string name;
    int cellCount, minValue, maxValue;
    Entry entry;
    std::string typed;
    int expectedCells, expectedMin, expectedMax;
    std::vector<std::string> seen;
};

// The ranges the settings must always keep. These are 1 to 6 cells, totals between 0 and 36 with
// the minimum not above the maximum, and a maximum no larger than six dots per cell, e.g. 12 for 2
// cells.
void expectInvariants(const ExerciseState &state)
{
    EXPECT_GE(state.CellCount, 1);
    EXPECT_LE(state.CellCount, 6);
    EXPECT_GE(state.MinValue, 0);
    EXPECT_LE(state.MinValue, state.MaxValue);
    EXPECT_LE(state.MaxValue, 36);
    EXPECT_LE(state.MaxValue, 6 * state.CellCount);
}

// Types the case's entry into its settings and checks what the rules made
// of it.
void expectEntry(const EntryCase &c)
{
    ExerciseState state = settings(c.cellCount, c.minValue, c.maxValue);
    RecordingView view(state);
    if (c.entry == Entry::Minimum)
        EnterMinimum(state, c.typed, view);
    else
        EnterMaximum(state, c.typed, view);

    EXPECT_EQ(state.CellCount, c.expectedCells);
    EXPECT_EQ(state.MinValue, c.expectedMin);
    EXPECT_EQ(state.MaxValue, c.expectedMax);
    EXPECT_EQ(view.seen, c.seen);
    // Stricter than the invariant's "not above": after a typed entry the minimum is strictly below
    // the maximum, so a minimum of 12 against a maximum of 12 becomes 11.
    EXPECT_LT(state.MinValue, state.MaxValue);
    expectInvariants(state);
}

} // namespace

// Typed bounds are corrected to fit, with the messages the corrections call
// for, in order; a maximum the cells cannot show raises the number of cells.
TEST(SettingsPanel, EntriesAreCorrectedToFit)
{
    // clang-format off
    const EntryCase cases[] = {
        { "cancelled minimum", 2, 5, 12, Entry::Minimum, "", 2, 0, 12, {} },
        { "negative minimum", 2, 5, 12, Entry::Minimum, "-3", 2, 0, 12, {} },
        { "minimum at the maximum", 2, 0, 12, Entry::Minimum, "12", 2, 11, 12, { "message 1" } },
        { "minimum above the maximum", 2, 0, 12, Entry::Minimum, "1e999", 2, 11, 12, { "message 1" } },
        { "minimum just below the maximum", 2, 0, 12, Entry::Minimum, "11", 2, 11, 12, {} },
        { "minimum with trailing letters", 2, 0, 12, Entry::Minimum, "7 ans", 2, 7, 12, {} },
        { "fractional minimum", 2, 0, 12, Entry::Minimum, "2.5", 2, 2, 12, {} },
        { "minimum with a decimal comma", 2, 0, 12, Entry::Minimum, "3,7", 2, 3, 12, {} },
        { "hexadecimal minimum", 2, 0, 12, Entry::Minimum, "&HA", 2, 10, 12, {} },
        { "cancelled maximum", 2, 0, 12, Entry::Maximum, "", 2, 0, 1, { "message 4" } },
        { "maximum in letters", 2, 5, 12, Entry::Maximum, "abc", 2, 5, 6, { "message 4" } },
        { "maximum at the minimum", 2, 5, 12, Entry::Maximum, "5", 2, 5, 6, { "message 4" } },
        { "negative maximum", 2, 5, 12, Entry::Maximum, "-20", 2, 5, 6, { "message 4" } },
        { "maximum 40 with 2 cells", 2, 0, 12, Entry::Maximum, "40", 6, 0, 36,
          { "message 3", "message 5", "option 5" } },
        { "huge maximum", 2, 0, 12, Entry::Maximum, "1e999", 6, 0, 36,
          { "message 3", "message 5", "option 5" } },
        { "maximum 36 with 6 cells", 6, 0, 12, Entry::Maximum, "36", 6, 0, 36, {} },
        { "maximum 12 with 2 cells", 2, 0, 10, Entry::Maximum, "12", 2, 0, 12, {} },
        { "maximum 12 with 1 cell", 1, 0, 6, Entry::Maximum, "12", 3, 0, 12,
          { "message 5", "option 2" } },
        { "maximum 7 with 1 cell", 1, 0, 6, Entry::Maximum, "7", 2, 0, 7, { "message 5", "option 1" } },
        { "maximum 20 with 2 cells", 2, 0, 12, Entry::Maximum, "20", 4, 0, 20,
          { "message 5", "option 3" } },
        { "maximum 29 with 4 cells", 4, 0, 24, Entry::Maximum, "29.9", 5, 0, 29,
          { "message 5", "option 4" } },
        { "maximum 30 with 4 cells", 4, 0, 24, Entry::Maximum, "30", 6, 0, 30,
          { "message 5", "option 5" } },
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectEntry(c);
    }
}

// Fractions just below, at and above each bound of a message: a maximum
// above 36 is so as typed; the other bounds compare the whole part, which
// the setting keeps, so that the minimum stays below the maximum.
TEST(SettingsPanel, FractionalEntriesNearEachBound)
{
    // clang-format off
    const EntryCase cases[] = {
        { "minimum a fraction below the maximum", 2, 0, 12, Entry::Minimum, "11.99", 2, 11, 12, {} },
        { "minimum at the maximum, with a fraction", 2, 0, 12, Entry::Minimum, "12.0", 2, 11, 12, { "message 1" } },
        { "minimum a fraction above the maximum", 2, 0, 12, Entry::Minimum, "12.5", 2, 11, 12, { "message 1" } },
        { "minimum a fraction below 0", 2, 5, 12, Entry::Minimum, "-0.5", 2, 0, 12, {} },
        { "minimum a fraction above 0", 2, 5, 12, Entry::Minimum, "0.5", 2, 0, 12, {} },
        { "maximum a fraction above 36", 6, 0, 12, Entry::Maximum, "36.7", 6, 0, 36, { "message 3" } },
        { "maximum a hair above 36", 6, 0, 12, Entry::Maximum, "36.000001", 6, 0, 36, { "message 3" } },
        { "maximum a fraction above 36 with 2 cells", 2, 0, 12, Entry::Maximum, "36.7", 6, 0, 36,
          { "message 3", "message 5", "option 5" } },
        { "maximum 36 with a fraction of zero", 6, 0, 12, Entry::Maximum, "36.0", 6, 0, 36, {} },
        { "maximum a fraction below 36", 6, 0, 12, Entry::Maximum, "35.9", 6, 0, 35, {} },
        { "maximum a fraction below the minimum", 2, 5, 12, Entry::Maximum, "4.9", 2, 5, 6, { "message 4" } },
        { "maximum at the minimum, with a fraction", 2, 5, 12, Entry::Maximum, "5.0", 2, 5, 6, { "message 4" } },
        { "maximum a fraction above the minimum", 2, 5, 12, Entry::Maximum, "5.5", 2, 5, 6, { "message 4" } },
        { "maximum a fraction above a minimum of 0", 2, 0, 12, Entry::Maximum, "0.5", 2, 0, 1, { "message 4" } },
        { "maximum a fraction below 0", 2, 0, 12, Entry::Maximum, "-0.5", 2, 0, 1, { "message 4" } },
        { "maximum a fraction above what 2 cells hold", 2, 0, 10, Entry::Maximum, "12.5", 2, 0, 12, {} },
        { "maximum a fraction above one more than 2 cells hold", 2, 0, 10, Entry::Maximum, "13.5", 3, 0, 13,
          { "message 5", "option 2" } },
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectEntry(c);
    }
}

// Fewer cells lower the bounds silently: the minimum back to 0, the maximum
// down to what the cells hold; more cells change nothing.
TEST(SettingsPanel, ChoosingCellsCorrectsTheBounds)
{
    // The bounds before the choice, the zero-based option index, the bounds expected after it, and
    // which corrections the call must report.
    struct Case {
        int minValue, maxValue, index;
        int expectedMin, expectedMax;
        bool minimumReset, maximumLowered;
    };
    // Worked rows: {18, 20, 2} picks 3 cells, which hold 18, so the maximum falls to 18 and the
    // minimum of 18 stays equal to it. {25, 36, 3} picks 4 cells, which hold 24, so the maximum
    // drops to 24 and the minimum of 25, now above it, goes back to 0.
    const Case cases[] = {
        { 0, 12, 0, 0, 6, false, true },    { 10, 12, 0, 0, 6, true, true },
        { 18, 20, 2, 18, 18, false, true }, { 6, 12, 0, 6, 6, false, true },
        { 3, 12, 5, 3, 12, false, false },  { 0, 36, 5, 0, 36, false, false },
        { 25, 36, 3, 0, 24, true, true },
    };
    for (const auto &c : cases) {
        // Every case starts from 2 cells, so index 0 means fewer cells and indexes 2 to 5 mean
        // more.
        ExerciseState state = settings(2, c.minValue, c.maxValue);
        const CellCountCorrections corrections = ChooseCellCount(state, c.index);
        EXPECT_EQ(state.CellCount, c.index + 1);
        EXPECT_EQ(state.MinValue, c.expectedMin) << c.minValue << " to " << c.maxValue;
        EXPECT_EQ(state.MaxValue, c.expectedMax) << c.minValue << " to " << c.maxValue;
        EXPECT_EQ(corrections.minimumReset, c.minimumReset);
        EXPECT_EQ(corrections.maximumLowered, c.maximumLowered);
        // Only the invariants are checked here, not strict order: choosing cells may leave the
        // minimum equal to the maximum, as the rows {18, 20, 2} and {6, 12, 0} do.
        expectInvariants(state);
    }
}

// Whatever is typed, in whatever order, the settings keep their invariants.
TEST(SettingsPanel, AnyEntriesKeepTheInvariants)
{
    // Covers empty and non-numeric text, negative values, values at and around what 1 to 6 cells
    // hold, values past 36, hexadecimal, both infinities, and 5000 nines, too many digits for a
    // double.
    const std::string entries[] = { "",
                                    "-3",
                                    "0",
                                    "1",
                                    "5.9",
                                    "6",
                                    "12",
                                    "17",
                                    "18",
                                    "29",
                                    "30",
                                    "35",
                                    "36",
                                    "37",
                                    "1e999",
                                    "-1e999",
                                    "&HFFFF",
                                    "x",
                                    std::string(5000, '9') };
    // One state runs through all 19 × 19 = 361 pairs. Each step starts from what the step before
    // left, so corrections pile up instead of starting from fresh settings.
    ExerciseState state = settings(2, 0, 12);
    RecordingView view(state);
    int step = 0;
    for (const auto &typed : entries) {
        for (const auto &other : entries) {
            // Cuts the second text to 20 characters, so the 5000 nines do not flood the failure
            // output.
            SCOPED_TRACE("\"" + typed + "\" then \"" + other.substr(0, 20) + "\"");
            EnterMinimum(state, typed, view);
            expectInvariants(state);
            EnterMaximum(state, other, view);
            expectInvariants(state);
            // Cycles the indexes 0 to 5, so each cell count from 1 to 6 is chosen in turn between
            // pairs of entries.
            ChooseCellCount(state, step++ % 6);
            expectInvariants(state);
        }
    }
}
