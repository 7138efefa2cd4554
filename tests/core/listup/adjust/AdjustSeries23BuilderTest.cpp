// The series 23 listing through the series dispatch, on the built-in model
// row (head-rank records of 40 bytes from 10).
#include "AdjustListFixture.h"

namespace AdjustSeries23BuilderTest {

const std::string kIndent(23, ' ');
const char* const kModel = "GV-787T";

const TLines kAlignLabels = {
    "UniD Low  VSD4d      = ", "     Low  VSD4       = ", "     Low  VSD6       = ", "     Low  VSD3       = ",
    "UniD High VSD4d      = ", "     High VSD4       = ", "     High VSD6       = ", "     High VSD3       = ",
    "CCW  Low  VSD4d      = ", "     Low  VSD4       = ", "     Low  VSD6       = ", "     Low  VSD3       = ",
    "CCW  High VSD4d      = ", "     High VSD4       = ", "     High VSD6       = ", "     High VSD3       = ",
};

// The listing from the head-rank line on, with these texts after the first alignment label, the
// BiD label and the five length labels.
TLines FromHeadRank(const std::string& rank, const std::string& firstAlign, const std::string& bid,
                    const TLines& lengths)
{
    TLines lines = {"Head Rank            = " + rank, "", kIndent + " [B]   [C]   [D]   [E]   [F]   [G]   [H]"};
    for (size_t i = 0; i < kAlignLabels.size(); ++i)
        lines.push_back(kAlignLabels[i] + (i == 0 ? firstAlign : std::string()));
    lines.insert(lines.end(), {"", kIndent + "[L4d]  [L4]  [L6] [H4d]  [H4]  [H6]", "BiD                  = " + bid, ""});
    const TLines labels = {"Band Step            = ", "Top Margin           = ", "Bottom Margin        = ",
                           "Side Margin          = ", "Rear Sensor          = "};
    for (size_t i = 0; i < labels.size(); ++i)
        lines.push_back(labels[i] + lengths[i]);
    return lines;
}

TEST(AdjustSeries23Builder, AnEmptySetListsTwentyEightLines)
{
    TAdjustListFixture f;
    const TLines lines = f.ListSeries(kModel, {});
    EXPECT_TRUE(f.listed);
    EXPECT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines, FromHeadRank("", "", "****  ****  ****  ****  ****  ****  ", {"", "", "", "", ""}));
}

TEST(AdjustSeries23Builder, ListsEveryLine)
{
    TAdjustListFixture f;
    const TParamRecordList records = {
        Bytes(83, {0x00, 0x7F, 0x00, 0x80}), Bytes(86, {0x00, 0x00, 0x00, 0x02}),
        Text(10, "07878403E5B5DUTTVXWTTL05", 40),
        // The first alignment row, B to H, without column E (23100).
        R(21103, 100), R(22100, -25), R(22103, 11), R(23103, -11), R(24100, 12), R(24103, 8640),
        R(21320, -100), R(21220, 23), R(21370, 24), R(21321, 240), R(21371, -23),
        R(24, 12345), R(19, 1050), R(20, 1005), R(22, 999), R(18, 5),
    };
    TLines expected = {"Rear VR              = 128     GAIN =   L", "Edge VR              = 127     GAIN =   H"};
    const TLines rest = FromHeadRank("07878403E5B5DUTTVXWTTL05 >>> Default(HQ-B24)", "   8    -2     0     0     1   720  ",
                                     "  -4     0     1    10  ****     0  ",
                                     {"12.34mm", "1.05mm", "1.00mm", "0.99mm", "0.00mm"});
    expected.insert(expected.end(), rest.begin(), rest.end());
    const TLines received = f.ListSeries(kModel, records, ADJUST_MODE_RECEIVED);
    EXPECT_EQ(received, expected);
    EXPECT_EQ(received.size(), 30u);
    // Opened data lists alike, and so does every model of the series.
    EXPECT_EQ(f.ListSeries(kModel, records, ADJUST_MODE_OPENED), expected);
    EXPECT_EQ(f.ListSeries("GV-4786T", records, ADJUST_MODE_OPENED), expected);
    // With "unknown" selected, the data's model gives the head-rank record.
    EXPECT_EQ(f.ListSeries(TableModel("unknown"), "unknown", kModel, records), expected);
}

TEST(AdjustSeries23Builder, VrAndHeadRankCases)
{
    const std::string forty = "0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ";
    struct TCase {
        const char* what;
        TParamRecordList records;
        std::string first;  // the first line
    };
    const TCase cases[] = {
        {"gain record missing", {R(83, 0x7F0080)}, "Head Rank            = "},
        {"VR record missing", {R(86, 3)}, "Head Rank            = "},
        {"VR of another size", {Bytes(83, {0x80}), R(86, 3)}, "Head Rank            = "},
        {"VR extremes", {R(83, -1), R(86, 3)}, "Rear VR              = 255     GAIN =   H"},
        {"rank of 40 characters", {Text(10, forty, 40)}, "Head Rank            = " + forty},
        {"rank of 24 characters", {Text(10, "R24", 40)}, "Head Rank            = R24"},
        {"rank of another size", {Text(10, "R24", 24)}, "Head Rank            = "},
        {"rank with a byte after its zero", {Bytes(10, [] { TBytes b(40, 'A'); b[5] = 0; return b; }())},
         "Head Rank            = "},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.ListSeries(kModel, c.records);
        ASSERT_FALSE(lines.empty()) << c.what;
        EXPECT_EQ(lines[0], c.first) << c.what;
    }
}

TEST(AdjustSeries23Builder, AlignmentCellsMoveLeftPastAMissingRecord)
{
    // Row "     High VSD3" (21054 / 22051): every record present but D (22054); values that widen
    // their cells.
    TAdjustListFixture f;
    const TLines lines = f.ListSeries(
        kModel, {R(21054, 12), R(22051, 120000), R(23051, -12000), R(23054, 0), R(24051, 24), R(24054, -24)});
    EXPECT_EQ(lines[10], "     High VSD3       =    1  10000  -1000     0     2    -2  ");
}

}  // namespace AdjustSeries23BuilderTest
