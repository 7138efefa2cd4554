/*
 * Builds the setup list text from information items, menu lines and user-type lines, then writes
 * it to disk. The golden test fixes the layout byte for byte, and the others cover an empty
 * user-type part, replacing an old file and the default file names.
 */
#include "listup/setup/SetupListFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace SetupListFileTest {

std::string ReadAll(const std::filesystem::path& p)
{
    // Binary mode keeps CR LF as stored, so the comparison is of exact bytes.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::vector<TSetupInfoItem> kReceived = {
    {"Receive Date", "2026/12/17 09:05"},
    {"Application Ver.", "1.0.0 (WYK)"},
    {"WYK Action Tag", ""},
    {"Serial No.", "KXA0012345 (KX-5812)"},
};

TEST(SetupListFile, GoldenText)
{
    const std::string text = SetupListText(kReceived, {"Cleaning Mode  : Normal", "", "[ 1]: 種類＝  普通紙"},
                                           {"---", "User Type: 1", "---", ""});
    // The text opens with the UTF-8 byte order mark, labels are padded to 18 columns before the
    // colon, and empty lines passed in are kept.
    EXPECT_EQ(text,
              "\xEF\xBB\xBF"
              "**************\r\n* Setup List *\r\n**************\r\n\r\n<Information>\r\n"
              "Receive Date      : 2026/12/17 09:05\r\n"
              "Application Ver.  : 1.0.0 (WYK)\r\n"
              "WYK Action Tag    : \r\n"
              "Serial No.        : KXA0012345 (KX-5812)\r\n"
              "\r\n<Menu Setup>\r\n"
              "Cleaning Mode  : Normal\r\n\r\n[ 1]: 種類＝  普通紙\r\n"
              "\r\n"
              "---\r\nUser Type: 1\r\n---\r\n\r\n");
}

TEST(SetupListFile, EmptyUserTypesStillEndWithTheSeparatorLine)
{
    const std::string text = SetupListText({{"File Path", "/tmp/a.prm"}, {"Creation Date", "unsupported"}},
                                           {"x"}, {});
    EXPECT_NE(text.find("File Path         : /tmp/a.prm\r\nCreation Date     : unsupported\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("<Menu Setup>\r\nx\r\n\r\n"));
}

TEST(SetupListFile, WritesWholeOrLeavesTheOldFile)
{
    TTempDir dir;
    const auto path = dir / "list.txt";
    {
        // The old content is longer than the new text, so a write without truncation would leave a
        // tail of 'o'. The temporary stream closes the file at the end of the statement.
        std::ofstream(path, std::ios::binary) << std::string(5000, 'o');
    }
    const std::string text = SetupListText(kReceived, {"a"}, {"b"});
    EXPECT_EQ(WriteSetupList(path, text), 1);
    EXPECT_EQ(ReadAll(path), text);  // the longer old file is replaced whole

    // A missing folder makes the write fail with -1.
    EXPECT_EQ(WriteSetupList(dir / "no-such-folder" / "list.txt", text), -1);
    EXPECT_EQ(ReadAll(path), text);
}

TEST(SetupListFile, DefaultNamesCarryASafeSerial)
{
    TSystemTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 7;
    t.hour = 9;
    t.minute = 5;
    EXPECT_EQ(SetupSaveFileName("KXA0012345", t), "STU_KXA0012345_20260307-0905.txt");
    EXPECT_EQ(SetupListFileName("KXA0012345", t), "SetupList_KXA0012345_20260307-0905.txt");
    // Dots and slashes are dropped from the serial, so "../x/y" becomes "xy" and cannot change the
    // folder.
    EXPECT_EQ(SetupSaveFileName("../x/y", t), "STU_xy_20260307-0905.txt");
    EXPECT_EQ(SetupListFileName("", t), "SetupList__20260307-0905.txt");
}

}  // namespace SetupListFileTest
