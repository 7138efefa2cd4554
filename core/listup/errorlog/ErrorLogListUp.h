// The printer's error log (errlog.hst) as the error history lists it: an
// 8-byte header (0x31 0x28, a big-endian format version 1 or 2, 4 reserved
// bytes) and a body of 16-bit error codes (format 1) or of 8-byte entries
// with additional information and a packed date and time (format 2). The
// list-up turns the body into rows of six text cells: row number, date, time,
// code, information and the error text.
#pragma once

#include "listup/ListUpTable.h"

#include <cstdint>
#include <string>
#include <vector>

// The boxes of a refused header.
enum TErrorLogHeaderMessage : int {
    MSGBOX_MAGIC_NUM_UNJUST = 1633,
    MSGBOX_DATA_VER_UNJUST = 1634,
};

// What the header of an image says.
enum class TErrorLogHeader {
    Valid,       // the version is 1 or 2
    BadMagic,    // not 0x31 0x28, or too short for the version (message 1633)
    BadVersion,  // a version other than 1 and 2 (message 1634)
};
TErrorLogHeader CheckErrorLogHeader(const std::vector<uint8_t>& image, int& version);

// How a list-up ended.
enum class TErrorLogEnd {
    Complete,  // the end mark, or no whole entry left
    CutOff,    // a format-2 entry runs past the end of the image
    BadDate,   // a format-2 entry holds a date that does not exist
};

// The six columns: the row number compares as a number, the other cells as text.
std::vector<TListUpColumn> ErrorLogColumns();

// The error text of a code: "E%03d:" and the name padded with blanks to 18
// characters (a longer name stays whole).
std::string ErrorText(uint16_t code, const std::string& name);

// Replaces the rows of table with the body of the image, format 1 or 2 (any
// other version lists nothing), the names from the model's table in Japanese
// or English. The rows before an entry that cannot be read stay.
TErrorLogEnd ListUpErrorLog(const std::vector<uint8_t>& image, int version, const std::string& modelName,
                            bool japanese, TListUpTable& table);
