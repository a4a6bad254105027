// Starts each given program several times and reports the median time from
// process start to its first frame and the median peak resident memory of
// each, then the last program's medians beside each floor's: as a ratio of
// times and a difference of memory. Every program but the last is a floor.
// The programs are started in turn (A B C A B C ...), so that the machine's
// drift lands on all alike.
//
//     startup_runner RUNS FLOOR... PROGRAM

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
        std::fprintf(stderr, "usage: startup_runner RUNS FLOOR... PROGRAM\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> seconds(programs), megabytes(programs);
    for (int p = 0; p < programs; ++p)
        runOnce(argv[2 + p]); // warm the file cache
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < programs; ++p) {
            const Run run = runOnce(argv[2 + p]);
            seconds[p].push_back(run.startupSeconds);
            megabytes[p].push_back(run.peakMegabytes);
        }
    }
    const auto name = [&](int p) {
        const std::string path = argv[2 + p];
        return path.substr(path.rfind('/') + 1);
    };
    std::printf("%-28s %14s %14s\n", "program", "first frame", "peak memory");
    for (int p = 0; p < programs; ++p)
        std::printf("%-28s %11.1f ms %11.1f MB\n", name(p).c_str(), median(seconds[p]) * 1000,
                    median(megabytes[p]));
    const int program = programs - 1;
    for (int floor = program - 1; floor >= 0; --floor)
        std::printf("%s against %s: first frame %.2fx, peak memory %+.1f MB\n",
                    name(program).c_str(), name(floor).c_str(),
                    median(seconds[program]) / median(seconds[floor]),
                    median(megabytes[program]) - median(megabytes[floor]));
    return 0;
}
