// The adjustment listing of model codes 17 and 89 through the dispatch by
// model code, on the built-in model rows: VR, head ranks, the UniD table laid
// out by the colour count, the BiD table with offsets, margins, settings, the
// head voltage offsets of the main firmware, flushing position, servo gains.
#include "AdjustTwoHeadListing.h"

namespace AdjustFamily17Test {

const std::string kIndent(23, ' ');

// The last of the eight bytes is the one listed, as signed tenths of a volt: 0x85 is -123, so
// -12.3V.
TParamRecord HeadVolt(uint16_t id, uint8_t last)
{
    return {id, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, last}};
}

// The last byte of record 97 is the colour count, 8 here, which dashes [B] of H1 and [D] of H2.
// Records 1104 and 6104 lie under those gaps, and their 99 would list as 8 if a gap moved. H2
// records are 4000 above those of H1: 5104 is column [B], 12 / 12 = 1. BiD values are divided by
// 24, so 48 gives 2, and 0xFB is the signed offset -5.
const TParamRecordList kRecords = {
    Text(5, "YK4A000001", 12), Text(400, "1.01", 6),
    R(83, 0x002A000C), R(86, 2),
    Text(10, "R10", 39), Text(11, "R11", 39),
    {97, {0x01, 0x00, 0x00, 0x08}},
    // UniD 320 VSD1 -#1-: H1 (1104 lies under the gap), H2 column 1.
    R(1100, 12), R(1104, 99), R(2104, -24), R(1116, 36), {1136, {0x85}},
    R(5104, 12), R(6104, 99),
    // BiD -#1- of both heads.
    R(1140, 48), R(2140, -48), {1132, {0x05}}, {2132, {0xFB}},
    R(19, 1234), R(22, 0),
    R(89, 2), R(100, 1),
    HeadVolt(939, 0x07), HeadVolt(940, 0x85), HeadVolt(942, 0x00),
    R(870, -5),
    R16(249, 0x1A2B), R(254, 7),
};

const std::string kGapH1 = "????    --    ????   ????   ????   ????   ????   ????   ????   ????";
const std::string kGapH2 = "????   ????   ????    --    ????   ????   ????   ????    --     -- ";

// The top margin starts at 25mm: 25.000 + 1.234 is cut to 26.23mm. Servo rows with no record show
// the missing mark, while one record is enough to list a row with its other fields as 0: 249 fills
// the gp of 460 Cw, 254 the wc of 460 Ccw. Several lines are checked by position below, so their
// order matters beyond the whole comparison.
const TLines kListing = {
    "Rear VR               =  12     GAIN =   L",
    "Edge VR               =  42     GAIN =   H",
    "Head Rank1            = R10",
    "Head Rank2            = R11",
    kIndent + " [A]    [B]    [C]    [D]    [E]    [F]    [G]    [H]    Adj1  [Ofs]",
    "UniD 320 VSD1 H1 -#1- =    1    --    ????     -2   ????   ????   ????   ????      3   -123",
    "UniD 320 VSD1 H2 -#1- = ????      1   ????    --    ????   ????   ????   ????    --     -- ",
    "UniD 320 VSD1 H1 -#2- = " + kGapH1,
    "UniD 320 VSD1 H2 -#2- = " + kGapH2,
    "UniD 320 VSD1 H1 -#3- = " + kGapH1,
    "UniD 320 VSD1 H2 -#3- = " + kGapH2,
    kBiDOffsetHeadLine,
    "BiD  320 VSD1    -#1- =    2     -2      5     -5",
    "BiD  320 VSD1    -#2- = ****   ****   ****   ****",
    "BiD  320 VSD1    -#3- = ****   ****   ****   ****",
    "Top Margin            = 26.23mm",
    "Bottom Margin         = ",
    "Side Margin           = 0.00mm",
    "Company Code          = under construction",
    "Nozzle Check Mode     = unknown",
    "Periodic Clean        = Auto",
    "Head VOLT Ofs VhN2RT  = -12.3V",
    "Head VOLT Ofs VSD1    =  0.0V",
    "Flushing Pos          = -0.5mm",
    "                          gp      gi     glpf   scale     wc",
    "Servo 320 Cw          = " + kMissingServo,
    "Servo 320 Ccw         = " + kMissingServo,
    "Servo 460 Cw          = 0x1a2b  0x0000       0       0       0",
    "Servo 460 Ccw         = 0x0000  0x0000       0       0       7",
};

TEST(AdjustFamily17, BothCodesListTheWholeTable)
{
    ASSERT_EQ(kListing.size(), 29u);
    for (const char* model : {"CJ-7565", "LQ-7512"}) {
        TAdjustListFixture f;
        EXPECT_EQ(f.List(model, kRecords), kListing) << model;
        EXPECT_TRUE(f.listed) << model;
    }
}

TEST(AdjustFamily17, ColourCountLaysOutTheUniDRows)
{
    struct TCase {
        const char* what;
        TParamRecordList put;
        std::string h1, h2;
    };
    // Four colours dash [B] in both heads, so H2 shows 99 / 12 = 8 in [D] and hides the 1 of
    // record 5104. Six colours dash nothing, and neither does a record 97 of one byte, which
    // counts as missing.
    const TCase cases[] = {
        {"4 colours", {{97, {0, 0, 0, 4}}}, "   1    --    ????     -2   ????   ????   ????   ????      3   -123",
         "????    --    ????      8   ????   ????   ????   ????    --     -- "},
        {"6 colours", {{97, {0, 0, 0, 6}}}, "   1      8   ????     -2   ????   ????   ????   ????      3   -123",
         "????      1   ????      8   ????   ????   ????   ????    --     -- "},
        {"no colour record", {{97, {8}}}, "   1      8   ????     -2   ????   ????   ????   ????      3   -123",
         "????      1   ????      8   ????   ????   ????   ????    --     -- "},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.List("CJ-7565", WithRecords(kRecords, c.put));
        ASSERT_EQ(lines.size(), kListing.size()) << c.what;
        EXPECT_EQ(lines[5], "UniD 320 VSD1 H1 -#1- = " + c.h1) << c.what;
        EXPECT_EQ(lines[6], "UniD 320 VSD1 H2 -#1- = " + c.h2) << c.what;
    }
}

TEST(AdjustFamily17, ColumnsPastTheEightHeads)
{
    // Twelve head channels list the columns of the eight column heads.
    TAdjustListFixture f;
    TModelData model = TableModel("CJ-7565");
    // The count is held as text. Columns past [H] would have no head to stand under, so the
    // unchanged listing is expected.
    model.HeadChannelCount = "12";
    EXPECT_EQ(f.List(model, kRecords), kListing);
}

TEST(AdjustFamily17, HeadVoltLinesFollowTheFirmware)
{
    struct TCase {
        const char* version;
        TLines lines;
    };
    // 1.00 lists VhN1RT from record 939, 0x07 for +0.7V; 2.04, like the 1.01 of the base records,
    // lists VhN2RT from 940; 0.99 and no version list neither. VSD1 stays in each case, and its
    // zero has a blank in place of the sign.
    const TCase cases[] = {
        {"0.99", {"Head VOLT Ofs VSD1    =  0.0V"}},
        {"1.00", {"Head VOLT Ofs VhN1RT  = +0.7V", "Head VOLT Ofs VSD1    =  0.0V"}},
        {"2.04", {"Head VOLT Ofs VhN2RT  = -12.3V", "Head VOLT Ofs VSD1    =  0.0V"}},
        {"", {"Head VOLT Ofs VSD1    =  0.0V"}},  // no firmware record
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TParamRecordList records =
            c.version[0] ? WithRecords(kRecords, {Text(400, c.version, 6)}) : WithRecords(kRecords, {}, {400});
        // The range starts with the Periodic Clean line and stops before Flushing Pos, so an extra
        // voltage line would show as well.
        EXPECT_EQ(Between(f.List("LQ-7512", records), "Periodic Clean", "Flushing Pos"),
                  Join({{"Periodic Clean        = Auto"}, c.lines}))
            << c.version;
    }
    TAdjustListFixture f;
    // One byte where eight are read counts as missing: the line stays, with an empty text.
    EXPECT_EQ(From(f.List("CJ-7565", WithRecords(kRecords, {{942, {0x00}}})), "Head VOLT Ofs VSD1", 1)[0],
              "Head VOLT Ofs VSD1    = ");
}

TEST(AdjustFamily17, ValueTexts)
{
    // Flushing Pos is in tenths and has no plus sign. Top margin 0 gives the 25mm base itself.
    // Record 1132 with four bytes marks its own cell, while the values and the other offset stay.
    const TAdjustLineCase cases[] = {
        {"flushing 5", {R(870, 5)}, "Flushing Pos", "Flushing Pos          = 0.5mm"},
        {"flushing 123", {R(870, 123)}, "Flushing Pos", "Flushing Pos          = 12.3mm"},
        {"flushing missing", {{870, {5}}}, "Flushing Pos", "Flushing Pos          = "},
        {"top margin 0", {R(19, 0)}, "Top Margin", "Top Margin            = 25.00mm"},
        {"nozzle check 0", {R(89, 0)}, "Nozzle Check", "Nozzle Check Mode     = Normal"},
        {"periodic clean missing", {{100, {1}}}, "Periodic Clean", "Periodic Clean        = "},
        {"BiD offsets with 4 bytes", {R(1132, 5)}, "BiD  320 VSD1    -#1-", "BiD  320 VSD1    -#1- =    2     -2   ****     -5"},
    };
    ExpectLineCases("CJ-7565", kRecords, cases, kListing.size());
}

TEST(AdjustFamily17, OneHeadOfAGenericModel)
{
    TAdjustListFixture f;
    TModelData listed = TableModel("CJ-7565");
    listed.HeadCount = "1";
    // The generic row "unknown" is listed through the map entry named by the page, so the altered
    // copy has to be stored there before the call. Head count 1 changes texts, not the number of
    // lines: the first rank loses its number, and BiD rows keep one value and one offset.
    f.ini.ModelMap["CJ-7565"] = listed;
    f.page.ModelName = "CJ-7565";
    const TLines lines = f.List(*f.ini.FindModel("unknown"), kRecords);
    ASSERT_EQ(lines.size(), kListing.size());
    EXPECT_EQ(lines[2], "Head Rank             = R10");
    EXPECT_EQ(lines[11], kBiDOffsetHeadLine);
    EXPECT_EQ(lines[12], "BiD  320 VSD1    -#1- =    2      5");
    EXPECT_EQ(lines[13], "BiD  320 VSD1    -#2- = ****   ****");
}

}  // namespace AdjustFamily17Test
