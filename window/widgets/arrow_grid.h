// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;

// Walks a grid of buttons with the arrow keys: Left and Right move the focus
// to the previous or next enabled button in reading order, Up and Down to the
// button a row above or below when it is enabled. Where there is none, the
// focus stays: the arrows never leave the grid. Tab is left alone.
class ArrowGrid : public QObject {
    Q_OBJECT

public:
    // The buttons in reading order, a row of the given number of columns
    // after another; the grid belongs to parent.
    ArrowGrid(std::vector<QAbstractButton *> buttons, int columns, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *Neighbour(std::size_t from, int key) const;

    const std::vector<QAbstractButton *> buttons;
    const int columns;
};
