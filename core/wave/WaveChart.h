// What the waveform editor's five charts show, computed from the grid: the
// waveform over time with its base line, the step curves of the four flag
// rows, the "Common St." row, the guides of a selected state and the zoom of
// a state range. The page only hands the point lists to its chart widgets.
//
// Times and voltages are the state columns' rows 1 and 2 read as decimal
// numbers (T(c), V(c)); flags are rows 3 to 6 read as integers.
#pragma once

#include "wave/WaveGridModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWavePoint {
    double x = 0;
    double y = 0;
    bool operator==(const TWavePoint&) const = default;
};
using TWavePoints = std::vector<TWavePoint>;

// The flag rows, in the order of the flag charts (LAT, NCHG, CH, D_REC).
inline constexpr std::array<int, 4> kWaveFlagRows = {WaveRowLat, WaveRowNchg, WaveRowCh, WaveRowDRec};

// Slots of the step-point arrays: two points for each of at most 128 states.
inline constexpr int kWaveStepSlots = 256;

// What chart output draws.
struct TWaveChartOutput {
    int PlotCount = 0;                  // WE_PlotCount
    TWavePoints BaseLine;               // waveform chart, series 0: 0 V through the plotted times
    TWavePoints Wave;                   // waveform chart, series 1
    std::array<TWavePoints, 4> Steps;   // series 0 of each flag chart
};

// The number of states the step builder lays out: 8 for M-352 with wave type
// 0 or 1, else 128.
int WaveStepStateCount(const std::string& modelName, int waveTypeIndex);

// Step points of one flag row: state k is a level v[k] from the end time of
// state k - 1 (0 for the first) to its own end time t[k]. Slots past 2n stay
// at time 0 and value 0. n is at most 128.
void BuildWaveStepPoints(int n, const double* t, const int32_t* v, std::array<double, kWaveStepSlots>& x,
                         std::array<int32_t, kWaveStepSlots>& y);

// Chart output from the grid. WaveIncomplete (after its box) when no wave type
// is selected; the output is then empty. WaveFailed with the message when a
// cell does not convert: the output keeps what was drawn before that cell and
// the grid is not changed. On WaveDone the "Common St." row of the plotted
// states has been filled: 0, or the column of the first earlier state with the
// same duration and the same non-zero voltage step.
int RunWaveChartOutput(TWaveGridModel& grid, const std::string& modelName, TWaveChartOutput& out,
                       std::string& error);

// The guides of a selected state column, drawn after chart output.
struct TWaveGuides {
    TWavePoints Piece;      // waveform chart, series 2: the state's piece of the waveform
    TWavePoints WaveBegin;  // waveform chart, series 3
    TWavePoints WaveEnd;    // waveform chart, series 4
    TWavePoints FlagBegin;  // series 1 of each flag chart
    TWavePoints FlagEnd;    // series 2 of each flag chart
};

// Guides of column c from the last chart output's plot count; all empty when
// c is not a plotted state. False with the message when a cell does not convert.
bool WaveSelectionGuides(const TWaveGridModel& grid, int plotCount, int column, TWaveGuides& guides,
                         std::string& error);

// Items of a state range list: "0" to the plot count.
std::vector<std::string> WaveStateRangeItems(int plotCount);

// The time range of a state range choice: from T(b) (0 when b is 0) to T(e).
// False, and no zoom, when a list is empty, b is not before e, or a time does
// not convert.
bool WaveZoomRange(const TWaveGridModel& grid, const std::string& beginText, const std::string& endText,
                   double& minimum, double& maximum);
