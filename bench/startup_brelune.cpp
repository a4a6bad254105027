// The program as it starts, with its first frame reported.

#include "brelune.h"
#include "first_frame.h"
#include "program.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, [](Brelune &window) { new FirstFrameReporter(window); });
}
