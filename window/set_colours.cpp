// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_colours.h"

#include <QLineEdit>

void SetColours(QWidget *control, const QColor &background, const QColor &text)
{
    // Only these roles: every other one stays the desktop's, for the
    // control and for what it holds, also when the desktop's scheme changes.
    QPalette palette;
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
