#include "brelune.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Brelune window;
    window.show();
    return app.exec();
}
