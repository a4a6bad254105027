// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up time and memory: a bare Qt main window of the same
// size, blue, with a menu bar, and nothing else. It ends itself after its
// first frame, unless given --stay-open: then it is the program without any
// timer that the clock's cost is measured against.

#include "first_frame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    auto *client = new QWidget(&window);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.menuBar()->addMenu(QStringLiteral("&Menu"));
    window.resize(470, 370 + window.menuBar()->sizeHint().height());
    const bool stayOpen = QCoreApplication::arguments().contains(QStringLiteral("--stay-open"));
    if (!stayOpen)
        new FirstFrameReporter(window);
    window.show();
    return app.exec();
}
