// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touch_pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <QWindow>

TouchPointer::TouchPointer(QWidget *window) : QObject(window), window(window)
{
    qApp->installEventFilter(this);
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
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != window)
        return false;
    if (event->type() == QEvent::ToolTip)
        return finger;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    finger = mouse->pointingDevice()
        && mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    // Once the tap's click has been handled, the pointer leaves with the
    // finger.
    if (finger && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &TouchPointer::LeaveWindow, Qt::QueuedConnection);
    return false;
}

void TouchPointer::LeaveWindow()
{
    QToolTip::hideText();
    if (QWindow *shown = window->windowHandle()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(shown, &leave);
    }
}
