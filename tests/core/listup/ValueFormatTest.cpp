/*
 * Checks the formatters that turn raw parameter records into list texts. They read through a fetch
 * function made from a record list, and a record that is missing or has the wrong size ends in the
 * word unsupported unless another record can stand in. For colour and ink the model name decides
 * which record and which name table apply.
 */
#include "listup/ValueFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace ValueFormatTest {

using TRecords = TParamRecordList;

TEST(RecordFetch, FollowsTheMainWindowRecordFetch)
{
    const TRecords records = {{5, {1, 2, 3}}, {5, {9}}, {7, {4}}};
    TBytes out = {0xEE};
    EXPECT_EQ(GetRecordFromList(records, 5, 3, out), 0);
    EXPECT_EQ(out, (TBytes{1, 2, 3}));
    EXPECT_EQ(GetRecordFromList(records, 5, 0, out), 0);
    EXPECT_EQ(out, (TBytes{1, 2, 3}));
    EXPECT_EQ(GetRecordFromList(records, 5, 1, out), 2);  // the first record with the ID decides
    // On a size mismatch out is one zero, the size asked for, and not the three bytes of the
    // record.
    EXPECT_EQ(out, TBytes{0});
    EXPECT_EQ(GetRecordFromList(records, 6, 2, out), 1);
    EXPECT_EQ(out, (TBytes{0, 0}));
}

TEST(ValueFormat, OperatingTime)
{
    EXPECT_EQ(GetOperatingTimeText(""), "unsupported");
    // Three 32-bit minute counts in hex, cut and not rounded to one decimal: 0x3B is 59, or 0.98
    // hours, shown as 0.9; 0xFFFF is 65535, or 1092.25 hours, shown as 1092.2.
    EXPECT_EQ(GetOperatingTimeText("0000003B000000780000FFFF"), "P:0.9 h / D:2.0 h / M:1092.2 h");
    EXPECT_THROW(GetOperatingTimeText("00000G3B000000780000FFFF"), std::invalid_argument);

    const TRecords records = {{10560, {0, 0, 0, 0x3B, 0, 0, 0, 0x78, 0, 0, 0xFF, 0xFF}}};
    EXPECT_EQ(FormatOperatingTime(RecordFetchOf(records)), "P:0.9 h / D:2.0 h / M:1092.2 h");
    const TRecords shortRecord = {{10560, TBytes(8, 0)}};
    EXPECT_EQ(FormatOperatingTime(RecordFetchOf(shortRecord)), "unsupported");
    // A fetch made without a function must give the same word as a missing record.
    EXPECT_EQ(FormatOperatingTime(TRecordFetch()), "unsupported");
}

TEST(ValueFormat, VersionsAndPrintArea)
{
    struct TCase { TRecords records; const char* fpga; const char* diga; const char* area; };
    // A version is padded to four digits: 0x0102 gives 0258. The area is divided by 100 without
    // rounding, so 99 gives 0, and it is read unsigned, so four 0xFF bytes give 42,949,672.
    const TCase cases[] = {
        {{{406, {0x01, 0x02}}, {407, {0x05}}, {10590, {0, 0, 0, 0x63}}}, "0258", "0005", "0 m2"},
        {{{406, {0x30, 0x39}}, {10590, {0x00, 0x01, 0x86, 0xA0}}}, "12345", "unsupported", "1,000 m2"},
        {{{10590, {0xFF, 0xFF, 0xFF, 0xFF}}}, "unsupported", "unsupported", "42,949,672 m2"},
        {{{406, {1}}, {407, {1, 2}}, {10590, {0, 1}}}, "unsupported", "unsupported", "unsupported"},
    };
    for (const auto& c : cases) {
        const TRecordFetch fetch = RecordFetchOf(c.records);
        EXPECT_EQ(FormatFpgaVersion(fetch), c.fpga);
        EXPECT_EQ(FormatDigaVersion(fetch), c.diga);
        EXPECT_EQ(FormatTotalPrintArea(fetch), c.area);
    }
}

TEST(ValueFormat, ColorType)
{
    struct TCase { const char* model; TRecords records; const char* expected; };
    // Record 97 stands in when 10064 is absent or, like the three-byte one, has the wrong size.
    // KX-7533BQ uses 30535 and does not fall back to 10064. Value 0 reads unset here, although the
    // table lookup itself names it AUTO for KX-7552.
    const TCase cases[] = {
        {"KX-7552", {{10064, {0, 0, 0, 0}}}, "unset"},
        {"KX-7535HK", {{10064, {0, 0, 0, 1}}}, "6C"},
        {"KX-7535HK", {{10064, {0, 0, 0, 2}}}, "2C(Val.)"},
        {"KX-7536NK", {{10064, {0, 0, 0, 1}}}, "5C"},
        {"KX-7552", {{10064, {0, 0, 0x10, 0x04}}}, "4C(PWQ)"},
        {"KX-7552", {{10064, {0, 0, 0x31, 0x05}}}, "5C(Val.)"},
        {"KX-7552", {{10064, {0, 0, 0x10}}, {97, {0x10, 0x00, 0x40, 0x07}}}, "*7C"},
        {"KX-7552", {{97, {0, 0, 0, 0x08}}}, "8C"},
        {"KX-7552", {}, "unsupported"},
        {"KX-7533BQ", {{30535, {0x03}}, {10064, {0, 0, 0, 1}}}, "unknown"},
        {"KX-8533BQ", {{30535, {0x04}}}, "4CW"},
        {"KX-7533BQ", {{10064, {0, 0, 0, 1}}}, "unsupported"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatColorType(RecordFetchOf(c.records), c.model), c.expected) << c.model;
}

TEST(ValueFormat, InkType)
{
    const TRecords records = {{158, {0, 0, 0, 1}}, {30526, {0}}};
    const TRecordFetch fetch = RecordFetchOf(records);
    EXPECT_EQ(FormatInkType(fetch, "KX-7533BQ"), "unsupported");
    EXPECT_EQ(FormatInkType(fetch, "KX-7512", 0), "ZORE7");    // fourth byte of record 158
    EXPECT_EQ(FormatInkType(fetch, "KX-7552", 0), "KXVZ8");    // record 30526
    EXPECT_EQ(FormatInkType(fetch, "KX-7552", 34), "unsupported");
    EXPECT_EQ(FormatInkType(fetch, "IWL-4763CG-F"), "KX-VZINK");  // its list is 22
    EXPECT_EQ(FormatInkType(fetch, "Vostrane"), "unknown");     // no row in the model table
    EXPECT_EQ(FormatInkType(RecordFetchOf(TRecords{}), "KX-7552", 0), "unsupported");
    // 255 is settled before the model's ink list matters, so a model without a row still gives
    // unset.
    EXPECT_EQ(FormatInkType(RecordFetchOf(TRecords{{30526, {255}}}), "Vostrane"), "unset");
}

}  // namespace ValueFormatTest
