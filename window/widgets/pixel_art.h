// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// The window's own pictures are pixel art, drawn pixel by pixel at 16 × 16
// and 32 × 32. On a screen with a device pixel ratio above 1 they are drawn
// larger, keeping their pixels sharp rather than smoothed.

// The picture scaled to the given size in device pixels. By a whole factor
// each pixel becomes a square of its own colour. By a fractional factor (1.5)
// the picture is first enlarged by the next whole factor and then reduced by
// averaging: every pixel keeps the same size, and only the seams between two
// pixels of different colours blend, where plain repetition would make some
// pixels one device pixel wide and others two.
QImage ScalePixelArt(const QImage &picture, const QSize &size);

// The window's picture NAME (":/icons/NAME_32.xpm", with its 16 × 16 version
// where there is one) as an icon drawn sharp at any device pixel ratio: each
// size is scaled from the largest version that is not larger.
QIcon PixelArtIcon(const QString &name);
