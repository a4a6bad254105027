// Resident memory over a school year of exercises: the program as it runs,
// on the system's clock and random source, driven through PAIRS pairs of
// "Commencer" and the stop button with a wrong and a right answer in each
// (so twice as many answers). Prints the resident memory and the allocator's
// bytes in use after 100 pairs, after 1,000 and after every further 1,000.
//
//     memory_pairs [PAIRS]      (from the pictures folder, on a display)

#include "brelune.h"
#include "program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace {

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

double heapMegabytes()
{
    return mallinfo2().uordblks / (1024.0 * 1024.0);
}

// Clicks a control as the pupil would and lets the window repaint.
void click(Brelune &window, const QString &name)
{
    auto *button = window.findChild<QAbstractButton *>(name);
    if (!button || !button->isVisible() || !button->isEnabled()) {
        std::fprintf(stderr, "memory_pairs: cannot click %s\n", qPrintable(name));
        std::exit(1);
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

QString answerButton(int number)
{
    return QStringLiteral("Command2(%1)").arg(number);
}

void drive(Brelune &window, int pairs)
{
    const auto *expected = window.findChild<QLineEdit *>(QStringLiteral("Text4"));
    std::printf("%8s %14s %14s\n", "pairs", "resident", "heap in use");
    std::printf("%8d %11.2f MB %11.2f MB\n", 0, residentMegabytes(), heapMegabytes());
    for (int pair = 1; pair <= pairs; ++pair) {
        click(window, QStringLiteral("Command6"));
        const int right = expected->text().toInt();
        // The default range runs from 0 to 12: a neighbour is always allowed.
        click(window, answerButton(right == 0 ? 1 : right - 1));
        click(window, answerButton(right));
        click(window, QStringLiteral("Command7"));
        if (pair == 100 || pair % 1000 == 0) {
            std::printf("%8d %11.2f MB %11.2f MB\n", pair, residentMegabytes(), heapMegabytes());
            std::fflush(stdout);
        }
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 5000;
    return RunProgram(1, argv, [pairs](Brelune &window) {
        QTimer::singleShot(0, &window, [&window, pairs] {
            if (!QTest::qWaitForWindowExposed(&window)) {
                std::fprintf(stderr, "memory_pairs: the window never showed\n");
                std::exit(1);
            }
            drive(window, pairs);
        });
    });
}
