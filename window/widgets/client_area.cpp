// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "client_area.h"

#include <QPaintEvent>
#include <QPainter>

ClientArea::ClientArea(const QColor &colour, QWidget *parent) : QWidget(parent), colour(colour)
{
    // The widget fills every pixel it is asked to paint, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::SetColour(const QColor &newColour)
{
    // An unchanged colour asks for no repaint.
    if (newColour == colour)
        return;
    colour = newColour;
    update();
}

void ClientArea::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), colour);
}
