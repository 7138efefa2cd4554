// The waveform editor's editing rules below its widgets: the grid's shown
// width per model and wave type, the grid's reset and zeroing, the key filters
// of the flag cells and of the SP data box, the paste of time and voltage
// columns, and the names of the printer files and of a saved waveform.
#pragma once

#include "common/SystemTime.h"
#include "wave/WaveGridModel.h"

#include <string>
#include <utility>
#include <vector>

// How wide the grid shows: columns (the title column included), its height in
// pixels, and whether it scrolls sideways.
struct TWaveGridWidth {
    int Columns = 53;
    int Height = 149;
    bool ScrollBar = true;
    bool operator==(const TWaveGridWidth&) const = default;
};
// M-352 with wave type 0 or 1: 9 columns, no scroll bar; M-352 otherwise
// (no wave type included): 129; every other model: 53.
TWaveGridWidth WaveGridWidth(const std::string& modelName, int waveTypeIndex);

// The page reset for a model: the row titles of column 0 and the number of
// state columns (128 for M-352, else 52). State cells are left as they are.
void ResetWaveGridTitles(TWaveGridModel& grid, const std::string& modelName);
// Flag-chart titles of a model: rows 3 to 6's titles.
std::vector<std::string> WaveFlagTitles(const std::string& modelName);
// "0" into rows 1 to 7 of every state column the grid holds, hidden ones too.
void ZeroWaveGrid(TWaveGridModel& grid);

// A key typed into the grid: the character to keep and whether the cell's text
// goes first. Backspace and Enter pass; in a flag row (3 to 6) of a state
// column a cell holding text is emptied and the key becomes "0" unless it is
// "0" or "1"; everything else passes.
struct TWaveGridKey {
    char Key = 0;
    bool ClearCell = false;
    bool FlagCell = false;  // the flag rule applied: the cell keeps Key alone
};
TWaveGridKey FilterWaveGridKey(int column, int row, const std::string& cellText, char key);

// A key typed into the SP data box: a hexadecimal digit, upper-cased, or 0
// to drop it; control keys pass, Enter is dropped.
char FilterSpDataKey(char key);

// Pasted text (lines ended by CR LF, LF or CR) as time and voltage texts: one
// pair per line, the text before its first tab and the rest after it; at most
// maxLines lines, and a line without a tab ends the list.
std::vector<std::pair<std::string, std::string>> ParseWavePaste(const std::string& text, int maxLines);
// Writes the pasted pairs into rows 1 and 2 of state columns 1 on.
void PasteWaveColumns(TWaveGridModel& grid, const std::vector<std::pair<std::string, std::string>>& pairs);

// The printer file of one waveform: "WaveInfo." and the head, nozzle and wave
// type indexes as two digits each.
std::string WaveDownloadName(int head, int nozzle, int waveType);
// The printer file an upload writes; the header says which waveform it is.
inline constexpr const char* kWaveUploadName = "WaveInfo";
// The name Save proposes: the local date and minute, the three indexes, ".wfd".
std::string WaveSaveName(const TSystemTime& now, int head, int nozzle, int waveType);
