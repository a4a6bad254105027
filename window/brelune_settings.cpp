// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings panel: the smallest and largest totals, typed into input
// dialogs, and the number of cells, chosen with the options. The rules that
// correct the entries are the exercise core's; the window shows what they do.

#include "brelune.h"

#include "announcer.h"
#include "read_only_box.h"
#include "result_box.h"

#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <optional>

namespace {

// What the rules make of an entry, gathered rather than shown as they run:
// the settings they leave, the messages they call for, in order, and the
// option they select, if any.
struct Entry final : SettingsPanelView {
    explicit Entry(const ExerciseState &state) : settings(state) { }
    void ShowMessage(SettingsMessage message) override { messages.push_back(message); }
    void SelectCellCountOption(int index) override { option = index; }

    ExerciseState settings;
    std::vector<SettingsMessage> messages;
    std::optional<int> option;
};

QString MessageText(SettingsMessage message)
{
    switch (message) {
    case SettingsMessage::MinimumAboveMaximum:
        return QStringLiteral("Nombre trop grand, changer d'abord le nombre maximum.    "
                              "Correction automatique.");
    case SettingsMessage::MinimumNeedsMoreCells:
        return QStringLiteral("Nombre trop grand, augmentation automatique du mombre de cases.");
    case SettingsMessage::MaximumAbove36:
        return QStringLiteral("Nombre trop grand, 36 est le maximum.                    "
                              "Correction automatique.");
    case SettingsMessage::MaximumBelowMinimum:
        return QStringLiteral(
            "Nombre trop petit, changez d'abord le nombre minimum.                 "
            "Correction automatique.");
    case SettingsMessage::MaximumNeedsMoreCells:
        return QStringLiteral("Adaptation automatique du mombre de cases.");
    }
    return {};
}

} // namespace

void Brelune::Command3Click()
{
    dialogs.InputBox(this, QStringLiteral("Tapez le plus petit nombre à utiliser:"),
                     QStringLiteral("Nombre minimum"), QStringLiteral("0"),
                     [this](const QString &typed) {
                         EnterBound(EnterMinimum, typed, &ExerciseState::MinValue, Text1);
                     });
}

void Brelune::Command4Click()
{
    dialogs.InputBox(this, QStringLiteral("Tapez le plus grand nombre à utiliser:"),
                     QStringLiteral("Nombre maximum"), QStringLiteral("10"),
                     [this](const QString &typed) {
                         EnterBound(EnterMaximum, typed, &ExerciseState::MaxValue, Text2);
                     });
}

// The dialogs return at once: a handler that shows a message goes on when
// the message is closed. So the settings, the option, the cells and the box
// change only once the last message of the entry is closed.
void Brelune::EnterBound(BoundRule rule, const QString &typed, int ExerciseState::*bound,
                         ReadOnlyBox *box)
{
    auto entry = std::make_shared<Entry>(state);
    rule(entry->settings, typed.toStdString(), *entry);
    ShowMessages(entry->messages, [this, entry, bound, box] {
        state.MinValue = entry->settings.MinValue;
        state.MaxValue = entry->settings.MaxValue;
        state.CellCount = entry->settings.CellCount;
        // Selecting the option runs its choice at once, before the box is
        // written.
        if (entry->option)
            Option1[*entry->option]->setChecked(true);
        box->setText(Number(state.*bound));
        ApplySettings();
        AnnounceRange(box);
    });
}

// One message after the other, then what follows them.
void Brelune::ShowMessages(std::vector<SettingsMessage> messages, const std::function<void()> &then)
{
    if (messages.empty()) {
        then();
        return;
    }
    const SettingsMessage first = messages.front();
    messages.erase(messages.begin());
    dialogs.MessageBox(this, MessageText(first), QStringLiteral("Attention !"),
                       [this, messages, then] { ShowMessages(messages, then); });
}

// The entry may have been corrected, and the focus is back on the button,
// not on the box: screen readers are told the value the box now shows.
void Brelune::AnnounceRange(const QLineEdit *box)
{
    announcer->Say(box->accessibleName() + ' ' + box->text());
}

void Brelune::Option1Click(int index)
{
    const CellCountCorrections corrections = ChooseCellCount(state, index);
    if (corrections.minimumReset)
        Text1->setText(Number(state.MinValue));
    if (corrections.maximumLowered)
        Text2->setText(Number(state.MaxValue));
    ShowCells();
    ApplySettings();
}
