// bench_startup [runs] [program]: starts wykdesk offscreen several times and
// measures the time from process start to its main window being shown (the
// program prints a marker and ends when WYKDESK_QUIT_WHEN_SHOWN is set).
// Prints every run and the median in seconds; exits 1 when a run fails.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString program = argc > 2 ? QString(argv[2]) : QString(WYK_BIN_DIR) + "/wykdesk";

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("WYKDESK_QUIT_WHEN_SHOWN", "1");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path());

    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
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
        if (shownAt < 0 || p.exitCode() != 0) {
            std::fprintf(stderr, "run %d: no main window (exit code %d)\n%s", i + 1, p.exitCode(),
                         p.readAllStandardError().constData());
            return 1;
        }
        std::printf("run %d: %.3f s\n", i + 1, shownAt);
        seconds.push_back(shownAt);
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("median start-up time: %.3f s (target 0.300 s)\n", median);
    return 0;
}
