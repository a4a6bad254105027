// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers that run an exercise: start-up, starting, questions, answers,
// continuing, finishing, and the clock display. Each performs its steps in a
// fixed order, and results depend on it: the exercise time starts only once
// the first question shows, and a pause ends only once the next one shows.

#include "brelune.h"

#include "announcer.h"
#include "client_area.h"
#include "colour_index.h"
#include "draw_question.h"
#include "exercise_clock.h"
#include "graphical_button.h"
#include "load_defaults.h"
#include "picture_box.h"
#include "result_box.h"
#include "scores.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// How long after the wall clock's second changes the clock box follows.
constexpr int secondChangeMargin = 5;

QString toText(const std::string &text)
{
    return QString::fromStdString(text);
}

// Writes a result box only when its text changes: every write repaints the
// box and tells screen readers that its text changed.
void writeBox(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

void Brelune::Load()
{
    LoadDefaults(state, random);
    ApplySettings();
}

void Brelune::ApplySettings()
{
    for (std::size_t i = 0; i < Command2.size(); ++i) {
        Command2[i]->setText(Number(i));
        Command2[i]->setEnabled(false);
        Command2[i]->setToolTip(Number(i));
    }
    for (int i = state.MinValue; i <= state.MaxValue; ++i)
        Command2[i]->setEnabled(true);
    for (int i = 0; i < LargestCellCount; ++i) {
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

QString Brelune::DotsName(int dots)
{
    // French counts 0 and 1 in the singular.
    return dots <= 1 ? QStringLiteral("%1 point").arg(dots) : QStringLiteral("%1 points").arg(dots);
}

// The question in the cells' own words, as the answer frame tells screen
// readers when the keyboard enters it: "Nouvelle question, 1 point, 5 points".
// A colon would be read "deux points", which in a counting drill sounds like
// a total.
QString Brelune::QuestionName() const
{
    QStringList parts = { QStringLiteral("Nouvelle question") };
    for (int i = 0; i < state.CellCount; ++i)
        parts << Image1[i]->accessibleName();
    return parts.join(QStringLiteral(", "));
}

void Brelune::ShowCells()
{
    Picture1->hide();
    Picture3->hide();
    for (QLabel *cell : Image1)
        cell->hide();
    // Each cell gets its picture before it shows, so that a cell shown for
    // the first time does not decode its built-in picture for nothing.
    for (int i = 0; i < state.CellCount; ++i) {
        Image1[i]->setPixmap(LoadPicture(state.PictureFiles[state.Faces[i]], *Image1[i]));
        Image1[i]->setToolTip(Number(state.Faces[i]));
        Image1[i]->setAccessibleName(DotsName(state.Faces[i]));
        Image1[i]->show();
    }
    Text4->setText(Number(state.FaceSum));
}

void Brelune::NewQuestion()
{
    DrawQuestion(state, random);
    Text5->setText(QStringLiteral("?"));
    Text5->SetBackground(Colour(ColourIndex::White));
    ShowCells();
    // Screen readers name the frame when the keyboard enters it, before the
    // answer it lands on: the question is the first thing heard. Said apart,
    // it would come after all that, or be cut off by it.
    Frame2->setAccessibleName(QuestionName());
    Frame2->show();
    // The keyboard lands on the answers before the focused " Suite  " or
    // "Commencer" goes, so that it passes through no other control.
    FocusLowestAnswer();
    Command1->hide();
    Command6->setEnabled(false);
}

// A pupil on the keyboard or with a screen reader answers at once, with the
// arrows or Tab, and Space.
void Brelune::FocusLowestAnswer()
{
    for (QPushButton *button : Command2) {
        if (button->isEnabled()) {
            button->setFocus();
            return;
        }
    }
}

void Brelune::Command5Click()
{
    Frame1->show();
    // The keyboard goes into the panel, whose name screen readers say on the
    // way in, before "Régler" is disabled under it.
    Command3->setFocus();
    Command5->setEnabled(false);
    Command1->hide();
    Command6->setEnabled(true);
}

void Brelune::Command6Click()
{
    ClearGraph();
    Text3->SetBackground(Colour(ColourIndex::LightGreen));
    ResetScores(state);
    writeBox(Text6, QStringLiteral("0"));
    writeBox(Text8, QStringLiteral("0"));
    writeBox(Text7, QStringLiteral("0"));
    Frame1->hide();
    Frame2->hide();
    // "Commencer" keeps the keyboard until the question has its answers to
    // take it, and is disabled then, by NewQuestion: a control disabled or
    // hidden with the focus passes it on, and screen readers would present
    // each control on the way.
    Command5->setEnabled(false);
    Command7->setEnabled(true);
    // The markers make the first question of the exercise always rolled.
    state.FaceSum = NoRollYetSum;
    state.Target = NotDrawnTarget;
    NewQuestion();
    client->SetColour(Colour(ColourIndex::Yellow));
    // The exercise time starts once the first question is shown.
    StartClock(state, clock);
    SwitchOnTimer1();
}

void Brelune::Command2Click(int index)
{
    Text5->setText(Command2[index]->text());
    CountTry(state);
    CheckAnswer();
}

void Brelune::CheckAnswer()
{
    MarkAnswerTime(state, clock);
    PlotAnswer();
    const bool right = JudgeAnswer(Text5->text().toStdString(), Text4->text().toStdString());
    if (right) {
        Text3->SetBackground(Colour(ColourIndex::White));
        // " Suite  " takes the keyboard before the answer that has it goes;
        // screen readers say its name, which begins with the verdict.
        Command1->show();
        Command1->setFocus();
        Frame2->hide();
        Command7->setEnabled(true);
        for (QLabel *cell : Image1)
            cell->hide();
        // All six cells spell the success word, whatever the cells in use.
        for (std::size_t i = 0; i < Image1.size(); ++i) {
            Image1[i]->setPixmap(
                LoadPicture(state.PictureFiles[FirstLetterPicture + i], *Image1[i]));
            Image1[i]->setToolTip(QStringLiteral("Bravo !"));
            Image1[i]->setAccessibleName(QStringLiteral("Bravo !"));
        }
        for (QLabel *cell : Image1)
            cell->show();
        Text5->SetBackground(Colour(ColourIndex::LightGreen));
        CountRightAnswer(state);
        Picture1->show();
        Picture3->hide();
        // The clock stands still until the pupil continues.
        Timer1->stop();
        writeBox(Text7, toText(ComputeEfficiency(state, decimalSeparator)));
    } else {
        // The question stays: the pupil may answer again.
        Text5->SetBackground(Colour(ColourIndex::LightRed));
        Picture3->show();
        Picture1->hide();
        // The focus stays: the sad face says it in words.
        announcer->Say(Picture3->accessibleName());
    }
    const SuccessTexts texts = UpdateSuccessRate(state);
    writeBox(Text6, toText(texts.score));
    writeBox(Text8, toText(texts.success));
}

void Brelune::Command1Click()
{
    SwitchOnTimer1();
    Text3->SetBackground(Colour(ColourIndex::LightGreen));
    NewQuestion();
    // The pause runs until the next question is shown.
    AddPause(state, clock);
}

void Brelune::Command7Click()
{
    Command5->setEnabled(true);
    Command6->setEnabled(true);
    // The keyboard goes to "Commencer", for the next exercise, before the
    // stop button that has it is disabled.
    if (Command7->hasFocus())
        Command6->setFocus();
    Command7->setEnabled(false);
    Command1->hide();
    Frame2->hide();
    writeBox(Text7, toText(ComputeEfficiency(state, decimalSeparator)));
    client->SetColour(Colour(ColourIndex::LightBlue));
    Text3->SetBackground(Colour(ColourIndex::White));
    Timer1->stop();
    // What the exercise came to, as the result boxes tell it.
    announcer->Say(QStringLiteral("Fin de l'exercice, score %1, réussite %2")
                       .arg(Text6->Spoken(), Text8->Spoken()));
}

// The clock box shows whole seconds, so the clock ticks at once when it is
// switched on and then just after each change of the second, rather than a
// hundred times a second: a school netbook sleeps in between.
void Brelune::SwitchOnTimer1()
{
    Timer1->start(0);
}

void Brelune::Timer1Timer()
{
    const auto rate
        = ClockTick(state, clock, { .time = timeSeparator, .decimal = decimalSeparator });
    writeBox(Text3, toText(state.ElapsedText));
    if (rate)
        writeBox(Text7, toText(*rate));
    // A running timer restarts with the new interval; a stopped one stays
    // stopped.
    Timer1->setInterval(clock.MillisecondsToNextSecond() + secondChangeMargin);
}
