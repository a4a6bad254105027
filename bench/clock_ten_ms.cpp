// The program with its clock ticking every 10 ms, as a clock that does not
// know it shows whole seconds would: the comparison for the clock's cost.

#include "brelune.h"
#include "display.h"
#include "french.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    PrepareDisplay();
    QApplication app(argc, argv);
    InstallFrenchTranslation(app);
    FastRandom random;
    SystemWallClock clock;
    QtDialogs dialogs;
    Brelune window(random, clock, dialogs);
    window.setWindowTitle(QStringLiteral("Brelune CP (10 ms)"));
    // Every 10 ms, while the window's own clock is on, one more tick of it.
    auto *clockTimer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    QTimer everyTenMs;
    QObject::connect(&everyTenMs, &QTimer::timeout, clockTimer, [clockTimer] {
        if (clockTimer->isActive())
            QMetaObject::invokeMethod(clockTimer, "timeout", Qt::DirectConnection);
    });
    everyTenMs.start(10);
    window.show();
    return app.exec();
}
