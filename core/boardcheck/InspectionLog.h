// The inspection log: one line per board that passed the last inspection step,
// in a log of all models and a log per model, both in the log folder's
// "InitBoardLog".
#pragma once

#include "common/SystemTime.h"

#include <filesystem>
#include <string>
#include <vector>

// One row of the log list: the line's position from 1, then its four fields.
struct TInspectionLogRow {
    std::string number;
    std::string model;
    std::string serial;
    std::string completed;
    std::string version;
};

std::filesystem::path InspectionLogFolder(const std::filesystem::path& logFolder);
std::filesystem::path AllModelsLogPath(const std::filesystem::path& logFolder);
std::filesystem::path ModelLogPath(const std::filesystem::path& logFolder, const std::string& model);

// "model","serial","yyyy/mm/dd hh:mm","version" and a line feed.
std::string InspectionLogLine(const std::string& model, const std::string& serial,
                              const TSystemTime& completed, const std::string& version);

// Fields separated by commas; a field in double quotes is taken without its
// quotes, and commas and blanks inside the quotes belong to it.
std::vector<std::string> SplitCommaText(const std::string& line);

// Appends line to the all-models log and then to the model's log, creating the
// folder and the files (a new file starts with the UTF-8 byte-order mark). Each
// file gets the line in one write. False at the first failure; a failure on the
// all-models log leaves the model log unwritten.
bool AppendInspectionLogLine(const std::filesystem::path& logFolder, const std::string& model,
                             const std::string& line);

// The rows of the log at path, in file order. False when the file does not
// exist or cannot be read. A line with fewer than four fields leaves the missing
// cells empty; a date that does not read as one is shown as it stands.
bool ReadInspectionLog(const std::filesystem::path& path, std::vector<TInspectionLogRow>& rows);

// The log a choice of the model box names: allModelsText chooses the all-models log.
std::filesystem::path ChosenLogPath(const std::filesystem::path& logFolder, const std::string& choice,
                                    const std::string& allModelsText);

// The items of the model box: allModelsText when the all-models log exists, then
// every model of modelNames (in their order) whose log exists.
std::vector<std::string> InspectionLogChoices(const std::filesystem::path& logFolder,
                                              const std::vector<std::string>& modelNames,
                                              const std::string& allModelsText);
