#include "listup/adjust/AdjustRowFormat.h"

#include "common/BigEndian.h"
#include "listup/HeadRankCode.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <optional>

std::string FormatFixed(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return n < 0 ? std::string() : std::string(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
}

std::string AppendDefaultHeadRankMark(const std::string& headRankText)
{
    std::string headName;
    if (!GetHeadModelFromRankCode(headRankText, headName))
        return std::string();
    return " >>> Default(" + headName + ")";
}

namespace AdjustRowFormat {

constexpr int kMaxColumns = 64;
const char* const kUniDMissing = "????   ";
const char* const kGap = " --    ";

int Clamp(int n)
{
    return std::clamp(n, 0, kMaxColumns);
}

int IdAt(int64_t id)
{
    return id < 0 || id > 0xFFFF ? -1 : static_cast<int>(id);
}

// The first (at most 4) bytes of the record, most significant first, as a signed 32-bit value.
std::optional<int32_t> CellValue(const TRecordView& records, int64_t id, int size)
{
    TBytes bytes;
    if (!records.FetchParam(IdAt(id), size, bytes))
        return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(ReadBigEndian(bytes.data(), std::min<size_t>(bytes.size(), 4))));
}

// The record's bytes (at most 4), most significant first, signed at their width.
std::optional<int32_t> SignedCellValue(const TRecordView& records, int64_t id, int size)
{
    TBytes bytes;
    if (!records.FetchParam(IdAt(id), size, bytes))
        return std::nullopt;
    const size_t width = std::min<size_t>(bytes.size(), 4);
    if (width == 0)
        return 0;
    const uint32_t raw = static_cast<uint32_t>(ReadBigEndian(bytes.data(), width));
    const unsigned shift = 32u - 8u * static_cast<unsigned>(width);
    return static_cast<int32_t>(raw << shift) >> shift;
}

std::optional<int32_t> ByteValue(const TRecordView& records, int64_t id)
{
    TBytes bytes;
    if (!records.FetchParam(IdAt(id), 1, bytes))
        return std::nullopt;
    return static_cast<int8_t>(bytes[0]);
}

std::string UniDCell(const std::optional<int32_t>& v)
{
    return v ? FormatFixed("%4d   ", UniDValue(*v)) : std::string(kUniDMissing);
}

enum class TCell { Show, Omit, Gap };

// The record ID of column c: `groups` caps the head index (0: no cap).
struct TLayout {
    int BaseId;
    int Step;
    int Groups;
    int64_t IdOf(int c) const
    {
        const int head = Groups > 0 ? std::min(c / 2, Groups - 1) : c / 2;
        return int64_t{BaseId} + int64_t{head} * 1000 + ((c % 2) ? Step : 0);
    }
};

void AppendUniDCells(const TRecordView& records, std::string& row, int columns, const TLayout& layout, int size,
                     int omitted, int gap)
{
    for (int c = 0; c < Clamp(columns); ++c) {
        if (c == gap)
            row += kGap;
        else if (c != omitted)
            row += UniDCell(CellValue(records, layout.IdOf(c), size));
    }
}

// The tail of the per-head pair formatters.
void AppendPairTail(const TRecordView& records, std::string& row, int tailSize, int tailId, uint8_t tailFlag)
{
    if (tailFlag != 1) {
        row += " -- ";
        return;
    }
    const std::optional<int32_t> v = CellValue(records, tailId, tailSize);
    row += v ? FormatFixed("%4d   ", UniDValue(*v)) : std::string("????");
}

// The tail and byte pieces of the column-layout formatters.
void AppendColumnTail(const TRecordView& records, std::string& row, int tailId, uint8_t tailFlag)
{
    row += tailFlag == 1 ? UniDCell(CellValue(records, tailId, 4)) : std::string(kGap);
}

void AppendBytePiece(const TRecordView& records, std::string& row, int byteId, uint8_t byteFlag,
                     const char* withoutFlag)
{
    if (byteFlag != 1) {
        row += withoutFlag;
        return;
    }
    const std::optional<int32_t> b = ByteValue(records, byteId);
    row += b ? FormatFixed("%4d", *b) : std::string("????");
}

// Per-head pairs: heads 0 .. n/2 - 1.
int PairColumns(int n)
{
    return Clamp(n) / 2 * 2;
}

}  // namespace AdjustRowFormat

int32_t UniDValue(int32_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v) * 720u) / 8640;
}

int32_t BiDValue(int32_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v) * 2880u) / 8640 / 8;
}

float VoltValue(int32_t v)
{
    return static_cast<float>(v) * 0.1f;
}

bool FormatHeadVoltRow(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    row.clear();
    for (int i = 0; i < AdjustRowFormat::Clamp(n); ++i) {
        const std::optional<int32_t> v = AdjustRowFormat::CellValue(records, int64_t{baseId} + int64_t{i} * 1000, size);
        row += v ? FormatFixed("%4.1fV ", static_cast<double>(VoltValue(*v))) : FormatFixed("%4s  ", "****");
    }
    return true;
}

bool FormatBiDRow(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    return FormatBiDRowStrided(records, row, n, "  ", 1000, size, baseId);
}

bool FormatBiDRowStrided(const TRecordView& records, std::string& row, int n, const std::string& separator,
                         int idStride, int size, int baseId)
{
    row.clear();
    for (int i = 0; i < AdjustRowFormat::Clamp(n); ++i) {
        const std::optional<int32_t> v =
            AdjustRowFormat::CellValue(records, int64_t{baseId} + int64_t{i} * idStride, size);
        row += (v ? FormatFixed("%4d", BiDValue(*v)) : FormatFixed("%4s", "****")) + separator;
    }
    return true;
}

bool FormatBiDRowWithOffsets(const TRecordView& records, std::string& row, int n, int offsetBaseId,
                             int valueBaseId)
{
    using AdjustRowFormat::Clamp;
    using AdjustRowFormat::CellValue;
    using AdjustRowFormat::ByteValue;
    row.clear();
    const int count = Clamp(n);
    for (int i = 0; i < count; ++i) {
        const std::optional<int32_t> v = CellValue(records, int64_t{valueBaseId} + int64_t{i} * 1000, 4);
        row += v ? FormatFixed("%4d   ", BiDValue(*v)) : FormatFixed("%4s   ", "****");
    }
    for (int i = 0; i < count; ++i) {
        const std::optional<int32_t> b = ByteValue(records, int64_t{offsetBaseId} + int64_t{i} * 1000);
        row += b ? FormatFixed("%4d", *b) : FormatFixed("%4s", "****");
        if (i + 1 < count)
            row += "   ";
    }
    return true;
}

namespace AdjustRowFormat {

bool PairRow(const TRecordView& records, std::string& row, int n, int step, int size, int baseId, int omitted,
             int gap)
{
    row.clear();
    AppendUniDCells(records, row, PairColumns(n), {baseId, step, 0}, size, omitted, gap);
    return true;
}

}  // namespace AdjustRowFormat

bool FormatUniDRowOmitCol2(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                           uint8_t tailFlag, int size, int baseId)
{
    AdjustRowFormat::PairRow(records, row, n, 3, size, baseId, 2, -1);
    AdjustRowFormat::AppendPairTail(records, row, tailSize, tailId, tailFlag);
    return true;
}

bool FormatUniDRowOmitCol1(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                           uint8_t tailFlag, int size, int baseId)
{
    AdjustRowFormat::PairRow(records, row, n, 3, size, baseId, 1, -1);
    AdjustRowFormat::AppendPairTail(records, row, tailSize, tailId, tailFlag);
    return true;
}

bool FormatUniDRowAllCols(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                          uint8_t tailFlag, int size, int baseId)
{
    AdjustRowFormat::PairRow(records, row, n, 3, size, baseId, -1, -1);
    AdjustRowFormat::AppendPairTail(records, row, tailSize, tailId, tailFlag);
    return true;
}

bool FormatUniDRowStep4OmitCol1(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                                uint8_t tailFlag, int size, int baseId)
{
    AdjustRowFormat::PairRow(records, row, n, 4, size, baseId, -1, 1);
    AdjustRowFormat::AppendPairTail(records, row, tailSize, tailId, tailFlag);
    return true;
}

bool FormatCcwRowOmitCol2(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    return AdjustRowFormat::PairRow(records, row, n, 3, size, baseId, 2, -1);
}

bool FormatCcwRowOmitCol1(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    return AdjustRowFormat::PairRow(records, row, n, 3, size, baseId, 1, -1);
}

bool FormatUniDLowHighRow(const TRecordView& records, std::string& row, int n, int size, int baseId,
                          int omittedColumn)
{
    using AdjustRowFormat::TLayout;
    using AdjustRowFormat::Clamp;
    using AdjustRowFormat::CellValue;
    using AdjustRowFormat::UniDCell;
    row.clear();
    const TLayout layout{baseId, 3, 0};
    for (int c = 0; c < Clamp(n); ++c) {
        const std::optional<int32_t> v = CellValue(records, layout.IdOf(c), size);
        if (!v)
            return false;
        if (c != omittedColumn)
            row += UniDCell(v);
    }
    return true;
}

bool FormatUniDRowStep4OmitCol1WithByte(const TRecordView& records, std::string& row, int n, int byteId,
                                        uint8_t byteFlag, int tailId, uint8_t tailFlag, int baseId)
{
    using AdjustRowFormat::AppendUniDCells;
    using AdjustRowFormat::AppendColumnTail;
    using AdjustRowFormat::AppendBytePiece;
    row.clear();
    AppendUniDCells(records, row, n, {baseId, 4, 0}, 4, 1, -1);
    AppendColumnTail(records, row, tailId, tailFlag);
    AppendBytePiece(records, row, byteId, byteFlag, " -- ");
    return true;
}

bool FormatUniDRowAllColsWithByte(const TRecordView& records, std::string& row, int n, int byteId,
                                  uint8_t byteFlag, int tailId, uint8_t tailFlag, int baseId)
{
    using AdjustRowFormat::AppendUniDCells;
    using AdjustRowFormat::AppendColumnTail;
    using AdjustRowFormat::AppendBytePiece;
    row.clear();
    AppendUniDCells(records, row, n, {baseId, 3, 0}, 4, -1, -1);
    AppendColumnTail(records, row, tailId, tailFlag);
    AppendBytePiece(records, row, byteId, byteFlag, "");
    return true;
}

bool FormatUniDRowStep4ByCount(const TRecordView& records, std::string& row, int layout, int byteId,
                               uint8_t byteFlag, int tailId, uint8_t tailFlag, int baseId, int columns)
{
    using AdjustRowFormat::AppendUniDCells;
    using AdjustRowFormat::AppendColumnTail;
    using AdjustRowFormat::AppendBytePiece;
    row.clear();
    int gap = -1;
    if (layout == 4 || (layout == 8 && tailId != 0))
        gap = 1;
    else if (layout == 8)
        gap = 3;
    AppendUniDCells(records, row, columns, {baseId, 4, 0}, 4, -1, gap);
    AppendColumnTail(records, row, tailId, tailFlag);
    AppendBytePiece(records, row, byteId, byteFlag, " -- ");
    return true;
}

bool FormatUniDTwoGroupRow(const TRecordView& records, std::string& row, int n, int baseId)
{
    row.clear();
    AdjustRowFormat::AppendUniDCells(records, row, n, {baseId, 3, 2}, 4, 1, -1);
    return true;
}

bool FormatUniDTwoGroupRowStep4(const TRecordView& records, std::string& row, int n, int baseId)
{
    row.clear();
    AdjustRowFormat::AppendUniDCells(records, row, n, {baseId, 4, 2}, 4, 1, -1);
    return true;
}

bool FormatUniDRowStep4GapCol5(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    row.clear();
    AdjustRowFormat::AppendUniDCells(records, row, n, {baseId, 4, 0}, size, -1, 5);
    return true;
}

bool FormatUniDRowStep4GapCol4(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    row.clear();
    AdjustRowFormat::AppendUniDCells(records, row, n, {baseId, 4, 0}, size, -1, 4);
    return true;
}

namespace AdjustRowFormat {

const char* const kMissingCell = "****  ";

int32_t WrappingSum(int32_t a, int64_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// One cell per column: value(v, i) of the record at first + stride x i, or the missing mark.
template <typename F>
bool SeriesRow(const TRecordView& records, std::string& row, int columns, int size, int baseId, int stride,
               F value)
{
    row.clear();
    for (int i = 0; i < Clamp(columns); ++i) {
        const std::optional<int32_t> v = SignedCellValue(records, int64_t{baseId} + int64_t{i} * stride, size);
        row += v ? FormatFixed("%4d  ", value(*v, i)) : std::string(kMissingCell);
    }
    return true;
}

constexpr int32_t kHeadPairOffsets[] = {4875, 9751, 14626, 19502, 24378};

}  // namespace AdjustRowFormat

bool FormatBiDRowStride500(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    return AdjustRowFormat::SeriesRow(records, row, n, size, baseId, 500, [](int32_t v, int) { return v / 24; });
}

bool FormatUniDRowStride500(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    return AdjustRowFormat::SeriesRow(records, row, n - 1, size, baseId, 500,
                     [](int32_t v, int i) { return AdjustRowFormat::WrappingSum(v, int64_t{i + 1} * 114288) / 24; });
}

bool FormatBiDRowStride500Div40(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    return AdjustRowFormat::SeriesRow(records, row, n, size, baseId, 500, [](int32_t v, int) { return v / 40; });
}

bool FormatHeadPitchRow(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    row.clear();
    for (int i = 0; i < AdjustRowFormat::Clamp(n); ++i) {
        const std::optional<int32_t> v = AdjustRowFormat::SignedCellValue(records, int64_t{baseId} + i, size);
        if (!v) {
            row += FormatFixed("%6s  ", "******");
            continue;
        }
        const int64_t w = -int64_t{*v};
        const int64_t m = w < 0 ? -w : w;
        const std::string whole = (w < 0 ? "-" : "") + std::to_string(m / 1000);
        row += FormatFixed("%2s.%03d ", whole.c_str(), static_cast<int>(m % 1000));
    }
    return true;
}

bool FormatUniDRowHeadOffsets(const TRecordView& records, std::string& row, int n, int size, int baseId)
{
    using AdjustRowFormat::kHeadPairOffsets;
    using AdjustRowFormat::SeriesRow;
    using AdjustRowFormat::WrappingSum;
    const int pairs = std::min<int>(n - 1, static_cast<int>(std::size(kHeadPairOffsets)));
    return SeriesRow(records, row, pairs, size, baseId, 500, [](int32_t v, int i) {
        return WrappingSum(v, int64_t{40} * kHeadPairOffsets[static_cast<size_t>(i)]) / 40;
    });
}
