#include "boardcheck/InspectionLog.h"

#include "listup/DateText.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <exception>
#include <system_error>

namespace InspectionLog {

const std::string kBom = "\xEF\xBB\xBF";

std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

bool AppendWhole(const std::filesystem::path& path, const std::string& line) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const bool fresh = ec || size == 0;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    const std::string data = fresh ? kBom + line : line;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    return !out.fail();
}

std::string ShownDate(const std::string& field) {
    try {
        return FormatDateTimeText(ParseDateTimeText(field));
    } catch (const std::exception&) {
        return field;
    }
}

}  // namespace InspectionLog

std::filesystem::path InspectionLogFolder(const std::filesystem::path& logFolder) { return logFolder / "InitBoardLog"; }

std::filesystem::path AllModelsLogPath(const std::filesystem::path& logFolder) {
    return InspectionLogFolder(logFolder) / "InitBoard_All.log";
}

std::filesystem::path ModelLogPath(const std::filesystem::path& logFolder, const std::string& model) {
    return InspectionLogFolder(logFolder) / ("InitBoard_" + model + ".log");
}

std::string InspectionLogLine(const std::string& model, const std::string& serial,
                              const TSystemTime& completed, const std::string& version) {
    char date[48];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d %02d:%02d", completed.year, completed.month, completed.day,
                  completed.hour, completed.minute);
    return InspectionLog::Quoted(model) + "," + InspectionLog::Quoted(serial) + "," + InspectionLog::Quoted(date) + "," +
           InspectionLog::Quoted(version) + "\n";
}

std::vector<std::string> SplitCommaText(const std::string& line) {
    std::vector<std::string> fields;
    if (line.empty()) return fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

bool AppendInspectionLogLine(const std::filesystem::path& logFolder, const std::string& model, const std::string& line) {
    std::error_code ec;
    std::filesystem::create_directory(InspectionLogFolder(logFolder), ec);
    return InspectionLog::AppendWhole(AllModelsLogPath(logFolder), line) &&
           InspectionLog::AppendWhole(ModelLogPath(logFolder, model), line);
}

bool ReadInspectionLog(const std::filesystem::path& path, std::vector<TInspectionLogRow>& rows) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.compare(0, InspectionLog::kBom.size(), InspectionLog::kBom) == 0) text.erase(0, InspectionLog::kBom.size());
    rows.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        std::vector<std::string> fields = SplitCommaText(line);
        fields.resize(4);
        rows.push_back({std::to_string(rows.size() + 1), fields[0], fields[1], InspectionLog::ShownDate(fields[2]), fields[3]});
    }
    return true;
}

std::filesystem::path ChosenLogPath(const std::filesystem::path& logFolder, const std::string& choice,
                                    const std::string& allModelsText) {
    return choice == allModelsText ? AllModelsLogPath(logFolder) : ModelLogPath(logFolder, choice);
}

std::vector<std::string> InspectionLogChoices(const std::filesystem::path& logFolder, const std::vector<std::string>& modelNames,
                                              const std::string& allModelsText) {
    std::vector<std::string> choices;
    std::error_code ec;
    if (std::filesystem::exists(AllModelsLogPath(logFolder), ec)) choices.push_back(allModelsText);
    for (const std::string& model : modelNames)
        if (std::filesystem::exists(ModelLogPath(logFolder, model), ec)) choices.push_back(model);
    return choices;
}
