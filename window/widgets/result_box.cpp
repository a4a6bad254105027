// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_box.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The brush of what a child of the given widget is drawn over: the nearest
// ancestor, from the widget up, that fills its own background.
QBrush backdropBrush(const QWidget *widget)
{
    while (!widget->autoFillBackground() && !widget->isWindow())
        widget = widget->parentWidget();
    return widget->palette().brush(widget->backgroundRole());
}

} // namespace

ResultBox::ResultBox(const QString &text, QWidget *parent) : ReadOnlyBox(text, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { FollowFocus(now); });
}

// Where boxes overlap, a neighbour's unfocused frame leaves the overlap as
// clear as the background, but a focused neighbour's frame shows through this
// box's rounded corners. While a neighbour beneath this box has the focus,
// Qt paints what lies beneath the box as for any other control.
void ResultBox::FollowFocus(QWidget *focused)
{
    const QObjectList &siblings = parentWidget()->children();
    const bool neighbourBeneath = focused && focused != this
        && focused->parentWidget() == parentWidget() && focused->geometry().intersects(geometry())
        && siblings.indexOf(focused) < siblings.indexOf(this);
    if (neighbourBeneath == !testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, !neighbourBeneath);
    update();
}

void ResultBox::paintEvent(QPaintEvent *event)
{
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter painter(this);
        painter.fillRect(event->rect(), backdropBrush(parentWidget()));
    }
    ReadOnlyBox::paintEvent(event);
}
