/*
 * Turns the grid's cell texts into point lists for the charts and writes the common-state row
 * back. RunWaveChartOutput reads times, voltages and flags, lays out the flag curves through
 * BuildWaveStepPoints and ends in FillCommonStates, the one step here that changes the grid. The
 * plot count it finds is what WaveSelectionGuides and WaveStateRangeItems take, so both follow a
 * chart output. Cells go through the small readers at the top, and the first one that does not
 * convert ends the operation.
 */
#include "wave/WaveChart.h"

#include "common/IntegerText.h"
#include "lang/FormatText.h"
#include "ui/UserPrompt.h"
#include "wave/DischargeWaveFormEditCore.h"
#include "wave/WaveNumbers.h"
#include "wave/WaveTexts.h"

#include <algorithm>

namespace {

// T(c) or V(c); false with the message when the cell is not a decimal number.
bool ReadDecimalCell(const TWaveGridModel& grid, int column, int row, double& value, std::string& error)
{
    const std::string text = grid.Cell(column, row);
    if (TryReadDecimal(text, value))
        return true;
    error = FormatText(kWaveTextNotDecimal, {text});
    return false;
}

bool ReadIntegerCell(const TWaveGridModel& grid, int column, int row, uint32_t& value, std::string& error)
{
    const std::string text = grid.Cell(column, row);
    if (TryReadWaveInteger(text, value))
        return true;
    error = FormatText(kWaveTextNotInteger, {text});
    return false;
}

// A time or voltage cell truncated to whole hundredths, as the common-state
// comparison reads it; the message quotes the truncated text.
bool ReadHundredthsCell(const TWaveGridModel& grid, int column, int row, int64_t& value, std::string& error)
{
    std::string text = grid.Cell(column, row);
    if (TryReadTruncatedHundredths(text, value))
        return true;
    error = FormatText(kWaveTextNotInteger, {text});
    return false;
}

// Row 7 of the plotted states: a state whose duration and non-zero voltage
// step repeat those of an earlier state names that state's column.
bool FillCommonStates(TWaveGridModel& grid, int plotCount, std::string& error)
{
    const int columns = grid.StateCount;
    // Slot 0 stays unused, so an index here is the state's column number, the same number written
    // into the row below.
    std::vector<int64_t> duration(static_cast<size_t>(columns) + 1, 0);
    std::vector<int64_t> step(static_cast<size_t>(columns) + 1, 0);
    int64_t previousTime = 0;
    int64_t previousVoltage = 0;
    // Reads all held states before the first write, so a cell that does not convert, even one past
    // the plotted states, leaves the row as it was.
    for (int c = 1; c <= columns; ++c) {
        int64_t time = 0;
        int64_t voltage = 0;
        if (!ReadHundredthsCell(grid, c, WaveRowTime, time, error)
            || !ReadHundredthsCell(grid, c, WaveRowVoltage, voltage, error))
            return false;
        duration[static_cast<size_t>(c)] = time - previousTime;
        // State 1 has no earlier voltage, so its step is 0: it gets "0" itself, and no later state
        // can name it.
        step[static_cast<size_t>(c)] = c == 1 ? 0 : voltage - previousVoltage;
        previousTime = time;
        previousVoltage = voltage;
    }
    for (int c = 1; c <= plotCount; ++c) {
        const auto k = static_cast<size_t>(c);
        std::string text = "0";
        // Searches from the left, so the earliest match wins. Times 1, 2, 3, 4 with voltages 0, 5,
        // 0, 5 give durations of 100 each and steps of 0, 500, -500, 500 hundredths: state 4 gets
        // "2" and the other three "0".
        for (size_t j = 1; j < k; ++j)
            if (duration[j] == duration[k] && step[j] == step[k] && step[k] != 0) {
                text = std::to_string(j);
                break;
            }
        grid.SetCell(c, WaveRowCommonState, text);
    }
    return true;
}

}  // namespace

// An unselected wave type (-1) counts as neither 0 nor 1 and gives 128.
int WaveStepStateCount(const std::string& modelName, int waveTypeIndex)
{
    return modelName == kWaveModelM352 && (waveTypeIndex == 0 || waveTypeIndex == 1) ? 8 : 128;
}

void BuildWaveStepPoints(int n, const double* t, const int32_t* v, std::array<double, kWaveStepSlots>& x,
                         std::array<int32_t, kWaveStepSlots>& y)
{
    x.fill(0.0);
    y.fill(0);
    // Keeps slot 2k + 1 inside the 256 slots; a negative count leaves both arrays zero. The
    // caller's t and v must hold at least n entries.
    n = std::clamp(n, 0, kWaveStepSlots / 2);
    // Each state starts where the one before it ended, which draws the vertical edge between two
    // levels. For t = {1, 3} and v = {0, 1}, x becomes 0, 1, 1, 3 and y becomes 0, 0, 1, 1.
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(2 * k);
        x[i] = k == 0 ? 0.0 : t[k - 1];
        x[i + 1] = t[k];
        y[i] = y[i + 1] = v[k];
    }
}

int RunWaveChartOutput(TWaveGridModel& grid, const std::string& modelName, TWaveChartOutput& out,
                       std::string& error)
{
    out = TWaveChartOutput{};
    // The times and flag arrays below hold 128 entries indexed by column - 1, so a larger
    // StateCount must be cut here.
    const int columns = std::min(grid.StateCount, TWaveGridModel::kMaxColumns - 1);
    // The builder's arrays hold 128 states; states past the grid's columns
    // stay 0.
    std::array<double, kWaveStepSlots / 2> times{};
    // The times come before the wave type check, so a time that does not convert is reported
    // instead of the box.
    for (int c = 1; c <= columns; ++c)
        if (!ReadDecimalCell(grid, c, WaveRowTime, times[static_cast<size_t>(c - 1)], error))
            return WaveFailed;
    if (grid.WaveType.Text().empty()) {
        ShowMessageBox(kWaveTextChooseType, kWaveTextCaption, MB_OK | MB_ICONQUESTION);
        return WaveIncomplete;
    }
    const int n = WaveStepStateCount(modelName, grid.WaveType.Index());

    // The first time of exactly 0 ends the waveform, whatever follows it: times 1.5, 3, 0, 4 plot
    // two states. With no zero, all columns are plotted.
    int plotCount = columns;
    for (int c = 1; c <= columns; ++c)
        if (times[static_cast<size_t>(c - 1)] == 0.0) {
            plotCount = c - 1;
            break;
        }
    out.PlotCount = plotCount;

    // V(1) is needed even when no state is plotted: it is the level at time 0, so the first state
    // is drawn flat from there.
    double voltage = 0;
    if (!ReadDecimalCell(grid, 1, WaveRowVoltage, voltage, error))
        return WaveFailed;
    out.BaseLine.push_back({0, 0});
    out.Wave.push_back({0, voltage});
    for (int c = 1; c <= plotCount; ++c) {
        const double t = times[static_cast<size_t>(c - 1)];
        out.BaseLine.push_back({t, 0});
        if (!ReadDecimalCell(grid, c, WaveRowVoltage, voltage, error))
            return WaveFailed;
        out.Wave.push_back({t, voltage});
    }

    for (size_t f = 0; f < kWaveFlagRows.size(); ++f) {
        std::array<int32_t, kWaveStepSlots / 2> values{};
        // Flags of all held columns must convert, not just those of the plotted states.
        for (int c = 1; c <= columns; ++c) {
            uint32_t value = 0;
            if (!ReadIntegerCell(grid, c, kWaveFlagRows[f], value, error))
                return WaveFailed;
            values[static_cast<size_t>(c - 1)] = static_cast<int32_t>(value);
        }
        std::array<double, kWaveStepSlots> x{};
        std::array<int32_t, kWaveStepSlots> y{};
        BuildWaveStepPoints(n, times.data(), values.data(), x, y);
        // Two slots belong to each state, so a plot count of 3 takes slots 0 to 5.
        for (size_t i = 0; i < static_cast<size_t>(2 * plotCount); ++i)
            out.Steps[f].push_back({x[i], static_cast<double>(y[i])});
    }

    // Runs last because it writes cells: a failure in any earlier step returns with the grid
    // untouched.
    return FillCommonStates(grid, plotCount, error) ? WaveDone : WaveFailed;
}

bool WaveSelectionGuides(const TWaveGridModel& grid, int plotCount, int column, TWaveGuides& guides,
                         std::string& error)
{
    guides = TWaveGuides{};
    if (column < 1 || column > plotCount)
        return true;
    // Starting both at 0 makes the vertical guides reach the base line even when all voltages lie
    // on one side of it.
    double top = 0;
    double bottom = 0;
    for (int c = 1; c <= plotCount; ++c) {
        double v = 0;
        if (!ReadDecimalCell(grid, c, WaveRowVoltage, v, error))
            return false;
        top = std::max(top, v);
        bottom = std::min(bottom, v);
    }
    double begin = 0;
    double beginVoltage = 0;
    double end = 0;
    double endVoltage = 0;
    // Column 1 has no state before it and column 0 holds titles, so its piece starts at time 0
    // with its own voltage. Column 3 runs from T(2), V(2) to T(3), V(3).
    const int from = column == 1 ? 1 : column - 1;
    if (!ReadDecimalCell(grid, from, WaveRowVoltage, beginVoltage, error)
        || !ReadDecimalCell(grid, column, WaveRowTime, end, error)
        || !ReadDecimalCell(grid, column, WaveRowVoltage, endVoltage, error))
        return false;
    if (column > 1 && !ReadDecimalCell(grid, column - 1, WaveRowTime, begin, error))
        return false;
    guides.Piece = {{begin, beginVoltage}, {end, endVoltage}};
    guides.WaveBegin = {{begin, bottom}, {begin, top}};
    guides.WaveEnd = {{end, bottom}, {end, top}};
    guides.FlagBegin = {{begin, 0}, {begin, 2}};
    guides.FlagEnd = {{end, 0}, {end, 2}};
    return true;
}

// The list has one item more than there are plotted states, because "0" stands for the start of
// the waveform.
std::vector<std::string> WaveStateRangeItems(int plotCount)
{
    std::vector<std::string> items;
    for (int i = 0; i <= plotCount; ++i)
        items.push_back(std::to_string(i));
    return items;
}

bool WaveZoomRange(const TWaveGridModel& grid, const std::string& beginText, const std::string& endText,
                   double& minimum, double& maximum)
{
    int64_t b = 0;
    int64_t e = 0;
    // The bounds are checked on the 64-bit values, before the casts to int below, and keep both
    // numbers within the grid's columns.
    if (beginText.empty() || endText.empty() || !TryReadInteger(beginText, 32, b) || !TryReadInteger(endText, 32, e)
        || b >= e || b < 0 || e >= TWaveGridModel::kMaxColumns)
        return false;
    std::string error;
    double from = 0;
    double to = 0;
    // A begin of 0 must not be read from the grid, where column 0 holds titles; from stays 0
    // instead. Choosing 2 and 5 gives T(2) to T(5), which covers states 3 to 5. The error text is
    // dropped, as the caller only learns that there is no zoom.
    if ((b > 0 && !ReadDecimalCell(grid, static_cast<int>(b), WaveRowTime, from, error))
        || !ReadDecimalCell(grid, static_cast<int>(e), WaveRowTime, to, error))
        return false;
    // Written only once both times are read, so a refused choice leaves the caller's range alone.
    minimum = from;
    maximum = to;
    return true;
}
