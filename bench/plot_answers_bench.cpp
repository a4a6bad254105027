// Plotting answers on the graph: 1,000 answers of every number in a range of
// 0 to 36, right and wrong, then one repaint of the box.

#include "brelune.h"

#include "brelune_probe.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "scores.h"
#include "scripted_random.h"

#include <QApplication>
#include <QLineEdit>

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
