#include "brelune.h"
#include "display.h"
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
    window.show();
    return app.exec();
}
