#include "LogCardPage.h"

#include <functional>
#include <numeric>

namespace ListUpScRecoveryLogTest {

// A model of its own in the settings' map with this ink-slot layout and supply kind.
void AddModel(TLogCardPage& f, const std::string& layout, uint8_t supplyKind = 1)
{
    TModelData& model = f.ini.ModelMap["RCV-TEST"];
    model.InkSlotColors = layout;
    model.InkSupplyType = supplyKind;
}

// The records of positions 1 to 8 (820 to 827), unset.
TParamRecordList UnsetLog()
{
    TParamRecordList records;
    for (uint16_t id = 820; id <= 827; ++id)
        records.push_back({id, UnsetRecoveryRecord()});
    return records;
}

// An entry that occurred and recovered: the day gives both dates, error 7.
void SetEntry(TLogBytes& record, int k, uint8_t count, uint8_t day)
{
    SetRecoveryEntry(record, k, RecoveryPart(2023, 4, day, 10, 30, 7, count),
                     RecoveryPart(2023, 4, day, 11, 45, 0xAA, 0xBB));
}

TEST(ListUpScRecoveryLog, RefusedLogsLeaveTheListAsItWas)
{
    struct Case {
        const char* what;
        const char* layout;  // nullptr: the real row "disconnect"
        std::function<void(TParamRecordList&)> change;
        int code;
    };
    const auto real = [](TParamRecordList& r) { SetEntry(r[0].Data, 0, 1, 2); };
    const Case cases[] = {
        {"no slot among the first eight positions", "00000000111C", real, 3},
        {"a real row without slots", nullptr, real, 3},
        {"every present record unset", "111100000000", [](TParamRecordList&) {}, 3},
        {"unset but for the rest of the first record",
         "110000000000",
         [](TParamRecordList& r) { SetRecoveryEntry(r[0].Data, 1, RecoveryPart(2023, 1, 1, 0, 0, 1, 1), {}); },
         3},
        {"the second slot's record missing",
         "110000000000",
         [&real](TParamRecordList& r) {
             real(r);
             r.erase(r.begin() + 1);
         },
         1},
        {"a record of 47 bytes", "110000000000",
         [&real](TParamRecordList& r) {
             real(r);
             r[1].Data.pop_back();
         },
         2},
        {"a record of 49 bytes", "110000000000",
         [&real](TParamRecordList& r) {
             real(r);
             r[0].Data.push_back(0);
         },
         2},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        if (c.layout)
            AddModel(f, c.layout);
        TParamRecordList records = UnsetLog();
        c.change(records);
        EXPECT_EQ(f.ListUp(RCV, records, c.layout ? "RCV-TEST" : "disconnect"), c.code) << c.what;
        EXPECT_TRUE(f.page.Lists[RCV].Rows.empty()) << c.what;
        EXPECT_EQ(f.page.Lists[RCV].Columns[1].Caption, "#194") << c.what;
    }
}

TEST(ListUpScRecoveryLog, ThreeRowsPerPresentSlotNumberedOverThePresentSlots)
{
    TLogCardPage f;
    // The model's layout "332002140000": positions 1, 2, 3, 6, 7 and 8.
    TParamRecordList records = UnsetLog();
    records.erase(records.begin() + 3, records.begin() + 5);  // 823 and 824 are not read
    SetEntry(records[3].Data, 0, 1, 9);                       // record 825, the fourth slot
    ASSERT_EQ(f.ListUp(RCV, records, "IWL-272HY"), 0);
    EXPECT_EQ(f.page.Lists[RCV].Columns[1].Caption, "#194");
    TCardCells expected;
    for (int cartridge = 1; cartridge <= 6; ++cartridge)
        for (int k = 0; k < 3; ++k)
            expected.push_back({std::to_string(cartridge), "", "", "", ""});
    expected[9] = {"4", "1", "7", "2023/04/09 10:30", "2023/04/09 11:45"};
    EXPECT_EQ(f.Cells(RCV), expected);
    std::vector<int64_t> data(18);
    std::iota(data.begin(), data.end(), 1);
    EXPECT_EQ(f.Data(RCV), data);
}

TEST(ListUpScRecoveryLog, EntriesFromTheLowestRecoveryCount)
{
    struct Case {
        std::vector<uint8_t> counts;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{5, 6, 4}, {"4", "5", "6"}},
        {{7, 5, 6}, {"5", "6", "7"}},
        {{1, 2, 0}, {"1", "2", ""}},  // the unwritten entry stays last
        {{3, 0, 0}, {"3", "", ""}},
        {{2, 2, 1}, {"1", "2", "2"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        AddModel(f, "100000000000");
        TParamRecordList records = UnsetLog();
        for (int k = 0; k < 3; ++k)
            if (c.counts[k] != 0)
                SetEntry(records[0].Data, k, c.counts[k], static_cast<uint8_t>(k + 1));
        ASSERT_EQ(f.ListUp(RCV, records, "RCV-TEST"), 0);
        EXPECT_EQ(f.Column(RCV, 2), c.shown);
    }
}

TEST(ListUpScRecoveryLog, UnsetDatesLeaveTheirCellsEmpty)
{
    TLogCardPage f;
    AddModel(f, "100000000000");
    TParamRecordList records = UnsetLog();
    // Occurred only; recovered only (the occurrence unset); an hour of 25 as stored.
    SetRecoveryEntry(records[0].Data, 0, RecoveryPart(2023, 4, 1, 25, 0, 12, 2), RecoveryPart(2020, 1, 1, 0, 0, 0, 0));
    SetRecoveryEntry(records[0].Data, 1, RecoveryPart(2020, 1, 1, 0, 0, 12, 3), RecoveryPart(2023, 4, 2, 8, 5, 0, 0));
    SetRecoveryEntry(records[0].Data, 2, RecoveryPart(2023, 2, 30, 1, 2, 255, 4), RecoveryPart(2023, 0, 0, 3, 4, 0, 0));
    ASSERT_EQ(f.ListUp(RCV, records, "RCV-TEST"), 0);
    EXPECT_EQ(f.Cells(RCV), (TCardCells{{"1", "2", "12", "2023/04/01 25:00", ""},
                                        {"1", "", "", "", "2023/04/02 08:05"},
                                        {"1", "4", "255", "2023/02/30 01:02", "2023/00/00 03:04"}}));
}

TEST(ListUpScRecoveryLog, CartridgeCaptionBySupplyKind)
{
    struct Case {
        const char* model;  // a real row, or the test model with the kind
        uint8_t kind;
        std::string caption;
        size_t rows;
    };
    const Case cases[] = {
        {"KX-4712", 1, "#194", 12},     // layout "123400000000"
        {"IWL-7593CG", 5, "#195", 24},  // layout "112233440000"
        {"GV-787T", 2, "unknown", 12},
        {"RCV-TEST", 3, "#195", 3},
        {"RCV-TEST", 0, "unknown", 3},
        {"RCV-TEST", 4, "unknown", 3},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        AddModel(f, "100000000000", c.kind);
        ASSERT_EQ(f.ini.FindModel(c.model)->InkSupplyType, c.kind) << c.model;
        TParamRecordList records = UnsetLog();
        SetEntry(records[0].Data, 0, 1, 1);
        ASSERT_EQ(f.ListUp(RCV, records, c.model), 0) << c.model;
        EXPECT_EQ(f.page.Lists[RCV].Columns[1].Caption, c.caption) << c.model << " " << int(c.kind);
        EXPECT_EQ(f.page.Lists[RCV].Rows.size(), c.rows) << c.model;
    }
}

TEST(ListUpScRecoveryLog, LayoutsTheMapLacksOrCannotRead)
{
    struct Case {
        const char* what;
        const char* layout;  // nullptr: the model is not in the map
        size_t rows;
    };
    const Case cases[] = {
        {"a model the map lacks", nullptr, 0},
        {"a short layout: the positions it has", "11", 6},
        {"an invalid character: the positions before it", "11a111110000", 6},
        {"letters are slots", "AZ0000000000", 6},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        if (c.layout)
            AddModel(f, c.layout);
        const size_t models = f.ini.ModelMap.size();
        TParamRecordList records = UnsetLog();
        for (TParamRecord& r : records)
            SetEntry(r.Data, 0, 1, 1);
        EXPECT_EQ(f.ListUp(RCV, records, "RCV-TEST"), c.rows ? 0 : 3) << c.what;
        EXPECT_EQ(f.page.Lists[RCV].Rows.size(), c.rows) << c.what;
        EXPECT_EQ(f.ini.ModelMap.size(), models) << c.what;  // nothing added to the map
    }
}

}  // namespace ListUpScRecoveryLogTest
