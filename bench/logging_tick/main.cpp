// One tick of the three-to-twelve-head temperature logging dialog with 12
// heads at 24 hours and 3 seconds: 12 log files of 28800 samples written whole
// to a temporary folder and 12 charts redrawn, offscreen. Prints the median
// time of many ticks.
#include "monitors/HdTmpShiftLogging2Dlg.h"
#include "ui/UserPrompt.h"
#include "../BenchMedian.h"
#include "../BenchMonitorHost.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include <unistd.h>

namespace {
// Answers every box with OK (the start confirmation among them).
class TOkPrompt final : public TUserPrompt {
public:
    int MessageBox(const TMessageBoxRequest&) override { return IDOK; }
    bool FileDialog(const TFileDialogRequest&, std::string&) override { return false; }
};

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TOkPrompt prompt;
    SetUserPrompt(&prompt);
    const auto folder = std::filesystem::temp_directory_path() / ("bench_logging_tick_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    TBenchMonitorHost host;
    host.ini.CurrentModel.HeadCount = "12";
    host.ini.HTLFldPass = folder.string();
    host.ini.HTLTime = "24";
    host.ini.HTLInterval = "3";
    THdTmpShiftLogging2Dlg dlg(host);
    dlg.ShowOrRaise(QString());
    dlg.StartButton->click();
    if (!dlg.Timer1.isActive()) {
        std::fprintf(stderr, "the run did not start\n");
        return 1;
    }
    std::mt19937 rng(7);
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        for (auto& t : host.live->head_temperature)
            t = uint8_t(25 + rng() % 20);
        const auto t0 = std::chrono::steady_clock::now();
        dlg.Timer1Timer();
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const bool written = dlg.Cycle().PlotCounter() == runs;
    dlg.StopLogging();
    std::filesystem::remove_all(folder);
    if (!written) {
        std::fprintf(stderr, "a tick did not write its logs\n");
        return 1;
    }
    std::printf("logging dialog tick, 12 heads x 28800 samples: median %.2f ms over %d ticks\n",
                MedianOf(times), runs);
    return 0;
}
