// The program with its clock ticking every 10 ms, as a clock that does not
// know it shows whole seconds would: the comparison for the clock's cost.

#include "brelune.h"
#include "program.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, [](Brelune &window) {
        window.setWindowTitle(QStringLiteral("Brelune CP (10 ms)"));
        // Every 10 ms, while the window's own clock is on, one more tick of it.
        auto *clockTimer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
        auto *everyTenMs = new QTimer(&window);
        QObject::connect(everyTenMs, &QTimer::timeout, clockTimer, [clockTimer] {
            if (clockTimer->isActive())
                QMetaObject::invokeMethod(clockTimer, "timeout", Qt::DirectConnection);
        });
        everyTenMs->start(10);
    });
}
