// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QWidget;

// Gives a control its background colour, and its text colour unless that is
// left invalid. A text box takes the colour behind its text; any other
// control fills its whole area with the colour.
void SetColours(QWidget *control, const QColor &background, const QColor &text = QColor());
