// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include "window_driver.h"

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);

struct Plot {
    double x, y; // millimetres
    QColor colour;
};

// A shown window that a pupil answers, and what its graph shows.
class GraphWindow : public WindowDriver {
public:
    GraphWindow()
    {
        [this] { QVERIFY(shown); }();
    }

    // Starts an exercise whose first question has the given total and faces.
    void start(int total, std::initializer_list<int> faces)
    {
        question(total, faces);
        QVERIFY(click(QStringLiteral("Command6")));
    }

    // Types the entries in order into the open settings panel, each into
    // the dialog of the "Changer" button given with it.
    void enter(std::initializer_list<std::pair<const char *, const char *>> entries)
    {
        for (const auto &[button, typed] : entries) {
            dialogs.Answer({ QString::fromLatin1(typed) });
            QVERIFY(click(QLatin1String(button)));
        }
    }

    PictureBox *graph() const { return find<PictureBox>(QStringLiteral("Picture2")); }

    // The colour of the pixel where a point in millimetres lands.
    QColor at(double x, double y) const
    {
        PictureBox *box = graph();
        const QImage image = box->grab().toImage();
        const QPoint pixel = box->contentsRect().topLeft() + box->ToPixels({ x, y });
        return image.pixelColor(pixel * image.devicePixelRatio());
    }

    void expectPlots(const std::vector<Plot> &plots) const
    {
        for (const Plot &plot : plots)
            QVERIFY2(at(plot.x, plot.y) == plot.colour,
                     qPrintable(QStringLiteral("(%1, %2) mm is %3, not %4")
                                    .arg(plot.x)
                                    .arg(plot.y)
                                    .arg(at(plot.x, plot.y).name(), plot.colour.name())));
    }
};

} // namespace

class BreluneGraphTest : public QObject {
    Q_OBJECT

private slots:
    // A millimetre is 96 / 25.4 pixels from the box's inner top-left corner.
    void millimetresToPixels()
    {
        GraphWindow pupil;
        QCOMPARE(pupil.graph()->ToPixels({ 0, 0 }), QPoint(0, 0));
        QCOMPARE(pupil.graph()->ToPixels({ 1, 4 }), QPoint(4, 15));
        QCOMPARE(pupil.graph()->ToPixels({ 20, 42 }), QPoint(76, 159));
    }

    // The first answer draws both marks, the row markers and one point at
    // x = 1, in the answer's row.
    void firstAnswerOfTheDefaultRange()
    {
        GraphWindow pupil;
        pupil.start(5, { 2, 3 });
        QVERIFY(pupil.answer(5));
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
        pupil.expectPlots(plots);
    }

    // The widest range keeps its lower mark inside the box.
    void widestRange()
    {
        GraphWindow pupil;
        QVERIFY(pupil.click("Command5"));
        pupil.enter({ { "Command4", "36" } }); // six cells, to hold 36
        pupil.start(36, { 6, 6, 6, 6, 6, 6 });
        QVERIFY(pupil.answer(36));
        pupil.expectPlots({ { 0, 2, white },
                            { 0, 42, white },
                            { 18, 42, red },
                            { 0, 40, white },
                            { 1, 40, green } });
    }

    void singleTotalRange()
    {
        GraphWindow pupil;
        // 18 to 20 on six cells, then three cells, which hold 18 at most.
        QVERIFY(pupil.click("Command5"));
        QVERIFY(pupil.click("Option1(5)"));
        pupil.enter({ { "Command4", "20" }, { "Command3", "18" } });
        QVERIFY(pupil.click("Option1(2)"));
        QCOMPARE(pupil.enabledAnswers(), QStringLiteral("18-18"));
        pupil.start(18, { 6, 6, 6 });
        QVERIFY(pupil.answer(18));
        pupil.expectPlots({ { 0, 20, white },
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
        GraphWindow pupil;
        pupil.start(5, { 2, 3 });
        QVERIFY(pupil.answer(7));
        QVERIFY(pupil.answer(7));
        QVERIFY(pupil.answer(5));
        pupil.question(7, { 3, 4 });
        QVERIFY(pupil.click("Command1"));
        QVERIFY(pupil.answer(7));
        pupil.expectPlots({ { 1, 11, red },
                            { 2, 11, red },
                            { 3, 11, green },
                            { 4, 11, black },
                            { 1, 9, green },
                            { 2, 9, black } });
        QCOMPARE(BreluneProbe::State(*pupil.window).AnswerCounts[7], 3);
        QCOMPARE(BreluneProbe::State(*pupil.window).PlayerAnswer, 7);
    }

    void answerZeroLiesInTheFirstRow()
    {
        GraphWindow pupil;
        pupil.start(0, {});
        QVERIFY(pupil.answer(0));
        pupil.expectPlots({ { 1, 4, green }, { 0, 4, white } });
    }

    // A new exercise starts on a black box, and its first answer at x = 1.
    void newExerciseBlanksTheGraph()
    {
        GraphWindow pupil;
        pupil.start(5, { 2, 3 });
        QVERIFY(pupil.answer(7));
        QVERIFY(pupil.answer(7));
        QVERIFY(pupil.click("Command7"));
        pupil.start(5, { 2, 3 });

        PictureBox *box = pupil.graph();
        const QImage inside = box->grab(box->contentsRect()).toImage();
        for (int y = 0; y < inside.height(); ++y) {
            for (int x = 0; x < inside.width(); ++x)
                QCOMPARE(inside.pixelColor(x, y), black);
        }
        QVERIFY(pupil.answer(7));
        pupil.expectPlots({ { 1, 11, red }, { 2, 11, black } });
    }

    // The drawing outlives the box being hidden and the window being resized.
    void drawingPersists()
    {
        GraphWindow pupil;
        pupil.start(3, { 1, 2 });
        QVERIFY(pupil.answer(3));
        pupil.graph()->hide();
        pupil.window->resize(300, 250);
        QTest::qWait(0);
        pupil.graph()->show();
        pupil.window->resize(800, 600);
        QTest::qWait(0);
        pupil.expectPlots({ { 1, 7, green }, { 0, 2, white } });
    }

    // At any scale each point, and the thickness of each mark, is one layout
    // pixel drawn as the same whole number of screen pixels (at 1.5, two:
    // never rows of one and of two), and the row markers at the left edge
    // lie whole inside the border. (ctest runs this file at 1, 1.5 and 2.)
    void wholeScreenPixels()
    {
        GraphWindow pupil;
        QVERIFY(pupil.click("Command5"));
        pupil.enter({ { "Command4", "36" } });
        pupil.start(36, { 6, 6, 6, 6, 6, 6 });
        // Forty answers over the rows; after the right one, the same total
        // again.
        for (int i = 0; i < 40; ++i) {
            const int answer = (i * 7) % 37;
            QVERIFY(pupil.answer(answer));
            if (answer == 36) {
                pupil.question(36, {});
                QVERIFY(pupil.click("Command1"));
            }
        }
        PictureBox *box = pupil.graph();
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
