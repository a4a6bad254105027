// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer graph: one row per allowed total, one dot per answer, green when
// right and red when wrong, between two dashed marks of the allowed range.
// Coordinates are millimetres in the graph box.

#include "brelune.h"

#include "colour_index.h"
#include "leading_number.h"
#include "picture_box.h"
#include "result_box.h"

#include <QLineEdit>

namespace {

// Two dashed marks, above the lowest and below the highest allowed total, and
// a marker at the start of each total's row.
void drawRangeMarks(PictureBox::Drawing &drawing, const ExerciseState &state)
{
    const QColor red = Colour(ColourIndex::LightRed);
    const QColor white = Colour(ColourIndex::White);
    const double upperMark = state.MinValue + 2;
    const double lowerMark = state.MaxValue + 6;
    drawing.Line({ 6, upperMark }, { 10, upperMark }, red);
    drawing.Line({ 6, lowerMark }, { 10, lowerMark }, red);
    drawing.Line({ 16, upperMark }, { 20, upperMark }, red);
    drawing.Line({ 16, lowerMark }, { 20, lowerMark }, red);
    drawing.Line({ 0, upperMark }, { 5, upperMark }, white);
    drawing.Line({ 0, lowerMark }, { 5, lowerMark }, white);
    drawing.Line({ 11, upperMark }, { 15, upperMark }, white);
    drawing.Line({ 11, lowerMark }, { 15, lowerMark }, white);
    for (int total = state.MinValue; total <= state.MaxValue; ++total)
        drawing.Point({ 0, total + 4.0 }, white);
}

} // namespace

void Brelune::PlotAnswer()
{
    state.PlayerAnswer = static_cast<int>(LeadingNumber(Text5->text().toStdString()));

    PictureBox::Drawing drawing = Picture2->Draw();
    // The marks stay until the graph is cleared: they are drawn with the
    // first answer after a clearing or a change of the range.
    const std::pair range(state.MinValue, state.MaxValue);
    if (graphMarks != range) {
        drawRangeMarks(drawing, state);
        graphMarks = range;
    }
    const ColourIndex colour
        = state.PlayerAnswer == state.Target ? ColourIndex::LightGreen : ColourIndex::LightRed;
    int &count = state.AnswerCounts[state.PlayerAnswer];
    ++count;
    drawing.Point({ double(count), state.PlayerAnswer + 4.0 }, Colour(colour));
}

void Brelune::ClearGraph()
{
    Picture2->Draw().Box({ 0, 0 }, { 200, 200 }, Colour(ColourIndex::Black));
    graphMarks.reset();
}
