// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

// Prints the monotonic time at which the window's first frame is painted, as
// "first-frame SECONDS", then ends the program a little later so that its peak
// memory includes the settled window.
class FirstFrameReporter : public QObject {
public:
    // The reporter belongs to the window.
    explicit FirstFrameReporter(QWidget &window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !reported) {
            reported = true;
            watched->removeEventFilter(this);
            // The frame reaches the screen once the paint returns and the
            // backing store is flushed, before the next queued call runs.
            QTimer::singleShot(0, [] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %.6f\n", now.tv_sec + now.tv_nsec / 1e9);
                std::fflush(stdout);
            });
            QTimer::singleShot(300, [] { QCoreApplication::quit(); });
        }
        return false;
    }

private:
    bool reported = false;
};
