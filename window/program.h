// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class Brelune;
class QCoreApplication;

// Runs the program: the application set up for the display and in French,
// the window on the system's clock and random source, until it is closed.
// Benchmark harnesses may adjust the window before it shows.
int RunProgram(int argc, char *argv[], const std::function<void(Brelune &)> &beforeShow = {});

// The whole interface is French: installs Qt's French translation of the
// toolkit's own texts, when it is installed on the machine. The dialogs'
// buttons do not depend on it: the program gives their texts itself.
void InstallFrenchTranslation(QCoreApplication &app);

// Makes the faces built into the program (":/fonts") available, where the
// system has none to give: a browser has no fonts folder.
void AddBuiltInFonts();

// Installs Qt's French translation the first time one of the toolkit's own
// texts may be shown or said: when a context menu is asked for (a text box's
// commands), or when a screen reader starts listening (Qt names the kinds of
// control to it in the toolkit's words, once, as it starts serving it). The
// window's first frame shows none of them, and does not wait for the file.
void InstallFrenchTranslationWhenNeeded(QCoreApplication &app);
