#include "lang/CharSet.h"
#include "lang/MessageIndex.h"
#include "lang/MessageKeyTable.h"
#include "lang/ResourceCodec.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace CharSetTest {

// Lines of a language file whose plain text is text (UTF-8 here).
TLineList LinesOf(const std::string& text)
{
    const std::vector<uint8_t> stored = EncodeResourceFile(text);
    TLineList lines;
    EXPECT_TRUE(TCharSet::LoadResourceData(stored.data(), stored.size(), lines));
    return lines;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ID 0 is GP_COLON_CAP, ID 1 GP_LBLBKT_CAP, ID 2 GP_RBLBKT_CAP.
constexpr int kColon = 0;
constexpr int kLeft = 1;

TEST(CharSet, StoredFormIsReversedAndComplemented)
{
    const std::vector<uint8_t> stored = EncodeResourceFile("A");
    // Plain FF FE 41 00, stored reversed and complemented.
    EXPECT_EQ(stored, (std::vector<uint8_t>{0xFF, 0xBE, 0x01, 0x00}));
    TLineList lines;
    ASSERT_TRUE(TCharSet::LoadResourceData(stored.data(), stored.size(), lines));
    EXPECT_EQ(lines, TLineList{"A"});
}

TEST(CharSet, FilesWithoutTheMarkAfterUnscramblingAreRefused)
{
    const std::string text = "GP_COLON_CAP;\"a\";\"b\";";
    std::vector<uint8_t> plain = EncodeResourceFile(text);
    FlipResourceBytes(plain);  // the plain UTF-16 text, as an unscrambled file would hold it
    const std::vector<std::vector<uint8_t>> bad = {{}, {0x00}, plain, {'h', 'e', 'l', 'l', 'o'}};
    for (const auto& bytes : bad) {
        TLineList lines{"kept"};
        EXPECT_FALSE(TCharSet::LoadResourceData(bytes.data(), bytes.size(), lines)) << bytes.size();
        EXPECT_EQ(lines, TLineList{"kept"});
    }
}

TEST(CharSet, BigEndianFileIsReadWithItsByteOrderSwapped)
{
    std::vector<uint8_t> plain = {0xFE, 0xFF, 0x00, 'O', 0x00, 'K', 0x30, 0x42};
    FlipResourceBytes(plain);
    TLineList lines;
    ASSERT_TRUE(TCharSet::LoadResourceData(plain.data(), plain.size(), lines));
    EXPECT_EQ(lines, TLineList{"OK\xE3\x81\x82"});
}

TEST(CharSet, LinesEndAtCarriageReturnAndDropTheNextCharacter)
{
    EXPECT_EQ(LinesOf("a\r\nb\r\n"), (TLineList{"a", "b", ""}));
    EXPECT_EQ(LinesOf("a\nb"), (TLineList{"a\nb"}));
    EXPECT_EQ(LinesOf("a\rXb"), (TLineList{"a", "b"}));
    EXPECT_EQ(LinesOf("a\r"), (TLineList{"a", ""}));
    EXPECT_EQ(LinesOf("a\r\r\rb"), (TLineList{"a", "", ""}));
    // Reading stops at the first zero code unit.
    EXPECT_EQ(LinesOf(std::string("a\r\nb\0c", 6)), (TLineList{"a", "b"}));
}

// The lines of UTF-16 units by the rule the reader follows: a line ends at a
// carriage return, the unit after it is dropped, reading stops at a zero unit.
TLineList ReferenceLines(const std::u16string& units)
{
    TLineList lines(1);
    std::u16string line;
    bool drop = false;
    for (char16_t u : units) {
        if (u == 0)
            break;
        if (drop) {
            drop = false;
        } else if (u == u'\r') {
            lines.back() = Utf16ToUtf8(line);
            lines.emplace_back();
            line.clear();
            drop = true;
        } else {
            line += u;
        }
    }
    lines.back() = Utf16ToUtf8(line);
    return lines;
}

TEST(CharSet, EveryLengthOfAMixedTextReadsAsItsLines)
{
    // ASCII, line ends, Japanese and a surrogate pair, cut at every length so
    // that every unit meets every position of the reader's eight-byte blocks;
    // little- and big-endian, with and without an odd byte at the end.
    const std::u16string text = u"KEY;\"\u8AAC\u660E\";\"Text\";\r\nNEXT;\"\U0001F600\"\r\n\r\nx\u00E9y;\"z\"";
    for (size_t n = 0; n <= text.size(); ++n) {
        const std::u16string units = text.substr(0, n);
        for (const bool bigEndian : {false, true}) {
            for (const bool oddByte : {false, true}) {
                std::vector<uint8_t> plain = bigEndian ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
                for (char16_t u : units) {
                    const auto low = static_cast<uint8_t>(u & 0xFF), high = static_cast<uint8_t>(u >> 8);
                    plain.push_back(bigEndian ? high : low);
                    plain.push_back(bigEndian ? low : high);
                }
                std::u16string expected = units;
                if (oddByte) {
                    plain.push_back('Z');  // a unit whose other byte is missing: read as zero
                    expected += bigEndian ? static_cast<char16_t>('Z' << 8) : u'Z';
                }
                FlipResourceBytes(plain);
                TLineList lines;
                ASSERT_TRUE(TCharSet::LoadResourceData(plain.data(), plain.size(), lines));
                EXPECT_EQ(lines, ReferenceLines(expected)) << n << (bigEndian ? " BE" : " LE") << (oddByte ? " odd" : "");
            }
        }
    }
}

TEST(CharSet, Utf16TextConvertsToUtf8)
{
    struct TCase {
        std::u16string text;
        std::string utf8;
    };
    const TCase cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"\u00E9\u3042", "\xC3\xA9\xE3\x81\x82"},
        {u"\U0001F600x", "\xF0\x9F\x98\x80x"},                          // a surrogate pair
        {std::u16string{u'a', char16_t(0xD800), u'b'}, "a\xEF\xBF\xBD" "b"},  // a lone surrogate
        {std::u16string{char16_t(0xDC00)}, "\xEF\xBF\xBD"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8);
}

TEST(CharSet, LookupCases)
{
    struct Case {
        const char* name;
        std::string file;
        int id;
        int column;
        std::string expected;
    };
    const Case cases[] = {
        {"first column", "GP_COLON_CAP;\"a\";\"b\";", kColon, 1, "a"},
        {"second column", "GP_COLON_CAP;\"a\";\"b\";", kColon, 2, "b"},
        {"blanks around texts", "  GP_COLON_CAP ;  \"a\"; \"b\";", kColon, 2, "b"},
        {"blank before the semicolon is no text end", "GP_COLON_CAP;\"a\" ;", kColon, 1, "[ 002 ]"},
        {"cut off at end of file", "GP_COLON_CAP;\"a\";\"b\";", kColon, 3, "[ 002 ]"},
        {"continued on next line", "GP_COLON_CAP;\"a\";\"b\";\r\n\"c\";", kColon, 3, "c"},
        {"key alone on its line", "GP_COLON_CAP;\r\n\"a\";\r\n\"b\";", kColon, 2, "b"},
        {"other key", "GP_LBLBKT_CAP;\"a\";", kColon, 1, "[ 001 ]"},
        {"case matters", "gp_colon_cap;\"a\";", kColon, 1, "[ 001 ]"},
        {"comment in entry line", "GP_LBLBKT_CAP;\"x\";\r\nGP_COLON_CAP;\"http://x\";", kColon, 1, "[ 001 ]"},
        {"comment line inside an entry", "GP_COLON_CAP;\"a\";\r\n// note \"x\";\r\n\"c\";", kColon, 2, "[ 003 ]"},
        {"unquoted text", "GP_COLON_CAP;a;\"b\";", kColon, 1, "[ 003 ]"},
        {"unquoted text passed on the way", "GP_COLON_CAP;a;\"b\";", kColon, 2, "[ 003 ]"},
        {"semicolon in a text", "GP_COLON_CAP;\"a;b\";", kColon, 1, "[ 003 ]"},
        {"line break escapes", "GP_COLON_CAP;\"Line1\\nLine2\\r\";", kColon, 1, "Line1\nLine2\r"},
        {"inner quotes stay", "GP_COLON_CAP;\"say \"hi\"\";", kColon, 1, "say \"hi\""},
        {"LF-only file finds only the first entry", "GP_COLON_CAP;\"a\";\nGP_LBLBKT_CAP;\"b\";", kLeft, 1, "[ 001 ]"},
        {"only comments and empty lines", "// c\r\n\r\n", kColon, 1, ""},
        {"unknown ID", "GP_COLON_CAP;\"a\";", 77, 1, "[ 000 ]"},
        {"ID past the table", "GP_COLON_CAP;\"a\";", 2038, 1, "[ 000 ]"},
        {"last ID", "UNKNOWN_MENU;\"u\";", 2037, 1, "u"},
        {"UTF-8 round trip", "GP_COLON_CAP;\"\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\";", kColon, 1, "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88"},
        {"first entry of a key wins", "GP_COLON_CAP;\"a\";\r\nGP_COLON_CAP;\"b\";", kColon, 1, "a"},
        {"continuation line that looks like an entry", "GP_LBLBKT_CAP;\r\nGP_COLON_CAP;\"a\";", kColon, 1, "a"},
    };
    for (const auto& c : cases) {
        const TLineList lines = LinesOf(c.file);
        EXPECT_EQ(TCharSet::GetText(lines, c.id, c.column), c.expected) << c.name;
        // The index of the lines finds the same.
        std::string indexed;
        TMessageIndex(std::make_shared<const TLineList>(lines)).GetText(c.id, indexed, c.column);
        EXPECT_EQ(indexed, c.expected) << c.name << " (index)";
    }
}

TEST(CharSet, MessageKeyTableRunsFromZeroTo2037InOrder)
{
    ASSERT_GT(message_key_count, 0u);
    EXPECT_EQ(message_key_record[0].ID, 0);
    EXPECT_STREQ(message_key_record[0].Key, "GP_COLON_CAP");
    EXPECT_EQ(message_key_record[message_key_count - 1].ID, MessageKeyLastId);
    std::string last;
    TCharSet::GetMessageKey(2037, last);
    EXPECT_EQ(last, "UNKNOWN_MENU");
    TCharSet::GetMessageKey(MessageKeyLastId, last);
    EXPECT_STREQ(last.c_str(), message_key_record[message_key_count - 1].Key);
    for (size_t i = 1; i < message_key_count; ++i)
        EXPECT_LT(message_key_record[i - 1].ID, message_key_record[i].ID);
    std::string key;
    TCharSet::GetMessageKey(1706, key);
    EXPECT_EQ(key, "MSGBOX_PARAM_DATA_NOT_FOUND");
    TCharSet::GetMessageKey(-1, key);
    EXPECT_EQ(key, "[ 000 ]");
}

TEST(CharSet, LanguageResolution)
{
    TTempDir dir;
    WriteBytes(dir / "resource.rcm", EncodeResourceFile("GP_COLON_CAP;\"a\";"));
    const char* saved = std::getenv("LC_ALL");
    const std::string savedValue = saved ? saved : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    struct Case {
        std::string name;
        std::string resolved;
        int column;
        int charset;
        const char* fixedFont;
    };
    const Case cases[] = {
        {"", "English", 2, 0, "Consolas"},
        {"French", "English", 2, 0, "Consolas"},
        {"english", "English", 2, 0, "Consolas"},
        {"Korean", "Korean", 3, 129, "GulimChe"},
        {"Japanese", "Japanese", 1, 128, "MS Gothic"},
        {"Chinese", "Chinese", 4, 134, "MS Gothic"},
    };
    for (const auto& c : cases) {
        TCharSet cs(c.name, dir / "resource.rcm");
        EXPECT_EQ(cs.LanguageName, c.resolved) << c.name;
        EXPECT_EQ(cs.Column, c.column) << c.name;
        EXPECT_EQ(cs.Charset, c.charset) << c.name;
        EXPECT_EQ(cs.Fonts[1], c.fixedFont) << c.name;
    }
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(TCharSet("", dir / "resource.rcm").LanguageName, "Japanese");
    if (saved)
        setenv("LC_ALL", savedValue.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(CharSet, UnreadableFileShowsOneBoxAndLeavesTheLanguageUnset)
{
    TTempDir dir;
    std::vector<uint8_t> plain = EncodeResourceFile("GP_COLON_CAP;\"a\";");
    FlipResourceBytes(plain);
    WriteBytes(dir / "plain.rcm", plain);
    for (const char* name : {"plain.rcm", "missing.rcm"}) {
        TScriptedPrompt prompt;
        TCharSet cs("Japanese", dir / name);
        EXPECT_FALSE(cs.Loaded());
        EXPECT_EQ(cs.Column, 0);
        EXPECT_EQ(cs.Fonts[0], "");
        ASSERT_EQ(prompt.Boxes().size(), 1u) << name;
        EXPECT_EQ(prompt.Boxes()[0].text, "The file format of resource is wrong.");
        EXPECT_EQ(prompt.Boxes()[0].caption, "error");
        EXPECT_EQ(prompt.Boxes()[0].flags, MB_OK | MB_ICONERROR);
        EXPECT_EQ(TCharSet::GetText(*cs.Lines, kColon, cs.Column), "");
    }
}

}  // namespace CharSetTest
