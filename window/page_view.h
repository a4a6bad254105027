// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// In a web page, keeps the window whole and in the middle of its screen, the
// page's box for it, when the page scales the window to the view or the view
// changes size.
void KeepCentredInPage(QWidget &window);
