// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_colours.h"

#include <QApplication>
#include <QLineEdit>

void SetColours(QWidget *control, const QColor &background, const QColor &text)
{
    QPalette palette = control->palette();
    if (qobject_cast<QLineEdit *>(control)) {
        palette.setColor(QPalette::Base, background);
        if (text.isValid())
            palette.setColor(QPalette::Text, text);
    } else {
        palette.setColor(QPalette::Window, background);
        if (text.isValid())
            palette.setColor(QPalette::WindowText, text);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void SetStandardColours(QWidget *control)
{
    const QPalette standard = QApplication::palette(control);
    QPalette palette = control->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (const auto role : { QPalette::Window, QPalette::WindowText })
            palette.setColor(group, role, standard.color(group, role));
    }
    control->setPalette(palette);
}
