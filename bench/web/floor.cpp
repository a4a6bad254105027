// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt widget program, built with the same Qt for the web as the
// page: the floor that the page's download, start-up, memory and CPU are
// measured against.

#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("Commencer"));
    button.show();
    return app.exec();
}
