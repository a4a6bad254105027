// The handlers that run an exercise: start-up, the answer buttons' settings,
// and the clock display.

#include "brelune.h"

#include "exercise_clock.h"
#include "load_defaults.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

void Brelune::Load()
{
    LoadDefaults(state, random);
    ApplySettings();
    connect(Timer1, &QTimer::timeout, this, &Brelune::Timer1Timer);
    Timer1->start();
}

void Brelune::ApplySettings()
{
    for (int i = 0; i < 40; ++i) {
        Command2[i]->setText(Number(i));
        Command2[i]->setEnabled(false);
        Command2[i]->setToolTip(Number(i));
    }
    for (int i = state.MinValue; i <= state.MaxValue; ++i)
        Command2[i]->setEnabled(true);
    for (int i = 0; i < 6; ++i) {
        Image1[i]->hide();
        Option1[i]->setText(Number(i + 1));
        state.Faces[i] = i + 1;
    }
    // Cells that come back show the picture they last had.
    for (int i = 0; i < state.CellCount; ++i)
        Image1[i]->show();
    Text1->setText(Number(state.MinValue));
    Text2->setText(Number(state.MaxValue));
}

void Brelune::Timer1Timer()
{
    const auto rate = ClockTick(state, clock, timeSeparator, decimalSeparator);
    Text3->setText(QString::fromStdString(state.ElapsedText));
    if (rate)
        Text7->setText(QString::fromStdString(*rate));
}
