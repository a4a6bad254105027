// Starts each given program several times and reports the median time from
// process start to its first frame, and the median peak resident memory, as
// ratios to the first program given (the floor).
//
//     startup_runner RUNS FLOOR PROGRAM...

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double now()
{
    timespec time {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Run {
    double startupSeconds;
    double peakMegabytes;
};

Run runOnce(const char *program)
{
    int output[2];
    if (pipe(output) != 0)
        std::exit(1);
    const double started = now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execl(program, program, static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const auto at = text.find("first-frame ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_runner: %s reported no first frame\n", program);
        std::exit(1);
    }
    return { std::stod(text.substr(at + 12)) - started, usage.ru_maxrss / 1024.0 };
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_runner RUNS FLOOR PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Run> medians;
    std::printf("%-28s %14s %14s %10s %12s\n", "program", "first frame", "peak memory",
                "time ratio", "memory diff");
    for (int p = 2; p < argc; ++p) {
        runOnce(argv[p]); // warm the file cache
        std::vector<double> seconds, megabytes;
        for (int i = 0; i < runs; ++i) {
            const Run run = runOnce(argv[p]);
            seconds.push_back(run.startupSeconds);
            megabytes.push_back(run.peakMegabytes);
        }
        medians.push_back({ median(seconds), median(megabytes) });
        const Run &floor = medians.front();
        const std::string name = std::string(argv[p]).substr(std::string(argv[p]).rfind('/') + 1);
        std::printf("%-28s %11.1f ms %11.1f MB %9.2fx %+9.1f MB\n", name.c_str(),
                    medians.back().startupSeconds * 1000, medians.back().peakMegabytes,
                    medians.back().startupSeconds / floor.startupSeconds,
                    medians.back().peakMegabytes - floor.peakMegabytes);
    }
    return 0;
}
