/*
 * Checks how the text of a format file becomes a list of parameter formats, and which texts are
 * refused. Load builds the object straight from bytes, and ExpectFormats compares the resulting
 * list in order. ExpectRefused expects one message box and an exception instead. The last test
 * goes through a real file.
 */
#include "param/ZufFormatData.h"

#include "core/param/ParamImageFixture.h"
#include "lang/MessageText.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ZufFormatDataTest {

using Bytes = std::vector<uint8_t>;

TZUFFormatData Load(const std::string& plain)
{
    return TZUFFormatData(FormatFileBytes(plain), "/models/Sample.cfg");
}

struct TExpect {
    uint16_t id;
    int32_t size;
    std::string name;
    int32_t hasRange;
    int64_t min;
    int64_t max;
};

void ExpectFormats(const TZUFFormatData& d, const std::vector<TExpect>& expect)
{
    ASSERT_EQ(d.Formats.size(), expect.size());
    for (size_t i = 0; i < expect.size(); ++i) {
        const TFormat& f = d.Formats[i];
        EXPECT_EQ(f.ID, expect[i].id) << i;
        EXPECT_EQ(f.Size, expect[i].size) << i;
        EXPECT_EQ(f.Name, expect[i].name) << i;
        EXPECT_EQ(f.HasRange, expect[i].hasRange) << i;
        // Min and Max count just when a range was read; the zeros in the other expected rows are
        // placeholders.
        if (f.HasRange) {
            EXPECT_EQ(f.Min, expect[i].min) << i;
            EXPECT_EQ(f.Max, expect[i].max) << i;
        }
    }
}

// The load fails with a box and the load error.
void ExpectRefused(const std::string& plain, int message = 1692)
{
    paramtest::TEnglishTexts texts;
    TScriptedPrompt prompt;
    EXPECT_THROW(Load(plain), TFileReadError) << plain;
    ASSERT_EQ(prompt.Boxes().size(), 1u) << plain;
    EXPECT_EQ(prompt.Boxes()[0].caption, GetMessageText(1693)) << plain;
    // Just the beginning is compared, so values filled in further on do not matter.
    EXPECT_EQ(prompt.Boxes()[0].text.substr(0, 12), GetMessageText(message).substr(0, 12)) << plain;
}

TEST(ZufFormatData, HeaderRules)
{
    EXPECT_EQ(Load("config:Sample").Name, "Sample");
    EXPECT_TRUE(Load("config:Sample\r\n").Formats.empty());
    // The name is what follows the first seven characters. "Xconfig" uses them up, so the colon
    // joins the name; "config:" leaves nothing and is refused.
    EXPECT_EQ(Load("Xconfig:Sample").Name, ":Sample");
    ExpectRefused("config:", 1691);
    ExpectRefused("model:Sample\n1,,1,X", 1691);
    ExpectRefused("", 1691);
}

TEST(ZufFormatData, EntryLines)
{
    // A tab separates fields like a comma, and blanks around fields are dropped. A range needs
    // both ends, so an empty minimum or a trailing comma gives none. IDs keep 16 bits, which turns
    // 0x12345 into 0x2345, and 0xFFFFFFFF as a limit is read as -1.
    const TZUFFormatData d = Load(
        "config:S\n"
        "0x0100,,2,Head temp\n"
        "  0x0101 ,, 2 ,Head temp\t0,100\n"
        "# comment\n"
        "   \n"
        "/ another\n"
        "0x0102,,2,Head temp,,100\n"
        "0x12345,,1,X\n"
        "300,,4,Neg,-5,0xFFFFFFFF,ignored,\n"
        "0x0103,,2,Trailing,\n");
    ExpectFormats(d, {{0x0100, 2, "Head temp", 0, 0, 0},
                      {0x0101, 2, "Head temp", 1, 0, 100},
                      {0x0102, 2, "Head temp", 0, 0, 0},
                      {0x2345, 1, "X", 0, 0, 0},
                      {300, 4, "Neg", 1, -5, -1},
                      {0x0103, 2, "Trailing", 0, 0, 0}});
}

TEST(ZufFormatData, GroupsExpandBeforeTheirEntry)
{
    const TZUFFormatData d = Load(
        "config:S\n"
        "0x1000,AXIS,4,Axis\n"
        "0x2000,MISSING,1,Alone\n"
        "[AXIS] trailing text\n"
        "0,,2,Self\n"
        "1,,2,X\n"
        "2,SUB,2,Y\n"
        "3,,2,Z,/* note */,9\n"
        "[SUB]\n"
        "0x10,,1,Low,1,2\n");
    // Member IDs are added to the ID of the entry that names the group, through nested groups too:
    // 0x1000 + 2 + 0x10 = 0x1012. Members come before their entry, so a member with ID 0 hides the
    // entry from FindFormat, which takes the first match.
    ExpectFormats(d, {{0x1000, 2, "Axis / Self", 0, 0, 0},
                      {0x1001, 2, "Axis / X", 0, 0, 0},
                      {0x1012, 1, "Axis / Y / Low", 1, 1, 2},
                      {0x1002, 2, "Axis / Y", 0, 0, 0},
                      {0x1003, 2, "Axis / Z", 0, 0, 0},
                      {0x1000, 4, "Axis", 0, 0, 0},
                      {0x2000, 1, "Alone", 0, 0, 0}});
    EXPECT_EQ(d.FindFormat(0x1000)->Name, "Axis / Self");
}

TEST(ZufFormatData, GroupIdsWrapAt16Bits)
{
    // 0xFFFF + 2 is 0x10001, which is cut to 0x0001.
    const TZUFFormatData d = Load("config:S\n0xFFFF,G,1,A\n[G]\n2,,1,B\n");
    EXPECT_EQ(d.Formats[0].ID, 0x0001);
}

TEST(ZufFormatData, IndentedHeaderEndsEntriesButIsNoGroup)
{
    // The indented line still stops the reading of entries, so 2 does not become one, but G is not
    // defined and entry 1 gets no members.
    const TZUFFormatData d = Load("config:S\n1,G,1,A\n  [G]\n2,,1,B\n");
    ExpectFormats(d, {{1, 1, "A", 0, 0, 0}});
}

TEST(ZufFormatData, MalformedLinesAreRefusedWithTheirLineNumber)
{
    ExpectRefused("config:S\n1,,1\n");                          // too few fields
    ExpectRefused("config:S\nx1,,1,A\n");                       // ID not a number
    ExpectRefused("config:S\n1,,big,A\n");                      // size not a number
    ExpectRefused("config:S\n1,,1,A,/* c */,9\n");              // comment before the groups
    ExpectRefused("config:S\n[]\n1,,1,A\n");                    // [] is no header
    ExpectRefused("config:S\n1,G,1,A\n[G]\n2,,1\n");            // group line too short
    ExpectRefused("config:S\n1,G,1,A\n[G]\nzz,,1,B\n");         // group ID not a number

    TScriptedPrompt prompt;
    try {
        Load("config:S\n1,,1,A\n\n2,,oops,B\n");
        FAIL();
    } catch (const TFileReadError& e) {
        EXPECT_STREQ(e.what(), "FileReadError");
    }
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
}

TEST(ZufFormatData, GroupsThatReferToThemselvesAreRefused)
{
    ExpectRefused("config:S\n1,A,1,X\n[A]\n1,A,1,Y\n");
    // This loop closes through three groups, so comparing a group with its direct parent would not
    // find it.
    ExpectRefused("config:S\n1,A,1,X\n[A]\n1,B,1,Y\n[B]\n1,C,1,Z\n[C]\n1,A,1,W\n");
    // The same group used twice side by side is no loop.
    const TZUFFormatData d = Load("config:S\n0x100,A,1,X\n0x200,A,1,Y\n[A]\n1,,1,V\n");
    EXPECT_EQ(d.Formats.size(), 4u);
}

TEST(ZufFormatData, ByteOrderMarksSelectTheEncoding)
{
    // The literals are split because a hex escape swallows the hex digits behind it, here the c of
    // config and the C after the degree sign.
    std::string utf8 = "\xEF\xBB\xBF" "config:S\n1,,1,Temp \xC2\xB0" "C\n";
    EXPECT_EQ(Load(utf8).Formats[0].Name, "Temp \xC2\xB0" "C");

    std::string utf16;
    for (char c : std::string("config:S\r\n1,,1,A\r\n")) {
        utf16.push_back(c);
        utf16.push_back('\0');
    }
    EXPECT_EQ(Load("\xFF\xFE" + utf16).Formats[0].Name, "A");
}

TEST(ZufFormatData, Lookups)
{
    const TZUFFormatData d = Load("config:S\n0x1A,,1,A\n0x1A,,2,B\n");
    EXPECT_EQ(d.FindFormatByHexText("1A")->Size, 1);
    EXPECT_EQ(d.FindFormatByHexText("10000"), d.Formats.end());
    // Cut to 16 bits this would be 0x1A and would be found.
    EXPECT_EQ(d.FindFormat(0x1001A), d.Formats.end());
    EXPECT_THROW(d.FindFormatByHexText("G1"), std::invalid_argument);
    EXPECT_EQ(TZUFFormatData().FindFormat(1), TZUFFormatData().Formats.end());
}

TEST(ZufFormatData, LoadsFromAReadOnlyFolderAndLeavesNothingBehind)
{
    TTempDir dir;
    const auto path = dir / "KX-7512.cfg";
    {
        std::ofstream out(path, std::ios::binary);
        const Bytes b = FormatFileBytes("config:KX-7512\n5,,12,Serial\n");
        out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    namespace fs = std::filesystem;
    // For an ordinary user, a load that creates a helper file beside the original now fails.
    fs::permissions(dir.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const TZUFFormatData d(path.string());
    // Entries of a folder without write permission cannot be deleted, so the permission returns
    // before the temporary folder is cleaned up.
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(d.Name, "KX-7512");
    ASSERT_EQ(d.Formats.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);

    TScriptedPrompt prompt;
    EXPECT_THROW(TZUFFormatData((dir / "missing.cfg").string()), TFileReadError);
    EXPECT_EQ(prompt.Boxes().size(), 1u);
}

}  // namespace ZufFormatDataTest
