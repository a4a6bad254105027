// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Says a short message to screen readers without taking the focus from
// where the pupil is. It has no size and draws nothing: with Qt 6.8 it sends
// the window's announcements; with an older Qt, screen readers present it
// as a notification, speaking its name each time it is shown.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // Screen readers speak the message once; saying the same message again
    // speaks it again. While the window is not active, as when a dialog has
    // just closed, the message waits until the window is active again and
    // its focused control has been presented.
    void Say(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Show(const QString &message);

    QString waiting;
};
