#include "LogCardPage.h"

#include "common/BigEndian.h"

namespace ListUpInkExpirationDateLogTest {

// An ink date as packed in the record: full year, month, day.
uint32_t InkDate(uint32_t year, uint32_t month, uint32_t day)
{
    return (year << 20) | (month << 16) | (day << 11);
}

// One 24-byte entry detected at 2000 + year, month, day, hour:minute.
TLogBytes Entry(uint32_t year, uint32_t month, uint32_t day, uint32_t hour = 9, uint32_t minute = 5,
                uint8_t slotStateCard = 0x10, uint8_t colour = 1, uint8_t kind = 1)
{
    TLogBytes e(24, 0);
    WriteBe32(e.data(), (year << 24) | (month << 20) | (day << 14) | (hour << 8) | minute);
    e[4] = slotStateCard;
    e[6] = colour;
    e[7] = kind;
    WriteBe16(e.data() + 8, 440);
    WriteBe16(e.data() + 10, 12);
    WriteBe32(e.data() + 12, 123456);
    WriteBe32(e.data() + 16, InkDate(2021, 3, 7));
    WriteBe32(e.data() + 20, InkDate(2023, 12, 31));
    return e;
}

TParamRecordList Log(const std::vector<TLogBytes>& entries)
{
    TLogBytes record;
    for (const TLogBytes& e : entries)
        record.insert(record.end(), e.begin(), e.end());
    return {{850, record}};
}

TEST(ListUpInkExpirationDateLog, RefusedRecords)
{
    ExpectRefused(IED, "LA_IedCntLabel",
                  {{"absent", {{851, Entry(21, 3, 7)}}, 1},
                   {"25 bytes", {{850, TLogBytes(25, 1)}}, 2},
                   {"47 bytes", {{850, TLogBytes(47, 1)}}, 2},
                   {"first byte 0, the second entry written", Log({TLogBytes(24, 0), Entry(21, 3, 7)}), 3},
                   {"0 bytes", {{850, {}}}, 3}});
}

TEST(ListUpInkExpirationDateLog, EveryCellOfAnEntry)
{
    TLogCardPage f;
    ASSERT_EQ(f.ListUp(IED, Log({Entry(21, 3, 7, 9, 5, 0xF6, 1, 1)})), 0);
    EXPECT_EQ(f.Cells(IED), (TCardCells{{"1", "2021/03/07 09:05", "16", "#386", "", "K", "Dye", "440ml", "12ml",
                                         "123456", "2021/03/07", "2023/12/31"}}));
    EXPECT_EQ(f.Count("LA_IedCntLabel"), "1#318");
}

TEST(ListUpInkExpirationDateLog, FieldCells)
{
    struct Case {
        const char* what;
        std::function<void(TLogBytes&)> change;
        size_t column;
        std::string cell;
    };
    const Case cases[] = {
        {"slot 1, in use, normal card", [](TLogBytes& e) { e[4] = 0x00; }, 3, "1"},
        {"use state 0", [](TLogBytes& e) { e[4] = 0x00; }, 4, "#385"},
        {"use state 2", [](TLogBytes& e) { e[4] = 0x08; }, 4, ""},
        {"use state 3", [](TLogBytes& e) { e[4] = 0x0C; }, 4, ""},
        {"card type 0", [](TLogBytes& e) { e[4] = 0x00; }, 5, "#387"},
        {"card type 1", [](TLogBytes& e) { e[4] = 0x01; }, 5, "#388"},
        {"card type 3", [](TLogBytes& e) { e[4] = 0x03; }, 5, ""},
        {"colour code 0", [](TLogBytes& e) { e[6] = 0; }, 6, "-"},
        {"colour code 255", [](TLogBytes& e) { e[6] = 255; }, 6, "CL"},
        {"ink kind 0", [](TLogBytes& e) { e[7] = 0; }, 7, "-"},
        {"ink kind 131", [](TLogBytes& e) { e[7] = 131; }, 7, "QD_TRN53 Wash"},
        {"capacity 0x01B8", [](TLogBytes& e) { WriteBe16(e.data() + 8, 0x01B8); }, 8, "440ml"},
        {"capacity 65535", [](TLogBytes& e) { WriteBe16(e.data() + 8, 0xFFFF); }, 8, "65535ml"},
        {"consumption 0", [](TLogBytes& e) { WriteBe16(e.data() + 10, 0); }, 9, "0ml"},
        {"serial FF FF FF FF", [](TLogBytes& e) { WriteBe32(e.data() + 12, 0xFFFFFFFF); }, 10, "4294967295"},
        {"production date 0", [](TLogBytes& e) { WriteBe32(e.data() + 16, 0); }, 11, "0000/00/00"},
        {"use-by date all bits", [](TLogBytes& e) { WriteBe32(e.data() + 20, 0xFFFFFFFF); }, 12, "4095/15/31"},
        {"detection at month 13", [](TLogBytes& e) { e[1] = 0xD1; }, 2, "2021/13/07 09:05"},
        {"detection hour 63, minute 255",
         [](TLogBytes& e) {
             e[2] = static_cast<uint8_t>(e[2] | 0x3F);
             e[3] = 0xFF;
         },
         2, "2021/03/07 63:255"},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TLogBytes e = Entry(21, 3, 7);
        c.change(e);
        ASSERT_EQ(f.ListUp(IED, Log({e})), 0) << c.what;
        EXPECT_EQ(f.page.Lists[IED].Cell(0, c.column), c.cell) << c.what;
    }
}

TEST(ListUpInkExpirationDateLog, TheRingFromItsOldestDay)
{
    struct Case {
        const char* what;
        std::vector<TLogBytes> entries;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"an unwritten entry ends the list",
         {Entry(21, 3, 7), TLogBytes(24, 0), Entry(21, 3, 9)},
         {"2021/03/07 09:05"}},
        {"a full ring", {Entry(24, 3, 5), Entry(24, 3, 6), Entry(24, 3, 1), Entry(24, 3, 2)},
         {"2024/03/01 09:05", "2024/03/02 09:05", "2024/03/05 09:05", "2024/03/06 09:05"}},
        {"a full ring over the year end", {Entry(25, 1, 2), Entry(24, 12, 30), Entry(24, 12, 31)},
         {"2024/12/30 09:05", "2024/12/31 09:05", "2025/01/02 09:05"}},
        {"a full rising ring", {Entry(24, 3, 1), Entry(24, 3, 2), Entry(24, 3, 2)},
         {"2024/03/01 09:05", "2024/03/02 09:05", "2024/03/02 09:05"}},
        {"a wrap within one day", {Entry(24, 3, 1, 10, 0), Entry(24, 3, 1, 8, 0), Entry(24, 3, 2, 8, 0)},
         {"2024/03/01 10:00", "2024/03/01 08:00", "2024/03/02 08:00"}},
        {"an invalid date orders by its numbers", {Entry(24, 13, 1), Entry(24, 3, 1)},
         {"2024/03/01 09:05", "2024/13/01 09:05"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(IED, Log(c.entries)), 0) << c.what;
        EXPECT_EQ(f.Column(IED, 2), c.shown) << c.what;
        std::vector<std::string> numbers;
        for (size_t k = 1; k <= c.shown.size(); ++k)
            numbers.push_back(std::to_string(k));
        EXPECT_EQ(f.Column(IED, 1), numbers) << c.what;
        EXPECT_EQ(f.Count("LA_IedCntLabel"), std::to_string(c.shown.size()) + "#318") << c.what;
    }
}

}  // namespace ListUpInkExpirationDateLogTest
