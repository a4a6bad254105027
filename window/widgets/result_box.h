// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "read_only_box.h"

// A read-only box of the results frame, whose text changes while everything
// around it stands still: the clock every second, the rate and the scores
// after answers. It paints its parent's plain background beneath itself, so
// that writing it repaints the box alone rather than the frame and the
// neighbours that it overlaps by a pixel too.
class ResultBox : public ReadOnlyBox {
    Q_OBJECT

public:
    ResultBox(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FollowFocus(QWidget *focused);
};
