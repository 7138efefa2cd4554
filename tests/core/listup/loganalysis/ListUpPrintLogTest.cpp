#include "LogCardPage.h"

#include "common/BigEndian.h"

namespace ListUpPrintLogTest {

// A print job of 144 bytes: the count, started 2021-03-04 05:06:07 and ended
// 2021-03-04 06:07:08, every other field 0 and the account "ABC".
TLogBytes PrintRecord(uint32_t count)
{
    TLogBytes r(144, 0);
    WriteBe32(r.data(), count);
    const uint8_t start[] = {0x07, 0xE5, 3, 4, 5, 6, 7};
    const uint8_t end[] = {0x07, 0xE5, 3, 4, 6, 7, 8};
    std::copy(std::begin(start), std::end(start), r.begin() + 36);
    std::copy(std::begin(end), std::end(end), r.begin() + 44);
    r[112] = 'A';
    r[113] = 'B';
    r[114] = 'C';
    return r;
}

// Records 470 to 479: positions with a count of 0 unset.
TParamRecordList PrintLog(const std::vector<uint32_t>& counts)
{
    TParamRecordList records;
    for (size_t p = 0; p < 10; ++p) {
        const uint32_t count = p < counts.size() ? counts[p] : 0;
        records.push_back({static_cast<uint16_t>(470 + p), PrintRecord(count ? count : 0xFFFFFFFF)});
    }
    return records;
}

TEST(ListUpPrintLog, RefusedLogsInRecordOrder)
{
    TParamRecordList unsetFirst = PrintLog({0, 5, 6});
    unsetFirst.erase(unsetFirst.begin() + 6);  // 476 missing too: the unset 470 is met first
    TParamRecordList missing = PrintLog({1, 2, 3});
    missing.erase(missing.begin() + 6);
    TParamRecordList shortRecord = PrintLog({1, 2, 3});
    shortRecord[3].Data.resize(140);
    TParamRecordList longRecord = PrintLog({1});
    longRecord[9].Data.push_back(0);
    ExpectRefused(PRT, "LA_PrtCntLabel",
                  {{"470 unset", unsetFirst, 3},
                   {"476 missing", missing, 1},
                   {"473 of 140 bytes", shortRecord, 2},
                   {"479 of 145 bytes", longRecord, 2},
                   {"no records", {}, 1}});
}

TEST(ListUpPrintLog, RowsFromTheOldestJobToTheFirstUnsetOne)
{
    struct Case {
        const char* what;
        std::vector<uint32_t> counts;  // 0: unset
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"positions 0 to 3 set", {1, 2, 3, 4}, {"1", "2", "3", "4"}},
        {"position 4 unset ends the list", {1, 2, 3, 4, 0, 6, 7, 8, 9, 10}, {"1", "2", "3", "4"}},
        {"a full ring from its first drop", {11, 12, 13, 4, 5, 6, 7, 8, 9, 10},
         {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
        {"a full rising ring", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"counts compare unsigned", {0x80000000, 0x80000001, 5, 6, 7, 8, 9, 10, 11, 12},
         {"5", "6", "7", "8", "9", "10", "11", "12", "-2147483648", "-2147483647"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(PRT, PrintLog(c.counts)), 0) << c.what;
        std::vector<std::string> counts;
        for (const std::string& cell : f.Column(PRT, 2))
            counts.push_back(cell.substr(0, cell.size() - 4));  // less "#343"
        EXPECT_EQ(counts, c.shown) << c.what;
        std::vector<std::string> numbers;
        std::vector<int64_t> data;
        for (size_t k = 1; k <= c.shown.size(); ++k) {
            numbers.push_back(std::to_string(k));
            data.push_back(static_cast<int64_t>(k));
        }
        EXPECT_EQ(f.Column(PRT, 1), numbers) << c.what;
        EXPECT_EQ(f.Data(PRT), data) << c.what;
        EXPECT_EQ(f.Count("LA_PrtCntLabel"), std::to_string(c.shown.size()) + "#317") << c.what;
    }
}

TEST(ListUpPrintLog, EveryCellOfAJob)
{
    TParamRecordList records = PrintLog({7});
    TLogBytes& r = records[0].Data;
    WriteBe32(r.data() + 52, 0xFFFFFFFF);  // data length
    WriteBe32(r.data() + 56, 1500);        // printed length
    WriteBe16(r.data() + 60, 0xFFFF);      // width
    WriteBe16(r.data() + 62, 720);
    WriteBe16(r.data() + 64, 1440);
    WriteBe16(r.data() + 66, 30);
    const uint8_t codes[] = {4, 8, 2, 3, 1, 13, 1, 0, 2, 0, 5, 200};  // bytes 68 to 79
    std::copy(std::begin(codes), std::end(codes), r.begin() + 68);
    const uint32_t ink[] = {0, 999, 1000, 123456, 0xFFFFFFFF, 1234567, 7, 1};
    for (size_t k = 0; k < 8; ++k)
        WriteBe32(r.data() + 80 + 4 * k, ink[k]);
    const std::vector<std::string> common = {
        "1", "7#343", "非公開", "2021/03/04 05:06:07", "2021/03/04 06:07:08", "-1mm", "1500mm", "65535mm",
        "720dpi", "1440dpi", "30cps", "4pass", "8pass", "Bi-D", "Wave2", "ノーマル", "High Production",
        "キャンセル", "Type1", "オーバーレイ"};
    const std::vector<std::string> inks = {"0nl", "999nl", "1,000nl", "123,456nl", "-1nl", "1,234,567nl",
                                           "7nl", "1nl", "ABC"};
    struct Case {
        const char* model;
        std::vector<std::string> modelCells;  // end detection, agitation, temperature
    };
    const Case cases[] = {
        {"IWL-7593HG", {"非対応", "印刷停止：オン｜Ｗ撹拌警告：なし｜Ｃ撹拌警告：あり", "200°C"}},
        {"IWL-6974HY", {"非対応", "非対応", "200°C"}},
        {"CJ-7565", {"オフ", "非対応", "非対応"}},
        {"KX-4712", {"非対応", "非対応", "非対応"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(PRT, records, c.model), 0) << c.model;
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), c.modelCells.begin(), c.modelCells.end());
        expected.insert(expected.end(), inks.begin(), inks.end());
        EXPECT_EQ(f.Cells(PRT), TCardCells{expected}) << c.model;
    }
}

TEST(ListUpPrintLog, CodesAndFlags)
{
    struct Case {
        size_t offset;       // the byte set
        uint8_t value;
        const char* model;
        size_t column;       // the list column shown
        std::string cell;
    };
    const Case cases[] = {
        {70, 0, "KX-4712", 14, "unknown"},       {70, 4, "KX-4712", 14, "unknown"},
        {70, 3, "KX-4712", 14, "Uni-D(Reverce)"}, {71, 29, "KX-4712", 15, "unknown"},
        {71, 58, "KX-4712", 15, "unknown"},      {71, 255, "KX-4712", 15, "非表示"},
        {71, 100, "KX-4712", 15, "u-RasterEX"},  {72, 6, "KX-4712", 16, "unknown"},
        {72, 0, "KX-4712", 16, "データ幅"},      {73, 4, "KX-4712", 17, "unknown"},
        {73, 252, "KX-4712", 17, "高精細"},      {74, 2, "KX-4712", 18, "unknown"},
        {74, 0, "KX-4712", 18, "正常"},          {75, 255, "KX-4712", 19, "Type256"},
        {76, 4, "KX-4712", 20, "unknown"},       {76, 60, "KX-4712", 20, "５層"},
        {76, 33, "KX-4712", 20, "拡張３層"},     {77, 1, "CJ-7565", 21, "オン"},
        {77, 2, "LQ-7512", 21, "unknown"},       {77, 1, "IWL-7593HG", 21, "非対応"},
        {78, 0xF8, "IWL-7593HG", 22, "印刷停止：オフ｜Ｗ撹拌警告：なし｜Ｃ撹拌警告：なし"},
        {78, 0x07, "IWL-7593HG", 22, "印刷停止：オン｜Ｗ撹拌警告：あり｜Ｃ撹拌警告：あり"},
        {79, 200, "LQ-7512", 23, "非対応"},      {40, 123, "KX-4712", 4, "2021/03/04 123:06:07"},
        {38, 13, "KX-4712", 4, "2021/13/04 05:06:07"},  // no calendar date: its numbers
        {47, 0, "KX-4712", 5, "2021/03/00 06:07:08"},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TParamRecordList records = PrintLog({1});
        records[0].Data[c.offset] = c.value;
        ASSERT_EQ(f.ListUp(PRT, records, c.model), 0) << c.offset << " " << int(c.value);
        EXPECT_EQ(f.page.Lists[PRT].Cell(0, c.column), c.cell) << c.offset << " " << int(c.value) << " " << c.model;
    }
}

TEST(ListUpPrintLog, TheAccountLessItsTrailingBytes)
{
    struct Case {
        const char* what;
        std::string bytes;  // from offset 112, zero-filled
        std::string shown;
    };
    const Case cases[] = {
        {"NULs", std::string("ABC"), "ABC"},
        {"blanks", "ABC" + std::string(29, ' '), "ABC"},
        {"control bytes and blanks", std::string("AB C\t\x01  "), "AB C"},
        {"code page 932", "\x83\x65\x83\x58\x83\x67", "テスト"},
        {"an unmapped byte ends it", "AB\x80" "CD", "AB"},
        {"a lone lead byte at the end", "AB\x83", "AB"},
        {"32 characters", std::string(32, 'x'), std::string(32, 'x')},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TParamRecordList records = PrintLog({1});
        std::fill(records[0].Data.begin() + 112, records[0].Data.end(), uint8_t{0});
        std::copy(c.bytes.begin(), c.bytes.end(), records[0].Data.begin() + 112);
        ASSERT_EQ(f.ListUp(PRT, records), 0) << c.what;
        EXPECT_EQ(f.page.Lists[PRT].Cell(0, 32), c.shown) << c.what;
        EXPECT_EQ(f.page.Lists[PRT].Cell(0, 3), "非公開") << c.what;
    }
}

}  // namespace ListUpPrintLogTest
