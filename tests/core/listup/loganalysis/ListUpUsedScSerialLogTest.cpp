/*
 * Feeds log records under parameter 10520 to the UCS card and checks the rows, the count label and
 * the refusal codes. A record is 160 or 400 bytes of four-byte serials, high byte first, and an
 * entry of four 0xFF bytes is unused.
 */
#include "LogCardPage.h"

namespace ListUpUsedScSerialLogTest {

TParamRecordList Log(const TLogBytes& record)
{
    return {{10520, record}};
}

TEST(ListUpUsedScSerialLog, RefusedRecordsLeaveTheCardAsCleared)
{
    // The last field is the expected result: 1 for no record, 2 for a wrong size, 3 for no used
    // entry. Sizes one byte off either accepted length pin the check as exact.
    ExpectRefused(UCS, "LA_UcsCntLabel", {
        {"missing", {{10521, TLogBytes(400, 0)}}, 1},
        {"159 bytes", Log(TLogBytes(159, 0)), 2},
        {"161 bytes", Log(TLogBytes(161, 0)), 2},
        {"399 bytes", Log(TLogBytes(399, 0)), 2},
        {"401 bytes", Log(TLogBytes(401, 0)), 2},
        {"all 0xFF", Log(TLogBytes(400, 0xFF)), 3},
        {"all 0xFF, 160 bytes", Log(TLogBytes(160, 0xFF)), 3},
    });
}

TEST(ListUpUsedScSerialLog, ListsTheUsedEntriesNumberedWithoutGaps)
{
    TLogCardPage f;
    TLogBytes record(400, 0xFF);
    const TLogBytes entries = {0x00, 0x00, 0x30, 0x39, 0x00, 0x01, 0x00, 0x00};
    std::copy(entries.begin(), entries.end(), record.begin());
    ASSERT_EQ(f.ListUp(UCS, Log(record)), 0);
    EXPECT_EQ(f.Cells(UCS), (TCardCells{{"1", "12345"}, {"2", "65536"}}));
    EXPECT_EQ(f.Count("LA_UcsCntLabel"), "2#302");

    // Gaps take no number; zero is a serial; three 0xFF bytes are one.
    record.assign(160, 0xFF);
    // Offset 40 is entry 10. 0xFFFFFFFE gives 4294967294 and 0xFFFF12FF gives 4294906623.
    const TLogBytes more = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0x12, 0xFF};
    std::copy(more.begin(), more.end(), record.begin() + 40);
    ASSERT_EQ(f.ListUp(UCS, Log(record)), 0);
    EXPECT_EQ(f.Cells(UCS), (TCardCells{{"1", "0"}, {"2", "4294967294"}, {"3", "4294906623"}}));

    // A single other byte makes one row.
    record.assign(400, 0xFF);
    // Byte 399 is the low byte of entry 99, so that entry reads 0xFFFFFF00.
    record[399] = 0x00;
    ASSERT_EQ(f.ListUp(UCS, Log(record)), 0);
    EXPECT_EQ(f.Cells(UCS), (TCardCells{{"1", "4294967040"}}));

    // Forty entries in a 160-byte record.
    for (size_t k = 0; k < 160; ++k)
        record[k] = static_cast<uint8_t>(k % 4 == 3 ? k / 4 : 0);
    // Entry i now holds i; the cut drops the tail of the 400-byte record.
    record.resize(160);
    ASSERT_EQ(f.ListUp(UCS, Log(record)), 0);
    ASSERT_EQ(f.page.Lists[UCS].Rows.size(), 40u);
    EXPECT_EQ(f.Cells(UCS).back(), (std::vector<std::string>{"40", "39"}));
    EXPECT_EQ(f.Count("LA_UcsCntLabel"), "40#302");
}

}  // namespace ListUpUsedScSerialLogTest
