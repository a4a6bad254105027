// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button that shows its picture centred above its caption. When the
// button is too low for both, the caption stays whole and the picture is cut
// at its top.
class GraphicalButton : public QPushButton {
    Q_OBJECT

public:
    GraphicalButton(const QString &caption, const QIcon &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
