#include "LogCardPage.h"

#include <functional>
#include <numeric>

namespace ListUpInkConversionLogTest {

// Records 740 to 749: the switching counts given, ink type 2, byte 2 0x00,
// dated 2019-03-05 14:07 plus the slot in days.
TParamRecordList Log(const std::vector<uint8_t>& counts)
{
    return SwitchLog(740, counts, 2, 0x00, 19, 3, 5, 14, 7);
}

TEST(ListUpInkConversionLog, ChecksEveryRecordInIdOrderFirst)
{
    struct Case {
        const char* what;
        std::function<void(TParamRecordList&)> change;
        int code;
    };
    const Case cases[] = {
        {"record 740 all zero", [](TParamRecordList& r) { r[0].Data.assign(8, 0); }, 3},
        {"a missing record behind an empty 740",
         [](TParamRecordList& r) {
             r[0].Data.assign(8, 0);
             r.erase(r.begin() + 1);
         },
         3},
        {"record 743 missing", [](TParamRecordList& r) { r.erase(r.begin() + 3); }, 1},
        {"record 745 of 9 bytes", [](TParamRecordList& r) { r[5].Data.push_back(0); }, 2},
        {"record 749 of 7 bytes", [](TParamRecordList& r) { r[9].Data.pop_back(); }, 2},
        {"record 740 of 7 bytes", [](TParamRecordList& r) { r[0].Data.pop_back(); }, 2},
    };
    for (const Case& c : cases) {
        TParamRecordList records = Log({1, 2, 3});
        c.change(records);
        ExpectRefused(ICV, "LA_IclCntLabel", {{c.what, records, c.code}});
    }
}

TEST(ListUpInkConversionLog, ReadsTheRingFromItsOldestEntry)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> counts;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"three entries", {1, 2, 3}, {"1", "2", "3"}},
        {"a wrapped ring", {11, 12, 13, 4, 5, 6, 7, 8, 9, 10}, {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
        {"a full ring in order", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        // A gap while the ring is not full: the entry behind it stays out.
        {"an empty slot between entries", {1, 2, 0, 4}, {"1", "2"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(ICV, Log(c.counts)), 0) << c.what;
        EXPECT_EQ(f.Column(ICV, 1), c.listed) << c.what;
        std::vector<int64_t> data(c.listed.size());
        std::iota(data.begin(), data.end(), 1);
        EXPECT_EQ(f.Data(ICV), data) << c.what;
        EXPECT_EQ(f.Count("LA_IclCntLabel"), std::to_string(c.listed.size()) + "#301") << c.what;
    }
    // The wrapped ring's dates follow its slots: the first row is slot 743's.
    TLogCardPage f;
    ASSERT_EQ(f.ListUp(ICV, Log({11, 12, 13, 4, 5, 6, 7, 8, 9, 10})), 0);
    EXPECT_EQ(f.Column(ICV, 2).front(), "2019/03/08 14:07");
    EXPECT_EQ(f.Column(ICV, 2).back(), "2019/03/07 14:07");
}

TEST(ListUpInkConversionLog, OperationAndColourTextsByModel)
{
    struct Case {
        const char* model;
        uint8_t byte2;
        uint8_t ink;
        std::vector<std::string> cells;  // ink type, operation, colour, white ink, Ignore
    };
    const Case cases[] = {
        {"KX-4712", 0x95, 2, {"Pigment", "#321#323", "*#329", "#332", "#334"}},
        {"KX-533NF", 0x14, 2, {"Pigment", "#320", "*#3282", "#332", "#334"}},
        {"KX-533NF", 0x1C, 2, {"Pigment", "#320", "*#328", "#332", "#334"}},  // detail 1: no "2"
        {"KX-4712", 0x14, 2, {"Pigment", "#320#323", "*#328", "#332", "#334"}},
        {"KX-7533NK", 0x08, 2, {"Pigment", "#322#324", "unknown", "#332", "#334"}},
        {"KX-7533NK", 0x88, 2, {"Pigment", "#321#324", "unknown", "#332", "#334"}},
        {"KX-4712", 0x6F, 9, {"-", "#320#324", "#331", "#333", "#335"}},
        {"KX-4712", 0x01, 128, {"QD_TRN", "#320#323", "#325", "#332", "#334"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TParamRecordList records = Log({});
        records[0].Data = SwitchRecord(1, c.ink, c.byte2, 24, 5, 3, 7, 0);
        ASSERT_EQ(f.ListUp(ICV, records, c.model), 0) << c.model;
        std::vector<std::string> cells = {"1", "2024/05/03 07:00"};
        cells.insert(cells.end(), c.cells.begin(), c.cells.end());
        EXPECT_EQ(f.Cells(ICV), TCardCells{cells}) << c.model << " " << int(c.byte2);
    }
}

}  // namespace ListUpInkConversionLogTest
