// The rows of the parameter edit list: one per record of a parameter set, in
// the set's order, with the record's name and value range from the record-format
// definition and the mark of the records a parameter backup keeps.
#pragma once

#include "listup/ListUpTable.h"
#include "param/ParamRecord.h"

#include <cstdint>
#include <string>
#include <vector>

class TZUFFormatData;
struct TFormat;
struct TModelData;

// Where a record's value lies against its format's range.
enum class TRangeState : uint8_t {
    None,     // no range, or the data is empty or longer than 8 bytes
    Inside,   // lower <= value <= upper
    Outside,
};

struct TParamRecordRow {
    int DataValue = 0;      // position in the set; the natural order of the list
    std::string IdHex;      // caption, "%04X"
    std::string IdDec;      // "%d"
    std::string Name;       // "" when the ID has no format
    std::string Size;       // data bytes, "%d"
    std::string Data;       // two uppercase hexadecimal digits per byte
    std::string Lower;      // range at the record's width, or ""
    std::string Upper;
    bool HasBackupCell = false;
    std::string Backup;     // "●" common backup ID, "○" the model family's only
    TRangeState Range = TRangeState::None;
};

// Header and slot table of an image come before its records.
constexpr int ParamImageHeaderBytes = 512;

struct TParamRecordListing {
    std::vector<TParamRecordRow> Rows;
    int UsedBytes = ParamImageHeaderBytes;  // 512 + each record's stored size
    uint32_t ImageSize = 0;

    // The size line after message 113: " %d / %d bytes (%d records)", or
    // "(1 record)" for a set of one.
    std::string SizeText() const;
};

// Bytes a record takes in an image: ID 2, sum 1, size 1 (2 above 127), data.
int StoredRecordSize(size_t dataSize);

// A limit as the list shows it: the 64-bit two's complement in 16 uppercase
// hexadecimal digits, of which the last 2 x dataSize are kept (all 16 above 8
// bytes).
std::string LimitText(int64_t limit, size_t dataSize);

// Value and limits are read as signed numbers at the record's width (the
// limits cut to that width, as the list shows them) and the bounds count as
// inside.
TRangeState GetRangeState(const std::vector<uint8_t>& data, const TFormat& format);

// The serial number of the set, up to its first zero byte, from the model's
// serial-number record; "" when the set has none (the conversion's box shows a
// text that is not one).
std::string ListingSerialText(const TParamRecordList& records, const TModelData& model);

// backupIds: the backup IDs of the model family named by the serial number
// (common IDs first); commonIds: the common backup IDs.
TParamRecordListing BuildParamRecordListing(const TParamRecordList& records, uint32_t imageSize,
                                            const TZUFFormatData* formats, const std::vector<uint16_t>& backupIds,
                                            const std::vector<uint16_t>& commonIds);

// The list's table: per row the cells ID (hexadecimal), ID (decimal), name,
// size, data, lower and upper limit and backup mark, in the rows' order (the
// set's, the natural order of the list). The hexadecimal ID and the name sort
// as text without regard to case, the decimal ID and the size as numbers; the
// list sorts columns 0 to
// ParamListLastSortColumn only and keeps the set's order for the others.
TListUpTable ParamRecordTable(const std::vector<TParamRecordRow>& rows);
constexpr int ParamListLastSortColumn = 3;
