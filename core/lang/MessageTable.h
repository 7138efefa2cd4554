// The message texts as kept in the repository: a UTF-8 table with one row per
// message key and one column per language, which the language-file builder
// turns into the text of resource.rcm.
//
// Table format (tab-separated, one row per line):
//   # comment lines and empty lines are ignored
//   key<TAB>en<TAB>ja<TAB>ko<TAB>zh      header row, columns in this order
//   MAIN_MENU_FILE_CAP<TAB>File          a row; missing or empty language cells repeat English
// Texts are written as they appear in the language file: "\n" stands for a line
// break. A text holds no tab and no semicolon; values go in as printf-style
// placeholders, the same ones in the same order in every language. The texts of
// the open dialogs' file filters (keys with _FILESEL_FIL_) end with their
// patterns in parentheses, "Firmware (*.jfl)", the same in every language.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

class TMessageTable {
public:
    // Language columns of the table, in the table's order.
    static constexpr std::array<const char*, 4> Languages = {"en", "ja", "ko", "zh"};

    struct TRow {
        std::string key;
        std::array<std::string, 4> texts;  // en, ja, ko, zh (empty: as English)
        int line = 0;                      // line number in the table
    };

    // Reads the table text; false with errors() set when a line cannot be read.
    bool Parse(const std::string& tableText);
    // Checks the rows against the message-key table: every key present once,
    // no unknown key, every text writable into the language file, every
    // language with English's placeholders in English's order and form, and
    // every file filter naming the same patterns in every language. Returns the
    // problems found, each naming the line, the key and the language.
    std::vector<std::string> Check() const;
    // The plain text of resource.rcm: a comment line, then one entry per key in
    // message-ID order, "KEY;"ja";"en";"ko";"zh";", lines ended by CR LF.
    std::string BuildResourceText() const;

    const std::vector<TRow>& Rows() const { return rows_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    // The text of key in language column 0..3 (English when the cell is empty).
    std::string Text(const std::string& key, size_t language) const;

private:
    std::vector<TRow> rows_;
    std::map<std::string, size_t> index_;
    std::vector<std::string> errors_;
};
