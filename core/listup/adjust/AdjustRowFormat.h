// The row formatters of the adjustment listings: each empties the row text and
// fills it with one fixed-width cell per column, from one record fetch per
// column, then returns true (FormatUniDLowHighRow alone can return false). The
// builder adds its label followed by the row text as one line.
//
// Values are a record's bytes (at most the first 4) most significant first as a
// signed 32-bit number v, converted in 32-bit two's-complement arithmetic with
// every division truncating toward zero (products wrap, they never overflow):
//   Volt  v x 0.1 in single precision       BiD   ((v x 2880) / 8640) / 8
//   UniD  (v x 720) / 8640                  Byte  a 1-byte record as signed 8-bit
// Column layouts: "per-head pairs" cover heads h = 0 .. n/2 - 1, column 2h at
// base + 1000h and 2h + 1 at base + 1000h + step; the "column layout" covers
// c = 0 .. n - 1 at base + 1000(c/2), plus step for odd c. Counts above 64 are
// taken as 64. A record ID outside the parameter range counts as missing.
#pragma once

#include "listup/RecordView.h"

#include <cstdint>
#include <string>

// printf into a std::string (the row formatters' and the builders' fixed formats only).
std::string FormatFixed(const char* format, ...) __attribute__((format(printf, 1, 2)));

// " >>> Default(<head type>)" when the head-rank text holds a factory-default
// rank pattern; the empty text otherwise.
std::string AppendDefaultHeadRankMark(const std::string& headRankText);

int32_t UniDValue(int32_t v);
int32_t BiDValue(int32_t v);
float VoltValue(int32_t v);

// "%4.1fV " of Volt, base + 1000i; missing "%4s  " of "****".
bool FormatHeadVoltRow(const TRecordView& records, std::string& row, int n, int size, int baseId);
// "%4d  " of BiD, base + 1000i; missing "%4s  " of "****".
bool FormatBiDRow(const TRecordView& records, std::string& row, int n, int size, int baseId);
// "%4d%s" of BiD and the separator, base + i x stride; missing "%4s%s" of "****".
bool FormatBiDRowStrided(const TRecordView& records, std::string& row, int n, const std::string& separator,
                         int idStride, int size, int baseId);
// n values (BiD, "%4d   ", 4 bytes at valueBase + 1000i), then n offsets (Byte, "%4d", 1 byte at
// offsetBase + 1000i) each followed by "   " except the last; missing "****" in the same widths.
bool FormatBiDRowWithOffsets(const TRecordView& records, std::string& row, int n, int offsetBaseId,
                             int valueBaseId);

// UniD cells "%4d   ", missing "????   ". The tail of the pair formatters (flag 1) is
// fetched with tailSize: "%4d   " or "????"; any other flag: " -- ".
bool FormatUniDRowOmitCol2(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                           uint8_t tailFlag, int size, int baseId);
bool FormatUniDRowOmitCol1(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                           uint8_t tailFlag, int size, int baseId);
bool FormatUniDRowAllCols(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                          uint8_t tailFlag, int size, int baseId);
// Pairs with step 4 and the gap " --    " (no fetch) at column 1.
bool FormatUniDRowStep4OmitCol1(const TRecordView& records, std::string& row, int n, int tailSize, int tailId,
                                uint8_t tailFlag, int size, int baseId);
bool FormatCcwRowOmitCol2(const TRecordView& records, std::string& row, int n, int size, int baseId);
bool FormatCcwRowOmitCol1(const TRecordView& records, std::string& row, int n, int size, int baseId);

// Column layout, step 3, read from the given records: the omitted column is fetched but not
// shown; at the first missing record the row ends and the result is false.
bool FormatUniDLowHighRow(const TRecordView& records, std::string& row, int n, int size, int baseId,
                          int omittedColumn);

// Column layout with 4-byte cells. Their tail (flag 1, 4 bytes): "%4d   " or "????   ", any
// other flag " --    "; the byte piece after it (flag 1, 1 byte, Byte): "%4d" or "????".
// Step 4, column 1 left out; byte flag not 1: " -- ".
bool FormatUniDRowStep4OmitCol1WithByte(const TRecordView& records, std::string& row, int n, int byteId,
                                        uint8_t byteFlag, int tailId, uint8_t tailFlag, int baseId);
// Step 3, every column; byte flag not 1: nothing.
bool FormatUniDRowAllColsWithByte(const TRecordView& records, std::string& row, int n, int byteId,
                                  uint8_t byteFlag, int tailId, uint8_t tailFlag, int baseId);
// Step 4 over `columns` columns; the gap " --    " at column 1 for layout 4 or layout 8 with a
// tail ID, at column 3 for layout 8 with tail ID 0, none for other layouts; tail and byte as
// FormatUniDRowStep4OmitCol1WithByte.
bool FormatUniDRowStep4ByCount(const TRecordView& records, std::string& row, int layout, int byteId,
                               uint8_t byteFlag, int tailId, uint8_t tailFlag, int baseId, int columns);
// Two record groups only: columns 0 and 1 at base, every later column at base + 1000; plus 3
// (Step4: 4) for odd columns; column 1 left out.
bool FormatUniDTwoGroupRow(const TRecordView& records, std::string& row, int n, int baseId);
bool FormatUniDTwoGroupRowStep4(const TRecordView& records, std::string& row, int n, int baseId);
// Step 4 with the gap " --    " at column 5 (or 4).
bool FormatUniDRowStep4GapCol5(const TRecordView& records, std::string& row, int n, int size, int baseId);
bool FormatUniDRowStep4GapCol4(const TRecordView& records, std::string& row, int n, int size, int baseId);

// The series layouts: per-head records 500 apart, each value signed at its record's width (a
// 2-byte record as signed 16-bit), sums wrapping in 32-bit two's complement; cells "%4d  ",
// missing "%4s  " of "****". Head pairs [1-2], [1-3] ... are n - 1 cells.
// v / 24 of first + 500i.
bool FormatBiDRowStride500(const TRecordView& records, std::string& row, int n, int size, int baseId);
// (v + (i + 1) x 114288) / 24 of head pair i at first + 500i.
bool FormatUniDRowStride500(const TRecordView& records, std::string& row, int n, int size, int baseId);
// v / 40 of first + 500i.
bool FormatBiDRowStride500Div40(const TRecordView& records, std::string& row, int n, int size, int baseId);
// Head pitches at first + i in thousandths of a millimetre, negated: "%2d.%03d " with one sign in
// front of a negative value (-2540: " 2.540 ", 5: "-0.005 "); missing "%6s  " of "******".
bool FormatHeadPitchRow(const TRecordView& records, std::string& row, int n, int size, int baseId);
// (v + 40 x offset) / 40 of head pair i at first + 500i, the offsets {4875, 9751, 14626, 19502,
// 24378} of the pairs [1-2] to [1-6] (at most 5 cells).
bool FormatUniDRowHeadOffsets(const TRecordView& records, std::string& row, int n, int size, int baseId);
