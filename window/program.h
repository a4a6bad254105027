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
