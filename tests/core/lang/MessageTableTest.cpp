#include "lang/CharSet.h"
#include "lang/MessageKeyTable.h"
#include "lang/MessageTable.h"
#include "lang/ResourceCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace MessageTableTest {

// A complete table: every key with its own name as English text (a file
// filter's name followed by a pattern).
std::string FullTable(const std::string& extraRows = {}, const std::string& skipKey = {})
{
    std::string t = "# texts\nkey\ten\tja\tko\tzh\n";
    for (size_t i = 0; i < message_key_count; ++i) {
        const std::string key = message_key_record[i].Key;
        const bool filter = key.find("_FILESEL_FIL_") != std::string::npos;
        if (key != skipKey)
            t += key + "\t" + key + (filter ? " (*.bin)" : "") + "\n";
    }
    return t + extraRows;
}

bool HasProblem(const std::vector<std::string>& problems, const std::string& part)
{
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

TEST(MessageTable, ChecksFindMissingUnknownAndUnwritableTexts)
{
    TMessageTable table;
    ASSERT_TRUE(table.Parse(FullTable()));
    EXPECT_TRUE(table.Check().empty());

    ASSERT_TRUE(table.Parse(FullTable("NO_SUCH_KEY\tx\n", "UNKNOWN_MENU")));
    const auto problems = table.Check();
    EXPECT_TRUE(HasProblem(problems, "message 2037 (UNKNOWN_MENU) has no row"));
    EXPECT_TRUE(HasProblem(problems, "(NO_SUCH_KEY): no message has this key"));

    ASSERT_TRUE(table.Parse("key\ten\tja\tko\tzh\nGP_COLON_CAP\ta;b\nGP_LBLBKT_CAP\t%d items\t%s\n"
                            "GP_RBLBKT_CAP\t100%\n"));
    const auto bad = table.Check();
    EXPECT_TRUE(HasProblem(bad, "(GP_COLON_CAP): English text holds a semicolon"));
    EXPECT_TRUE(HasProblem(bad, "(GP_LBLBKT_CAP): Japanese text has other placeholders"));
    EXPECT_TRUE(HasProblem(bad, "(GP_RBLBKT_CAP): a '%' that is not a placeholder"));

    EXPECT_FALSE(table.Parse("key\ten\nGP_COLON_CAP\ta\n"));
    EXPECT_FALSE(table.Parse("key\ten\tja\tko\tzh\nGP_COLON_CAP\ta\nGP_COLON_CAP\tb\n"));
}

TEST(MessageTable, EveryLanguageKeepsEnglishPlaceholdersInOrderAndForm)
{
    // One row's texts and the problem the check names for it ("" for none).
    struct TCase {
        const char* key;
        const char* en;
        const char* other;  // the text of the column below
        size_t column;      // 1 Japanese, 2 Korean, 3 Chinese
        const char* problem;
    };
    const TCase cases[] = {
        {"GP_COLON_CAP", "%d of %d", "%d / %d", 1, ""},
        {"GP_COLON_CAP", "%ld bytes", "%d \xE3\x83\x90\xE3\x82\xA4\xE3\x83\x88", 1, ""},  // length modifiers do not count
        {"GP_COLON_CAP", "100%% done", "100%%", 3, ""},
        {"GP_COLON_CAP", "Done", "", 2, ""},  // an empty cell repeats English
        {"GP_COLON_CAP", "%s at byte %d", "%d %s", 1,
         "(GP_COLON_CAP): Japanese text has other placeholders than English: %d %s where English has %s %d"},
        {"GP_COLON_CAP", "%02d:%02d", "%d:%d", 2,
         "(GP_COLON_CAP): Korean text has other placeholders than English: %d %d where English has %02d %02d"},
        {"GP_COLON_CAP", "Code 0x%X", "%d", 3, "(GP_COLON_CAP): Chinese text has other placeholders than English"},
        {"GP_COLON_CAP", "%d items", "%d items %d", 2, "(GP_COLON_CAP): Korean text has other placeholders"},
        {"GP_COLON_CAP", "Used: %d%%", "%d%", 1,
         "(GP_COLON_CAP): Japanese text holds a '%' that is not a placeholder"},
        {"HFWUPDT_FILESEL_FIL_MFL", "Firmware (*.mfl)", "F/W (*.mfl)", 1, ""},
        {"HFWUPDT_FILESEL_FIL_ALL", "Firmware (*.mfl *.hfl)", "F/W (*.mfl)", 2,
         "(HFWUPDT_FILESEL_FIL_ALL): Korean file filter has other patterns than English"},
        {"HFWUPDT_FILESEL_FIL_HFL", "Firmware (*.hfl)", "HFL files", 1,
         "(HFWUPDT_FILESEL_FIL_HFL): Japanese file filter has other patterns than English"},
        {"HFWUPDT_FILESEL_FIL_HFL", "Hfwupdt Filesel FIL HFL", "", 1,
         "(HFWUPDT_FILESEL_FIL_HFL): the English file filter names no patterns"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.en) + " / " + c.other);
        std::string row = std::string(c.key) + "\t" + c.en;
        for (size_t column = 1; column <= 3; ++column)
            row += std::string("\t") + (column == c.column ? c.other : "");
        TMessageTable table;
        ASSERT_TRUE(table.Parse("key\ten\tja\tko\tzh\n" + row + "\n"));
        const auto problems = table.Check();
        std::string rowProblems;
        for (const std::string& p : problems)
            if (p.find(std::string("(") + c.key + "): ") != std::string::npos)
                rowProblems += p + "\n";
        if (*c.problem)
            EXPECT_TRUE(HasProblem(problems, c.problem)) << rowProblems;
        else
            EXPECT_EQ(rowProblems, "");
    }
}

TEST(MessageTable, BuiltFileReadsBackEveryLanguageColumn)
{
    TMessageTable table;
    ASSERT_TRUE(table.Parse("key\ten\tja\tko\tzh\n"
                            "GP_COLON_CAP\tColon\t\xE3\x82\xB3\xE3\x83\xAD\xE3\x83\xB3\t\tColon zh\n"
                            "GP_LBLBKT_CAP\tSee https://example.invalid/a\n"
                            "GP_RBLBKT_CAP\tTwo\\nlines\n"
                            "UNKNOWN_MENU\tUnknown menu\n"));
    const std::vector<uint8_t> stored = EncodeResourceFile(table.BuildResourceText());
    TLineList lines;
    ASSERT_TRUE(TCharSet::LoadResourceData(stored.data(), stored.size(), lines));
    EXPECT_EQ(TCharSet::GetText(lines, 0, 1), "\xE3\x82\xB3\xE3\x83\xAD\xE3\x83\xB3");
    EXPECT_EQ(TCharSet::GetText(lines, 0, 2), "Colon");
    EXPECT_EQ(TCharSet::GetText(lines, 0, 3), "Colon");  // empty cell: English
    EXPECT_EQ(TCharSet::GetText(lines, 0, 4), "Colon zh");
    // A text holding "//" still reads back: its entry spreads over several lines.
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(TCharSet::GetText(lines, 1, column), "See https://example.invalid/a");
    EXPECT_EQ(TCharSet::GetText(lines, 2, 2), "Two\nlines");
    EXPECT_EQ(TCharSet::GetText(lines, 2037, 2), "Unknown menu");
    EXPECT_EQ(TCharSet::GetText(lines, 3, 2), "[ 001 ]");
}

// The text of the repository's table.
std::string RepositoryTableText()
{
    std::ifstream in(std::filesystem::path(WYK_SOURCE_DIR) / "resources/lang/messages.tsv", std::ios::binary);
    EXPECT_TRUE(in);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MessageTable, RepositoryTablePassesItsChecks)
{
    const std::string text = RepositoryTableText();
    ASSERT_FALSE(text.empty());
    TMessageTable table;
    EXPECT_TRUE(table.Parse(text));
    const auto problems = table.Check();
    // Every problem is named: the line, the key and the language.
    std::string all;
    for (const std::string& p : problems)
        all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

// The numbers a text writes in digits, placeholders left out.
std::vector<std::string> WrittenNumbers(const std::string& text)
{
    std::vector<std::string> numbers;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            while (i + 1 < text.size() && !std::isalpha(static_cast<unsigned char>(text[i + 1])))
                ++i;  // flags and width of the placeholder
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            continue;
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        numbers.push_back(text.substr(i, end - i));
        i = end - 1;
    }
    return numbers;
}

// A log card's count unit follows the number of entries listed: a log that
// keeps at most N entries reads " of N" in English, and every language names
// the same N; a log without a bound names none in any language.
TEST(MessageTable, CountUnitsNameTheSameBoundInEveryLanguage)
{
    TMessageTable table;
    ASSERT_TRUE(table.Parse(RepositoryTableText()));
    size_t units = 0;
    for (const TMessageTable::TRow& row : table.Rows()) {
        const std::string& key = row.key;
        if (key.size() < 12 || key.compare(key.size() - 12, 12, "CNT_UNIT_CAP") != 0)
            continue;
        ++units;
        const std::vector<std::string> english = WrittenNumbers(table.Text(key, 0));
        for (size_t language = 1; language < TMessageTable::Languages.size(); ++language)
            EXPECT_EQ(WrittenNumbers(table.Text(key, language)), english)
                << key << " in " << TMessageTable::Languages[language] << ": \"" << table.Text(key, language)
                << "\" where English reads \"" << table.Text(key, 0) << "\"";
    }
    EXPECT_GT(units, 0u);
}

}  // namespace MessageTableTest
