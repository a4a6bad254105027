// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touch_pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace {

// Sends a window's widgets the Leave of a pointer gone, and hides a tooltip.
void leave(QWidget *window)
{
    QToolTip::hideText();
    if (QWindow *shown = window->windowHandle()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(shown, &leave);
    }
}

} // namespace

TouchPointer::TouchPointer(QWidget *window) : QObject(window), window(window)
{
    qApp->installEventFilter(this);
}

bool TouchPointer::FromBoard(const QMouseEvent &event)
{
    if (event.source() == Qt::MouseEventSynthesizedBySystem)
        return true;
    const QPointingDevice *device = event.pointingDevice();
    if (!device)
        return false;
    switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck:
        return true;
    default:
        return false;
    }
}

// The window itself, and the dialogs and menus it opens.
bool TouchPointer::Watches(const QWidget *widget) const
{
    for (const QWidget *shown = widget->window(); shown;
         shown = shown->parentWidget() ? shown->parentWidget()->window() : nullptr) {
        if (shown == window)
            return true;
    }
    return false;
}

bool TouchPointer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ToolTip:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !Watches(widget))
        return false;
    if (event->type() == QEvent::ToolTip)
        return board;
    // Qt moves the mouse itself where a control shows or hides under the
    // pointer, which stays where the board left it: only a mouse that
    // moves elsewhere is back.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (FromBoard(*mouse)) {
        board = true;
        boardAt = mouse->globalPosition();
    } else if (mouse->globalPosition() != boardAt) {
        board = false;
    }
    // Once the tap's click has been handled, the pointer leaves with the
    // finger; a dialog the tap closed has nothing left to leave.
    if (board && event->type() == QEvent::MouseButtonRelease) {
        QMetaObject::invokeMethod(
            this,
            [tapped = QPointer<QWidget>(widget->window())] {
                if (tapped)
                    leave(tapped);
            },
            Qt::QueuedConnection);
    }
    return false;
}
