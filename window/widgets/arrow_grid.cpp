// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrow_grid.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

ArrowGrid::ArrowGrid(std::vector<QAbstractButton *> buttons, int columns, QObject *parent)
    : QObject(parent), buttons(std::move(buttons)), columns(columns)
{
    for (QAbstractButton *button : this->buttons)
        button->installEventFilter(this);
}

bool ArrowGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrows with Shift, Ctrl or Alt are someone else's; those of the keypad
    // are arrows too.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    const auto from = std::find(buttons.begin(), buttons.end(), watched);
    if (from == buttons.end())
        return false;
    // A button left to itself hands the arrows on to the next control in the
    // Tab order, out of the grid.
    if (QAbstractButton *to = Neighbour(from - buttons.begin(), key->key()))
        to->setFocus(Qt::TabFocusReason);
    return true;
}

QAbstractButton *ArrowGrid::Neighbour(std::size_t from, int key) const
{
    const auto reachable = [this](std::ptrdiff_t index) {
        return index >= 0 && index < std::ssize(buttons) && buttons[index]->isEnabled()
            && buttons[index]->isVisible();
    };
    const auto index = std::ptrdiff_t(from);
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const std::ptrdiff_t to = key == Qt::Key_Up ? index - columns : index + columns;
        return reachable(to) ? buttons[to] : nullptr;
    }
    default: {
        const int step = key == Qt::Key_Left ? -1 : 1;
        for (std::ptrdiff_t to = index + step; to >= 0 && to < std::ssize(buttons); to += step) {
            if (reachable(to))
                return buttons[to];
        }
        return nullptr;
    }
    }
}
