// The answer graph: one row per allowed total, one dot per answer, green when
// right and red when wrong, between two dashed marks of the allowed range.
// Coordinates are millimetres in the graph box.

#include "brelune.h"

#include "colour_index.h"
#include "leading_number.h"
#include "picture_box.h"

#include <QLineEdit>

void Brelune::PlotAnswer()
{
    state.PlayerAnswer = static_cast<int>(LeadingNumber(Text5->text().toStdString()));

    const QColor red = Colour(ColourIndex::LightRed);
    const QColor white = Colour(ColourIndex::White);
    const double upperMark = state.MinValue + 2;
    const double lowerMark = state.MaxValue + 6;
    Picture2->Line({ 6, upperMark }, { 10, upperMark }, red);
    Picture2->Line({ 6, lowerMark }, { 10, lowerMark }, red);
    Picture2->Line({ 16, upperMark }, { 20, upperMark }, red);
    Picture2->Line({ 16, lowerMark }, { 20, lowerMark }, red);
    Picture2->Line({ 0, upperMark }, { 5, upperMark }, white);
    Picture2->Line({ 0, lowerMark }, { 5, lowerMark }, white);
    Picture2->Line({ 11, upperMark }, { 15, upperMark }, white);
    Picture2->Line({ 11, lowerMark }, { 15, lowerMark }, white);
    for (int total = state.MinValue; total <= state.MaxValue; ++total)
        Picture2->Point({ 0, total + 4.0 }, white);

    const ColourIndex colour
        = state.PlayerAnswer == state.Target ? ColourIndex::LightGreen : ColourIndex::LightRed;
    int &count = state.AnswerCounts[state.PlayerAnswer];
    ++count;
    Picture2->Point({ double(count), state.PlayerAnswer + 4.0 }, Colour(colour));
}

void Brelune::ClearGraph()
{
    Picture2->Box({ 0, 0 }, { 200, 200 }, Colour(ColourIndex::Black));
}
