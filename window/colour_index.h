// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// Every fixed colour the window uses is given here.

// The colours of the fixed 16-colour palette that the window sets at run
// time; the layout uses them too.
enum class ColourIndex {
    Black = 0,
    LightBlue = 9,
    LightGreen = 10,
    LightRed = 12,
    Yellow = 14,
    White = 15,
};

constexpr QColor Colour(ColourIndex index)
{
    switch (index) {
    case ColourIndex::Black:
        return QColor(0, 0, 0);
    case ColourIndex::LightBlue:
        return QColor(0, 0, 255);
    case ColourIndex::LightGreen:
        return QColor(0, 255, 0);
    case ColourIndex::LightRed:
        return QColor(255, 0, 0);
    case ColourIndex::Yellow:
        return QColor(255, 255, 0);
    case ColourIndex::White:
        break;
    }
    return QColor(255, 255, 255);
}

// The layout's two colours from outside the palette.
constexpr QColor Orange(255, 128, 0);
constexpr QColor Navy(0, 0, 128);
