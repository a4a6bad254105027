#include "brelune.h"
#include "colour_index.h"
#include "picture_box.h"
#include "scores.h"

#include "brelune_probe.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "scripted_random.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);

struct Plot {
    double x, y; // millimetres
    QColor colour;
};

} // namespace

class BreluneGraphTest : public QObject {
    Q_OBJECT

private:
    ScriptedRandom random;
    FakeClock clock;
    FakeDialogs dialogs;

    // A shown window with the given range, its graph cleared as at the start
    // of an exercise.
    std::unique_ptr<Brelune> window(int minValue, int maxValue)
    {
        auto shown = std::make_unique<Brelune>(random, clock, dialogs);
        ExerciseState &state = BreluneProbe::State(*shown);
        state.MinValue = minValue;
        state.MaxValue = maxValue;
        shown->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(shown.get())); }();
        BreluneProbe::ClearGraph(*shown);
        ResetScores(state);
        return shown;
    }

    // Answers as the answer buttons do: the caption in the answer box, then
    // the plot, for a question of the given total.
    static void answer(Brelune &window, int target, int answer)
    {
        BreluneProbe::State(window).Target = target;
        window.findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QString::number(answer));
        BreluneProbe::PlotAnswer(window);
    }

    static PictureBox *graph(Brelune &window)
    {
        return window.findChild<PictureBox *>(QStringLiteral("Picture2"));
    }

    // The colour of the pixel where a point in millimetres lands.
    static QColor at(Brelune &window, double x, double y)
    {
        PictureBox *box = graph(window);
        const QImage image = box->grab().toImage();
        const QPoint pixel = box->contentsRect().topLeft() + box->ToPixels({ x, y });
        return image.pixelColor(pixel * image.devicePixelRatio());
    }

    static void expectPlots(Brelune &window, const std::vector<Plot> &plots)
    {
        for (const Plot &plot : plots)
            QVERIFY2(at(window, plot.x, plot.y) == plot.colour,
                     qPrintable(QStringLiteral("(%1, %2) mm is %3, not %4")
                                    .arg(plot.x)
                                    .arg(plot.y)
                                    .arg(at(window, plot.x, plot.y).name(), plot.colour.name())));
    }

private slots:
    // A millimetre is 96 / 25.4 pixels from the box's inner top-left corner.
    void millimetresToPixels()
    {
        auto shown = window(0, 12);
        QCOMPARE(graph(*shown)->ToPixels({ 0, 0 }), QPoint(0, 0));
        QCOMPARE(graph(*shown)->ToPixels({ 1, 4 }), QPoint(4, 15));
        QCOMPARE(graph(*shown)->ToPixels({ 20, 42 }), QPoint(76, 159));
    }

    // The first answer draws both marks, the row markers and one point at
    // x = 1, in the answer's row.
    void firstAnswerOfTheDefaultRange()
    {
        auto shown = window(0, 12);
        answer(*shown, 5, 5);
        std::vector<Plot> plots = {
            // the upper mark at y = 2: white, red, white, red, with gaps
            { 0, 2, white },
            { 5, 2, white },
            { 5.5, 2, black },
            { 6, 2, red },
            { 10, 2, red },
            { 10.5, 2, black },
            { 11, 2, white },
            { 15, 2, white },
            { 16, 2, red },
            { 20, 2, red },
            { 21, 2, black },
            // the lower mark at y = 18
            { 0, 18, white },
            { 8, 18, red },
            { 13, 18, white },
            { 18, 18, red },
            // the answer
            { 1, 9, green },
            { 2, 9, black },
            // nothing between the rows' markers
            { 0, 3, black },
            { 0, 17, black },
        };
        for (int v = 0; v <= 12; ++v)
            plots.push_back({ 0, v + 4.0, white });
        expectPlots(*shown, plots);
    }

    // The widest range keeps its lower mark inside the box.
    void widestRange()
    {
        auto shown = window(0, 36);
        answer(*shown, 36, 36);
        expectPlots(*shown,
                    { { 0, 2, white },
                      { 0, 42, white },
                      { 18, 42, red },
                      { 0, 40, white },
                      { 1, 40, green } });
    }

    void singleTotalRange()
    {
        auto shown = window(18, 18);
        answer(*shown, 18, 18);
        expectPlots(*shown,
                    { { 0, 20, white },
                      { 6, 20, red },
                      { 0, 21, black },
                      { 0, 22, white },
                      { 1, 22, green },
                      { 0, 23, black },
                      { 0, 24, white },
                      { 16, 24, red } });
    }

    // Total 5 answered 7, 7 and 5: two red points in row 7, then a green one
    // in row 5; a number right once and wrong once gets both colours.
    void answersLineUpInTheirRows()
    {
        auto shown = window(0, 12);
        answer(*shown, 5, 7);
        answer(*shown, 5, 7);
        answer(*shown, 5, 5);
        answer(*shown, 7, 7);
        expectPlots(*shown,
                    { { 1, 11, red },
                      { 2, 11, red },
                      { 3, 11, green },
                      { 4, 11, black },
                      { 1, 9, green },
                      { 2, 9, black } });
        QCOMPARE(BreluneProbe::State(*shown).AnswerCounts[7], 3);
        QCOMPARE(BreluneProbe::State(*shown).PlayerAnswer, 7);
    }

    void answerZeroLiesInTheFirstRow()
    {
        auto shown = window(0, 12);
        answer(*shown, 0, 0);
        expectPlots(*shown, { { 1, 4, green }, { 0, 4, white } });
    }

    // Clearing leaves the box black, and the next answer starts at x = 1.
    void clearingBlanksTheGraph()
    {
        auto shown = window(0, 12);
        answer(*shown, 5, 7);
        answer(*shown, 5, 7);
        BreluneProbe::ClearGraph(*shown);
        ResetScores(BreluneProbe::State(*shown));

        PictureBox *box = graph(*shown);
        const QImage inside = box->grab(box->contentsRect()).toImage();
        for (int y = 0; y < inside.height(); ++y) {
            for (int x = 0; x < inside.width(); ++x)
                QCOMPARE(inside.pixelColor(x, y), black);
        }
        answer(*shown, 5, 7);
        expectPlots(*shown, { { 1, 11, red }, { 2, 11, black } });
    }

    // The drawing outlives the box being hidden and the window being resized.
    void drawingPersists()
    {
        auto shown = window(0, 12);
        answer(*shown, 3, 3);
        graph(*shown)->hide();
        shown->resize(300, 250);
        QTest::qWait(0);
        graph(*shown)->show();
        shown->resize(800, 600);
        QTest::qWait(0);
        expectPlots(*shown, { { 1, 7, green }, { 0, 2, white } });
    }

    // At any scale each point, and the thickness of each mark, is one layout
    // pixel drawn as the same whole number of screen pixels (at 1.5, two:
    // never rows of one and of two), and the row markers at the left edge
    // lie whole inside the border. (ctest runs this file at 1, 1.5 and 2.)
    void wholeScreenPixels()
    {
        auto shown = window(0, 36);
        for (int i = 0; i < 40; ++i)
            answer(*shown, i % 37, (i * 7) % 37);
        PictureBox *box = graph(*shown);
        const QImage inside = box->grab(box->contentsRect()).toImage();
        const int dot = std::max(1, qRound(inside.devicePixelRatio()));
        const auto lit = [&inside](int x, int y) { return inside.pixelColor(x, y) != black; };

        int vertical = 0;
        for (int x = 0; x < inside.width(); ++x) {
            for (int y = 0; y < inside.height();) {
                int run = 0;
                while (y + run < inside.height() && lit(x, y + run))
                    ++run;
                QVERIFY2(run == 0 || run == dot,
                         qPrintable(QStringLiteral("column %1 from row %2: %3 pixels tall")
                                        .arg(x)
                                        .arg(y)
                                        .arg(run)));
                vertical += run > 0;
                y += std::max(run, 1);
            }
        }
        for (int y = 0; y < inside.height(); ++y) {
            for (int x = 0; x < inside.width();) {
                int run = 0;
                while (x + run < inside.width() && lit(x + run, y))
                    ++run;
                QVERIFY2(run == 0 || run >= dot,
                         qPrintable(QStringLiteral("row %1 from column %2: %3 pixels wide")
                                        .arg(y)
                                        .arg(x)
                                        .arg(run)));
                x += std::max(run, 1);
            }
        }
        // Each row's marker, whole at the left edge.
        for (int total = 0; total <= 36; ++total) {
            const QPoint marker = box->ToPixels({ 0, total + 4.0 });
            const int top = qRound(marker.y() * inside.devicePixelRatio());
            for (int x = 0; x < dot; ++x) {
                QCOMPARE(inside.pixelColor(x, top + dot - 1), white);
                QCOMPARE(inside.pixelColor(x + dot, top), black);
            }
        }
        QVERIFY(vertical > 0);
    }
};

QTEST_MAIN(BreluneGraphTest)
#include "brelune_graph_test.moc"
