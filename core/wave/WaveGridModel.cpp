/*
 * Stores the grid by column and grows it on writes only, so reading a column that was never
 * written returns the empty text and allocates no column.
 */
#include "wave/WaveGridModel.h"

#include "wave/WaveTexts.h"

int WaveStateColumns(const std::string& modelName)
{
    return modelName == kWaveModelM352 ? 128 : 52;
}

int WaveStateCount(const std::string& modelName, int waveTypeIndex)
{
    if (modelName != kWaveModelM352)
        return 52;
    return waveTypeIndex == 0 || waveTypeIndex == 1 ? 8 : 128;
}

TWaveGridModel::TWaveGridModel()
    : Head({kWaveHeadItems.begin(), kWaveHeadItems.end()}),
      Nozzle({kWaveNozzleItems.begin(), kWaveNozzleItems.end()}),
      WaveType({kWaveTypeItems.begin(), kWaveTypeItems.end()})
{
}

std::string TWaveGridModel::Cell(int column, int row) const
{
    // StateCount plays no part here, which keeps hidden columns readable.
    if (column < 0 || row < 0 || row >= WaveRowCount || column >= static_cast<int>(columns_.size()))
        return {};
    return columns_[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

void TWaveGridModel::SetCell(int column, int row, const std::string& text)
{
    if (column < 0 || column >= kMaxColumns || row < 0 || row >= WaveRowCount)
        return;
    // Growing keeps the existing columns and fills any skipped ones with empty cells: a first
    // write to column 5 creates columns 0 to 5.
    if (column >= static_cast<int>(columns_.size()))
        columns_.resize(static_cast<size_t>(column) + 1);
    columns_[static_cast<size_t>(column)][static_cast<size_t>(row)] = text;
}
