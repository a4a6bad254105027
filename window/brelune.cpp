// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "brelune.h"

#include "colour_index.h"
#include "graphical_button.h"
#include "number_text.h"
#include "set_colours.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

// The user's decimal separator, where it is a single plain character.
char localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.';
}

// The separator between the hours and the minutes of the user's short time
// format where it is one punctuation mark (":" in France, "." in Finland),
// and ":" where it is anything else, such as the " h " of Canadian French.
char localeTimeSeparator()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    const auto isHour = [](QChar c) { return c == QLatin1Char('h') || c == QLatin1Char('H'); };
    const auto hours = std::find_if(format.begin(), format.end(), isHour);
    const auto between = std::find_if_not(hours, format.end(), isHour);
    const auto minutes = std::find(between, format.end(), QLatin1Char('m'));
    // Quotes only mark literal text.
    const QString separator = QString(between, minutes - between).remove(QLatin1Char('\''));
    if (separator.size() == 1 && separator[0].unicode() < 128 && separator[0].isPunct())
        return separator[0].toLatin1();
    return ':';
}

} // namespace

Brelune::Brelune(RandomSource &random, const WallClock &clock, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), random(random), clock(clock), dialogs(dialogs),
      decimalSeparator(localeDecimalSeparator()), timeSeparator(localeTimeSeparator())
{
    BuildLayout();
    ConnectHandlers();
    Load();
}

void Brelune::ConnectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Brelune::Command1Click);
    for (std::size_t i = 0; i < Command2.size(); ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2Click(i); });
    connect(Command3, &QPushButton::clicked, this, &Brelune::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &Brelune::Command4Click);
    connect(Command5, &QPushButton::clicked, this, &Brelune::Command5Click);
    connect(Command6, &QPushButton::clicked, this, &Brelune::Command6Click);
    connect(Command7, &QPushButton::clicked, this, &Brelune::Command7Click);
    // An option's choice runs when it becomes selected, by a click or from
    // code, and not when the selected option is clicked again.
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                Option1Click(i);
        });
    }
    connect(Timer1, &QTimer::timeout, this, &Brelune::Timer1Timer);
    connect(Saisie_nom, &QAction::triggered, this, &Brelune::Saisie_nomClick);
    connect(quitter, &QAction::triggered, this, &Brelune::quitterClick);
    connect(aide, &QAction::triggered, this, &Brelune::aideClick);
    connect(about, &QAction::triggered, this, &Brelune::aboutClick);
}

// A desktop whose colour scheme changes hands the window a new palette, and
// the results band follows the system's colour it is made of.
void Brelune::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && Frame3)
        SetColours(Frame3, ResultsBand(), Orange);
    QMainWindow::changeEvent(event);
}

QString Brelune::Number(double value) const
{
    return QString::fromStdString(NumberText(value, decimalSeparator));
}
