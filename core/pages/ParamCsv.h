// The CSV form of the parameter edit list, written by its save as: three title
// lines, then one line per list row (decimal ID, size, "0x" and the data, a
// value read by the record's rule, the description), lines ended by CR LF.
#pragma once

#include "common/AtomicFile.h"

#include <cstdint>
#include <string>
#include <vector>

// Message IDs of the title lines.
constexpr int CSV_TITLE_VERSION = 1398;
constexpr int CSV_TITLE_MODEL = 1399;
constexpr int CSV_TITLE_OTHER = 1400;

struct TParamCsvRow {
    std::string IdHex;  // the row's caption, "%04X"
    std::string Size;   // the size text of the row
    std::string Data;   // two hexadecimal digits per byte; empty for a record without data
    std::string Name;   // the description
};

struct TParamCsvTitles {
    std::string Version;  // first line (message 1398 and the set's extra text)
    std::string Model;    // second line (message 1399 and the model name)
    std::string Other;    // message 1400 as it stands, no line end added
};

// The value field of a record: text for record 5, a single-precision number for
// 52 to 54, a signed number of 1, 2, 4 or 8 bytes for the signed IDs, else the
// unsigned number of up to 8 bytes; empty when the rule gives none (a record
// without data among them).
std::string CsvValueText(uint16_t id, const std::vector<uint8_t>& data);

// A cell as written: quoted, with inner quotes doubled, only when it holds the
// separator, a quote or a line break.
std::string CsvCell(const std::string& cell);

// The whole file. A row whose caption or data text is not hexadecimal throws
// std::invalid_argument.
std::string BuildParamCsv(const TParamCsvTitles& titles, const std::vector<TParamCsvRow>& rows);

// Builds the file and writes it through a temporary file that replaces path
// only when complete; a failed build or write leaves path as it was.
TWriteResult WriteParamCsv(const std::string& path, const TParamCsvTitles& titles,
                           const std::vector<TParamCsvRow>& rows);
