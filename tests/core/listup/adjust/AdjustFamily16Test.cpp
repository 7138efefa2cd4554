// The adjustment listing of model code 16 through the dispatch by model code,
// on the built-in model row: VR, head ranks, the UniD table over the head
// kind's nozzle rows with adjustment and offset, the BiD table with offsets
// per head, margins and settings, servo gains.
#include "AdjustTwoHeadListing.h"

namespace AdjustFamily16Test {

const std::string kIndent(23, ' ');
const std::string kMissing8 = "????   ????   ????   ????   ????   ????   ????   ????   ";
const std::string kMissingH1 = kMissing8 + "????   ????";
// H1 rows close with the Adj1 and offset cells; H2 rows have neither, so theirs end in one dashed
// cell and its blanks.
const std::string kMissingH2 = kMissing8 + " --    ";
// Two values and two offsets of a two-head row. BiD rows mark a missing record with asterisks, not
// question marks.
const std::string kMissingBiDOffsets = "****   ****   ****   ****";

// Rear VR is the low half of record 83, 0x34 = 52, and Edge VR the high half, 0x12 = 18; gain 2
// has bit 1 set, which makes Edge H and leaves Rear L. Offsets are signed bytes, so 0xFE lists as
// -2 and 0x7F as 127. 6699 is 0x1A2B. The margins are in thousandths of a millimetre with nothing
// added: 5000 gives 5.00mm.
const TParamRecordList kRecords = {
    Text(5, "YR4A000001", 12), Text(400, "1.01", 6),
    R(83, 0x00120034), R(86, 2),
    Text(10, "R10", 24), Text(11, "R11", 24),
    // UniD 320 VSD2 H1 -#1- with its tail and offset; 320 VSD3 H1 -#2- its offset alone.
    R(1600, 12), R(1603, 24), R(1612, -12), {1627, {0xFE}}, {1028, {0x7F}},
    // BiD 320 VSD2 -#1-: both values, the first offset.
    R(1630, 48), R(2630, 24), {1624, {0x05}},
    R(19, 5000), R(22, 12345),
    R(100, 1), R(989, 0), {634, {1}},
    R16(201, 6699), {200, {0xFF, 0xFF, 0xFF, 0xFF}},
};

// 54 lines: 0 to 4 lead, 5 to 28 are the UniD rows, 29 is the BiD column head, 30 to 41 are the
// BiD rows and 42 to 53 the rest. The rows are filled with missing marks first, and the few that
// have records are then replaced by position, so changing the loops or the leading lines shifts
// those positions.
TLines Listing()
{
    TLines lines = {
        "Rear VR               =  52     GAIN =   L",
        "Edge VR               =  18     GAIN =   H",
        "Head Rank1            = R10",
        "Head Rank2            = R11",
        kIndent + " [A]    [B]    [C]    [D]    [E]    [F]    [G]    [H]    Adj1    [Ofs]",
    };
    const char* const groups[] = {"320 VSD2", "320 VSD3", "400 VSD2", "400 VSD3"};
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const char* group : groups) {
            lines.push_back(std::string("UniD ") + group + " H1 " + row + " = " + kMissingH1);
            lines.push_back(std::string("UniD ") + group + " H2 " + row + " = " + kMissingH2);
        }
    lines[5] = "UniD 320 VSD2 H1 -#1- =    1      2   ????   ????   ????   ????   ????   ????     -1     -2";
    // Five leading lines, the eight rows of -#1- and the two 320 VSD2 rows of -#2- come first: 5 +
    // 8 + 2 = 15.
    lines[15] = "UniD 320 VSD3 H1 -#2- = " + kMissing8 + "????    127";
    lines.push_back("                        [H1]   [H2]   [Ofs1]   [Ofs2]");
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const char* group : groups)
            lines.push_back(std::string("BiD  ") + group + "    " + row + " = " + kMissingBiDOffsets);
    lines[30] = "BiD  320 VSD2    -#1- =    2      1      5   ****";
    const TLines closing = {
        "Top Margin            = 5.00mm",
        "Bottom Margin         = ",
        "Side Margin           = 12.34mm",
        "Company Code          = under construction",
        "Periodic Clean        = Auto",
        "Ink Circulation Type  = unknown",
        "PF Acceleration       = Low",
        "                          gp      gi     glpf   scale     wc",
        "Servo 320 Cw          = 0x1a2b  0x0000       0       0       0",
        "Servo 320 Ccw         = " + kMissingServo,
        "Servo 400 Cw          = " + kMissingServo,
        "Servo 400 Ccw         = " + kMissingServo,
    };
    lines.insert(lines.end(), closing.begin(), closing.end());
    return lines;
}

TEST(AdjustFamily16, ListsTheWholeTable)
{
    TAdjustListFixture f;
    const TLines expected = Listing();
    ASSERT_EQ(expected.size(), 54u);
    EXPECT_EQ(f.List("IWL-7593HG", kRecords), expected);
    EXPECT_TRUE(f.listed);
}

TEST(AdjustFamily16, LinesLeftOut)
{
    const TLines all = Listing();
    TLines withoutInk = all;
    withoutInk.erase(withoutInk.begin() + 47);
    struct TCase {
        const char* what;
        TParamRecordList records;
        TLines expected;
    };
    // The base records hold 1.01, which lists Ink Circulation. The VR lines need both records 83
    // and 86, so taking out either one drops the first two lines together.
    const TCase cases[] = {
        {"firmware 1.00", WithRecords(kRecords, {Text(400, "1.00", 6)}), withoutInk},
        {"no firmware record", WithRecords(kRecords, {}, {400}), withoutInk},
        {"no VR record", WithRecords(kRecords, {}, {83}), TLines(all.begin() + 2, all.end())},
        {"no gain record", WithRecords(kRecords, {}, {86}), TLines(all.begin() + 2, all.end())},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        EXPECT_EQ(f.List("IWL-7593HG", c.records), c.expected) << c.what;
    }
}

TEST(AdjustFamily16, ColumnsFollowTheHeadKindAndBiDTheHeadCount)
{
    struct TCase {
        const char* kind;
        const char* heads;
        std::string uniDHead, uniDH1, uniDH2, bid;
    };
    // Each head adds one BiD value and one offset, values first: one head gives 2 and 5, none
    // leaves the label alone. The UniD table keeps its H2 rows with one head or none, so the count
    // of 54 holds for every case.
    const TCase cases[] = {
        {"2", "2", kIndent + " [A]    [B]    Adj1    [Ofs]", "   1      2     -1     -2", "????   ????    --    ",
         "   2      1      5   ****"},
        {"8", "2", kIndent + " [A]    [B]    [C]    [D]    Adj1    [Ofs]", "   1      2   ????   ????     -1     -2",
         "????   ????   ????   ????    --    ", "   2      1      5   ****"},
        {"9", "1", kIndent + " [A]    [B]    [C]    [D]    Adj1    [Ofs]", "   1      2   ????   ????     -1     -2",
         "????   ????   ????   ????    --    ", "   2      5"},
        {"6", "0", Listing()[4], Listing()[5].substr(24), kMissingH2, ""},
    };
    for (const TCase& c : cases) {
        // The column count "1" has no effect here, as the head kind picks two, four or eight
        // columns. Mask 3 keeps both rank lines, which the fixed positions below rely on.
        TModelData model = Model(16, "1", c.heads, "3");
        model.HeadKind = c.kind;
        TAdjustListFixture f;
        const TLines lines = f.List(model, kRecords);
        ASSERT_EQ(lines.size(), 54u) << c.kind;
        EXPECT_EQ(lines[4], c.uniDHead) << c.kind;
        EXPECT_EQ(lines[5], "UniD 320 VSD2 H1 -#1- = " + c.uniDH1) << c.kind;
        EXPECT_EQ(lines[6], "UniD 320 VSD2 H2 -#1- = " + c.uniDH2) << c.kind;
        EXPECT_EQ(lines[29], "                        [H1]   [H2]   [Ofs1]   [Ofs2]") << c.kind;
        EXPECT_EQ(lines[30], "BiD  320 VSD2    -#1- = " + c.bid) << c.kind;
    }
}

TEST(AdjustFamily16, ValueTexts)
{
    // For this code value 0 of record 989 is unknown, while 1 and 2 have names. Record 201 with
    // one byte leaves Servo 320 Cw marked as missing although record 200 is still there: its four
    // FF bytes don't keep the row. An offset is read as one byte, so one with four is marked, and
    // the rest of its row stays.
    const TAdjustLineCase cases[] = {
        {"ink circulation 1", {R(989, 1)}, "Ink Circulation", "Ink Circulation Type  = TypeB"},
        {"ink circulation 2", {R(989, 2)}, "Ink Circulation", "Ink Circulation Type  = TypeC"},
        {"ink circulation missing", {{989, {1}}}, "Ink Circulation", "Ink Circulation Type  = "},
        {"PF acceleration 0", {{634, {0}}}, "PF Acceleration", "PF Acceleration       = Normal"},
        {"PF acceleration 2", {{634, {2}}}, "PF Acceleration", "PF Acceleration       = unknown"},
        {"PF acceleration 255", {{634, {0xFF}}}, "PF Acceleration", "PF Acceleration       = unknown"},
        {"top margin missing", {{19, {0}}}, "Top Margin", "Top Margin            = "},
        {"periodic clean 0", {R(100, 0)}, "Periodic Clean", "Periodic Clean        = Off"},
        {"servo gp missing", {{201, {0x1A}}}, "Servo 320 Cw", "Servo 320 Cw          = " + kMissingServo},
        {"UniD offset with 4 bytes", {R(1627, -2)}, "UniD 320 VSD2 H1 -#1-",
         "UniD 320 VSD2 H1 -#1- =    1      2   ????   ????   ????   ????   ????   ????     -1   ????"},
    };
    ExpectLineCases("IWL-7593HG", kRecords, cases, 54u);
}

TEST(AdjustFamily16, NothingListed)
{
    TAdjustListFixture f;
    // A generic model whose listed model the map lacks.
    f.page.ModelName = "IWL-0000";
    EXPECT_TRUE(f.List(*f.ini.FindModel("unknown"), kRecords).empty());
    EXPECT_FALSE(f.listed);
    // A model without a serial record ID or size.
    for (const char* field : {"id", "size"}) {
        // A fresh copy for each field, so the two are zeroed one at a time. The conditional picks
        // the field itself, and the assignment writes to it.
        TModelData model = TableModel("IWL-7593HG");
        (field[0] == 'i' ? model.SerialRecordId : model.SerialRecordSize) = "0";
        EXPECT_TRUE(f.List(model, kRecords).empty()) << field;
        EXPECT_FALSE(f.listed) << field;
    }
    // The listed model of a generic one lists.
    f.page.ModelName = "IWL-7593HG";
    // The same fixture has just listed nothing three times; setting the name is enough for it to
    // list again.
    EXPECT_EQ(f.List(*f.ini.FindModel("unknown"), kRecords), Listing());
}

}  // namespace AdjustFamily16Test
