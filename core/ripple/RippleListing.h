// The speed-ripple listing: one comma-separated line per value of a parsed
// speed-ripple block, label first, in English or Japanese labels. The page's
// memo shows these lines and its ".csv" is written from them, so they are also
// the export format. The listing has 1839 lines whatever the block holds.
#pragma once

#include "common/SystemTime.h"
#include "param/ZufRippleData.h"

#include <string>
#include <vector>

constexpr size_t kRippleListingLines = 1839;

// The lines as code page 932 bytes: the labels encoded, the block's own texts
// as their bytes. Japanese labels only when language is exactly "Japanese".
std::vector<std::string> RippleListingLines(const std::string& language, const TZUFRippleData::TBlock& block);

// The ".csv" contents: every line followed by CR LF, no byte-order mark.
std::string RippleCsvText(const std::vector<std::string>& lines);

// The proposed save name "RPL_<serial>_<yyyymmdd>-<hhmm>"; the serial number is
// trimmed and reduced to a safe name (it may become empty).
std::string RippleDefaultSaveName(const std::string& serial, const TSystemTime& now);

// The two files of a save: the chosen name with ".rpl" and with ".csv"
// appended as they stand (run1.rpl gives run1.rpl.rpl and run1.rpl.csv).
struct TRippleSaveFiles {
    std::string Block;
    std::string Listing;
};
TRippleSaveFiles RippleSaveFiles(const std::string& chosenName);
