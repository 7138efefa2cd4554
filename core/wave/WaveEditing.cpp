/*
 * Holds the editor's rules as free functions that work on the grid model or on plain values and
 * keep no state of their own. A model change goes through ResetWaveGridTitles, which sets the
 * StateCount that ZeroWaveGrid then follows. Pasted text passes through ParseWavePaste into pairs
 * that PasteWaveColumns writes as they are.
 */
#include "wave/WaveEditing.h"

#include "common/ByteConv.h"
#include "wave/WaveTexts.h"

#include <cstdio>

namespace WaveEditing {

constexpr char kBackspace = '\b';
constexpr char kEnter = '\r';

bool IsFlagRow(int row)
{
    return row >= WaveRowLat && row <= WaveRowDRec;
}

}  // namespace WaveEditing

// Each width is the title column plus the count WaveStateCount gives: 1 + 52, 1 + 8 or 1 + 128.
TWaveGridWidth WaveGridWidth(const std::string& modelName, int waveTypeIndex)
{
    if (modelName != kWaveModelM352)
        return {53, 149, true};
    if (waveTypeIndex == 0 || waveTypeIndex == 1)
        return {9, 132, false};
    return {129, 149, true};
}

void ResetWaveGridTitles(TWaveGridModel& grid, const std::string& modelName)
{
    const auto& titles = modelName == kWaveModelM352 ? kWaveRowTitlesM352 : kWaveRowTitles;
    for (int row = 0; row < WaveRowCount; ++row)
        grid.SetCell(0, row, titles[static_cast<size_t>(row)]);
    // This is the held count, not the shown one: M-352 holds 128 states even when WaveGridWidth
    // shows only 8.
    grid.StateCount = WaveStateColumns(modelName);
}

std::vector<std::string> WaveFlagTitles(const std::string& modelName)
{
    const auto& titles = modelName == kWaveModelM352 ? kWaveRowTitlesM352 : kWaveRowTitles;
    return {titles[WaveRowLat], titles[WaveRowNchg], titles[WaveRowCh], titles[WaveRowDRec]};
}

void ZeroWaveGrid(TWaveGridModel& grid)
{
    // Row 0 is left out because it stays empty in state columns. With T(1) at 0, a chart output
    // then plots no states.
    for (int c = 1; c <= grid.StateCount; ++c)
        for (int row = WaveRowTime; row <= WaveRowCommonState; ++row)
            grid.SetCell(c, row, "0");
}

TWaveGridKey FilterWaveGridKey(int column, int row, const std::string& cellText, char key)
{
    if (key == WaveEditing::kBackspace || key == WaveEditing::kEnter || column < 1 || !WaveEditing::IsFlagRow(row))
        return {key, false};
    // Only decides; the caller empties the cell. Typing x into a cell that holds "1" returns "0"
    // with ClearCell set.
    return {key == '0' || key == '1' ? key : '0', !cellText.empty(), true};
}

char FilterSpDataKey(char key)
{
    return FilterHexKey(key);
}

std::vector<std::pair<std::string, std::string>> ParseWavePaste(const std::string& text, int maxLines)
{
    // Lines as a string list splits them: CR LF, LF or CR ends a line, and a
    // line end at the very end adds no empty line.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF must be skipped as one line end. Taken as two, it would yield an empty line, which
        // has no tab and would end the list after the first pair.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : lines) {
        if (static_cast<int>(pairs.size()) >= maxLines)
            break;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            break;
        // Only the first tab splits; further tabs stay in the voltage text.
        pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return pairs;
}

void PasteWaveColumns(TWaveGridModel& grid, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    // Pair 0 goes to column 1. Columns past the last pair keep their texts, and SetCell drops
    // pairs beyond column 128.
    for (size_t i = 0; i < pairs.size(); ++i) {
        grid.SetCell(static_cast<int>(i) + 1, WaveRowTime, pairs[i].first);
        grid.SetCell(static_cast<int>(i) + 1, WaveRowVoltage, pairs[i].second);
    }
}

// Indexes 1, 0 and 2 give "WaveInfo.010002". Two digits are a minimum width, so an unselected
// index prints as "-1".
std::string WaveDownloadName(int head, int nozzle, int waveType)
{
    char name[32];
    std::snprintf(name, sizeof name, "WaveInfo.%02d%02d%02d", head, nozzle, waveType);
    return name;
}

// Hour and minute are joined by a hyphen, since Windows file names cannot hold a colon. Equal
// indexes within the same minute give the same name.
std::string WaveSaveName(const TSystemTime& now, int head, int nozzle, int waveType)
{
    char name[64];
    std::snprintf(name, sizeof name, "%d-%02d-%02d_%02d-%02d_%02d%02d%02d.wfd", now.year, now.month, now.day, now.hour,
                  now.minute, head, nozzle, waveType);
    return name;
}
