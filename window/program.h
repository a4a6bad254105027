#pragma once

#include <functional>

class Brelune;

// Runs the program: the application set up for the display and in French,
// the window on the system's clock and random source, until it is closed.
// Benchmark harnesses may adjust the window before it shows.
int RunProgram(int argc, char *argv[], const std::function<void(Brelune &)> &beforeShow = {});
