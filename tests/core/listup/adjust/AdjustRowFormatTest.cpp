/*
 * Checks the functions that turn parameter records into the cells of one table row, and the sink
 * that collects finished lines. Two conversions scale raw values for UniD and BiD; the row
 * formatters look up records at fixed ID distances from a base, convert them and write padded
 * cells into a string. Absent records become asterisks or question marks, and positions without a
 * value in a layout become dashes. The rows run from a table of cases, each with its own record
 * view, so no case depends on another.
 */
#include "listup/adjust/AdjustRowFormat.h"
#include "listup/adjust/AdjustLineSink.h"

#include "common/BigEndian.h"

#include <gtest/gtest.h>

#include <functional>

namespace AdjustRowFormatTest {

// The cast to unsigned keeps the two's complement bits, so -5 is stored as FF FF FF FB.
TParamRecord R(uint16_t id, int32_t value)
{
    return {id, Be32Bytes(static_cast<uint32_t>(value))};
}

TEST(AdjustRowFormat, Conversions)
{
    struct TCase {
        int32_t v;
        int32_t unid;
        int32_t bid;
    };
    // Small values are divided by 12 for UniD and 24 for BiD and cut toward zero: -30 gives -2 and
    // -1. The large ones pin the wrap of the intermediate product. The UniD result matches 3000000
    // x 720 = 2160000000, which wraps to -2134967296 and over 8640 gives -247102. The BiD result
    // matches 3000000 x 2880 wrapped to 50065408, which over 69120 gives 724.
    const TCase cases[] = {
        {-1, 0, 0},    {-12, -1, 0},  {23, 1, 0},     {-30, -2, -1}, {47, 3, 1},
        {48, 4, 2},    {0, 0, 0},     {3000000, -247102, 724}, {-3000000, 247102, -724},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(UniDValue(c.v), c.unid) << c.v;
        EXPECT_EQ(BiDValue(c.v), c.bid) << c.v;
    }
    // Products wrap in 32 bits; the extremes stay defined (INT32_MAX x 2880 wraps to -2880).
    EXPECT_EQ(UniDValue(INT32_MIN), 0);
    // The wrapped product -2880 is smaller in size than the divisor, so the quotient is 0.
    EXPECT_EQ(BiDValue(INT32_MAX), 0);
}

TEST(AdjustRowFormat, Rows)
{
    struct TCase {
        const char* what;
        TParamRecordList records;
        std::function<bool(const TRecordView&, std::string&)> format;
        std::string expected;
        // False only for the low/high row that meets a missing record; the cells written before it
        // stay in the row.
        bool result = true;
    };
    // In most layouts the next head lies 1000 above, so the three volt cells read 100, 1100 and
    // 2100; the series rows step by 500 and the head pitches by 1. Values such as 99 mark a column
    // that has to be skipped. In the first UniD case 600, 603 and 1603 give 1, 2 and -1, and 1600
    // is passed over. Head pitches print with the opposite sign in thousandths: 0xF614 is -2540
    // and gives 2.540.
    const TCase cases[] = {
        {"volt 25, missing, -5", {R(100, 25), R(2100, -5)},
         [](auto& v, auto& row) { return FormatHeadVoltRow(v, row, 3, 4, 100); }, " 2.5V ****  -0.5V "},
        {"volt of a record with another size", {{100, {0, 25}}},
         [](auto& v, auto& row) { return FormatHeadVoltRow(v, row, 1, 4, 100); }, "****  "},
        {"BiD", {R(200, 48)}, [](auto& v, auto& row) { return FormatBiDRow(v, row, 2, 4, 200); }, "   2  ****  "},
        {"BiD strided", {R(300, -30), R(800, 47)},
         [](auto& v, auto& row) { return FormatBiDRowStrided(v, row, 2, ",", 500, 4, 300); }, "  -1,   1,"},
        {"BiD with offsets, n 2", {R(500, 48), {400, {0xFF}}, {1400, {5}}},
         [](auto& v, auto& row) { return FormatBiDRowWithOffsets(v, row, 2, 400, 500); },
         "   2   ****     -1      5"},
        {"UniD n 4 omits column 2, tail flag 0", {R(600, 12), R(603, 24), R(1600, 99), R(1603, -12)},
         [](auto& v, auto& row) { return FormatUniDRowOmitCol2(v, row, 4, 0, 0, 0, 4, 600); },
         "   1      2     -1    -- "},
        {"series BiD: 2 bytes signed, 500 apart", {{100, {0xFF, 0x9C}}, {600, {0x00, 0x30}}},
         [](auto& v, auto& row) { return FormatBiDRowStride500(v, row, 3, 2, 100); }, "  -4     2  ****  "},
        {"series BiD over 40", {{100, {0xFF, 0x9C}}}, [](auto& v, auto& row) {
             // The bytes FF 9C are -100; over 40 that is -2.5, cut to -2, where the plain series
             // row divides by 24 and gives -4.
             return FormatBiDRowStride500Div40(v, row, 1, 2, 100); }, "  -2  "},
        {"series UniD pairs: n - 1 cells", {R(100, 24), R(600, -114288)},
         [](auto& v, auto& row) { return FormatUniDRowStride500(v, row, 3, 4, 100); }, "4763  4762  "},
        {"head offsets stop at five pairs", {R(100, 0), R(600, 0), R(1100, 0), R(1600, 0), R(2100, 0), R(2600, 0)},
         [](auto& v, auto& row) { return FormatUniDRowHeadOffsets(v, row, 9, 4, 100); },
         "4875  9751  14626  19502  24378  "},
        {"head pitches at consecutive records, one sign", {{100, {0x00, 0x05}}, {101, {0xF6, 0x14}}},
         [](auto& v, auto& row) { return FormatHeadPitchRow(v, row, 3, 2, 100); }, "-0.005  2.540 ******  "},
        {"UniD n 3 covers head 0 only", {R(600, 12), R(603, 24), R(1603, -12)},
         [](auto& v, auto& row) { return FormatUniDRowOmitCol2(v, row, 3, 0, 0, 0, 4, 600); }, "   1      2    -- "},
        {"UniD tail missing", {R(600, 12)},
         [](auto& v, auto& row) { return FormatUniDRowOmitCol1(v, row, 2, 4, 650, 1, 4, 600); }, "   1   ????"},
        {"UniD all columns with tail", {R(650, 23)},
         [](auto& v, auto& row) { return FormatUniDRowAllCols(v, row, 2, 4, 650, 1, 4, 600); },
         "????   ????      1   "},
        {"UniD step 4 gap at column 1", {R(600, 12), R(604, 99), R(1600, 24), R(1604, 36)},
         [](auto& v, auto& row) { return FormatUniDRowStep4OmitCol1(v, row, 4, 0, 0, 0, 4, 600); },
         "   1    --       2      3    -- "},
        {"Ccw omits column 1", {R(600, 12), R(603, 99), R(1600, 24), R(1603, 36)},
         [](auto& v, auto& row) { return FormatCcwRowOmitCol1(v, row, 4, 4, 600); }, "   1      2      3   "},
        {"Ccw omits column 2, unfetched; a missing column 3", {R(600, 12), R(603, 99), R(1600, 24)},
         [](auto& v, auto& row) { return FormatCcwRowOmitCol2(v, row, 4, 4, 600); }, "   1      8   ????   "},
        {"by count, layout 8 with tail ID 0: gap at column 3", {},
         [](auto& v, auto& row) { return FormatUniDRowStep4ByCount(v, row, 8, 0, 0, 0, 0, 700, 4); },
         "????   ????   ????    --     --     -- "},
        {"by count, layout 8 with a tail ID: gap at column 1", {R(904, 24), {905, {0xFE}}},
         [](auto& v, auto& row) { return FormatUniDRowStep4ByCount(v, row, 8, 905, 1, 904, 1, 700, 3); },
         "????    --    ????      2     -2"},
        {"by count, layout 6: no gap", {},
         [](auto& v, auto& row) { return FormatUniDRowStep4ByCount(v, row, 6, 0, 0, 0, 0, 700, 4); },
         "????   ????   ????   ????    --     -- "},
        {"all columns with byte, byte flag 0 ends with the tail", {R(900, 24)},
         [](auto& v, auto& row) { return FormatUniDRowAllColsWithByte(v, row, 2, 901, 0, 900, 1, 800); },
         "????   ????      2   "},
        {"step 4 omit column 1 with byte, byte flag 0", {R(800, 12), R(1800, 24), R(1804, 36)},
         [](auto& v, auto& row) { return FormatUniDRowStep4OmitCol1WithByte(v, row, 4, 0, 0, 0, 0, 800); },
         "   1      2      3    --     -- "},
        {"two groups: columns 4 and 5 read the second group again", {R(10, 12), R(1010, 24), R(1013, 36)},
         [](auto& v, auto& row) { return FormatUniDTwoGroupRow(v, row, 6, 10); },
         "   1      2      3      2      3   "},
        {"two groups step 4", {R(10, 12), R(1014, 36)},
         [](auto& v, auto& row) { return FormatUniDTwoGroupRowStep4(v, row, 4, 10); }, "   1   ????      3   "},
        {"gap at column 5", {},
         [](auto& v, auto& row) { return FormatUniDRowStep4GapCol5(v, row, 6, 4, 10); },
         "????   ????   ????   ????   ????    --    "},
        {"gap at column 4", {},
         [](auto& v, auto& row) { return FormatUniDRowStep4GapCol4(v, row, 5, 4, 10); },
         "????   ????   ????   ????    --    "},
        {"low/high row omits a fetched column", {R(10, 12), R(13, 24), R(1010, 36), R(1013, 48)},
         [](auto& v, auto& row) { return FormatUniDLowHighRow(v, row, 4, 4, 10, 1); }, "   1      3      4   "},
        {"low/high row stops at the first missing record", {R(10, 12), R(1010, 36)},
         [](auto& v, auto& row) { return FormatUniDLowHighRow(v, row, 4, 4, 10, 3); }, "   1   ", false},
        {"record IDs past the parameter range are missing", {},
         [](auto& v, auto& row) { return FormatBiDRow(v, row, 2, 4, 65000); }, "****  ****  "},
    };
    for (const TCase& c : cases) {
        const TRecordView view(c.records);
        // The old text shows that a formatter replaces the string instead of appending to it, also
        // when it returns false.
        std::string row = "old";
        EXPECT_EQ(c.format(view, row), c.result) << c.what;
        EXPECT_EQ(row, c.expected) << c.what;
    }
}

TEST(AdjustRowFormat, HugeCountsStayBounded)
{
    const TRecordView view(TParamRecordList{});
    std::string row;
    // A column count taken from model data could be huge; without a limit this call would build a
    // string of gigabytes.
    FormatBiDRow(view, row, 1 << 30, 4, 0);
    // The count stops at 64 cells, each four asterisks and two blanks, which makes 384 characters.
    EXPECT_EQ(row.size(), 64u * 6);
}

TEST(AdjustLineSink, CodePage932LinesBecomeUtf8)
{
    TAdjustLineSink sink;
    sink.Add("Rear VR               = 5");
    sink.Add("\x83\x65\x83\x58\x83\x67");  // katakana "te su to"
    // In code page 932 the byte B1 is a whole character, unlike the pairs above. The undefined 80
    // turns into one question mark and must not swallow the Z after it.
    sink.Add("A\xB1\x80Z");                // half-width katakana, an undefined byte
    // The escapes in these narrow literals yield UTF-8 bytes only when the compiler's execution
    // character set is UTF-8.
    EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"Rear VR               = 5", "\u30c6\u30b9\u30c8",
                                                      "A\uff71?Z"}));
}

}  // namespace AdjustRowFormatTest
