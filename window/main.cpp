#include "brelune.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FastRandom random;
    SystemWallClock clock;
    Brelune window(random, clock);
    window.show();
    return app.exec();
}
