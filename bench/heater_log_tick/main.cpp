// One tick of the heater temperature logging at 24 hours and 3 seconds with
// every group and thermistor shown: the samples shift through their windows
// and one CSV file of 28800 data lines of 42 fields is written whole to a
// temporary folder. Prints the median time of many ticks.
#include "../LoggingTickMedian.h"

#include "monitor/HeaterLogCsv.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    const auto folder =
        std::filesystem::temp_directory_path() / ("bench_heater_log_tick_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    TTempLoggingCycle cycle(kHeadLogFormat, [] { return GetLocalSystemTime(); });
    const THeaterLogColumns columns = HeaterLogColumns(HeaterGroupCaptions(7), HeaterThermistorCounts(8));
    const std::filesystem::path log = folder / HeaterLogFileName("AB123456", GetLocalSystemTime());
    cycle.SetOwnLog({[&] { return log; },
                     [&] {
                         const THeaterLogHeader header{"KX-160", "AB123456", cycle.StartDateText(),
                                                       cycle.LastUpdateText(), cycle.PlotCounter() + 1,
                                                       cycle.PlotCount(), "24h", "3sec"};
                         return BuildHeaterLogCsv(header, columns, cycle.Buffers());
                     }});
    cycle.Prepare(ReadLoggingPlan("24", "3"));
    cycle.Start(int(kHeaterLogSeries), folder.string());
    const double median = LoggingTickMedianMs(cycle, kHeaterLogSeries, runs, 25, 1000);
    std::filesystem::remove_all(folder);
    if (median < 0)
        return 1;
    std::printf("heater logging tick, 28800 lines of 42 fields: median %.2f ms over %d ticks\n", median, runs);
    return 0;
}
