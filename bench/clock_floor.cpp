// The clock's floor: a bare window whose one box shows the time of day,
// written just after each change of the second, as the program's clock is.

#include "one_box_window.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
    return app.exec();
}
