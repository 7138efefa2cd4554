#include "LogCardPage.h"

#include <functional>
#include <numeric>

namespace ListUpInkKindConversionLogTest {

// Records 790 to 799: the switch counts given, ink types 1 and 2, dated
// 2024-05-03 09:07 plus the slot in days.
TParamRecordList Log(const std::vector<uint8_t>& counts)
{
    return SwitchLog(790, counts, 1, 2, 24, 5, 3, 9, 7);
}

TEST(ListUpInkKindConversionLog, ChecksEveryRecordInIdOrderFirst)
{
    struct Case {
        const char* what;
        std::function<void(TParamRecordList&)> change;
        int code;
    };
    const Case cases[] = {
        {"record 790 all zero", [](TParamRecordList& r) { r[0].Data.assign(8, 0); }, 3},
        {"record 795 missing", [](TParamRecordList& r) { r.erase(r.begin() + 5); }, 1},
        {"record 790 of 7 bytes", [](TParamRecordList& r) { r[0].Data.pop_back(); }, 2},
        {"record 790 of 9 bytes", [](TParamRecordList& r) { r[0].Data.push_back(0); }, 2},
        {"record 798 of 9 bytes", [](TParamRecordList& r) { r[8].Data.push_back(0); }, 2},
    };
    for (const Case& c : cases) {
        TParamRecordList records = Log({1, 2, 3, 4, 5});
        c.change(records);
        ExpectRefused(IKC, "LA_IklCntLabel", {{c.what, records, c.code}});
    }
}

TEST(ListUpInkKindConversionLog, ReadsTheRingFromItsOldestEntry)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> counts;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"four entries", {1, 2, 3, 4}, {"1", "2", "3", "4"}},
        {"a wrapped ring", {11, 12, 13, 4, 5, 6, 7, 8, 9, 10}, {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
        {"a full ring in order", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"record 792 empty", {1, 2, 0, 4, 5, 6, 7, 8, 9, 10}, {"1", "2"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(IKC, Log(c.counts)), 0) << c.what;
        EXPECT_EQ(f.Column(IKC, 1), c.listed) << c.what;
        std::vector<int64_t> data(c.listed.size());
        std::iota(data.begin(), data.end(), 1);
        EXPECT_EQ(f.Data(IKC), data) << c.what;
        EXPECT_EQ(f.Count("LA_IklCntLabel"), std::to_string(c.listed.size()) + "#309") << c.what;
    }
    TLogCardPage f;
    ASSERT_EQ(f.ListUp(IKC, Log({11, 12, 13, 4, 5, 6, 7, 8, 9, 10})), 0);
    EXPECT_EQ(f.Cells(IKC).front(), (std::vector<std::string>{"4", "2024/05/06 09:07", "Dye", "Pigment"}));
    EXPECT_EQ(f.Column(IKC, 2).back(), "2024/05/05 09:07");

    // A record that is not empty but counts 0: no row, and still listed.
    TParamRecordList records = Log({});
    records[0].Data = SwitchRecord(0, 1, 2, 24, 5, 3, 9, 7);
    ASSERT_EQ(f.ListUp(IKC, records), 0);
    EXPECT_TRUE(f.page.Lists[IKC].Rows.empty());
    EXPECT_EQ(f.Count("LA_IklCntLabel"), "0#309");
}

TEST(ListUpInkKindConversionLog, InkNamesByModel)
{
    struct Case {
        const char* model;
        uint8_t before, after;
        const char* beforeText;
        const char* afterText;
    };
    const Case cases[] = {
        {"IWL-7593Q", 7, 20, "KX-ZORE7", "KX-BQL"},
        {"IWL-7593Q", 2, 0, "-", "-"},
        {"IWL-7563CG", 1, 19, "GV-WT", "KX-BQR"},
        {"IWL-7593CG-F", 7, 2, "ZOJ", "Pigment"},  // not one of the five
        {"KX-4712", 2, 131, "Pigment", "QD_TRN53 Wash"},
        {"KX-4712", 9, 255, "-", "-"},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TParamRecordList records = Log({});
        records[0].Data = SwitchRecord(1, c.before, c.after, 24, 5, 3, 7, 5);
        ASSERT_EQ(f.ListUp(IKC, records, c.model), 0) << c.model;
        EXPECT_EQ(f.Cells(IKC), (TCardCells{{"1", "2024/05/03 07:05", c.beforeText, c.afterText}})) << c.model;
    }
}

}  // namespace ListUpInkKindConversionLogTest
