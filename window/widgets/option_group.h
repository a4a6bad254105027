// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QRadioButton>

// Holds a group of options and draws nothing. Its title names the group for
// screen readers, which present each option as labelled by it, as they do
// for the options of any titled frame, and find the options front to back:
// in the order they were made when each was put behind those before it.
class OptionGroup : public QGroupBox {
    Q_OBJECT

public:
    OptionGroup(const QString &title, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// An option of a group that takes clicks, and tells screen readers where it
// stands, over its whole place, as every other control does: a radio
// button answers only over its indicator and caption, with a caption of one
// figure a few pixels short of the option's place. It is drawn by the
// application's style, and its indicator keeps the colours of a light
// scheme, a white circle with a black dot, which stand out on any panel.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString &caption, QWidget *parent);

protected:
    bool hitButton(const QPoint &position) const override;
};
