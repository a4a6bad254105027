#include "load_defaults.h"

#include <chrono>

void LoadDefaults(ExerciseState &state, RandomSource &random)
{
    // Nanoseconds, not the whole seconds of the exercise clock: two runs
    // started in the same second still differ.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    random.Seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    state.CellCount = 2;
    state.PictureFiles
        = { "img0.gif", "img1.gif", "img2.gif", "img3.gif", "img4.gif", "img5.gif", "img6.gif",
            "b.gif",    "r.gif",    "a.gif",    "v.gif",    "o.gif",    "!.gif" };
    state.MaxValue = 12;
    state.MinValue = 0;
}
