// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock's floor, a bare window whose one box shows the time of day, and
// what one tick of the program's clock costs beside it, in instructions:
//
//     clock_ticks floor
//         the floor on the wall clock, its box written just after each change
//         of the second, as the program's clock is
//     valgrind --tool=callgrind --instr-atstart=no clock_ticks count TICKS ROUNDS [rate]
//         the program's window in an exercise and the floor, each ticked TICKS
//         times, in alternating rounds; each round's count is dumped under
//         the name of what it ticked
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
#include "scripted_random.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <functional>

namespace {

// The program's size, its clock box's place and font; ticking writes the box
// and nothing else.
class OneBoxWindow : public QWidget {
public:
    OneBoxWindow()
    {
        setWindowTitle(QStringLiteral("one box"));
        QPalette blue = palette();
        blue.setColor(QPalette::Window, QColor(0, 0, 255));
        setPalette(blue);
        setAutoFillBackground(true);
        resize(470, 370);
        box.setGeometry(96, 56, 49, 19);
        box.setAlignment(Qt::AlignCenter);
        box.setReadOnly(true);
        box.setAccessibleName(QStringLiteral("Temps"));
    }

    void Tick(const QTime &time) { box.setText(time.toString(QStringLiteral("hh:mm:ss"))); }

private:
    QLineEdit box { this };
};

int runFloor()
{
    OneBoxWindow window;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        window.Tick(now.time());
        timer.setInterval(1000 - now.time().msec() + 5);
    });
    timer.start(0);
    window.show();
    return QApplication::exec();
}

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

int countTicks(int ticks, int rounds, bool rateChanges)
{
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
        std::fprintf(stderr, "clock_ticks: the rate changed at %d of %d ticks\n", rateChanged,
                     ticks * rounds);
        return 1;
    }
    // Whether Qt's accessibility bridge was serving a client while it ticked.
    std::printf("ticks %d\naccessibility %s\n", ticks, QAccessible::isActive() ? "on" : "off");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (mode == "floor")
        return runFloor();
    if (mode == "count" && argc >= 4)
        return countTicks(std::atoi(argv[2]), std::atoi(argv[3]),
                          argc > 4 && QByteArray(argv[4]) == "rate");
    std::fprintf(stderr, "usage: clock_ticks floor | clock_ticks count TICKS ROUNDS [rate]\n");
    return 2;
}
