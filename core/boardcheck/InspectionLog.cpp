#include "boardcheck/InspectionLog.h"

#include "listup/DateText.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

bool AppendWhole(const fs::path& path, const std::string& line) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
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

}  // namespace

fs::path InspectionLogFolder(const fs::path& logFolder) { return logFolder / "InitBoardLog"; }

fs::path AllModelsLogPath(const fs::path& logFolder) {
    return InspectionLogFolder(logFolder) / "InitBoard_All.log";
}

fs::path ModelLogPath(const fs::path& logFolder, const std::string& model) {
    return InspectionLogFolder(logFolder) / ("InitBoard_" + model + ".log");
}

std::string InspectionLogLine(const std::string& model, const std::string& serial,
                              const TSystemTime& completed, const std::string& version) {
    char date[48];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d %02d:%02d", completed.year, completed.month, completed.day,
                  completed.hour, completed.minute);
    return Quoted(model) + "," + Quoted(serial) + "," + Quoted(date) + "," + Quoted(version) + "\n";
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

bool AppendInspectionLogLine(const fs::path& logFolder, const std::string& model, const std::string& line) {
    std::error_code ec;
    fs::create_directory(InspectionLogFolder(logFolder), ec);
    return AppendWhole(AllModelsLogPath(logFolder), line) && AppendWhole(ModelLogPath(logFolder, model), line);
}

bool ReadInspectionLog(const fs::path& path, std::vector<TInspectionLogRow>& rows) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.compare(0, kBom.size(), kBom) == 0) text.erase(0, kBom.size());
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
        rows.push_back({std::to_string(rows.size() + 1), fields[0], fields[1], ShownDate(fields[2]), fields[3]});
    }
    return true;
}

fs::path ChosenLogPath(const fs::path& logFolder, const std::string& choice, const std::string& allModelsText) {
    return choice == allModelsText ? AllModelsLogPath(logFolder) : ModelLogPath(logFolder, choice);
}

std::vector<std::string> InspectionLogChoices(const fs::path& logFolder, const std::vector<std::string>& modelNames,
                                              const std::string& allModelsText) {
    std::vector<std::string> choices;
    std::error_code ec;
    if (fs::exists(AllModelsLogPath(logFolder), ec)) choices.push_back(allModelsText);
    for (const std::string& model : modelNames)
        if (fs::exists(ModelLogPath(logFolder, model), ec)) choices.push_back(model);
    return choices;
}
