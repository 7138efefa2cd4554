// What the parameter edit page decides when it opens a parameter file and when
// it saves one: the kind of file by its extension, the printer identity read
// from a raw image's records, the model check, the record-format files that
// match the file's name, and where a save writes.
#pragma once

#include "param/ParamRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// Message IDs of the open.
constexpr int MSGBOX_PRED_FILEOPEN_CSVFILE_NG = 1402;
constexpr int MSGBOX_PRED_FILEOPEN_PIEFILE_NG = 1403;
constexpr int MSGBOX_PRED_FILEOPEN_RDIFILE_NG = 1404;
constexpr int MSGBOX_PRED_FILEOPEN_FILEMDL_DIF = 1405;
constexpr int MSGBOX_NOT_SUPPORT_FILE = 1422;

// Records read for the identity of a raw image.
constexpr uint16_t REC_MAIN_FW_VERSION = 400;   // 6 bytes of text
constexpr uint16_t REC_SUB_FW_VERSION = 401;    // 6 bytes of text
constexpr uint16_t REC_SUB_FW_VERSION_2 = 293;  // 6 bytes, preferred when present
constexpr uint16_t REC_SUB_FW_MAJOR = 30000;    // 1 byte, series 20 to 22

enum class TParamFileKind { Raw, Csv, Pie, Rdi, Unsupported };

// By the extension from the last "." on, compared exactly: ".bin" and ".prm"
// are raw images; ".csv", ".pie" and ".rdi" reports.
TParamFileKind ParamFileKindOf(const std::string& path);

struct TParamFileIdentity {
    int SerialResult = 1;        // the serial-number record's fetch: 0 found
    std::string Serial;          // up to its first zero byte
    std::string ModelName;       // by the serial's tag, "-" when no tag matches; "" without serial
    uint16_t SeriesCode = 0;     // of the model; 0 without one
    std::string MainVersion;
    std::string SubVersion;
};

// The identity of a raw image from its records.
TParamFileIdentity ReadRawFileIdentity(const TParamRecordList& records, uint16_t serialId, uint32_t serialSize);

// True when a real model is selected (neither "unknown" nor "disconnect") and
// the file belongs to another.
bool FileModelRefused(int selectedModelNumber, const std::string& selectedModelName,
                      const std::string& fileModelName);

// Base names of the record-format files of folder (".cfg", without the three
// reserved files), in the folder's order.
std::vector<std::string> ListFormatFileEntries(const std::string& folder);
// The record-format file of an entry.
std::string FormatFilePath(const std::string& folder, const std::string& entry);

// Indexes of the entries whose text, or whose model's serial tag, the file name
// contains; from the last entry to the first ("-" never matches).
std::vector<size_t> MatchingFormatEntries(const std::string& fileName, const std::vector<std::string>& entries);

// The file name less the first entry it begins with.
std::string StripLeadingEntry(const std::string& fileName, const std::vector<std::string>& entries);

// Where the edit page's set belongs on disk.
struct TParamSaveState {
    bool FileOpened = false;   // the set was opened from a file
    bool HasSaveFile = false;  // a save writes at once
    std::string OpenedPath;    // the file it was opened from
    std::string SavePath;      // the file a save writes: the opened one, or the last saved as parameter file
    std::string FileName;      // the page's file name
};

enum class TSaveAction { WriteNow, AskName, RefuseNotPrm };

struct TParamSavePlan {
    TSaveAction Action = TSaveAction::AskName;
    std::string Path;  // the file written, or the name the save-as dialog proposes
};

// The name the save-as dialog proposes: beside the opened file under the
// page's file name, or in the last save-as folder under the model's name and
// the page's file name.
std::string ProposedSaveName(const TParamSaveState& state, const std::string& saveAsFolder,
                             const std::string& modelName);
// Save: a set opened from a file goes back to that file (refused when its name
// does not end in ".prm"); a set saved as parameter file goes to that file;
// any other set asks for a name.
TParamSavePlan PlanParamSave(const TParamSaveState& state, const std::string& saveAsFolder,
                             const std::string& modelName);
