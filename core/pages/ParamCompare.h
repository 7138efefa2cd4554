// The record-by-record comparison of two parameter sets on the compare page:
// the rows each side lists (sorted by ID, with the bytes the records take in an
// image) and the walk that marks each row as equal, different in data,
// different in size or present on one side only.
#pragma once

#include "param/ParamRecord.h"

#include <string>
#include <vector>

class TZUFFormatData;

// Compare marks of a row (column 5 of the compare lists).
constexpr const char* CMP_MARK_NONE = "";
constexpr const char* CMP_MARK_EQUAL = "0";
constexpr const char* CMP_MARK_ONLY_HERE = "1";
constexpr const char* CMP_MARK_SIZE = "2";
constexpr const char* CMP_MARK_DATA = "3";

struct TCompareRow {
    std::string IdHex;  // "%04X"
    std::string IdDec;  // "%d"
    std::string Name;   // the format's name, "-" without entry, "unknown" without definition
    std::string Size;   // "%d"
    std::string Data;   // "%02X" per byte
    std::string Mark;   // one of the compare marks
};

struct TCompareListing {
    std::vector<TCompareRow> Rows;  // ascending by caption
    int RecordBytes = 0;            // bytes the records take in an image (without the 512 of header and table)
};

// The rows of one side: one per record, sorted by caption (stable), marks empty.
TCompareListing BuildCompareListing(const TParamRecordList& records, const TZUFFormatData* formats);

struct TCompareCounts {
    int Data = 0;   // same ID and size, other data
    int Size = 0;   // same ID, other size
    int Only1 = 0;  // only in side 1
    int Only2 = 0;  // only in side 2
};

// Walks both sorted lists together and writes a mark into every row of both.
// A side without rows leaves every row of the other side marked as its own.
TCompareCounts CompareParamRows(std::vector<TCompareRow>& side1, std::vector<TCompareRow>& side2);
