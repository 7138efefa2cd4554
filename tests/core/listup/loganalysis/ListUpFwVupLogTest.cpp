/*
 * Fills the FVU card from record 480 and checks which records are refused, which entries become
 * rows, and how version characters and dates turn into cells. A record holds ten entries of 16 or
 * 20 bytes: four characters for each of two or three versions, then eight date bytes. The tests
 * start from an unset record and set single entries in it.
 */
#include "LogCardPage.h"

namespace ListUpFwVupLogTest {

const TLogBytes kDate = {0x07, 0xE4, 0x03, 0x05, 0x0A, 0x07, 0x09, 0x00};  // 2020-03-05 10:07:09

TParamRecordList Log(const TLogBytes& record)
{
    return {{480, record}};
}

TEST(ListUpFwVupLog, RefusedRecordsLeaveTheCardAsCleared)
{
    // Ten entries of 18 bytes make 180, which is neither of the accepted sizes, 160 and 200.
    TLogBytes shortRecord = UnsetFwVupRecord(18);
    ExpectRefused(FVU, "LA_FvlCntLabel", {
        {"missing", {{481, UnsetFwVupRecord(16)}}, 1},
        {"180 bytes", Log(shortRecord), 2},
        {"every entry unset", Log(UnsetFwVupRecord(20)), 3},
        {"every entry unset, 160 bytes", Log(UnsetFwVupRecord(16)), 3},
    });
}

TEST(ListUpFwVupLog, ListsEverySetEntryInRecordOrder)
{
    TLogCardPage f;
    // 160 bytes, only the sixth entry set.
    TLogBytes record = UnsetFwVupRecord(16);
    // "1234" shows as 1.234 and "0567" as 0.567. The row number counts listed rows, so the entry
    // at index 5 still gets 1.
    SetFwVupEntry(record, 16, 5, "12340567", kDate);
    ASSERT_EQ(f.ListUp(FVU, Log(record)), 0);
    EXPECT_EQ(f.Cells(FVU), (TCardCells{{"1", "2020/03/05 10:07:09", "1.234", "0.567", ""}}));
    EXPECT_EQ(f.Count("LA_FvlCntLabel"), "1#300");

    // 200 bytes: blank versions with another date, an entry unset but for its
    // reserved byte, "----", a one-character version.
    record = UnsetFwVupRecord(20);
    SetFwVupEntry(record, 20, 0, "", {0x07, 0xE8, 0x0C, 0x1F, 0x17, 0x3B, 0x3B, 0x00});
    SetFwVupEntry(record, 20, 2, "", {0x07, 0xDD, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01});
    // The literal is split because "\03210" would be read as the octal escape \032 followed by
    // "10". The length 12 is given because the string would otherwise end at its first zero byte.
    SetFwVupEntry(record, 20, 3, std::string("----2\0\0\0" "3210", 12), kDate);
    ASSERT_EQ(f.ListUp(FVU, Log(record), "-"), 0);
    EXPECT_EQ(f.Cells(FVU), (TCardCells{{"1", "2024/12/31 23:59:59", "    ", "    ", "    "},
                                        {"2", "2013/01/01 00:00:00", "    ", "    ", "    "},
                                        {"3", "2020/03/05 10:07:09", "", "2.", "3.210"}}));
    EXPECT_EQ(f.Count("LA_FvlCntLabel"), "3#300");
}

TEST(ListUpFwVupLog, TheModelsBoardsChooseTheHcntAndBlowerColumns)
{
    struct Case {
        const char* model;
        size_t entrySize;
        std::string hcnt, blower;
    };
    const Case cases[] = {
        {"-", 20, "2.000", "3.000"},
        {"-", 16, "2.000", ""},          // a 160-byte record has no blower version
        {"KX-4712", 20, "2.000", ""},    // a sub-controller, no RX210 board
        {"KX-7512D", 20, "", ""},        // neither
        {"KX-7526K", 20, "", "3.000"},   // an RX210 board only
        {"NO-SUCH", 20, "", ""},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TLogBytes record = UnsetFwVupRecord(c.entrySize);
        // Every version is filled in, so an empty cell comes from the model or the entry size and
        // not from a blank version.
        SetFwVupEntry(record, c.entrySize, 0, "100020003000", kDate);
        ASSERT_EQ(f.ListUp(FVU, Log(record), c.model), 0) << c.model;
        EXPECT_EQ(f.Cells(FVU), (TCardCells{{"1", "2020/03/05 10:07:09", "1.000", c.hcnt, c.blower}}))
            << c.model << " " << c.entrySize;
    }
}

TEST(ListUpFwVupLog, AFieldAfterAZeroByteAndADateOfNoCalendarStillList)
{
    TLogCardPage f;
    TLogBytes record = UnsetFwVupRecord(16);
    // The first version has a character after a zero byte, unlike the "2" followed only by zeros
    // above, which still lists. Here the cell stays empty and a box appears, but the listing
    // returns 0.
    SetFwVupEntry(record, 16, 0, std::string("1\0" "2\0" "1234", 8), TLogBytes(8, 0));
    ASSERT_EQ(f.ListUp(FVU, Log(record)), 0);
    // The refused field shows its conversion box and an empty cell; the date its numbers.
    EXPECT_EQ(f.Cells(FVU), (TCardCells{{"1", "0000/00/00 00:00:00", "", "1.234", ""}}));
    EXPECT_EQ(f.prompt.Boxes().front().text, "#1623");
}

}  // namespace ListUpFwVupLogTest
