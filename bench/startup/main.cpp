// bench_startup [runs] [program] [bare program]: starts wykdesk offscreen
// several times, and as often a bare Qt main window of the same size (the
// bench_startup_bare program built beside it), the two in turns so that a
// change of the machine's load touches both alike. Each time it measures from
// process start to the window being shown (wykdesk prints a marker and ends
// when WYKDESK_QUIT_WHEN_SHOWN is set; the bare window always does). Prints
// every run, both medians and, last, their ratio with its target. A ratio
// above the target is reported, not failed; a program that shows no window
// fails the run (exit code 1).
#include "../BenchMedian.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The most start-up may take against the bare window.
constexpr double kTargetRatio = 2.0;

// Seconds from start to the marker, or -1 when the program showed nothing.
double TimeToShown(const QString& program, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    p.start(program, {});
    double shownAt = -1;
    QByteArray out;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        p.waitForReadyRead(50);
        out += p.readAllStandardOutput();
        if (shownAt < 0 && out.contains("main window shown"))
            shownAt = timer.nsecsElapsed() / 1e9;
        if (timer.elapsed() > 30000)
            break;
    }
    p.waitForFinished(5000);
    if (shownAt >= 0 && p.exitCode() == 0)
        return shownAt;
    std::fprintf(stderr, "%s: no main window (exit code %d)\n%s", qPrintable(program), p.exitCode(),
                 p.readAllStandardError().constData());
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString program = argc > 2 ? QString(argv[2]) : QString(WYK_BIN_DIR) + "/wykdesk";
    const QString bare = argc > 3 ? QString(argv[3]) : QString(WYK_BIN_DIR) + "/bench_startup_bare";

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("WYKDESK_QUIT_WHEN_SHOWN", "1");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", home.path());

    std::vector<double> wykdesk, window;
    for (int i = 0; i < runs; ++i) {
        const double a = TimeToShown(program, env);
        const double b = TimeToShown(bare, env);
        if (a < 0 || b < 0)
            return 1;
        std::printf("run %d: wykdesk %.3f s, bare window %.3f s\n", i + 1, a, b);
        wykdesk.push_back(a);
        window.push_back(b);
    }
    const double median = MedianOf(wykdesk);
    const double bareMedian = MedianOf(window);
    std::printf("median start-up time: %.3f s\n", median);
    std::printf("median bare window: %.3f s\n", bareMedian);
    const double ratio = median / bareMedian;
    std::printf("start-up / bare window: %.2f (target %.1f%s)\n", ratio, kTargetRatio,
                ratio > kTargetRatio ? ", above the target" : "");
    return 0;
}
