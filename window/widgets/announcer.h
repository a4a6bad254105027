// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Says a short message to screen readers without taking the focus from
// where the pupil is. With Qt 6.8 it sends the window's announcements; with
// an older Qt it keeps a widget of no size that draws nothing, which screen
// readers present as a notification, speaking its name each time it is
// shown.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Speaks for the window of the given widget, which it belongs to.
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

    QWidget *const window;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QWidget *const notification;
#endif
    QString waiting;
};
