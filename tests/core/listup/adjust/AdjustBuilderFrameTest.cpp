/*
 * Checks how the adjustment list is built: the dispatch from a model code to its builder, the
 * frame the builders share, and the lines the frame writes from records. Begin gives no frame when
 * the serial record's ID or size is 0, or when a generic model has no listed model; the listing
 * then reports false. With a frame, the Append methods read records by number and add finished
 * lines, and a missing record leads to a blank value or a skipped line, depending on the method.
 */
#include "AdjustListFixture.h"

#include "listup/GenericModelCode.h"
#include "listup/adjust/AdjustDefaultBuilder.h"
#include "listup/adjust/AdjustDispatch.h"
#include "listup/adjust/AdjustFamilies.h"
#include "services/ServiceMessages.h"
#include "support/MessageIds.h"

namespace AdjustBuilderFrameTest {

using TFixture = TAdjustListFixture;

TEST(AdjustDispatch, FamilyTableByModelCode)
{
    // The builders are compared as function addresses. Codes 90, 19 and 110 share the default
    // builder, and a code need not match its family's number, as 87 goes to family 1.
    const std::pair<int, TAdjustBuilder> rows[] = {
        {87, ListUpFamily1}, {88, ListUpFamily13}, {89, ListUpFamily17}, {90, ListUpDefault},
        {2, ListUpFamily2},  {84, ListUpFamily6},  {9, ListUpFamily9},   {15, ListUpFamily15},
        {16, ListUpFamily16}, {72, ListUpFamily41}, {70, ListUpFamily60}, {85, ListUpFamily64},
        {71, ListUpFamily68}, {86, ListUpFamily86}, {19, ListUpDefault},  {110, ListUpDefault},
    };
    for (const auto& [code, builder] : rows)
        EXPECT_EQ(AdjustBuilderOf(code), builder) << code;
}

TEST(AdjustDispatch, GenericModelTakesTheListedModelFromTheMap)
{
    TFixture f;
    f.ini.CurrentModel = Model(MODEL_CODE_UNKNOWN, "", "", "");
    f.ini.ModelMap["Listed"] = Model(41, "8", "2", "17");
    f.ini.ModelMap["Listed"].SerialRecordId = "50";
    // Taken after Listed is added, so that the check at the end notices an entry created by a mere
    // lookup.
    const size_t mapSize = f.ini.ModelMap.size();

    f.page.ModelName = "Listed";
    // The pointer must be the map's own entry, not a copy.
    ASSERT_EQ(f.page.ListedModel(), &f.ini.ModelMap["Listed"]);
    const auto frame = TAdjustBuilderFrame::Begin(f.page, MODEL_CODE_UNKNOWN, 5, 12);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Model().ModelCode, 41);
    // The 50 is the map entry's ID turned into a number; it takes the place of the 5 passed to
    // Begin.
    EXPECT_EQ(frame->Model().SerialRecordId, 50);
    EXPECT_EQ(frame->Model().HeadMask, 17);

    // A listed model the map lacks lists nothing, and the map stays as it was.
    f.page.ModelName = "-";
    EXPECT_EQ(f.page.ListedModel(), nullptr);
    EXPECT_FALSE(TAdjustBuilderFrame::Begin(f.page, MODEL_CODE_UNKNOWN, 5, 12));
    EXPECT_FALSE(ListUpByModelCode(f.page, ADJUST_MODE_OPENED));
    EXPECT_EQ(f.ini.ModelMap.size(), mapSize);
}

TEST(AdjustDispatch, SerialRecordZeroListsNothingAndAnEmptyListingIsNotDone)
{
    TFixture f;
    // The serial record is present, so the refusals below come from the zero ID or size alone.
    f.set.Records = {Text(5, "ABC1234", 12), R(80, 3)};
    EXPECT_FALSE(TAdjustBuilderFrame::Begin(f.page, 19, 0, 12));
    EXPECT_FALSE(TAdjustBuilderFrame::Begin(f.page, 19, 5, 0));
    EXPECT_FALSE(ListUpDefault(f.page, 19, 5, 0, ADJUST_MODE_RECEIVED));
    // A model without a serial-record size lists nothing: the dispatch reports it.
    f.ini.CurrentModel.SerialRecordSize = "0";
    EXPECT_FALSE(ListUpByModelCode(f.page, ADJUST_MODE_RECEIVED));
    EXPECT_TRUE(f.page.Memo.Empty());
}

TEST(AdjustBuilderFrame, DefaultFrameValues)
{
    struct TCase {
        int code;
        std::string serial;
        const char* version;  // nullptr: no record 400
        int speedRecord;      // 0: no record 80
        int fast;
        int speedMode;
        int firmware;
    };
    // Without record 80 the speed mode is 2, otherwise it is the record's value. Code 20 shows the
    // edge of the fast flag: 1.04 gives 104 and leaves it 0, 1.05 gives 105 and sets it. Code 61
    // separates a missing version, flag 0, from one as low as 0.01, flag 1.
    const TCase cases[] = {
        {19, "ABCR123", "1.14", 0, 1, 2, 114}, {19, "ABCR123", "1.13", 3, 0, 3, 113},
        {19, "ABCX123", "1.14", 1, 0, 1, 114}, {61, "ABC", nullptr, 0, 0, 2, 0},
        {61, "ABC", "0.01", 0, 1, 2, 1},       {20, "", "1.05", 0, 1, 2, 105},
        {20, "", "1.04", 0, 0, 2, 104},        {62, "", "x.yz", 0, 1, 2, 0},
    };
    for (const TCase& c : cases) {
        TFixture f;
        f.ini.CurrentModel.ModelNumber = static_cast<int16_t>(c.code);
        f.set.Records = {Text(5, c.serial, 12)};
        if (c.version)
            f.set.Records.push_back(Text(400, c.version, 6));
        if (c.speedRecord)
            f.set.Records.push_back(R(80, c.speedRecord));
        const auto frame = TAdjustBuilderFrame::Begin(f.page, c.code, 5, 12);
        ASSERT_TRUE(frame);
        const TDefaultFrameValues values = DefaultFrameValues(*frame);
        EXPECT_EQ(values.SerialText, c.serial);
        EXPECT_EQ(values.FastSpeedFlag, c.fast) << c.code << " " << (c.version ? c.version : "-");
        EXPECT_EQ(values.SpeedMode, c.speedMode);
        EXPECT_EQ(values.FirmwareNumber, c.firmware);
    }
}

TEST(AdjustBuilderFrame, VrAndHeadRankLines)
{
    TFixture f;
    const auto vr = [](const TAdjustBuilderFrame& frame) { frame.AppendVrGainLines(); };
    // Record 83 holds both values: the low half, 5, is Rear and the high half, 7, is Edge. Record
    // 86 gives the gains, and 2 reads as L for Rear and H for Edge.
    EXPECT_EQ(f.Lines({R(83, 0x00070005), R(86, 2)}, vr),
              (TLines{"Rear VR               =   5     GAIN =   L", "Edge VR               =   7     GAIN =   H"}));
    // Without record 86 the whole pair is left out, not just the gain.
    EXPECT_EQ(f.Lines({R(83, 0x00070005)}, vr), TLines{});

    const auto ranks = [](const TAdjustBuilderFrame& frame) { frame.AppendHeadRankLines(); };
    f.ini.CurrentModel = TableModel("IWL-7593CG");  // two heads in slots 0 and 4
    // Record numbers are 10 plus the slot, so slots 0 and 4 read records 10 and 14, while the
    // labels count 1 and 2. A rank that matches a known pattern gains its model name after the
    // arrows.
    EXPECT_EQ(f.Lines({Text(10, "R10", 24), Text(14, "07878403E5B5DUTTVXWTTL05", 24)}, ranks),
              (TLines{"Head Rank1            = R10",
                      "Head Rank2            = 07878403E5B5DUTTVXWTTL05 >>> Default(HQ-B24)"}));
    f.ini.CurrentModel = TableModel("KX-8357DR");  // four heads
    // The second head has a record of 20 bytes where 24 are expected, and the third has none; both
    // keep their line with a blank value.
    EXPECT_EQ(f.Lines({Text(10, "A", 24), Text(11, "B", 20), Text(13, "D", 24)}, ranks),
              (TLines{"Head Rank             = A", "Head Rank1            = ", "Head Rank2            = ",
                      "Head Rank3            = D"}));
    // With false as the second argument, heads without a rank are skipped, and the labels keep the
    // head number.
    const auto numbered = [](const TAdjustBuilderFrame& frame) { frame.AppendHeadRankLines(kHeadNRankLabels, false); };
    EXPECT_EQ(f.Lines({Text(10, "A", 24), Text(13, "D", 24)}, numbered),
              (TLines{"Head1 Rank            = A", "Head4 Rank            = D"}));
}

TEST(AdjustBuilderFrame, ValueLines)
{
    TFixture f;
    const auto lines = f.Lines(
        {R(120, -1500), R(121, 0), R(159, 150), R(160, -5), R(89, 1), {521, {3}}, R(130, -2500), R(131, 250),
         {289, {0, 0, 0, 105, 0, 0, 0x30, 0x39}}},
        [](const TAdjustBuilderFrame& frame) {
            // The last argument is added to the record value, in thousandths of a millimetre:
            // -1500 gives -1.50mm, and 0 plus 25000 gives 25.00mm. Without the record the label
            // stands alone.
            frame.AppendMarginLine("Top Margin            = ", 120, 0);
            frame.AppendMarginLine("Side Margin           = ", 121, 25000);
            frame.AppendMarginLine("Missing Margin        = ", 122, 25000);
            frame.AppendMaintUnitLine();
            frame.AppendChoiceLine("Nozzle Check Mode     = ", 89, 4, {"Normal", "Simple"});
            // The value 3 is past the three choices, whose indexes are 0 to 2, and prints unknown.
            frame.AppendChoiceLine("Cleaning Type         = ", 521, 1, {"Default", "Type A", "Type B"});
            frame.AppendLedPointerLine("LED Pointer X         = ", 130);
            frame.AppendLedPointerLine("LED Pointer Y         = ", 131);
            frame.AppendCompanyCodeLine();
            // Record 289 holds two 32-bit numbers in different units: 105 hundredths are cut to
            // 1.0mm, and 0x3039, or 12345 thousandths, to 12.34mm.
            frame.AddAdjustLine("Eccentricity Ofst/Adj = " + frame.EccentricityText());
            // Record81Value gives 2 when the record is missing, as here.
            frame.AddAdjustLine(frame.Record81Value() == 2 ? "81 missing" : "81 found");
        });
    EXPECT_EQ(lines, (TLines{
                         "Top Margin            = -1.50mm",
                         "Side Margin           = 25.00mm",
                         "Missing Margin        = ",
                         "Maint. Unit Adjust    = +1.50mm",
                         "Nozzle Check Mode     = Simple",
                         "Cleaning Type         = unknown",
                         "LED Pointer X         = -2.50mm",
                         "LED Pointer Y         = 0.25mm",
                         "Company Code          = under construction",
                         "Eccentricity Ofst/Adj = 1.0mm / 12.34mm",
                         "81 missing",
                     }));
    // Negative eccentricity parts carry one sign each.
    f.set.Records = {{289, {0xFF, 0xFF, 0xFF, 0x83, 0xFF, 0xFF, 0xFA, 0x24}}};
    // Begin succeeds although the set has no serial record; a nonzero ID and size are enough. The
    // parts are -125, cut toward zero to -1.2, and -1500.
    EXPECT_EQ(TAdjustBuilderFrame::Begin(f.page, 19, 5, 12)->EccentricityText(), "-1.2mm / -1.50mm");
    // In integer arithmetic -5 / 100 is 0, which loses the sign, so the sign has to be written
    // separately.
    EXPECT_EQ(SignedHundredthsMmText(-5), "-0.05mm");
    EXPECT_EQ(SignedHundredthsMmText(0), "0.00mm");
}

TEST(AdjustBuilderFrame, HeadAndTableLines)
{
    TFixture f;
    const auto lines = f.Lines({R(200, 1000), {201, {0x1A, 0x2B}}, {202, {0, 7}}, {204, {0, 12}}, R(205, 99),
                                R(300, 48), R(1300, -30)},
                               [](const TAdjustBuilderFrame& frame) {
                                   // The 2 is the column to leave out, counted from 0, so [C] is
                                   // missing from the result. With -1, used further down, none is.
                                   frame.AppendColumnHeadLine(kColumnHeadIndent, 2, " Adj1");
                                   frame.AppendNumberedHeadLine(12);
                                   frame.AppendBiDPairHeadLine();
                                   // The two values lie 1000 record numbers apart: 300 fills [H1]
                                   // and 1300 fills [H2].
                                   frame.AppendBiDPairLine("BiD 320               = ", 300);
                                   // From the base 200, the first four columns read records 201,
                                   // 202, 204 and 205, and the last one reads 200 itself.
                                   frame.AppendServoTable({{"Servo 320 Cw          = ", 200}});
                               });
    EXPECT_EQ(lines, (TLines{
                         "                        [A]    [B]    [D]    [E]    [F]    [G]    [H]    Adj1",
                         "                        [1]   [2]   [3]   [4]   [5]   [6]   [7]   [8]   [9]   [10]   "
                         "[11]   [12]  ",
                         "                        [H1]   [H2]",
                         "BiD 320               =    2     -1  ",
                         "                          gp      gi     glpf   scale     wc",
                         // b + 5 has 4 bytes, not 2: it prints 0.
                         "Servo 320 Cw          = 0x1a2b  0x0007      12       0    1000",
                     }));
    // Column counts past the label tables stop at their ends.
    f.ini.CurrentModel = TableModel("LX-8319");
    EXPECT_EQ(f.Lines({}, [](const TAdjustBuilderFrame& frame) { frame.AppendColumnHeadLine("", -1, ""); })[0],
              " [A]    [B]    [C]    [D]    [E]    [F]    [G]    [H]   ");
}

TEST(AdjustBuilderFrame, RecordFourHundredIsReadOnlyByTheBuildersThatUseIt)
{
    // "1.14", its end, then a byte: the text conversion refuses it with its box.
    const TParamRecord refused = Bytes(400, {'1', '.', '1', '4', 0, 'X'});
    struct TCase {
        const char* model;
        bool series;
        size_t boxes;
    };
    // The box count tells whether a builder read record 400: one box for a read, none if it was
    // left alone.
    const TCase cases[] = {
        // No line of these depends on a firmware version.
        {"KX-8357DR", false, 0},    {"KX-7552HG", false, 0}, {"IWL-7593Q", false, 0}, {"IWL-T563CG-F", false, 0},
        {"OQ-8368ZR", true, 0},     {"LX-8319", true, 0},    {"GV-4786T", true, 0},
        // These read it before their first line, whether or not one of their lines then asks.
        {"KX-7512", false, 1},      {"IWL-7563CG", false, 1}, {"IWL-7593CG", false, 1}, {"KX-7526K", false, 1},
        {"IWL-4763CG-F", false, 1}, {"IWL-272HY", false, 1},  {"KX-7552HK", false, 1},  {"IWL-6974HY", false, 1},
        {"IWL-7593HG", false, 1},   {"CJ-7565", false, 1},
    };
    for (const TCase& c : cases) {
        TFixture f;
        const TModelData model = TableModel(c.model);
        // The serial record's ID and size are taken from the model data, because a record of
        // another size would not be found.
        const TParamRecordList records = {
            Text(static_cast<uint16_t>(std::stoi(model.SerialRecordId)), "QB3A000001",
                 static_cast<size_t>(std::stoi(model.SerialRecordSize))),
            refused};
        const TLines lines = c.series ? f.ListSeries(c.model, records) : f.List(c.model, records);
        // Without lines, a count of 0 boxes would prove nothing, as the builder might have stopped
        // early.
        EXPECT_FALSE(lines.empty()) << c.model;
        EXPECT_EQ(f.prompt.Boxes().size(), c.boxes) << c.model;
    }
}

TEST(AdjustBuilderFrame, ModelSizesOfZeroTakeTheRecordAtItsOwnSize)
{
    const TMessageIds ids;
    // A serial-record size of 0: the series-22 check reads the whole serial record and finds
    // another model's data.
    {
        TAdjustListFixture f;
        TModelData model = TableModel("LX-8319");
        model.SerialRecordSize = "0";
        EXPECT_TRUE(f.ListSeries(model, "LX-8319", "LX-8319", {Text(5, "QE3A000001", 12), R(29, 5)}).empty());
        EXPECT_EQ(f.prompt.Texts(), TLines{TMessageIds::Text(MSGBOX_MACHINE_TYPE_DISAG)});
        // The same model and size with a matching serial text must list, so the refusal above
        // comes from the text and not from the size of 0.
        EXPECT_FALSE(f.ListSeries(model, "LX-8319", "LX-8319", {Text(5, "QB3A000001", 12), R(29, 5)}).empty());
    }
    // A head-rank size of 0: the rank record whatever its size.
    struct TCase {
        const char* model;
        bool series;
        std::string line;
    };
    const TCase cases[] = {
        {"GV-4786T", true, "Head Rank            = R24"},
        {"IWL-272HY", false, "Head Rank              = R24"},
    };
    for (const TCase& c : cases) {
        TAdjustListFixture f;
        TModelData model = TableModel(c.model);
        model.HeadRankSize = "0";
        // The rank record has 17 bytes, so a builder that insisted on a fixed size such as 24
        // would miss it.
        const TParamRecordList records = {Text(5, "QB3A000001", 12), Text(10, "R24", 17)};
        const TLines lines = c.series ? f.ListSeries(model, c.model, c.model, records) : f.List(model, records);
        EXPECT_EQ(From(lines, "Head Rank", 1), TLines{c.line}) << c.model;
    }
}

}  // namespace AdjustBuilderFrameTest
