// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

class QWidget;

// The window's modal dialogs. None waits in an event loop of its own, which
// a browser cannot run: each opens and returns, and what follows an answer
// runs when it is given. The program uses QtDialogs; tests substitute dialogs
// that answer from a script and record what they were shown.
class Dialogs {
public:
    using Answered = std::function<void(const QString &typed)>;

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
    // Shows a plain text with a single OK button and no icon, once the
    // messages shown before it are closed.
    virtual void MessageBox(QWidget *parent, const QString &text, const QString &title) = 0;
};

class QtDialogs final : public Dialogs {
public:
    void InputBox(QWidget *parent, const QString &prompt, const QString &title,
                  const QString &defaultText, Answered answered) override;
    void MessageBox(QWidget *parent, const QString &text, const QString &title) override;

private:
    void ShowNextMessage();

    struct Message {
        QPointer<QWidget> parent;
        QString text;
        QString title;
    };
    std::deque<Message> messages;
    bool messageOpen = false;
};
