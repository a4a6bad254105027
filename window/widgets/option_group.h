// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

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
