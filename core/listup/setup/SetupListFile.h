// The setup list text file: what the page shows (the information lines, the
// menu setup and the user types) as UTF-8 with a byte-order mark and CR LF
// after every line, written whole or not at all.
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"

#include <filesystem>
#include <string>
#include <vector>

using TSetupInfoItem = TListInfoItem;

// The file's bytes: the banner, "<Information>", one "%-18s: %s" line per
// item, an empty line, "<Menu Setup>", the setup lines, an empty line and the
// user-type lines.
std::string SetupListText(const std::vector<TSetupInfoItem>& info, const std::vector<std::string>& setupLines,
                          const std::vector<std::string>& userTypeLines);

// Writes the text over the path: 1 written, -1 the file could not be created,
// -2 it could not be written whole. On failure the old file stays as it was.
int WriteSetupList(const std::filesystem::path& path, const std::string& text);

// "STU_<serial>_<yyyymmdd-hhmm>.txt" of the page's save and
// "SetupList_<serial>_<yyyymmdd-hhmm>.txt" of the one-step export; the serial
// passes the safe-name rule.
std::string SetupSaveFileName(const std::string& serial, const TSystemTime& time);
std::string SetupListFileName(const std::string& serial, const TSystemTime& time);
