// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock's floor, a bare window whose one box shows the time of day, and
// what the program's clock costs beside it, in instructions:
//
//     clock_ticks floor
//         the floor on the wall clock, its box written just after each change
//         of the second, as the program's clock is
//     valgrind --tool=callgrind --instr-atstart=no clock_ticks count TICKS ROUNDS [rate]
//         the program's window in an exercise and the floor, each ticked TICKS
//         times, in alternating rounds; each round's count is dumped under
//         the name of what it ticked
//     valgrind --tool=callgrind --instr-atstart=no clock_ticks seconds WHAT SECONDS ROUNDS [rate]
//         WHAT, the program's window in an exercise ("program") or the floor
//         ("floor"), alone in its process on a clock that runs in real time
//         from a set date, its own timer ticking it: ROUNDS spans of SECONDS
//         changes of the second, each dumped under the name of what ran, from
//         the middle of a second to the middle of another, so that whatever
//         the timer does between the changes counts too (the tests' figure)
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
#include <QEventLoop>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QtTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Built where valgrind is not installed: the counts are not taken.
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// 12 December 2026, 14:05:09, where the clocks start.
constexpr long long startOfSession = 20'799LL * 86400 + 14 * 3600 + 5 * 60 + 9;
// How long the clock runs before it is counted: a text drawn for the first
// time at a new place costs its glyphs' rendering, and the boxes keep drawing
// new texts (the rate, the seconds) for a while.
constexpr int warmUpSeconds = 6;

// The program's size, its clock box's place and font; ticking writes the box
// and nothing else, and with a rate box, that box too, at the rate box's
// place.
class OneBoxWindow : public QWidget {
public:
    explicit OneBoxWindow(bool withRateBox = false)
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
        if (withRateBox) {
            rateBox = new QLineEdit(this);
            rateBox->setGeometry(240, 56, 65, 19);
            rateBox->setAlignment(Qt::AlignCenter);
            rateBox->setReadOnly(true);
            rateBox->setAccessibleName(QStringLiteral("Rendement"));
        }
    }

    void Tick(const QTime &time)
    {
        box.setText(time.toString(QStringLiteral("hh:mm:ss")));
        if (rateBox)
            rateBox->setText(QString::number(time.second()));
    }

    QLineEdit box { this };
    QLineEdit *rateBox = nullptr;
};

// A wall clock that runs in real time from a set date and time, so that the
// boxes show the same texts at every run.
class RunningClock final : public WallClock {
public:
    explicit RunningClock(long long seconds) : start(seconds) { }

    ClockTime Now() const override { return SecondsToClockTime(Seconds()); }
    int MillisecondsToNextSecond() const override
    {
        return 1000 - static_cast<int>(elapsed().count() % 1000);
    }
    long long Seconds() const { return start + elapsed().count() / 1000; }

private:
    std::chrono::milliseconds elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - origin);
    }

    long long start;
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
};

// The floor's clock, as the program's: written just after each change of the
// second.
void tickEverySecond(QTimer &timer, OneBoxWindow &window, const std::function<QTime()> &now,
                     const std::function<int()> &toNextSecond)
{
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &window, [&timer, &window, now, toNextSecond] {
        window.Tick(now());
        timer.setInterval(toNextSecond() + 5);
    });
    timer.start(0);
}

int runFloor()
{
    OneBoxWindow window;
    QTimer timer;
    tickEverySecond(
        timer, window, [] { return QTime::currentTime(); },
        [] { return 1000 - QTime::currentTime().msec(); });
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

// Runs the event loop for the given time, asleep while nothing happens.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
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

void click(Brelune &window, const QString &name)
{
    window.findChild<QAbstractButton *>(name)->click();
}

// An exercise whose questions have the total 7 (the faces 3 and 4, then the
// same faces again): one wrong answer, or three right ones when the rate is to
// change at every tick.
void startExercise(Brelune &window, ScriptedRandom &random, bool rateChanges)
{
    random.Add({ 7.5 / 13, 3.5 / 7, 4.5 / 7 });
    click(window, QStringLiteral("Command6"));
    if (rateChanges) {
        for (int i = 0; i < 3; ++i) {
            random.Add({ 7.5 / 13 });
            click(window, QStringLiteral("Command2(7)"));
            click(window, QStringLiteral("Command1"));
        }
    } else {
        click(window, QStringLiteral("Command2(5)"));
    }
}

// Whether the rate changed at every tick, or at none, as the figures say.
bool rateChangedAsSaid(int changed, int ticks, bool rateChanges)
{
    if (changed == (rateChanges ? ticks : 0))
        return true;
    std::fprintf(stderr, "clock_ticks: the rate changed at %d of %d ticks\n", changed, ticks);
    return false;
}

int countTicks(int ticks, int rounds, bool rateChanges)
{
    OneBoxWindow floor(rateChanges);
    floor.move(0, 400);
    floor.show();
    QTime time(14, 5, 9);

    ScriptedRandom random;
    FakeClock clock(startOfSession);
    FakeDialogs dialogs;
    Brelune window(random, clock, dialogs);
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&floor))
        return 1;
    startExercise(window, random, rateChanges);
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
        });
        measure("program", ticks, [&] {
            clock.Advance(1);
            BreluneProbe::Tick(window);
            const QString rate = rateText->text();
            rateChanged += rate != lastRate;
            lastRate = rate;
        });
    }
    if (!rateChangedAsSaid(rateChanged, ticks * rounds, rateChanges))
        return 1;
    // Whether Qt's accessibility bridge was serving a client while it ticked.
    std::printf("ticks %d\naccessibility %s\n", ticks, QAccessible::isActive() ? "on" : "off");
    return 0;
}

// The program in an exercise, or the floor, left to its own timer on a
// running clock: each span runs from the middle of a second, so that the
// ticks, whenever they come, fall inside it.
int countSeconds(bool program, int seconds, int rounds, bool rateChanges)
{
    RunningClock clock(startOfSession);
    ScriptedRandom random;
    FakeDialogs dialogs;
    std::optional<Brelune> window;
    std::optional<OneBoxWindow> floor;
    QTimer floorTimer;
    QWidget *shown = nullptr;
    QLineEdit *clockBox = nullptr;
    QLineEdit *rateBox = nullptr;
    if (program) {
        window.emplace(random, clock, dialogs);
        shown = &*window;
        clockBox = window->findChild<QLineEdit *>(QStringLiteral("Text3"));
        rateBox = window->findChild<QLineEdit *>(QStringLiteral("Text7"));
    } else {
        floor.emplace(rateChanges);
        shown = &*floor;
        clockBox = &floor->box;
        rateBox = floor->rateBox;
        // As in the program, whose focus is on its buttons: a focused box
        // draws its frame anew at every tick.
        for (QLineEdit *box : { clockBox, rateBox }) {
            if (box)
                box->setFocusPolicy(Qt::NoFocus);
        }
    }
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown))
        return 1;
    if (program) {
        startExercise(*window, random, rateChanges);
    } else {
        tickEverySecond(
            floorTimer, *floor, [&clock] { return QTime(0, 0).addSecs(clock.Seconds() % 86400); },
            [&clock] { return clock.MillisecondsToNextSecond(); });
    }
    int clockChanged = 0;
    int rateChanged = 0;
    QObject::connect(clockBox, &QLineEdit::textChanged, [&clockChanged] { ++clockChanged; });
    if (rateBox)
        QObject::connect(rateBox, &QLineEdit::textChanged, [&rateChanged] { ++rateChanged; });
    // Seconds that fill most of the caches a tick uses; the last two are
    // counted, and so run the code translated anew for counting, slowly at
    // first.
    runFor((warmUpSeconds - 2) * 1000);
    CALLGRIND_START_INSTRUMENTATION;
    runFor(2000);

    int counted = 0;
    int late = 0;
    while (counted < rounds && late < rounds) {
        // To the middle of a second, or on from just after it.
        const int toMiddle = (clock.MillisecondsToNextSecond() + 500) % 1000;
        if (toMiddle < 900)
            runFor(toMiddle);
        clockChanged = rateChanged = 0;
        CALLGRIND_ZERO_STATS;
        runFor(seconds * 1000);
        // A span that saw more or fewer changes of the second than it lasted
        // had a tick come half a second late, on a loaded machine: it is
        // dumped apart, and another span taken.
        const bool whole = clockChanged == seconds;
        CALLGRIND_DUMP_STATS_AT(!whole ? "late" : program ? "program" : "floor");
        if (!whole) {
            ++late;
            continue;
        }
        if (program && !rateChangedAsSaid(rateChanged, seconds, rateChanges))
            return 1;
        ++counted;
    }
    if (counted < rounds) {
        std::fprintf(stderr, "clock_ticks: ticks came late in %d spans of %d\n", late,
                     counted + late);
        return 1;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("seconds %d\naccessibility %s\n", seconds, QAccessible::isActive() ? "on" : "off");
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
    const QByteArray what = argc > 2 ? argv[2] : "";
    if (mode == "seconds" && (what == "program" || what == "floor") && argc >= 5)
        return countSeconds(what == "program", std::atoi(argv[3]), std::atoi(argv[4]),
                            argc > 5 && QByteArray(argv[5]) == "rate");
    std::fprintf(stderr,
                 "usage: clock_ticks floor | clock_ticks count TICKS ROUNDS [rate] | "
                 "clock_ticks seconds program|floor SECONDS ROUNDS [rate]\n");
    return 2;
}
