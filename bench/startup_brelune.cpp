// The program as it starts, with its first frame reported.

#include "brelune.h"
#include "display.h"
#include "first_frame.h"
#include "french.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PrepareDisplay();
    QApplication app(argc, argv);
    InstallFrenchTranslation(app);
    FastRandom random;
    SystemWallClock clock;
    QtDialogs dialogs;
    Brelune window(random, clock, dialogs);
    FirstFrameReporter reporter(window);
    window.show();
    return app.exec();
}
