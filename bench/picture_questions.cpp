// What a question costs with a given set of picture files: the time from a
// click to the repainted window, per question (the right answer, which shows
// the six letters, then " Suite  ", which shows the next question's faces),
// and the peak resident memory of the whole program.
//
//     picture_questions make FOLDER SIDE      writes the 13 pictures, SIDE
//                                             pixels square
//     picture_questions compare RUNS QUESTIONS FOLDER...
//                                             runs the program on each
//                                             folder in turn, RUNS times,
//                                             and prints the medians
//     picture_questions run QUESTIONS         (on a display, from a folder)

#include "brelune.h"
#include "picture_files.h"
#include "program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTimer>
#include <QtTest>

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

// The built-in pictures, enlarged: as if a teacher had put photographs in.
// They are written as PNG under the GIF names; the program goes by content.
int makePictures(const char *program, const char *folder, int side)
{
    int argc = 1;
    char *argv[] = { const_cast<char *>(program), nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir().mkpath(QString::fromLocal8Bit(folder));
    for (const std::string_view file : PictureFileNames) {
        const QString name = QString::fromLatin1(file.data(), qsizetype(file.size()));
        const QImage picture = QImage(QStringLiteral(":/pictures/") + name).scaled(side, side);
        if (!picture.save(QStringLiteral("%1/%2").arg(QString::fromLocal8Bit(folder), name), "PNG"))
            return 1;
    }
    return 0;
}

void click(Brelune &window, const QString &name)
{
    auto *button = window.findChild<QAbstractButton *>(name);
    if (!button || !button->isVisible() || !button->isEnabled()) {
        std::fprintf(stderr, "picture_questions: cannot click %s\n", qPrintable(name));
        std::exit(1);
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void askQuestions(Brelune &window, int questions)
{
    const auto *expected = window.findChild<QLineEdit *>(QStringLiteral("Text4"));
    click(window, QStringLiteral("Command6"));
    const double started = now();
    for (int i = 0; i < questions; ++i) {
        click(window, QStringLiteral("Command2(%1)").arg(expected->text()));
        click(window, QStringLiteral("Command1"));
    }
    std::printf("per-question %.9f\n", (now() - started) / questions);
    std::fflush(stdout);
    QCoreApplication::quit();
}

int run(int argc, char *argv[], int questions)
{
    // Each refused file is reported once per run; the figures are what counts.
    QLoggingCategory::setFilterRules(QStringLiteral("brelune.pictures.warning=false"));
    return RunProgram(argc, argv, [questions](Brelune &window) {
        QTimer::singleShot(0, &window, [&window, questions] {
            if (!QTest::qWaitForWindowExposed(&window))
                std::exit(1);
            askQuestions(window, questions);
        });
    });
}

struct Run {
    double seconds;
    double peakMegabytes;
};

Run runOnce(const char *program, const char *folder, const char *questions)
{
    int output[2];
    if (pipe(output) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        if (chdir(folder) != 0)
            std::_Exit(126);
        execl(program, program, "run", questions, static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    close(output[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const auto at = text.find("per-question ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "picture_questions: the run in %s failed\n", folder);
        std::exit(1);
    }
    return { std::stod(text.substr(at + 13)), usage.ru_maxrss / 1024.0 };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The folders take turns, so that a busy moment of the machine falls on all
// of them alike.
int compare(const char *program, int runs, const char *questions, int folders, char *folder[])
{
    std::vector<std::vector<double>> seconds(folders), megabytes(folders);
    for (int i = 0; i < folders; ++i)
        runOnce(program, folder[i], "2"); // warm the file cache
    for (int r = 0; r < runs; ++r) {
        for (int i = 0; i < folders; ++i) {
            const Run run = runOnce(program, folder[i], questions);
            seconds[i].push_back(run.seconds);
            megabytes[i].push_back(run.peakMegabytes);
        }
    }
    std::printf("%-40s %14s %12s %10s %12s\n", "pictures", "per question", "peak memory",
                "time ratio", "memory diff");
    for (int i = 0; i < folders; ++i) {
        const double time = median(seconds[i]), memory = median(megabytes[i]);
        std::printf("%-40s %11.2f ms %9.1f MB %9.2fx %+9.1f MB\n", folder[i], time * 1000, memory,
                    time / median(seconds[0]), memory - median(megabytes[0]));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make" && argc == 4)
        return makePictures(argv[0], argv[2], std::atoi(argv[3]));
    if (mode == "compare" && argc >= 5)
        // The runs start in the folders, where a relative name would not lead back.
        return compare("/proc/self/exe", std::atoi(argv[2]), argv[3], argc - 4, argv + 4);
    if (mode == "run" && argc == 3)
        return run(1, argv, std::atoi(argv[2]));
    std::fprintf(stderr,
                 "usage: picture_questions make FOLDER SIDE\n"
                 "       picture_questions compare RUNS QUESTIONS FOLDER...\n");
    return 2;
}
