#pragma once

#include "brelune.h"

// What the window tests reach inside the window besides its controls: the
// exercise record and the routines that no control calls directly.
struct BreluneProbe {
    static ExerciseState &State(Brelune &window) { return window.state; }
    static void PlotAnswer(Brelune &window) { window.PlotAnswer(); }
    static void ClearGraph(Brelune &window) { window.ClearGraph(); }
    static void Tick(Brelune &window) { window.Timer1Timer(); }
};
