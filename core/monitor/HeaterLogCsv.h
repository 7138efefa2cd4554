// The heater temperature log: one CSV file per run, named after the printer's
// serial number and the start minute, rewritten whole at each tick. A sample
// holds, per heater group, its five set values and its four thermistors'
// temperatures and AD values, and the warm-up and printing flags; the file
// has columns for the groups and thermistors the model shows.
#pragma once

#include "common/SystemTime.h"
#include "monitor/TempMonitorRules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sysrpt_binary_data;

// The heater logging dialog stacks its groups 150 px apart.
constexpr int kHeaterLogGroupPitch = 150;

// Series of a sample, in the order of the logging cycle's buffers.
constexpr int kHeaterSetValues = 5;
constexpr size_t kHeaterGroupSeries = kHeaterSetValues + 2 * kHeaterThermistors;
constexpr size_t kHeaterWarmUpSeries = kHeaterGroups * kHeaterGroupSeries;
constexpr size_t kHeaterPrintingSeries = kHeaterWarmUpSeries + 1;
constexpr size_t kHeaterLogSeries = kHeaterPrintingSeries + 1;
constexpr size_t HeaterSetSeries(int group, int value) { return size_t(group) * kHeaterGroupSeries + size_t(value); }
constexpr size_t HeaterTempSeries(int group, int n)
{
    return size_t(group) * kHeaterGroupSeries + kHeaterSetValues + size_t(n);
}
constexpr size_t HeaterAdSeries(int group, int n)
{
    return size_t(group) * kHeaterGroupSeries + kHeaterSetValues + kHeaterThermistors + size_t(n);
}

// One sample of every group and thermistor, hidden ones included.
std::vector<int64_t> HeaterLogSamples(const sysrpt_binary_data& record);

// The groups that have columns: each group's name (its caption without the
// blanks around it) and its visible thermistors (1 to the count; 0 hides it).
struct THeaterLogColumns {
    std::array<std::string, kHeaterGroups> Names{};
    std::array<int, kHeaterGroups> Thermistors{};
};
THeaterLogColumns HeaterLogColumns(const std::array<std::string, kHeaterGroups>& captions,
                                   const std::array<int, kHeaterGroups>& thermistors);

struct THeaterLogHeader {
    std::string ModelName, Serial, StartDate, LastUpdate;
    int Plot = 0, PlotCount = 0;  // "%d/%d" of line 7
    std::string TimeText, IntervalText;
};

// The whole file: byte-order mark, header lines, column heading and one data
// line per slot of the buffers (oldest first), every line ended by "\n".
std::string BuildHeaterLogCsv(const THeaterLogHeader& header, const THeaterLogColumns& columns,
                              const std::vector<std::vector<int32_t>>& buffers);

// "WYK_Heater_Tmp_Log_<serial>_<yyyymmddhhmm>.csv", the serial made safe for a
// file name (an empty serial leaves the place between the underscores empty).
std::string HeaterLogFileName(const std::string& serial, const TSystemTime& start);
