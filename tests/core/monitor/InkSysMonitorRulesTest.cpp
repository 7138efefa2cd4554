#include "monitor/InkSysMonitorRules.h"

#include "monitor/MonitorCodeTables.h"
#include "monitor/SysRptBinaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace InkSysMonitorRulesTest {

std::unique_ptr<sysrpt_binary_data> Record()
{
    return std::make_unique<sysrpt_binary_data>();
}

TEST(InkSysMonitorRules, FlagsMapToLampsAndValveTexts)
{
    struct TCase {
        int32_t flag;
        uint32_t sub, cartridge, nearEnd;
        TValveView valve;
    };
    const TCase cases[] = {
        {1, kInkLampGreen, kInkLampGreen, kInkLampRed, {kInkLampWhite, "close", false}},
        {0, kInkLampWhite, kInkLampRed, kInkLampGreen, {kInkLampGreen, "open", true}},
        {-1, kInkLampGrey, kInkLampGrey, kInkLampGrey, {kInkLampGrey, "-", false}},
        {2, kInkLampGrey, kInkLampGrey, kInkLampGrey, {kInkLampGrey, "-", false}},
    };
    for (const TCase& c : cases) {
        auto r = Record();
        r->sub_tank_low_flag[4] = r->sub_tank_high_flag[4] = c.flag;
        r->valve_closed_flag[4] = r->cartridge_flag[4] = r->ink_near_end_flag[4] = c.flag;
        const TInkUnitView u = InkSysViewOf(*r, 6).Units[4];
        EXPECT_EQ(u.SubL, c.sub) << c.flag;
        EXPECT_EQ(u.SubH, c.sub) << c.flag;
        EXPECT_EQ(u.Cartridge, c.cartridge) << c.flag;
        EXPECT_EQ(u.NearEnd, c.nearEnd) << c.flag;
        EXPECT_EQ(u.Valve, c.valve) << c.flag;
        EXPECT_FALSE(u.ValveKept);
    }
}

TEST(InkSysMonitorRules, CardBitsHeadTemperaturesAndRowsOfUnitOne)
{
    auto r = Record();
    r->sc_card_error_slots = 0xFFFFF801u;  // bits 12 to 31 are not units
    r->head_temperature = {255, 0, 23, 254, 37};
    r->sub_tank_low_flag = {-1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r->valve_closed_flag = {1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const TInkSysView v = InkSysViewOf(*r, 6);
    for (int n = 0; n < kSlotColumns; ++n)
        EXPECT_EQ(v.Units[size_t(n)].Card, n == 0 || n == 11 ? kInkLampRed : kInkLampGreen) << n;
    const std::array<std::string, 4> c = {"-", "0", "23", "254"}, f = {"-", "32", "73", "489"};
    EXPECT_EQ(v.HeadC, c);
    EXPECT_EQ(v.HeadF, f);
    EXPECT_FALSE(v.SubTankRow);  // unit 1 alone decides
    EXPECT_TRUE(v.ValveRow);

    r->sub_tank_low_flag[0] = 0;
    r->valve_closed_flag[0] = 7;
    const TInkSysView w = InkSysViewOf(*r, 6);
    EXPECT_TRUE(w.SubTankRow);
    EXPECT_FALSE(w.ValveRow);
}

TEST(InkSysMonitorRules, ModelsWithoutValveStateKeepTheValveLookAndReadDash)
{
    auto r = Record();
    r->valve_closed_flag.fill(0);
    for (int model : {20, 62}) {
        const TInkSysView v = InkSysViewOf(*r, model);
        for (const TInkUnitView& u : v.Units) {
            EXPECT_TRUE(u.ValveKept) << model;
            EXPECT_EQ(u.Valve.Text, "-") << model;
        }
        EXPECT_TRUE(v.ValveRow) << model;  // still shown by unit 1's value
    }
    EXPECT_FALSE(InkSysViewOf(*r, 0).Units[0].ValveKept);
}

TEST(InkSysMonitorRules, RowsStackWithoutGapsAndTheWindowFollows)
{
    struct TCase {
        const char* what;
        int supply, heads;
        bool paired, sub, valve;
        std::array<int, InkRows> panelTop, captionTop;
        int subLCaption, unitHeight;
        std::array<int, 4> headTop;
        int buttonTop, clientHeight, headOneMessage;
    };
    const TCase cases[] = {
        {"two heads", 1, 2, false, true, true, {64, 114, 139, 164, -1}, {79, 129, 154, 179, -1}, 104, 194,
         {214, 249, -1, -1}, 284, 324, 957},
        {"four heads", 1, 4, false, true, true, {64, 114, 139, 164, -1}, {79, 129, 154, 179, -1}, 104, 194,
         {214, 249, 284, 319}, 354, 394, 957},
        {"ink bags, one head", 5, 1, false, true, true, {64, 114, 139, -1, 164}, {79, 129, 154, -1, 179}, 104, 194,
         {214, -1, -1, -1}, 249, 289, 956},
        {"no sub-tank row", 1, 6, false, false, true, {-1, 64, 89, 114, -1}, {-1, 79, 104, 129, -1}, -1, 144,
         {164, -1, -1, -1}, 199, 239, 956},
        {"no sub-tank nor valve row", 1, 0, false, false, false, {-1, -1, 64, 89, -1}, {-1, -1, 79, 104, -1}, -1,
         119, {139, -1, -1, -1}, 174, 214, 956},
        {"paired", 1, 2, true, true, true, {64, 114, 139, 164, -1}, {82, 129, 154, 179, -1}, 102, 194,
         {214, 249, -1, -1}, 284, 324, 957},
        {"paired with four heads", 5, 4, true, true, true, {64, 114, 139, -1, 164}, {82, 129, 154, -1, 179}, 102,
         194, {214, -1, -1, -1}, 249, 289, 956},
    };
    for (const TCase& c : cases) {
        const TInkRowsShown shown = InkRowsFor(c.supply, c.heads, c.paired, c.sub, c.valve);
        const TInkRowsLayout l = StackInkRows(shown, c.paired);
        EXPECT_EQ(l.PanelTop, c.panelTop) << c.what;
        EXPECT_EQ(l.CaptionTop, c.captionTop) << c.what;
        EXPECT_EQ(l.SubLCaptionTop, c.subLCaption) << c.what;
        EXPECT_EQ(l.UnitHeight, c.unitHeight) << c.what;
        EXPECT_EQ(l.HeadTop, c.headTop) << c.what;
        EXPECT_EQ(l.ButtonTop, c.buttonTop) << c.what;
        EXPECT_EQ(l.ClientHeight, c.clientHeight) << c.what;
        EXPECT_EQ(HeadLineOneMessage(shown), c.headOneMessage) << c.what;
    }
}

TEST(InkSysMonitorRules, CaptionsBySupplyTypeAndHeadLineWidths)
{
    EXPECT_EQ(CartridgeCaptionMessage(5), 953);
    EXPECT_EQ(CartridgeCaptionMessage(1), 952);
    EXPECT_EQ(NearEndCaptionMessage(3), 955);
    EXPECT_EQ(NearEndCaptionMessage(5), 954);
    EXPECT_EQ(HeadLineWidth(390), 390);
    EXPECT_EQ(HeadBasePanelLeft(390), 125);
    EXPECT_EQ(HeadLineWidth(-10), 0);  // no column shows: lines of no width
    EXPECT_EQ(HeadBasePanelLeft(-10), -70);
}

TEST(InkSysMonitorRules, PairedLayoutsByInkSetCode)
{
    struct TCase {
        int32_t code;
        std::vector<const char*> names;  // units 1 to 8
    };
    const TCase cases[] = {
        {0x3007, {"M", "G", "C", "O", "K", "K", "Y", "B"}},
        {0x6008, {"M", "Lm", "C", "Lc", "K", "O", "Y", "Lk"}},
        {0x2004, {"K", "K", "C", "C", "M", "M", "Y", "Y"}},
        {0x7007, {"M", "Lm", "C", "Lc", "K", "CL", "Y", "Lk"}},
        {-1, {"", "", "", "", "", "", "", ""}},
        {0x3008, {"", "", "", "", "", "", "", ""}},
    };
    for (const TCase& c : cases) {
        TSlotLayout codes{};
        ASSERT_TRUE(ParseSlotLayoutCode(codes, PairedInkSetLayout(c.code))) << c.code;
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_STREQ(HeadColorTable(codes[i]).name, c.names[i]) << c.code << " unit " << i + 1;
        for (size_t i = c.names.size(); i < codes.size(); ++i)
            EXPECT_EQ(codes[i], 0);
    }
}

TEST(InkSysMonitorRules, PairPanelsStandUnderTheirUnits)
{
    TSlotLayout codes{};
    ASSERT_TRUE(ParseSlotLayoutCode(codes, "112233440000"));
    const TSlotColumnLayout columns = ArrangeSlotColumns(PairedInkSysColumnParams(), 8, 8, codes);
    EXPECT_EQ(columns.Left[0], 460);
    EXPECT_EQ(columns.Left[7], 110);
    EXPECT_EQ(columns.ClientWidth, 510);
    const std::array<int, kInkPairs> lefts = {410, 310, 210, 110, -1, -1};
    EXPECT_EQ(PairPanelLefts(columns), lefts);

    const TSlotColumnLayout plain = ArrangeSlotColumns(InkSysColumnParams(), 8, 8, codes);
    EXPECT_FALSE(plain.OriginRight);  // model 8 is not on the plain monitor's list
    const std::array<int, kInkPairs> fromLeft = {110, 210, 310, 410, -1, -1};
    EXPECT_EQ(PairPanelLefts(plain), fromLeft);
}

}  // namespace InkSysMonitorRulesTest
