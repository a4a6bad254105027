// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "brelune.h"

// What the window tests reach inside the window besides its controls: the
// exercise record, the arrays of controls, and the routines that no control
// calls directly.
struct BreluneProbe {
    static ExerciseState &State(Brelune &window) { return window.state; }
    static const auto &AnswerButtons(const Brelune &window) { return window.Command2; }
    static const auto &Options(const Brelune &window) { return window.Option1; }
    static const auto &Cells(const Brelune &window) { return window.Image1; }
    static void PlotAnswer(Brelune &window) { window.PlotAnswer(); }
    static void ClearGraph(Brelune &window) { window.ClearGraph(); }
    static void Tick(Brelune &window) { window.Timer1Timer(); }
};
