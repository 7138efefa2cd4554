// The language file the build places beside the program gives back the
// message table's text of every message in every language, read as the
// program reads it: the language object for the language's name, its text
// column, and the lookup by message ID. The file is one UTF-16 text for all
// languages (no code page per language), so Japanese, Korean and Chinese come
// back character for character.
#include "common/FileBytes.h"
#include "lang/CharSet.h"
#include "lang/MessageKeyTable.h"
#include "lang/MessageTable.h"
#include "lang/MessageText.h"
#include "lang/ResourceCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace BuiltResourceFileTest {

const std::filesystem::path kResourceFile = std::filesystem::path(WYK_BIN_DIR) / ResourceFileName;

TMessageTable RepositoryTable()
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadFileBytes(std::filesystem::path(WYK_SOURCE_DIR) / "resources/lang/messages.tsv", bytes));
    TMessageTable table;
    EXPECT_TRUE(table.Parse(std::string(bytes.begin(), bytes.end())));
    return table;
}

// The table's text as the program shows it: "\n" and "\r" stand for line breaks.
std::string Shown(std::string text)
{
    for (const auto& [from, to] : {std::pair<const char*, const char*>{"\\n", "\n"}, {"\\r", "\r"}})
        for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + 1))
            text.replace(p, 2, to);
    return text;
}

TEST(BuiltResourceFile, IsUtf16WithItsMarkForEveryLanguage)
{
    std::vector<uint8_t> plain;
    ASSERT_TRUE(ReadFileBytes(kResourceFile, plain)) << kResourceFile;
    FlipResourceBytes(plain);
    ASSERT_GE(plain.size(), 4u);
    EXPECT_EQ(plain[0], 0xFF);
    EXPECT_EQ(plain[1], 0xFE);
    EXPECT_EQ(plain.size() % 2, 0u);
}

TEST(BuiltResourceFile, EveryLanguageReadsBackTheTablesTextOfEveryMessage)
{
    const TMessageTable table = RepositoryTable();
    ASSERT_FALSE(table.Rows().empty());
    struct TLanguage {
        const char* name;
        size_t tableColumn;  // en, ja, ko, zh
    };
    for (const TLanguage& language : {TLanguage{"English", 0}, {"Japanese", 1}, {"Korean", 2}, {"Chinese", 3}}) {
        SCOPED_TRACE(language.name);
        TCharSet charSet(language.name, kResourceFile);
        ASSERT_TRUE(charSet.Loaded());
        ASSERT_EQ(charSet.LanguageName, language.name);
        LoadMessageGlobals(charSet);
        int wrong = 0;
        int own = 0;  // messages whose text in this language is not the English one
        for (size_t i = 0; i < message_key_count; ++i) {
            const TMessageKeyRecord& record = message_key_record[i];
            std::string key;
            TCharSet::GetMessageKey(record.ID, key);
            if (key != record.Key)
                continue;  // an ID the lookup gives another key
            const std::string expected = Shown(table.Text(record.Key, language.tableColumn));
            const std::string shown = GetMessageText(record.ID);
            own += expected != Shown(table.Text(record.Key, 0));
            if (shown != expected && ++wrong <= 10)
                ADD_FAILURE() << language.name << " " << record.Key << " (" << record.ID << "): the file gives \""
                              << shown << "\", the table \"" << expected << "\"";
        }
        EXPECT_EQ(wrong, 0);
        // The language's own texts came back, not only the English ones.
        if (language.tableColumn != 0) {
            EXPECT_GT(own, 0);
        }
        FreeMessageList();
    }
}

}  // namespace BuiltResourceFileTest
