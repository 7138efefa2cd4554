// Small helpers of the PC side: the program's version, the variant digits of a
// module ID, the folder dialog, the user's data folders, folder listings, the
// file-exists warning and the head-rank log.
#pragma once

#include "common/SystemTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

constexpr int MSGBOX_MODEL_FILE_NOT_OPEN = 1690;

// The program's own file version ("" when the build carries none).
std::string GetAppFileVersion();

// The two variant digits that the module-ID mask ignores: high = bits 24-27,
// low = bits 20-23.
void SplitModuleIdVariant(uint32_t moduleId, uint8_t& high, uint8_t& low);

// Folder dialog with caption; folder preselects it (cleared first when it does
// not exist). True with the chosen folder in folder; false on cancel.
bool SelectFolder(const std::string& caption, std::string& folder);

// The user's data folder ($XDG_DATA_HOME, else ~/.local/share) and cache folder
// ($XDG_CACHE_HOME, else ~/.cache), created when missing, without a trailing
// separator; "" when there is none.
std::string GetAppDataFolder();
std::string GetLocalAppDataFolder();

// Makes folder and every missing folder above it. When ownerOnly, each folder
// it makes is readable and writable by the user alone (folders that already
// exist keep their rights). True when folder is a folder afterwards; otherwise
// error holds the system's reason.
bool MakeFolder(const std::filesystem::path& folder, bool ownerOnly, std::error_code& error);
// What could not be written and why, for a box: "[GE] File write error: <path>"
// and the system's reason on the next line.
std::string FileFailureText(const std::filesystem::path& path, const std::error_code& error);
// A failure's text followed, after a blank line, by what the PC could not
// write (FileFailureText) when that was the cause; unchanged otherwise.
std::string WithFileFailure(const std::string& text, const std::string& fileFailure);

// The bare names of the files in folder whose extension (without the dot) is
// extension, ignoring letter case; every file when extension is empty. Folders
// are never listed. Sorted by name; empty when the folder does not exist.
void ListFilesByExtension(std::vector<std::string>& names, const std::string& folder,
                          const std::string& extension);

// True when path names an existing file; otherwise a warning box with message
// 1690 filled with the path, and false.
bool FileExistsOrWarn(const std::string& path);
// Reads a whole file into bytes; when it cannot be opened or read, an error
// box naming the file under caption, and false.
bool ReadFileOrWarn(const std::string& path, std::vector<uint8_t>& bytes, const std::string& caption);

// What the head-rank log line is made of; the caller collects it from the main
// window, the settings and the head-rank entry dialog.
struct THeadRankLogInput {
    std::string logFolder;        // the main window's log folder
    std::string serialNumber;     // the printer's serial number (8-bit, may end in NULs)
    std::string versionCaption;   // the version dialog's version label; its first 8 characters are dropped
    std::string modelLabel;       // the main window's model label caption
    std::string headCountText;    // number of head positions (decimal text)
    std::string headMaskText;     // fitted-head mask (decimal text)
    std::vector<std::string> rankTexts;  // rank text of each head position, in head order
    std::optional<TSystemTime> time;     // the local time now when empty
};

// Writes <logFolder>/HeadRankLog/<serial>.hrlm (one line, replacing the file).
// 0 written; -1 the file cannot be opened (or the serial number gives no safe
// file name); -2 a write failed. The serial number passes through MakeSafeName.
int WriteHeadRankLog(const THeadRankLogInput& input);
