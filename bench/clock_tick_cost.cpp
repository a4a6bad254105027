// What one tick of the clock costs, counted in instructions: the program's
// window in an exercise against the one-box floor, each ticked as many times,
// in alternating rounds. Run under callgrind with instrumentation off at
// start; each round's count is dumped under the name of what it ticked:
//
//     valgrind --tool=callgrind --instr-atstart=no clock_tick_cost [TICKS [ROUNDS [rate]]]
//
// The exercise has one wrong answer, so that the rate is worked out at every
// tick and stays 0: the clock box alone changes. With "rate" it has three
// right answers instead, and the rate box changes at every tick too (for the
// first 41 seconds); the floor then has a second box, at the rate box's
// place, written at every tick.
//
// Without valgrind it runs the same ticks and counts nothing. It ends by
// printing whether the accessibility bridge was on.

#include "brelune.h"

#include "brelune_probe.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "one_box_window.h"
#include "scripted_random.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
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
    const bool rateChanges = argc > 3 && QByteArray(argv[3]) == "rate";

    OneBoxWindow floor;
    QLineEdit *rateBox = nullptr;
    if (rateChanges) {
        rateBox = new QLineEdit(&floor);
        rateBox->setGeometry(240, 56, 65, 19);
        rateBox->setAlignment(Qt::AlignCenter);
        rateBox->setReadOnly(true);
        rateBox->setAccessibleName(QStringLiteral("Rendement"));
    }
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
    const auto click
        = [&window](const QString &name) { window.findChild<QAbstractButton *>(name)->click(); };
    // An exercise whose questions have the total 7 (the faces 3 and 4, then
    // the same faces again).
    random.Add({ 7.5 / 13, 3.5 / 7, 4.5 / 7 });
    click(QStringLiteral("Command6"));
    if (rateChanges) {
        for (int i = 0; i < 3; ++i) {
            random.Add({ 7.5 / 13 });
            click(QStringLiteral("Command2(7)"));
            click(QStringLiteral("Command1"));
        }
    } else {
        click(QStringLiteral("Command2(5)"));
    }
    // The ticks here are the only ones.
    window.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    settle();
    const auto *rateText = window.findChild<QLineEdit *>(QStringLiteral("Text7"));
    QString lastRate = rateText->text();
    int rateChanged = 0;

    for (int round = 0; round < rounds; ++round) {
        measure("floor", ticks, [&] {
            time = time.addSecs(1);
            floor.Tick(time);
            if (rateBox)
                rateBox->setText(QString::number(time.second()));
        });
        measure("program", ticks, [&] {
            clock.Advance(1);
            BreluneProbe::Tick(window);
            const QString rate = rateText->text();
            rateChanged += rate != lastRate;
            lastRate = rate;
        });
    }
    // The figures count what they say they count.
    if (rateChanged != (rateChanges ? ticks * rounds : 0)) {
        std::fprintf(stderr, "clock_tick_cost: the rate changed at %d of %d ticks\n", rateChanged,
                     ticks * rounds);
        return 1;
    }
    // Whether Qt's accessibility bridge was serving a client while it ticked.
    std::printf("ticks %d\naccessibility %s\n", ticks, QAccessible::isActive() ? "on" : "off");
    return 0;
}
