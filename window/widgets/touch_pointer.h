// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Makes a window behave under a finger as under a mouse that leaves once it
// has clicked. Qt turns a tap into a mouse click but leaves the pointer where
// the finger was: the tapped control would stay drawn hovered, and its
// tooltip could rise under the lifted finger and cover the next target. A
// mouse that moves again brings hover and tooltips back.
class TouchPointer : public QObject {
public:
    // Watches the window's events from the application; it belongs to the
    // window.
    explicit TouchPointer(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LeaveWindow();

    QWidget *const window;
    // Whether the latest pointer event in the window came from a finger.
    bool finger = false;
};
