#include "program.h"

#include "brelune.h"
#include "display.h"
#include "french.h"

#include <QApplication>

int RunProgram(int argc, char *argv[], const std::function<void(Brelune &)> &beforeShow)
{
    PrepareDisplay();
    QApplication app(argc, argv);
    InstallFrenchTranslation(app);
    FastRandom random;
    SystemWallClock clock;
    QtDialogs dialogs;
    Brelune window(random, clock, dialogs);
    if (beforeShow)
        beforeShow(window);
    window.show();
    return app.exec();
}
