// One tick of the head temperature logging cycle with 12 heads at 24 hours and
// 3 seconds: 12 log files of 28800 samples written whole to a temporary
// folder. Prints the median time of many ticks.
#include "../LoggingTickMedian.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    const auto folder = std::filesystem::temp_directory_path() / ("bench_logging_tick_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    TTempLoggingCycle cycle(kHeadLogFormat, [] { return GetLocalSystemTime(); });
    cycle.Prepare(ReadLoggingPlan("24", "3"));
    cycle.Start(12, folder.string());
    const double median = LoggingTickMedianMs(cycle, 12, runs, 25, 20);
    std::filesystem::remove_all(folder);
    if (median < 0)
        return 1;
    std::printf("logging tick, 12 heads x 28800 samples: median %.2f ms over %d ticks\n", median, runs);
    return 0;
}
