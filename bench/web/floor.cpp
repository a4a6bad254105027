// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt widget program, built with the same Qt for the web as the
// page: the floor that the page's download, start-up, memory and CPU are
// measured against. Its button starts a clock that shows the seconds once a
// second, the least that a running exercise asks of a page.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Commencer"));
    auto *clock = new QLabel(QStringLiteral("0"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(clock);
    QTimer tick;
    int seconds = 0;
    QObject::connect(button, &QPushButton::clicked, &tick, [&tick] { tick.start(1000); });
    QObject::connect(&tick, &QTimer::timeout, clock,
                     [clock, &seconds] { clock->setNum(++seconds); });
    window.show();
    return app.exec();
}
