// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up with the program's widgets: a Qt main window of the
// same size holding the controls built from the window's own layout rows,
// the same widgets at the same places with the same faces and pictures, and
// none of the program's logic: no handlers, no exercise, no timer. It shows
// what the window shows before its first frame and ends itself after that
// frame.

#include "brelune.h"
#include "client_area.h"
#include "first_frame.h"
#include "layout_row.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("same widgets"));
    QFont font;
    font.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif") });
    font.setPointSizeF(8);
    window.setFont(font);
    auto *client = new ClientArea(QColor(0, 0, 255), &window);
    client->setObjectName(QStringLiteral("client"));
    window.setCentralWidget(client);
    window.menuBar()->addMenu(QStringLiteral("&Menu"))->addAction(QStringLiteral("Quitter"));
    window.menuBar()->addMenu(QStringLiteral("&?"))->addAction(QStringLiteral("Aide"));

    BuildControls(Brelune::LayoutRows(), *client);
    // What start-up shows besides the layout: the range and the first two
    // cells.
    client->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("0"));
    client->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("12"));
    for (const char *cell : { "Image1(0)", "Image1(1)" })
        client->findChild<QWidget *>(QLatin1String(cell))->show();

    const QRect area = TwipsRect(window, 0, 0, 7044, 5544);
    window.resize(area.width(), area.height() + window.menuBar()->sizeHint().height());
    new FirstFrameReporter(window);
    window.show();
    return app.exec();
}
