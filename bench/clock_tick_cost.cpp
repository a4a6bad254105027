// What one tick of the clock costs, counted in instructions: the program's
// window in an exercise (one wrong answer given, so that the rate is
// recomputed at every tick) against the one-box floor, each ticked as many
// times, in alternating rounds. Run under callgrind with instrumentation off
// at start; each round's count is dumped under the name of what it ticked:
//
//     valgrind --tool=callgrind --instr-atstart=no clock_tick_cost [TICKS [ROUNDS]]
//
// Without valgrind it runs the same ticks and counts nothing.

#include "brelune.h"

#include "brelune_probe.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "one_box_window.h"
#include "scripted_random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <functional>

namespace {

// Lets a tick's queued work finish as it would before the next second: the
// repaint, the flush and what the accessibility bridge sends.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

void measure(const char *name, int ticks, const std::function<void()> &tick)
{
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < ticks; ++i) {
        tick();
        settle();
    }
    CALLGRIND_DUMP_STATS_AT(name);
    CALLGRIND_STOP_INSTRUMENTATION;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 10;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 2;

    OneBoxWindow floor;
    floor.move(0, 400);
    floor.show();
    QTime time(14, 5, 9);

    ScriptedRandom random;
    FakeClock clock(20'799LL * 86400 + 14 * 3600 + 5 * 60 + 9);
    FakeDialogs dialogs;
    Brelune window(random, clock, dialogs);
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&floor))
        return 1;
    // An exercise whose question has the total 7, answered 5.
    random.Add({ 7.5 / 13, 3.5 / 7, 4.5 / 7 });
    window.findChild<QAbstractButton *>(QStringLiteral("Command6"))->click();
    window.findChild<QAbstractButton *>(QStringLiteral("Command2(5)"))->click();
    // The ticks here are the only ones.
    window.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    settle();

    for (int round = 0; round < rounds; ++round) {
        measure("floor", ticks, [&] {
            time = time.addSecs(1);
            floor.Tick(time);
        });
        measure("program", ticks, [&] {
            clock.Advance(1);
            BreluneProbe::Tick(window);
        });
    }
    std::printf("ticks %d\n", ticks);
    return 0;
}
