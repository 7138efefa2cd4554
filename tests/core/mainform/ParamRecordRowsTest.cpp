#include "mainform/ParamRecordRows.h"
#include "param/ZufFormatData.h"
#include "settings/ModelData.h"
#include "support/ScriptedPrompt.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

namespace ParamRecordRowsTest {

using Bytes = std::vector<uint8_t>;

TZUFFormatData Formats(const std::string& plain)
{
    return TZUFFormatData(FormatFileBytes(plain), "/models/Sample.cfg");
}

TFormat Range(int64_t min, int64_t max)
{
    TFormat f;
    f.HasRange = 1;
    f.Min = min;
    f.Max = max;
    return f;
}

TEST(ParamRecordRows, RowsCarryIdsNamesDataRangesAndBackupMarks)
{
    const TZUFFormatData formats = Formats(
        "config:S\n"
        "0x0010,,2,Head temp,-1,100\n"
        "0x0011,,1,Fan,-1,100\n"
        "0x0012,,20,Long,0,1\n"
        "0x0013,,4,Plain\n");
    const TParamRecordList records = {
        {0x0010, {0xFF, 0xFF}},
        {0x0011, {0x64}},
        {0x0012, Bytes(20, 0xAB)},
        {0x0013, {0x00, 0x01, 0x02, 0x03}},
        {0x0099, {}},
    };
    const std::vector<uint16_t> common = {0x0010};
    const std::vector<uint16_t> family = {0x0010, 0x0013};
    const TParamRecordListing l = BuildParamRecordListing(records, 4096, &formats, family, common);
    ASSERT_EQ(l.Rows.size(), 5u);

    const TParamRecordRow& r0 = l.Rows[0];
    EXPECT_EQ(r0.DataValue, 0);
    EXPECT_EQ(r0.IdHex, "0010");
    EXPECT_EQ(r0.IdDec, "16");
    EXPECT_EQ(r0.Name, "Head temp");
    EXPECT_EQ(r0.Size, "2");
    EXPECT_EQ(r0.Data, "FFFF");
    EXPECT_EQ(r0.Lower, "FFFF");
    EXPECT_EQ(r0.Upper, "0064");
    EXPECT_EQ(r0.Backup, "●");
    EXPECT_EQ(l.Rows[1].Lower, "FF");
    EXPECT_EQ(l.Rows[1].Upper, "64");
    EXPECT_EQ(l.Rows[2].Lower, "");  // more than 16 bytes: no range shown
    EXPECT_EQ(l.Rows[2].Range, TRangeState::None);
    EXPECT_EQ(l.Rows[3].Data, "00010203");
    EXPECT_EQ(l.Rows[3].Lower, "");  // no range in the format
    EXPECT_EQ(l.Rows[3].Backup, "○");
    EXPECT_TRUE(l.Rows[3].HasBackupCell);
    EXPECT_EQ(l.Rows[4].Name, "");
    EXPECT_EQ(l.Rows[4].Data, "");
    EXPECT_FALSE(l.Rows[4].HasBackupCell);
    EXPECT_EQ(l.Rows[2].DataValue, 2);

    // 512 + (4+2) + (4+1) + (4+20) + (4+4) + (4+0)
    EXPECT_EQ(l.UsedBytes, 512 + 6 + 5 + 24 + 8 + 4);
    EXPECT_EQ(l.SizeText(), " 559 / 4096 bytes (5 records)");
}

TEST(ParamRecordRows, EmptySetAndStoredSizes)
{
    const TParamRecordListing l = BuildParamRecordListing({}, 0, nullptr, {}, {});
    EXPECT_TRUE(l.Rows.empty());
    EXPECT_EQ(l.SizeText(), " 512 / 0 bytes (0 records)");
    EXPECT_EQ(StoredRecordSize(127), 131);
    EXPECT_EQ(StoredRecordSize(128), 133);
    EXPECT_EQ(StoredRecordSize(200), 205);
}

// The size line counts one record as "1 record", and none or more as
// "records".
TEST(ParamRecordRows, SizeTextCountsOneRecordAsOne)
{
    const struct {
        size_t records;
        const char* text;
    } cases[] = {
        {0, " 512 / 4096 bytes (0 records)"},
        {1, " 518 / 4096 bytes (1 record)"},
        {2, " 524 / 4096 bytes (2 records)"},
    };
    for (const auto& c : cases) {
        const TParamRecordList records(c.records, TParamRecord{7, {1, 2}});
        EXPECT_EQ(BuildParamRecordListing(records, 4096, nullptr, {}, {}).SizeText(), c.text) << c.records;
    }
}

TEST(ParamRecordRows, LimitTextKeepsTheRecordsWidth)
{
    EXPECT_EQ(LimitText(-1, 2), "FFFF");
    EXPECT_EQ(LimitText(100, 1), "64");
    EXPECT_EQ(LimitText(-5, 4), "FFFFFFFB");
    EXPECT_EQ(LimitText(-5, 8), "FFFFFFFFFFFFFFFB");
    EXPECT_EQ(LimitText(1, 12), "0000000000000001");  // over 8 bytes: all 16 digits
}

TEST(ParamRecordRows, RangeComparesSignedValuesAtTheRecordsWidthWithBoundsInside)
{
    struct TCase {
        Bytes Data;
        int64_t Min, Max;
        TRangeState State;
    };
    const TCase cases[] = {
        {{0x10}, 0x10, 0x20, TRangeState::Inside},        // lower bound counts as inside
        {{0x20}, 0x10, 0x20, TRangeState::Inside},        // upper bound too
        {{0x18}, 0x10, 0x20, TRangeState::Inside},
        {{0x21}, 0x10, 0x20, TRangeState::Outside},
        {{0xFF}, -1, 100, TRangeState::Inside},           // 0xFF is -1 at one byte
        {{0xFE}, -1, 100, TRangeState::Outside},          // -2
        {{0x80}, -128, 127, TRangeState::Inside},
        {{0xFF, 0xFB}, -5, 0, TRangeState::Inside},       // -5 at two bytes
        {{0xFF, 0xFA}, -5, 0, TRangeState::Outside},
        {{0x00, 0x00, 0x80, 0x00}, 0, 0x7FFF, TRangeState::Outside},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -5, 0xFFFFFFFF, TRangeState::Inside},  // upper -1 from the file
        {{0x80, 0, 0, 0, 0, 0, 0, 0}, INT64_MIN, 0, TRangeState::Inside},
        {{}, 0, 1, TRangeState::None},
        {Bytes(9, 0), 0, 1, TRangeState::None},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Data) + " " + std::to_string(c.Min) + ".." + std::to_string(c.Max));
        EXPECT_EQ(GetRangeState(c.Data, Range(c.Min, c.Max)), c.State);
    }
    TFormat noRange;
    EXPECT_EQ(GetRangeState({0x01}, noRange), TRangeState::None);
}

TEST(ParamRecordRows, SerialTextComesFromTheModelsSerialRecord)
{
    TModelData model;
    model.SerialRecordId = "5";
    model.SerialRecordSize = "4";
    EXPECT_EQ(ListingSerialText({{5, {'Y', 'R', '4', 0}}}, model), "YR4");
    EXPECT_EQ(ListingSerialText({{5, {'Y', 'R', '4'}}}, model), "");  // another size
    EXPECT_EQ(ListingSerialText({}, model), "");
    model.SerialRecordId = "x";
    EXPECT_EQ(ListingSerialText({{0, {'A', 0, 0, 0}}}, model), "A");  // a non-number reads as 0

    // A zero byte followed by text: the conversion's box, and no serial.
    TScriptedPrompt prompt;
    model.SerialRecordId = "5";
    EXPECT_EQ(ListingSerialText({{5, {'A', 0, 'B', 0}}}, model), "");
    EXPECT_EQ(prompt.Texts().size(), 1u);
}

TEST(ParamRecordRows, TableSortsByColumnKindAndKeepsTheSetsOrder)
{
    std::vector<TParamRecordRow> rows(3);
    rows[0].IdHex = "00FF", rows[0].IdDec = "255", rows[0].Name = "beta", rows[0].Size = "10", rows[0].Data = "B";
    rows[1].IdHex = "0100", rows[1].IdDec = "256", rows[1].Name = "Alpha", rows[1].Size = "9", rows[1].Data = "A";
    rows[2].IdHex = "00fe", rows[2].IdDec = "254", rows[2].Name = "alpha", rows[2].Size = "", rows[2].Data = "C";
    rows[2].Backup = "\xe2\x97\x8f";
    const TListUpTable table = ParamRecordTable(rows);
    ASSERT_EQ(table.ColumnCount(), 8u);
    EXPECT_EQ(table.Row(2), (TListUpRow{"00fe", "254", "alpha", "", "C", "", "", "\xe2\x97\x8f"}));
    struct Case {
        size_t column;
        bool ascending;
        std::vector<size_t> order;
    } cases[] = {
        {0, true, {2, 0, 1}},   // case ignored: 00fe before 00FF
        {0, false, {1, 0, 2}},
        {1, true, {2, 0, 1}},
        {2, true, {1, 2, 0}},   // Alpha and alpha tie and keep the set's order
        {3, true, {2, 1, 0}},   // empty first, 10 after 9 as numbers
        {3, false, {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.SortedOrder(c.column, c.ascending), c.order) << c.column << (c.ascending ? " up" : " down");
}

}  // namespace ParamRecordRowsTest
