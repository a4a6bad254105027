// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Plotting answers on the graph: 1,000 answers of every number in a range of
// 0 to 36, right and wrong, then one repaint of the box; and the floor, the
// same drawing done plainly, one painter per answer on an image that a bare
// box of the graph's size shows.

#include "brelune.h"

#include "brelune_probe.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "scores.h"
#include "scripted_random.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void PlotThousandAnswers(benchmark::State &bench)
{
    ScriptedRandom random;
    FakeClock clock;
    FakeDialogs dialogs;
    Brelune window(random, clock, dialogs);
    window.show();
    QCoreApplication::processEvents();
    ExerciseState &state = BreluneProbe::State(window);
    state.MinValue = 0;
    state.MaxValue = 36;
    auto *answerBox = window.findChild<QLineEdit *>(QStringLiteral("Text5"));
    QStringList answers;
    for (int i = 0; i <= 36; ++i)
        answers << QString::number(i);

    for (auto _ : bench) {
        BreluneProbe::ClearGraph(window);
        ResetScores(state);
        for (int i = 0; i < 1000; ++i) {
            state.Target = i % 37;
            answerBox->setText(answers[(i * 7) % 37]);
            BreluneProbe::PlotAnswer(window);
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(PlotThousandAnswers)->Unit(benchmark::kMillisecond);

// A bare box that shows an image, as the graph shows its drawing.
class PlainGraph : public QWidget {
public:
    QImage image { QSize(85, 165), QImage::Format_ARGB32_Premultiplied };

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, image); }
};

void PlainDrawing(benchmark::State &bench)
{
    PlainGraph graph;
    graph.resize(graph.image.size());
    graph.show();
    QCoreApplication::processEvents();
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    const auto y = [](int total) { return qRound((total + 4) * 96 / 25.4); };
    for (auto _ : bench) {
        graph.image.fill(Qt::black);
        {
            QPainter painter(&graph.image);
            for (int x : { 0, 42, 61 })
                painter.fillRect(x, y(-2), 19, 1, x == 42 ? white : red);
            for (int x : { 0, 42, 61 })
                painter.fillRect(x, y(38), 19, 1, x == 42 ? white : red);
            for (int total = 0; total <= 36; ++total)
                painter.fillRect(0, y(total), 1, 1, white);
        }
        int counts[37] = {};
        for (int i = 0; i < 1000; ++i) {
            const int answer = (i * 7) % 37;
            const QRect point(qRound(++counts[answer] * 96 / 25.4), y(answer), 1, 1);
            QPainter(&graph.image).fillRect(point, answer == i % 37 ? green : red);
            graph.update(point);
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(PlainDrawing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
