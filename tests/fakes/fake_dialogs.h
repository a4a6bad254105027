// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// Dialogs that answer input dialogs from a script and record every dialog
// they were asked to show, in order, as "title | text" lines. Each input
// dialog is answered at once, before InputBox returns. An input dialog
// beyond the script is answered as if cancelled, and recorded as unscripted.
class FakeDialogs final : public Dialogs {
public:
    // The answers of the next input dialogs; std::nullopt cancels one.
    void Answer(std::initializer_list<std::optional<QString>> answers)
    {
        script.insert(script.end(), answers);
    }

    // Runs while each message box is open, as the window stands then.
    void OnMessage(std::function<void()> callback) { onMessage = std::move(callback); }

    // What was shown since the last call, and forget it.
    QStringList TakeShown()
    {
        QStringList taken;
        taken.swap(shown);
        return taken;
    }

    void InputBox(QWidget *, const QString &prompt, const QString &title,
                  const QString &defaultText, Answered answered) override
    {
        if (script.empty()) {
            shown << QStringLiteral("unscripted input: %1 | %2").arg(title, prompt);
            answered(QString());
            return;
        }
        shown << QStringLiteral("input: %1 | %2 | %3").arg(title, prompt, defaultText);
        const std::optional<QString> answer = script.front();
        script.pop_front();
        answered(answer.value_or(QString()));
    }

    // Each message is closed at once, after OnMessage's callback.
    void MessageBox(QWidget *, const QString &text, const QString &title, Closed closed) override
    {
        shown << QStringLiteral("message: %1 | %2").arg(title, text);
        if (onMessage)
            onMessage();
        if (closed)
            closed();
    }

private:
    std::deque<std::optional<QString>> script;
    QStringList shown;
    std::function<void()> onMessage;
};
