// What the waveform editor shows and reads: the three selectors, the SP data
// text and the grid of states. The editor's operations work on this model; the
// page shows it in its widgets.
//
// The grid has 8 rows. Column 0 holds the row titles, column c (from 1) state
// c - 1; row 0 of the state columns stays empty. Columns beyond the shown
// count keep their text and can still be read; a cell never written reads as
// the empty text.
#pragma once

#include "wave/WaveChoice.h"

#include <array>
#include <string>
#include <vector>

// Rows of the waveform grid.
enum TWaveRow : int {
    WaveRowStateNo = 0,
    WaveRowTime = 1,
    WaveRowVoltage = 2,
    WaveRowLat = 3,
    WaveRowNchg = 4,
    WaveRowCh = 5,
    WaveRowDRec = 6,
    WaveRowCommonState = 7,
    WaveRowCount = 8,
};

// The model whose grid and flag rows differ; compared exactly, case included.
inline constexpr const char* kWaveModelM352 = "M-352";
// State columns the grid holds for a model: 128 for M-352, else 52.
int WaveStateColumns(const std::string& modelName);
// States of one waveform: for M-352 8 for wave types 0 and 1, else 128; every
// other model 52.
int WaveStateCount(const std::string& modelName, int waveTypeIndex);

class TWaveGridModel {
public:
    // The most columns the grid holds: the title column and 128 states.
    static constexpr int kMaxColumns = 129;

    TWaveGridModel();

    // Text of a cell; empty outside the grid or when never written.
    std::string Cell(int column, int row) const;
    // Writes a cell; a cell outside the grid is not written.
    void SetCell(int column, int row, const std::string& text);

    TWaveChoice Head;      // WE_HdSel_ComboBox
    TWaveChoice Nozzle;    // WE_NzlSel_ComboBox
    TWaveChoice WaveType;  // WE_WaveTypeSel_ComboBox
    std::string SpData;    // WE_SpData_Edit: up to 8 hexadecimal digits
    int StateCount = 52;   // WE_StateCount: state columns the grid holds, at most 128

private:
    std::vector<std::array<std::string, WaveRowCount>> columns_;
};
