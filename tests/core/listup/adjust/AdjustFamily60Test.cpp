#include "AdjustTwoHeadListing.h"

#include "listup/adjust/AdjustFamilies.h"

#include <algorithm>
#include <climits>

namespace AdjustFamily60Test {

TParamRecord Eccentricity(int32_t offset, int32_t adjust)
{
    TBytes bytes = Be32Bytes(static_cast<uint32_t>(offset));
    const TBytes second = Be32Bytes(static_cast<uint32_t>(adjust));
    bytes.insert(bytes.end(), second.begin(), second.end());
    return {289, bytes};
}

const TParamRecordList kRecords = {
    Text(5, "VN4A000001", 12),
    Text(400, "1.02", 6),
    R(83, 0x00070005),
    R(86, 2),
    Text(10, "R10", 24),
    Text(14, "07878403E5B5DUTTVXWTTL05", 24),
    Eccentricity(150, 2340),
    R(288, 350),
    R(287, -20),
    R(159, -150),
    // UniD 320cps VSD2: H1 columns 0, 1, 3 and the tail; H2 columns 0 and 3 (1 missing).
    R(1600, 288), R(1603, -144), R(2603, 0), R(1612, 120),
    R(5600, 60), R(6603, -30),
    // Column 2 is never shown.
    R(2600, 8640),
    R(1630, 480), R(2630, -100),
    R(1615, 8640),
    // One value in each further mode group.
    R(1012, 240), R(1080, 240), R(2080, 24), R(5165, -864), R(6203, 96), R(4268, 12),
    R(19, 0),
    R(22, -6000),
    R(291, -2500),
    R(89, 1), R(100, 0), {521, {2}}, R(510, 1),
    R(10079, 1), R(113, 2),
    R(200, -1), {201, {0xFF, 0xFF}}, {204, {0x01, 0x2C}}, {205, {0, 0}},
};

const TLines kListing = {
    "Rear VR               =   5     GAIN =   L",
    "Edge VR               =   7     GAIN =   H",
    "Head Rank1            = R10",
    "Head Rank2            = 07878403E5B5DUTTVXWTTL05 >>> Default(HQ-B24)",
    "Eccentricity Ofst/Adj = 1.5mm / 2.34mm",
    "PG Adjust 17.5mm/1.5mm= +0.50mm / -0.20mm",
    "Maint. Unit Adjust    = -1.50mm",
    "                        [A]    [B]    [D]    [E]    [F]    [G]    [H]    Adj1",
    "UniD 320cps VSD2 H1   =   24    -12      0   ????   ????   ????   ????     10   ",
    "UniD 320cps VSD2 H2   =    5   ????     -2   ????   ????   ????   ????    -- ",
    "UniD 320cps VSD3 H1   = ????   ????   ????   ????   ????   ????   ????     20   ",
    "UniD 320cps VSD3 H2   = " + kMissingUniDH2,
    "UniD 320cps VSD4 H1   = " + kMissingUniDH1,
    "UniD 320cps VSD4 H2   = " + kMissingUniDH2,
    "UniD 400cps VSD2 H1   = " + kMissingUniDH1,
    "UniD 400cps VSD2 H2   = " + kMissingUniDH2,
    "UniD 400cps VSD3 H1   = " + kMissingUniDH1,
    "UniD 400cps VSD3 H2   = ????   ????      8   ????   ????   ????   ????    -- ",
    "UniD 400cps VSD4 H1   = " + kMissingUniDH1,
    "UniD 400cps VSD4 H2   = " + kMissingUniDH2,
    "                        [H1]   [H2]",
    "BiD  320cps VSD2      =   20     -4  ",
    "BiD  320cps VSD3      = " + kMissingBiD,
    "BiD  320cps VSD4      =   10      1  ",
    "BiD  400cps VSD2      = " + kMissingBiD,
    "BiD  400cps VSD3      = " + kMissingBiD,
    "BiD  400cps VSD4      = " + kMissingBiD,
    "                        [A]    [B]    [D]    [E]    [F]    [G]    [H]   ",
    "Ccw  320cps VSD2 H1   =  720   ????   ????   ????   ????   ????   ????   ",
    "Ccw  320cps VSD2 H2   = " + kMissingCcw,
    "Ccw  320cps VSD3 H1   = " + kMissingCcw,
    "Ccw  320cps VSD3 H2   = " + kMissingCcw,
    "Ccw  320cps VSD4 H1   = " + kMissingCcw,
    "Ccw  320cps VSD4 H2   = " + kMissingCcw,
    "Ccw  400cps VSD2 H1   = " + kMissingCcw,
    "Ccw  400cps VSD2 H2   =  -72   ????   ????   ????   ????   ????   ????   ",
    "Ccw  400cps VSD3 H1   = " + kMissingCcw,
    "Ccw  400cps VSD3 H2   = " + kMissingCcw,
    "Ccw  400cps VSD4 H1   = ????   ????   ????   ????   ????   ????      1   ",
    "Ccw  400cps VSD4 H2   = " + kMissingCcw,
    "Top Margin            = 15.00mm",
    "Bottom Margin         = ",
    "Side Margin           = -1.00mm",
    "LED Pointer(X)        = -2.50mm",
    "LED Pointer(Y)        = ",
    "Company Code          = under construction",
    "Nozzle Check Mode     = Simple",
    "Periodic Clean        = Off",
    "Cleaning Type         = Type B",
    "Head Overheat         = Off",
    "Cpump                 = PumpB",
    "PG Param Type         = TypeB",
    "                          gp      gi     glpf   scale     wc",
    "Servo 320 Cw          = 0xffff  0x0000     300       0       0",
    "Servo 320 Ccw         = " + kMissingServo,
    "Servo 400 Cw          = " + kMissingServo,
    "Servo 400 Ccw         = " + kMissingServo,
};

TParamRecordList With(const TParamRecordList& put, const std::vector<int>& drop = {})
{
    return WithRecords(kRecords, put, drop);
}

// The index of the full listing's line with that label.
size_t IndexOf(const std::string& label)
{
    const size_t i = IndexOfLineStarting(kListing, label);
    EXPECT_LT(i, kListing.size()) << label;
    return i;
}

TEST(AdjustFamily60, BothCodesListTheSameLines)
{
    ASSERT_EQ(kListing.size(), 57u);
    for (const char* model : {"KX-7552HK", "KX-7552HK4"}) {
        TAdjustListFixture f;
        EXPECT_EQ(f.List(model, kRecords), kListing) << model;
        EXPECT_TRUE(f.listed) << model;
    }
}

TEST(AdjustFamily60, FirmwareBefore102HasNoPumpOrPaperGapType)
{
    TLines expected = kListing;
    expected.erase(expected.begin() + static_cast<long>(IndexOf("Cpump")),
                   expected.begin() + static_cast<long>(IndexOf("PG Param Type")) + 1);
    ASSERT_EQ(expected.size(), 55u);
    struct TCase {
        const char* what;
        TParamRecordList records;
    };
    const TCase cases[] = {
        {"firmware 1.01", With({Text(400, "1.01", 6)})},
        {"no record 400", With({}, {400})},
        {"record 400 no number", With({Text(400, "x.yz", 6)})},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        EXPECT_EQ(f.List("KX-7552HK", c.records), expected) << c.what;
    }
    TAdjustListFixture f;
    EXPECT_EQ(f.List("KX-7552HK", With({Text(400, "1.10", 6)})), kListing);
}

TEST(AdjustFamily60, SingleLinesOnMissingOrOddRecords)
{
    struct TCase {
        const char* what;
        TParamRecordList put;
        std::vector<int> drop;
        std::string line;
    };
    const TCase cases[] = {
        {"paper gap at the nominal height", {R(288, 400)}, {}, "PG Adjust 17.5mm/1.5mm= 0.00mm / -0.20mm"},
        {"paper gap low record missing", {}, {287}, "PG Adjust 17.5mm/1.5mm= +0.50mm / "},
        {"paper gap high record missing", {}, {288}, "PG Adjust 17.5mm/1.5mm=  / -0.20mm"},
        {"paper gap extreme", {R(288, INT_MIN), R(287, INT_MIN)}, {},
         "PG Adjust 17.5mm/1.5mm= +21474840.48mm / -21474836.48mm"},
        {"eccentricity missing", {}, {289}, "Eccentricity Ofst/Adj = "},
        {"eccentricity of 4 bytes", {R(289, 150)}, {}, "Eccentricity Ofst/Adj = "},
        {"eccentricity below a tenth, negative", {Eccentricity(-105, -1500)}, {},
         "Eccentricity Ofst/Adj = -1.0mm / -1.50mm"},
        {"eccentricity digit", {Eccentricity(199, 5)}, {}, "Eccentricity Ofst/Adj = 1.9mm / 0.00mm"},
        {"paper gap type 0", {R(113, 0)}, {}, "PG Param Type         = unknown"},
        {"pump 2", {R(10079, 2)}, {}, "Cpump                 = unknown"},
        {"cleaning type of 4 bytes", {R(521, 1)}, {}, "Cleaning Type         = "},
        {"maintenance unit missing", {}, {159}, "Maint. Unit Adjust    = "},
        {"head rank missing", {}, {14}, "Head Rank2            = "},
        {"top margin negative past its offset", {R(19, -15500)}, {}, "Top Margin            = -0.50mm"},
        {"bottom margin from record 18", {R(18, 1234), R(20, 9999)}, {}, "Bottom Margin         = 51.23mm"},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.List("KX-7552HK", With(c.put, c.drop));
        ASSERT_EQ(lines.size(), kListing.size()) << c.what;
        const std::string label = c.line.substr(0, 24);
        EXPECT_EQ(lines[IndexOf(label)], c.line) << c.what;
        // Every other line is as in the full listing.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i != IndexOf(label)) {
                EXPECT_EQ(lines[i], kListing[i]) << c.what << " line " << i;
            }
        }
    }
}

TEST(AdjustFamily60, VrPairNeedsBothRecords)
{
    TAdjustListFixture f;
    const TLines lines = f.List("KX-7552HK", With({R(86, 1)}, {83}));
    EXPECT_EQ(lines, TLines(kListing.begin() + 2, kListing.end()));
}

TEST(AdjustFamilies60And68, NoSerialRecordNoLines)
{
    for (TAdjustBuilder builder : {ListUpFamily60, ListUpFamily68}) {
        TAdjustListFixture f;
        f.ini.CurrentModel = TableModel("KX-7552HG");
        f.set.Records = kRecords;
        EXPECT_FALSE(builder(f.page, 68, 5, 0, ADJUST_MODE_RECEIVED));
        EXPECT_FALSE(builder(f.page, 68, 0, 12, ADJUST_MODE_OPENED));
        EXPECT_TRUE(f.page.Memo.Empty());
    }
}

}  // namespace AdjustFamily60Test
