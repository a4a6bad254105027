// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

// The window's modal dialogs. None waits in an event loop of its own, which
// a browser cannot run: each opens and returns, and what follows an answer
// runs when it is given. The program uses QtDialogs; tests substitute dialogs
// that answer from a script and record what they were shown.
class Dialogs {
public:
    using Answered = std::function<void(const QString &typed)>;
    using Closed = std::function<void()>;

    Dialogs() = default;
    // Used through references: a copy would be cut down to the base.
    Dialogs(const Dialogs &) = delete;
    Dialogs &operator=(const Dialogs &) = delete;
    virtual ~Dialogs() = default;
    // Asks for a text; answered runs with the text as typed, or with an empty
    // text when the user cancels.
    virtual void InputBox(QWidget *parent, const QString &prompt, const QString &title,
                          const QString &defaultText, Answered answered)
        = 0;
    // Shows a plain text with a single OK button and no icon; closed, if
    // any, runs when the user closes it.
    virtual void MessageBox(QWidget *parent, const QString &text, const QString &title,
                            Closed closed)
        = 0;
};

class QtDialogs final : public Dialogs {
public:
    void InputBox(QWidget *parent, const QString &prompt, const QString &title,
                  const QString &defaultText, Answered answered) override;
    void MessageBox(QWidget *parent, const QString &text, const QString &title,
                    Closed closed) override;
};
