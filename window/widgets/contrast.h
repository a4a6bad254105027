// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// How well one colour reads on another, as the accessibility guidelines
// for the web measure it (WCAG 2): from 1, the same colour, to 21, black on
// white. Text reads well from 4.5 on.
double ContrastRatio(const QColor &one, const QColor &other);

// The ratio from which text reads well, whatever its size.
constexpr double ReadableContrast = 4.5;

// Black or white, whichever reads better on the background.
QColor ReadableTextOn(const QColor &background);
