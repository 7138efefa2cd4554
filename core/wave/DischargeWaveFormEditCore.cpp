/*
 * Converts a dl_waveform_data record between a big-endian byte image and the text cells of the
 * grid. ParseWaveImage and then ShowWaveData lead from image to grid; ReadWaveGrid and then
 * BuildWaveImage lead back. BuildWaveImage also reads the voltage cells itself, so the grid must
 * still show the waveform the record was read from. A failure puts its message in error and
 * returns WaveFailed, but ReadWaveGrid reports empty header fields in a box of its own and returns
 * WaveIncomplete.
 */
#include "wave/DischargeWaveFormEditCore.h"

#include "common/BigEndian.h"
#include "common/FixedPointText.h"
#include "common/IntegerText.h"
#include "lang/FormatText.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"
#include "wave/WaveGridModel.h"
#include "wave/WaveNumbers.h"
#include "wave/WaveTexts.h"

#include <cstdio>

namespace {

// The SP data text from its start, a pair of hexadecimal digits per byte; the
// first pair that is not two digits, or the end of the text, ends the reading.
void ReadSpData(const std::string& text, std::array<uint8_t, 4>& spData)
{
    // Both digits of a pair must be present, so "1A2" sets only the first byte, to 0x1A. Bytes
    // that are not reached keep the value they had.
    for (size_t j = 0; j < spData.size() && 2 * j + 1 < text.size(); ++j) {
        const int high = HexDigitValue(text[2 * j]);
        const int low = HexDigitValue(text[2 * j + 1]);
        if (high < 0 || low < 0)
            return;
        spData[j] = static_cast<uint8_t>(high * 16 + low);
    }
}

// The 32-bit field a state row of the grid holds; the common state, 8 bits,
// is not one of them.
uint32_t& StateField(dl_waveform_state& state, int row)
{
    // Every row not named here falls to dRec, the common state included, so callers must branch
    // that row off first.
    switch (row) {
    case WaveRowTime: return state.time;
    case WaveRowVoltage: return state.voltage;
    case WaveRowLat: return state.lat;
    case WaveRowNchg: return state.nchg;
    case WaveRowCh: return state.ch;
    default: return state.dRec;
    }
}

bool IsHundredthsRow(int row)
{
    return row == WaveRowTime || row == WaveRowVoltage;
}

// One cell into its state field; false, with the message, when it does not
// convert.
bool ReadStateCell(const TWaveGridModel& grid, int column, int row, dl_waveform_state& state, std::string& error)
{
    const std::string text = grid.Cell(column, row);
    uint32_t value = 0;
    const bool hundredths = IsHundredthsRow(row);
    if (!(hundredths ? TryReadHundredths(text, value) : TryReadWaveInteger(text, value))) {
        error = FormatText(hundredths ? kWaveTextNotDecimal : kWaveTextNotInteger, {text});
        return false;
    }
    if (row == WaveRowCommonState)
        state.commonState = static_cast<uint8_t>(value);
    else
        StateField(state, row) = value;
    return true;
}

// Rows of a state column in the order they are read and written.
constexpr int kStateRowOrder[] = {WaveRowLat, WaveRowNchg, WaveRowCh, WaveRowDRec,
                                  WaveRowTime, WaveRowVoltage, WaveRowCommonState};

// A voltage cell as the image writer compares it: its text truncated to
// hundredths, read as an integer; an empty cell is 0. The message quotes the
// truncated text, the one that is no integer.
bool VoltageForCount(const TWaveGridModel& grid, int column, int64_t& value, std::string& error)
{
    std::string text = grid.Cell(column, WaveRowVoltage);
    if (TryReadTruncatedHundredths(text, value))
        return true;
    error = FormatText(kWaveTextNotInteger, {text});
    return false;
}

// Common-state bytes are written only above this many voltage changes.
constexpr int kCommonStateChanges = 14;

}  // namespace

TDischargeWaveFormEditCore::TDischargeWaveFormEditCore(TWaveGridModel& grid, const TZUFIniFile& settings)
    : grid_(grid), settings_(settings)
{
}

// The record is filled field by field, so after WaveFailed it can hold a mix of new and old
// values; it is complete only after WaveDone.
int TDischargeWaveFormEditCore::ParseWaveImage(dl_waveform_data& record, std::vector<uint8_t> image,
                                                  std::string& error)
{
    // A field is taken only when all its bytes lie in the image.
    auto has = [&image](size_t offset, size_t size) { return offset + size <= image.size(); };
    auto fail = [&error] {
        error = kWaveTextSizeError;
        return WaveFailed;
    };
    auto read16 = [&](size_t offset, uint16_t& field) {
        if (!has(offset, 2))
            return false;
        field = ReadBe16(&image[offset]);
        return true;
    };
    auto read32 = [&](size_t offset, uint32_t& field) {
        if (!has(offset, 4))
            return false;
        field = ReadBe32(&image[offset]);
        return true;
    };

    // The header fields lie at 0, 2, 4, 8 and 16, with the four SP bytes from 20. Bytes 6 to 7, 12
    // to 15 and 18 to 19 are not read, and BuildWaveImage writes them as 0.
    if (!read16(0, record.head) || !read16(2, record.nozzle) || !read16(4, record.waveType)
        || !read32(8, record.headerValue) || !read16(16, record.stateCount))
        return fail();
    for (size_t j = 0; j < record.spData.size(); ++j) {
        if (!has(20 + j, 1))
            return fail();
        record.spData[j] = image[20 + j];
    }
    // The count is a 16-bit field, so this makes at most 65535 states. A count larger than the
    // image can hold is caught in the loop below.
    record.states.resize(record.stateCount);
    for (size_t k = 0; k < record.stateCount; ++k) {
        // A state uses 25 bytes: six 32-bit fields at offsets 0 to 20 and one byte at 24. The last
        // state may end right there, and bytes after it are ignored.
        const size_t b = kWaveHeaderSize + kWaveStateSize * k;
        dl_waveform_state& state = record.states[k];
        if (!read32(b, state.lat) || !read32(b + 4, state.nchg) || !read32(b + 8, state.ch)
            || !read32(b + 12, state.dRec) || !read32(b + 16, state.time) || !read32(b + 20, state.voltage)
            || !has(b + 24, 1))
            return fail();
        state.commonState = image[b + 24];
    }
    return WaveDone;
}

int TDischargeWaveFormEditCore::BuildWaveImage(std::vector<uint8_t>& image, dl_waveform_data record,
                                                  std::string& error) const
{
    // The voltage changes between neighbouring state columns, over every
    // column the grid holds.
    int changes = 0;
    // State columns count from 1, so n columns give n - 1 comparisons: voltages 0, 5, 5, 0 make 2
    // changes. With fewer than two columns no cell is read and the count stays 0.
    for (int c = 1; c < grid_.StateCount; ++c) {
        int64_t next = 0;
        int64_t current = 0;
        // The right-hand cell is read first, so when both are unreadable the message quotes that
        // one.
        if (!VoltageForCount(grid_, c + 1, next, error) || !VoltageForCount(grid_, c, current, error))
            return WaveFailed;
        if (next != current)
            ++changes;
    }
    // The loop below indexes states up to stateCount, so a record with fewer entries is refused
    // here.
    if (record.states.size() < record.stateCount) {
        error = kWaveTextSizeError;
        return WaveFailed;
    }

    // The zero fill supplies the header gaps and whatever part of a state lies past its byte 24.
    std::vector<uint8_t> bytes(kWaveHeaderSize + kWaveStateSize * record.stateCount, 0);
    WriteBe16(&bytes[0], record.head);
    WriteBe16(&bytes[2], record.nozzle);
    WriteBe16(&bytes[4], record.waveType);
    WriteBe32(&bytes[8], record.headerValue);
    WriteBe16(&bytes[16], record.stateCount);
    for (size_t j = 0; j < record.spData.size(); ++j)
        bytes[20 + j] = record.spData[j];
    for (size_t k = 0; k < record.stateCount; ++k) {
        const dl_waveform_state& state = record.states[k];
        uint8_t* s = &bytes[kWaveHeaderSize + kWaveStateSize * k];
        WriteBe32(s, state.lat);
        WriteBe32(s + 4, state.nchg);
        WriteBe32(s + 8, state.ch);
        WriteBe32(s + 12, state.dRec);
        WriteBe32(s + 16, state.time);
        WriteBe32(s + 20, state.voltage);
        // The count covers the whole grid, so the choice is the same for every state: 14 changes
        // write 0 throughout, 15 write each state's own byte.
        s[24] = changes > kCommonStateChanges ? state.commonState : 0;
    }
    // The caller's image is replaced only now, so a failure above leaves it as it was.
    image = std::move(bytes);
    return WaveDone;
}

int TDischargeWaveFormEditCore::ReadWaveGrid(dl_waveform_data& record, std::string& error) const
{
    if (grid_.Head.Text().empty() || grid_.Nozzle.Text().empty() || grid_.WaveType.Text().empty()
        || grid_.SpData.empty()) {
        ShowMessageBox(kWaveTextIncomplete, kWaveTextErrorCaption, MB_OK | MB_ICONERROR);
        return WaveIncomplete;
    }
    // Work goes on in a copy, so a cell that does not convert leaves the caller's record
    // unchanged. The copy also supplies the SP bytes that the grid's text does not cover.
    dl_waveform_data read = record;
    read.head = static_cast<uint16_t>(grid_.Head.Index());
    read.nozzle = static_cast<uint16_t>(grid_.Nozzle.Index());
    read.waveType = static_cast<uint16_t>(grid_.WaveType.Index());
    read.headerValue = 1;
    // The number of states follows from the model and the wave type, not from grid_.StateCount.
    const int count = WaveStateCount(settings_.CurrentModelName, grid_.WaveType.Index());
    read.stateCount = static_cast<uint16_t>(count);
    ReadSpData(grid_.SpData, read.spData);
    read.states.resize(static_cast<size_t>(count));
    // State i stands in grid column i + 1. The first cell that fails ends the reading, so
    // kStateRowOrder decides which bad cell of a column is reported.
    for (int i = 0; i < count; ++i)
        for (int row : kStateRowOrder)
            if (!ReadStateCell(grid_, i + 1, row, read.states[static_cast<size_t>(i)], error))
                return WaveFailed;
    record = std::move(read);
    return WaveDone;
}

int TDischargeWaveFormEditCore::ShowWaveData(dl_waveform_data record, std::string& error)
{
    // Checked before the first grid call, so a record with too few states changes nothing on the
    // grid.
    if (record.states.size() < record.stateCount) {
        error = kWaveTextSizeError;
        return WaveFailed;
    }
    grid_.Head.SetIndex(record.head);
    grid_.Nozzle.SetIndex(record.nozzle);
    grid_.WaveType.SetIndex(record.waveType);
    // Eight digits and the terminator: bytes 1, 2, 171 and 255 give "0102ABFF", the form
    // ReadSpData takes apart again.
    char sp[9];
    std::snprintf(sp, sizeof sp, "%02X%02X%02X%02X", record.spData[0], record.spData[1], record.spData[2],
                  record.spData[3]);
    grid_.SpData = sp;
    for (size_t i = 0; i < record.stateCount; ++i) {
        // StateField needs a non-const state; record was passed by value, so this refers to the
        // local copy.
        dl_waveform_state& state = record.states[i];
        for (int row : kStateRowOrder) {
            std::string text;
            if (row == WaveRowCommonState)
                text = std::to_string(state.commonState);
            else if (IsHundredthsRow(row))
                text = HundredthsText(StateField(state, row));
            else
                text = std::to_string(StateField(state, row));
            grid_.SetCell(static_cast<int>(i) + 1, row, text);
        }
    }
    return WaveDone;
}
