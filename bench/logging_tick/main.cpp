// One tick of the head temperature logging cycle with 12 heads at 24 hours and
// 3 seconds: 12 log files of 28800 samples written whole to a temporary
// folder. Prints the median time of many ticks.
#include "monitor/TempLoggingCycle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    const auto folder = std::filesystem::temp_directory_path() / ("bench_logging_tick_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    TTempLoggingCycle cycle(kHeadLogFormat, [] { return GetLocalSystemTime(); });
    cycle.Prepare(ReadLoggingPlan("24", "3"));
    cycle.Start(12, folder.string());
    std::mt19937 rng(7);
    std::vector<int64_t> samples(12);
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        for (auto& s : samples)
            s = 25 + int64_t(rng() % 20);
        const auto t0 = std::chrono::steady_clock::now();
        const auto tick = cycle.Tick(samples);
        const auto t1 = std::chrono::steady_clock::now();
        if (!tick.Written) {
            std::fprintf(stderr, "tick failed: %s\n", tick.FailedFile.c_str());
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::filesystem::remove_all(folder);
    std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
    std::printf("logging tick, 12 heads x 28800 samples: median %.2f ms over %d ticks\n", times[times.size() / 2], runs);
    return 0;
}
