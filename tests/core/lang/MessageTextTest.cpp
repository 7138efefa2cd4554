/*
 * Checks the message texts of a built resource.rcm: loading them into process-wide globals,
 * freeing them, and finding a text for each table key in columns 1 to 4. The first test expects
 * the globals to be unloaded when it starts, so a test that loads them has to free them again.
 * Both tests skip when the file does not exist.
 */
#include "lang/CharSet.h"
#include "lang/FormatText.h"
#include "lang/MessageKeyTable.h"
#include "lang/MessageText.h"

#include <gtest/gtest.h>

#include <thread>

namespace MessageTextTest {

const std::filesystem::path kBuiltFile = std::filesystem::path(WYK_BIN_DIR) / "resource.rcm";

TEST(MessageText, GlobalsFollowTheLanguageObjectAndAreFreedOnce)
{
    if (!std::filesystem::exists(kBuiltFile))
        GTEST_SKIP() << "resource.rcm is built with the GUI";
    EXPECT_EQ(GetMessageText(731), "[ 000 ]");
    TCharSet lang("Korean", kBuiltFile);
    ASSERT_TRUE(lang.Loaded());
    LoadMessageGlobals(lang);
    EXPECT_EQ(lang.Lines, nullptr);  // handed over, not copied
    EXPECT_EQ(MessageColumn, 3);
    EXPECT_EQ(MessageCharset, 129);
    EXPECT_EQ(MessageFonts[6], "Malgun Gothic");
    EXPECT_EQ(GetMessageText(731), "\xEB\xB2\x84\xEC\xA0\x84");  // the Korean text, "Version" in English
    EXPECT_EQ(GetMessageText(77), "[ 000 ]");

    // Worker threads read the same globals.
    std::string fromWorker;
    // Joining in the same statement ends the write to fromWorker before it is compared.
    std::thread([&] { fromWorker = GetMessageText(736); }).join();
    EXPECT_EQ(fromWorker, "\xED\x99\x95\xEC\x9D\xB8");  // "OK" in English

    FreeMessageList();
    // The second call must cope with a list that is already freed.
    FreeMessageList();
    EXPECT_EQ(GetMessageText(731), "[ 000 ]");
}

TEST(MessageText, BuiltLanguageFileHasATextForEveryKeyInEveryColumn)
{
    if (!std::filesystem::exists(kBuiltFile))
        GTEST_SKIP() << "resource.rcm is built with the GUI";
    TLineList lines;
    ASSERT_TRUE(TCharSet::LoadResourceFile(kBuiltFile, lines));
    for (size_t i = 0; i < message_key_count; ++i) {
        const int id = message_key_record[i].ID;
        for (int column = 1; column <= 4; ++column) {
            const std::string text = TCharSet::GetText(lines, id, column);
            ASSERT_FALSE(text.empty()) << id;
            // rfind from position 0 matches at the start or not at all, so this rejects a
            // placeholder such as [ 000 ] but allows a bracket later in the text.
            ASSERT_NE(text.rfind("[ 00", 0), 0u) << id << " column " << column << ": " << text;
        }
    }
    // Texts that carry values are filled by the formatter.
    EXPECT_EQ(FormatText(TCharSet::GetText(lines, 1878, 2), {7}), "The firmware data is wrong. (7)");
}

}  // namespace MessageTextTest
