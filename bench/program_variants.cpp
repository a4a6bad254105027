// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The program itself, with one addition for a measurement:
//
//     program_variants first-frame   reports its first frame and ends: start-up
//     program_variants ten-ms        ticks its clock every 10 ms, as a clock
//                                    that does not know it shows whole seconds
//     program_variants exercise      clicks "Commencer", the right answer and
//                                    " Suite  " half a second apart, so that
//                                    the clock box and the rate box change at
//                                    every tick (clicked from inside: a Wayland
//                                    compositor takes no clicks from others)
//     program_variants pairs [PAIRS] drives PAIRS pairs of "Commencer", a wrong
//                                    and a right answer and the stop button,
//                                    printing the resident memory and the
//                                    allocator's bytes in use, the blocks it
//                                    maps for large requests included, after
//                                    100 pairs and every 1,000 (from the
//                                    pictures folder)
//     program_variants questions QUESTIONS FOLDER
//                                    prints the time a question takes with
//                                    the pictures of FOLDER, from the right
//                                    answer (the six letters shown) to the
//                                    repaint after " Suite  " (two faces)

#include "brelune.h"
#include "first_frame.h"
#include "program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

void tickEveryTenMs(Brelune &window)
{
    auto *clockTimer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *everyTenMs = new QTimer(&window);
    QObject::connect(everyTenMs, &QTimer::timeout, clockTimer, [clockTimer] {
        if (clockTimer->isActive())
            QMetaObject::invokeMethod(clockTimer, "timeout", Qt::DirectConnection);
    });
    everyTenMs->start(10);
}

QAbstractButton *button(Brelune &window, const QString &name)
{
    return window.findChild<QAbstractButton *>(name);
}

QString rightAnswer(Brelune &window)
{
    // The total of the dots shown, held by the window's hidden box.
    return QStringLiteral("Command2(%1)")
        .arg(window.findChild<QLineEdit *>(QStringLiteral("Text4"))->text());
}

void startExercise(Brelune &window)
{
    const auto clickLater = [&window](int milliseconds, auto name) {
        QTimer::singleShot(milliseconds, &window,
                           [&window, name] { button(window, name())->click(); });
    };
    clickLater(500, [] { return QStringLiteral("Command6"); });
    clickLater(1000, [&window] { return rightAnswer(window); });
    clickLater(1500, [] { return QStringLiteral("Command1"); });
}

double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The bytes the program has asked the allocator for and not given back: those
// in its heaps, and the large blocks it maps one by one (a picture's pixels
// among them), which the heaps' count leaves out.
double allocatedMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void printMemory(int pair)
{
    std::printf("%8d %11.2f MB %11.2f MB\n", pair, residentMegabytes(), allocatedMegabytes());
    std::fflush(stdout);
}

// Clicks a control as the pupil would and lets the window repaint.
void click(Brelune &window, const QString &name)
{
    auto *control = button(window, name);
    if (!control || !control->isVisible() || !control->isEnabled()) {
        std::fprintf(stderr, "program_variants: cannot click %s\n", qPrintable(name));
        std::exit(1);
    }
    QTest::mouseClick(control, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void waitForWindow(Brelune &window)
{
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "program_variants: the window never showed\n");
        std::exit(1);
    }
}

void drivePairs(Brelune &window, int pairs)
{
    waitForWindow(window);
    const auto *expected = window.findChild<QLineEdit *>(QStringLiteral("Text4"));
    std::printf("%8s %14s %14s\n", "pairs", "resident", "allocated");
    printMemory(0);
    for (int pair = 1; pair <= pairs; ++pair) {
        click(window, QStringLiteral("Command6"));
        const int right = expected->text().toInt();
        // The default range runs from 0 to 12: a neighbour is always allowed.
        click(window, QStringLiteral("Command2(%1)").arg(right == 0 ? 1 : right - 1));
        click(window, QStringLiteral("Command2(%1)").arg(right));
        click(window, QStringLiteral("Command7"));
        if (pair == 100 || pair % 1000 == 0)
            printMemory(pair);
    }
    QCoreApplication::quit();
}

void askQuestions(Brelune &window, int questions)
{
    waitForWindow(window);
    click(window, QStringLiteral("Command6"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < questions; ++i) {
        click(window, rightAnswer(window));
        click(window, QStringLiteral("Command1"));
    }
    std::printf("seconds %.9f\n", timer.nsecsElapsed() / 1e9 / questions);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    std::string mode = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 5000;
    if (mode == "questions") {
        // The program reads its pictures from its working directory; each
        // refused file is reported once per run, and the time is what counts.
        if (argc != 4 || !QDir::setCurrent(QString::fromLocal8Bit(argv[3])))
            mode = "usage";
        QLoggingCategory::setFilterRules(QStringLiteral("brelune.pictures.warning=false"));
    }
    return RunProgram(1, argv, [&](Brelune &window) {
        if (mode == "first-frame") {
            new FirstFrameReporter(window);
        } else if (mode == "ten-ms") {
            window.setWindowTitle(QStringLiteral("Brelune CP (10 ms)"));
            tickEveryTenMs(window);
        } else if (mode == "exercise") {
            window.setWindowTitle(QStringLiteral("Brelune CP (exercise)"));
            startExercise(window);
        } else if (mode == "pairs") {
            QTimer::singleShot(0, &window, [&window, count] { drivePairs(window, count); });
        } else if (mode == "questions") {
            QTimer::singleShot(0, &window, [&window, count] { askQuestions(window, count); });
        } else {
            std::fprintf(stderr,
                         "usage: program_variants first-frame | ten-ms | exercise | "
                         "pairs [PAIRS] | questions QUESTIONS FOLDER\n");
            std::exit(2);
        }
    });
}
