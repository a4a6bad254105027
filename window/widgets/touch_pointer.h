// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QWidget;

// Makes a window and its dialogs behave under a classroom board's pointer
// as under a mouse that leaves once it has clicked. Qt turns a tap into a
// mouse click but leaves the pointer where the finger or the pen was: the
// tapped control would stay drawn hovered, and its tooltip could rise under
// the lifted finger and cover the next target. A mouse that moves again
// brings hover and tooltips back.
class TouchPointer : public QObject {
    Q_OBJECT

public:
    // Watches the window's events, and those of the windows it owns, from
    // the application; it belongs to the window.
    explicit TouchPointer(QWidget *window);

    // Whether a mouse event comes from a board rather than a mouse: a touch
    // screen, a pen or another tablet tool, or a touch the system itself
    // turned into mouse events.
    static bool FromBoard(const QMouseEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Watches(const QWidget *widget) const;

    QWidget *const window;
    // Whether the latest pointer event in the watched windows came from a
    // board.
    bool board = false;
    // Where the board's latest event was, on the screen.
    QPointF boardAt;
};
