// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_view.h"

#include <QAccessible>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

void centre(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle)
        return;
    const QMargins frame = handle->frameMargins();
    const QRect area = handle->screen()->availableGeometry();
    const QSize outer = window.size().grownBy(frame);
    const QPoint corner(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                        area.top() + std::max(0, (area.height() - outer.height()) / 2));
    handle->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

// Qt places the elements it keeps for screen readers under their controls
// when it first shows them, and not again when the window's scale changes:
// showing them again places them at the new scale, where a finger exploring
// the window with a screen reader finds them.
void placeForScreenReaders(QAccessibleInterface *control)
{
    if (!control || control->state().invisible)
        return;
    QAccessibleEvent shown(control, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    for (int i = 0; i < control->childCount(); ++i)
        placeForScreenReaders(control->child(i));
}

} // namespace

// The page scales the window by the screen's dots per inch, and the screen
// follows the page's box. On either change Qt keeps the window's size and
// place in the browser's pixels, which are now other pixels of the window's:
// placing it again, at its own size, draws it at the new scale. Once Qt has
// taken in the new scale, after the screen's change: then the window is
// painted anew whole, or the edges of what it painted at the old scale
// could stay beside what it repaints, such as the clock's box.
void KeepCentredInPage(QWidget &window)
{
    QObject::connect(
        window.screen(), &QScreen::geometryChanged, &window,
        [&window] {
            centre(window);
            window.update();
            placeForScreenReaders(QAccessible::queryAccessibleInterface(&window));
        },
        Qt::QueuedConnection);
}
