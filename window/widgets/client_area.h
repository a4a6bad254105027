// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// The window's client area, under the menu bar: it paints its own colour,
// which marks the phase of the exercise. Changing a palette would hand every
// control inside a palette of its own anew, and the style keeps what it
// draws for each palette it sees; painting the colour changes nothing below.
class ClientArea : public QWidget {
    Q_OBJECT

public:
    ClientArea(const QColor &colour, QWidget *parent);

    QColor Colour() const { return colour; }
    void SetColour(const QColor &newColour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour;
};
