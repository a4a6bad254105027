// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_announcement.h"

#include <QString>

#include <emscripten/val.h>

void SayInPage(const QString &message)
{
    const emscripten::val document = emscripten::val::global("document");
    emscripten::val region
        = document.call<emscripten::val>("getElementById", emscripten::val("annonces"));
    if (region.isNull() || region.isUndefined())
        return;
    // A live region speaks a change of its text: emptied first, a message
    // the same as the last is a change too.
    region.set("textContent", emscripten::val(""));
    region.set("textContent", emscripten::val(message.toStdString()));
}
