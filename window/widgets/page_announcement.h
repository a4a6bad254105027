// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// In a web page, says a message to the browser's screen reader through the
// page's live region (the element "annonces"): Qt does not pass the window's
// announcements on to the page. Saying the same message again says it again.
void SayInPage(const QString &message);
