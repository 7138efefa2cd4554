// Opening an error history from a file instead of the printer. Four kinds,
// told apart by the extension exactly as written (case included): the
// error-log file ".hst" (the printer's module ID, 4 bytes big-endian, then the
// error-log image as the printer sends it), the printer-information report in
// plain text ".csv" or scrambled ".pie", and the remote-diagnosis package
// ".rdi". A report carries the printer's identity and its parameters besides
// the log, so the panel shows what a receive shows; an error-log file only
// its module ID, so most rows read "unsupported".
#pragma once

#include "listup/ListPageOps.h"

#include <cstdint>
#include <string>
#include <vector>

class TZUFIniFile;
class TZUFParamData;

// Message IDs of the open.
enum TErrorLogOpenMessage : int {
    MSGBOX_ERLG_FILEOPEN_CSVFILE_NG = 1491,   // with the reader's result
    MSGBOX_ERLG_FILEOPEN_PIEFILE_NG = 1492,   // with the reader's result
    MSGBOX_ERLG_FILEOPEN_RDIFILE_NG = 1493,   // with the reader's result
    MSGBOX_ERLG_FILEOPEN_FILEMDL_DIF = 1495,  // the file is of another model than the selected one
};

enum class TErrorLogFileKind { ErrorLog, Csv, Pie, Rdi, Unsupported };

// By the extension from the last "." on: ".hst", ".csv", ".pie", ".rdi".
TErrorLogFileKind ErrorLogFileKindOf(const std::string& path);

// How the serial-number row of an error-log file names its model: a few
// models with the name of their twin ("KX-7529 / 7529D"), two families by
// their series; any other name as it is. The list-up gets the model name itself.
std::string ErrorLogDisplayName(const std::string& modelName);

// True when the file belongs to another model than the selected one. Never
// with "unknown" or "disconnect" selected; an error-log file by its module ID
// against the main module ID of the selected model (the variant digits
// ignored), a report by its model name, exactly.
bool ErrorLogModelRefused(int selectedModelNumber, const std::string& selectedModelName, TErrorLogFileKind kind,
                          uint32_t moduleId, const std::string& fileModelName);

// The panel of an error-log file: the model's display name, the path, and
// "unsupported" in every other row.
TListInfoTexts ErrorLogFileInfo(const std::string& modelName, const std::string& path);

// What the open changes outside the page.
struct TErrorLogOpenTarget {
    TZUFIniFile& Settings;           // ErlbOpenDirPath; the selected model
    TZUFParamData& ParamSet;         // parameter set 2: takes a report's parameters
    std::vector<uint8_t>& History;   // the error-history buffer: takes the image
};

// What an open hands to the page.
struct TErrorLogOpened {
    std::string ModelName;  // chooses the error names
    int Version = 0;        // of the image, 1 or 2
    std::string SerialNo;   // empty for an error-log file
    TListInfoTexts Info;    // the panel's values
};

// The open up to the listing: the file's folder into ErlbOpenDirPath; the
// kind (1422); the file read whole (an error box naming it when it cannot be);
// the report readers (1491, 1492, 1493 with the reader's result); a report's
// parameters into the set and parsed (the parser's own boxes); log bytes too
// short for a module ID and a header (1633); the image's header (1633, 1634);
// the model check (1495). Boxes under caption. True when the file is accepted:
// only then does the error-history buffer take its image, and only then may
// the page drop what it shows.
bool OpenErrorLogFile(const std::string& path, const std::string& caption, TErrorLogOpenTarget target,
                      TErrorLogOpened& opened);
