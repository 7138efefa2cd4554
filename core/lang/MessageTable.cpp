#include "lang/MessageTable.h"

#include "lang/FormatText.h"
#include "lang/MessageKeyTable.h"

#include <set>
#include <sstream>

namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// Placeholders for a problem line: "%d %s", or "none".
std::string Joined(const std::vector<std::string>& placeholders)
{
    std::string out;
    for (const std::string& p : placeholders)
        out += (out.empty() ? "" : " ") + p;
    return out.empty() ? "none" : out;
}

// Keys whose texts are the file filters of open dialogs ("Firmware (*.jfl)").
bool IsFileFilterKey(const std::string& key)
{
    return key.find("_FILESEL_FIL_") != std::string::npos;
}

// What the parentheses at the end of a file filter hold ("*.mfl *.hfl"), or
// empty when the text names no patterns there.
std::string FilterPatterns(const std::string& text)
{
    const size_t open = text.rfind('(');
    if (text.empty() || text.back() != ')' || open == std::string::npos)
        return {};
    const std::string patterns = text.substr(open + 1, text.size() - open - 2);
    return patterns.find("*.") == std::string::npos ? std::string() : patterns;
}

const char* kLanguageNames[] = {"English", "Japanese", "Korean", "Chinese"};

}  // namespace

bool TMessageTable::Parse(const std::string& tableText)
{
    rows_.clear();
    index_.clear();
    errors_.clear();
    std::istringstream in(tableText);
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells = SplitTabs(line);
        if (!header) {
            const std::vector<std::string> expected = {"key", "en", "ja", "ko", "zh"};
            if (cells != expected) {
                errors_.push_back("line " + std::to_string(number) + ": the header must be key, en, ja, ko, zh");
                return false;
            }
            header = true;
            continue;
        }
        if (cells.size() < 2 || cells.size() > 5) {
            errors_.push_back("line " + std::to_string(number) + ": a row needs a key and 1 to 4 texts");
            continue;
        }
        TRow row;
        row.key = cells[0];
        row.line = number;
        for (size_t c = 1; c < cells.size(); ++c)
            row.texts[c - 1] = cells[c];
        if (index_.count(row.key)) {
            errors_.push_back("line " + std::to_string(number) + ": key " + row.key + " appears twice");
            continue;
        }
        index_[row.key] = rows_.size();
        rows_.push_back(std::move(row));
    }
    if (!header)
        errors_.push_back("the table has no header row");
    return errors_.empty();
}

std::string TMessageTable::Text(const std::string& key, size_t language) const
{
    const auto it = index_.find(key);
    if (it == index_.end() || language >= Languages.size())
        return {};
    const TRow& row = rows_[it->second];
    return row.texts[language].empty() ? row.texts[0] : row.texts[language];
}

std::vector<std::string> TMessageTable::Check() const
{
    std::vector<std::string> problems;
    std::set<std::string> known;
    for (size_t i = 0; i < message_key_count; ++i) {
        known.insert(message_key_record[i].Key);
        if (!index_.count(message_key_record[i].Key))
            problems.push_back("message " + std::to_string(message_key_record[i].ID) + " (" +
                               message_key_record[i].Key + ") has no row");
    }
    for (const TRow& row : rows_) {
        const std::string where = "line " + std::to_string(row.line) + " (" + row.key + "): ";
        if (!known.count(row.key))
            problems.push_back(where + "no message has this key");
        if (row.texts[0].empty())
            problems.push_back(where + "the English text is empty");
        std::vector<std::string> english;
        if (!ReadPlaceholders(row.texts[0], english))
            problems.push_back(where + "a '%' that is not a placeholder (write %% for a percent sign)");
        const bool filter = IsFileFilterKey(row.key);
        if (filter && FilterPatterns(row.texts[0]).empty())
            problems.push_back(where + "the English file filter names no patterns, as \"Firmware (*.jfl)\" does");
        for (size_t c = 0; c < row.texts.size(); ++c) {
            const std::string& t = row.texts[c];
            if (t.find(';') != std::string::npos)
                problems.push_back(where + kLanguageNames[c] + " text holds a semicolon");
            if (c == 0 || t.empty())
                continue;
            // The formatter fills placeholders by position: each language has
            // English's, in English's order and form.
            std::vector<std::string> own;
            if (!ReadPlaceholders(t, own))
                problems.push_back(where + kLanguageNames[c] +
                                   " text holds a '%' that is not a placeholder (write %% for a percent sign)");
            else if (own != english)
                problems.push_back(where + kLanguageNames[c] + " text has other placeholders than English: " +
                                   Joined(own) + " where English has " + Joined(english));
            if (filter && FilterPatterns(t) != FilterPatterns(row.texts[0]))
                problems.push_back(where + kLanguageNames[c] + " file filter has other patterns than English");
        }
    }
    return problems;
}

std::string TMessageTable::BuildResourceText() const
{
    // Column order in the language file: Japanese, English, Korean, Chinese.
    static constexpr size_t kFileColumns[] = {1, 0, 2, 3};
    std::string out = "// wykdesk message texts: key; Japanese; English; Korean; Chinese;\r\n";
    for (size_t i = 0; i < message_key_count; ++i) {
        const std::string key = message_key_record[i].Key;
        if (!index_.count(key))
            continue;
        std::array<std::string, 4> texts;
        bool hasComment = false;
        for (size_t c = 0; c < 4; ++c) {
            texts[c] = Text(key, kFileColumns[c]);
            hasComment = hasComment || texts[c].find("//") != std::string::npos;
        }
        // A line holding "//" is read as a comment: such texts go on lines of
        // their own after the key, which the reader takes as they come.
        out += key + ";";
        for (const auto& t : texts)
            out += (hasComment ? "\r\n\"" : "\"") + t + "\";";
        out += "\r\n";
    }
    return out;
}
