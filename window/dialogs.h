// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The window's modal dialogs. The program uses QtDialogs; tests substitute
// dialogs that answer from a script and record what they were shown.
class Dialogs {
public:
    Dialogs() = default;
    // Used through references: a copy would be cut down to the base.
    Dialogs(const Dialogs &) = delete;
    Dialogs &operator=(const Dialogs &) = delete;
    virtual ~Dialogs() = default;
    // Asks for a text; gives back the text as typed, or an empty text when
    // the user cancels.
    virtual QString InputBox(QWidget *parent, const QString &prompt, const QString &title,
                             const QString &defaultText)
        = 0;
    // Shows a plain text with a single OK button and no icon.
    virtual void MessageBox(QWidget *parent, const QString &text, const QString &title) = 0;
};

class QtDialogs final : public Dialogs {
public:
    QString InputBox(QWidget *parent, const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    void MessageBox(QWidget *parent, const QString &text, const QString &title) override;
};
