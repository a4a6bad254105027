// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings panel: the smallest and largest totals, typed into input
// dialogs, and the number of cells, chosen with the options. The rules that
// correct the entries are the exercise core's; the window shows what they do.

#include "brelune.h"

#include "announcer.h"
#include "result_box.h"

#include <QLineEdit>
#include <QRadioButton>

void Brelune::Command3Click()
{
    dialogs.InputBox(this, QStringLiteral("Tapez le plus petit nombre à utiliser:"),
                     QStringLiteral("Nombre minimum"), QStringLiteral("0"),
                     [this](const QString &typed) {
                         EnterMinimum(state, typed.toStdString(), *this);
                         Text1->setText(Number(state.MinValue));
                         ApplySettings();
                         AnnounceRange(Text1);
                     });
}

void Brelune::Command4Click()
{
    dialogs.InputBox(this, QStringLiteral("Tapez le plus grand nombre à utiliser:"),
                     QStringLiteral("Nombre maximum"), QStringLiteral("10"),
                     [this](const QString &typed) {
                         EnterMaximum(state, typed.toStdString(), *this);
                         Text2->setText(Number(state.MaxValue));
                         ApplySettings();
                         AnnounceRange(Text2);
                     });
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

void Brelune::ShowMessage(SettingsMessage message)
{
    QString text;
    switch (message) {
    case SettingsMessage::MinimumAboveMaximum:
        text = QStringLiteral("Nombre trop grand, changer d'abord le nombre maximum.    "
                              "Correction automatique.");
        break;
    case SettingsMessage::MinimumNeedsMoreCells:
        text = QStringLiteral("Nombre trop grand, augmentation automatique du mombre de cases.");
        break;
    case SettingsMessage::MaximumAbove36:
        text = QStringLiteral("Nombre trop grand, 36 est le maximum.                    "
                              "Correction automatique.");
        break;
    case SettingsMessage::MaximumBelowMinimum:
        text = QStringLiteral(
            "Nombre trop petit, changez d'abord le nombre minimum.                 "
            "Correction automatique.");
        break;
    case SettingsMessage::MaximumNeedsMoreCells:
        text = QStringLiteral("Adaptation automatique du mombre de cases.");
        break;
    }
    dialogs.MessageBox(this, text, QStringLiteral("Attention !"));
}

// Selecting the option runs its choice at once, inside the entry's handler.
void Brelune::SelectCellCountOption(int index)
{
    Option1[index]->setChecked(true);
}
