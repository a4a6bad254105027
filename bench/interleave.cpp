// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs commands in turn (A B C A B C ...), so that the machine's drift lands
// on all alike, after one run of each that warms the file cache; then prints
// each one's median time and median peak resident memory, and each beside
// every one before it: the ratio of the times, the difference of memory. A
// command reports its time on its output, either as "first-frame INSTANT"
// (monotonic seconds; its time runs from its start to that instant) or as
// "seconds DURATION".
//
//     interleave RUNS COMMAND [ARGUMENT...] [-- COMMAND [ARGUMENT...]]...

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Command = std::vector<char *>;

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

// The command as its program's name and its arguments, folders left out.
std::string label(const Command &command)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < command.size(); ++i) {
        const std::string word = command[i];
        if (i > 0)
            text += ' ';
        text.append(word, word.rfind('/') + 1);
    }
    return text;
}

// The time a run reports, or a negative one when it reports none.
double reportedSeconds(const std::string &output, double started)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string word;
        double value = 0;
        if (fields >> word >> value) {
            if (word == "first-frame")
                return value - started;
            if (word == "seconds")
                return value;
        }
    }
    return -1;
}

struct Run {
    double seconds;
    double peakMegabytes;
};

Run runOnce(const Command &command)
{
    int output[2];
    if (pipe(output) != 0)
        std::exit(1);
    const double started = now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execv(command[0], command.data());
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
    const double seconds = reportedSeconds(text, started);
    if (seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "interleave: %s failed or reported no time\n", label(command).c_str());
        std::exit(1);
    }
    return { seconds, usage.ru_maxrss / 1024.0 };
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<Command> commands(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--")
            commands.emplace_back();
        else
            commands.back().push_back(argv[i]);
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    const auto empty = [](const Command &command) { return command.empty(); };
    if (runs < 1 || std::any_of(commands.begin(), commands.end(), empty)) {
        std::fprintf(stderr, "usage: interleave RUNS COMMAND [ARGUMENT...] [-- COMMAND...]...\n");
        return 2;
    }
    for (Command &command : commands)
        command.push_back(nullptr);

    const std::size_t count = commands.size();
    std::vector<std::vector<double>> seconds(count), megabytes(count);
    for (const Command &command : commands)
        runOnce(command);
    for (int r = 0; r < runs; ++r) {
        for (std::size_t i = 0; i < count; ++i) {
            const Run run = runOnce(commands[i]);
            seconds[i].push_back(run.seconds);
            megabytes[i].push_back(run.peakMegabytes);
        }
    }
    std::printf("%14s %14s  medians of %d runs\n", "time", "peak memory", runs);
    for (std::size_t i = 0; i < count; ++i)
        std::printf("%11.2f ms %11.1f MB  %s\n", median(seconds[i]) * 1000, median(megabytes[i]),
                    label(commands[i]).c_str());
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t before = 0; before < i; ++before)
            std::printf("%s against %s: time %.2fx, peak memory %+.1f MB\n",
                        label(commands[i]).c_str(), label(commands[before]).c_str(),
                        median(seconds[i]) / median(seconds[before]),
                        median(megabytes[i]) - median(megabytes[before]));
    }
    return 0;
}
