#include "monitor/OqInkSysMonitorRules.h"

#include "monitor/SysRptBinaryData.h"

#include <gtest/gtest.h>

#include <memory>

namespace OqInkSysMonitorRulesTest {

TEST(OqInkSysMonitorRules, WidthsFollowTheUnitCountAndNeverGoNegative)
{
    struct Case {
        const char* count;
        TOqInkSysLayout layout;
    };
    for (const Case& c : {Case{"4", {4, 350, 190}}, Case{"6", {6, 450, 290}}, Case{"12", {12, 750, 590}},
                          Case{"0", {0, 150, 0}}, Case{"13", {12, 750, 590}}, Case{"x", {0, 150, 0}},
                          Case{"", {0, 150, 0}}, Case{"-3", {0, 150, 0}}})
        EXPECT_EQ(OqInkSysLayoutOf(c.count), c.layout) << c.count;
    // Value edits 30 wide centred in a 190-wide panel stand at 80.
    EXPECT_EQ(CentredLeft(190, 30), 80);
    EXPECT_EQ(CentredLeft(350, 81), 135);
}

TEST(OqInkSysMonitorRules, NegativePressureHasOneDecimal)
{
    struct Case {
        uint8_t byte;
        const char* text;
    };
    for (const Case& c : {Case{0xFF, "-"}, Case{0xE7, "-2.5"}, Case{0xFB, "-0.5"}, Case{0xF6, "-1.0"},
                          Case{0x00, "0.0"}, Case{0x19, "2.5"}, Case{0x7F, "12.7"}, Case{0x80, "-12.8"},
                          Case{0x01, "0.1"}})
        EXPECT_EQ(NegativePressureText(static_cast<int8_t>(c.byte)), c.text) << int(c.byte);
}

TEST(OqInkSysMonitorRules, UnitStatesByValue)
{
    struct Case {
        int32_t value;
        uint32_t subTank, floatLamp;
        const char *valve, *pump;
    };
    for (const Case& c : {Case{1, 0x00FF00, 0xFF0000, "Pos", "ON"}, Case{0, 0xFFFFFF, 0x00FF00, "Neg", "OFF"},
                          Case{-1, 0xF0F0F0, 0xF0F0F0, "-", "-"}, Case{2, 0xF0F0F0, 0xF0F0F0, "-", "-"}}) {
        auto record = std::make_unique<sysrpt_binary_data>();
        for (size_t n = 0; n < 12; ++n) {
            record->sub_tank_low_flag[n] = record->sub_tank_high_flag[n] = c.value;
            record->valve_closed_flag[n] = record->ink_float_sensor_flag[n] = record->ink_pump_flag[n] = c.value;
        }
        const TOqInkSysView view = OqInkSysViewOf(*record);
        for (const TOqUnitView& unit : view.Units)  // all twelve, shown or not
            EXPECT_EQ(unit, (TOqUnitView{c.subTank, c.subTank, c.floatLamp, c.valve, c.pump})) << c.value;
    }
    // Each unit reads its own fields.
    auto record = std::make_unique<sysrpt_binary_data>();
    record->sub_tank_high_flag[3] = 1;
    record->ink_pump_flag[11] = 1;
    const TOqInkSysView view = OqInkSysViewOf(*record);
    EXPECT_EQ(view.Units[3].SubHigh, 0x00FF00u);
    EXPECT_EQ(view.Units[3].SubLow, 0xFFFFFFu);
    EXPECT_EQ(view.Units[2].SubHigh, 0xFFFFFFu);
    EXPECT_EQ(view.Units[11].Pump, "ON");
}

TEST(OqInkSysMonitorRules, TemperaturesReadTheFirstEntries)
{
    struct Case {
        uint8_t celsius;
        const char *c, *f;
    };
    for (const Case& k : {Case{255, "-", "-"}, Case{0, "0", "32"}, Case{25, "25", "77"}, Case{36, "36", "96"},
                          Case{254, "254", "489"}}) {
        auto record = std::make_unique<sysrpt_binary_data>();
        record->set_subtank_temperature[0] = k.celsius;
        record->subtank_temperature[0] = k.celsius;
        record->subtank_temperature[1] = 77;  // later entries are not shown
        const TOqInkSysView view = OqInkSysViewOf(*record);
        EXPECT_EQ(view.SetTempC, k.c);
        EXPECT_EQ(view.SetTempF, k.f);
        EXPECT_EQ(view.TempC, k.c);
        EXPECT_EQ(view.TempF, k.f);
    }
    struct Ad {
        uint16_t value;
        const char* text;
    };
    for (const Ad& a : {Ad{65535, "-"}, Ad{0, "0"}, Ad{1234, "1234"}}) {
        auto record = std::make_unique<sysrpt_binary_data>();
        record->subtank_temperature_ad[0] = a.value;
        EXPECT_EQ(OqInkSysViewOf(*record).TempAd, a.text);
    }
    auto record = std::make_unique<sysrpt_binary_data>();
    record->set_negative_pressure[0] = -25;
    record->negative_pressure[0] = -1;
    const TOqInkSysView view = OqInkSysViewOf(*record);
    EXPECT_EQ(view.SetNegPress, "-2.5");
    EXPECT_EQ(view.NegPress, "-");
}

TEST(OqInkSysMonitorRules, BlankViewBeforeTheFirstRecord)
{
    const TOqInkSysView view = OqInkSysBlankView();
    for (const TOqUnitView& unit : view.Units)
        EXPECT_EQ(unit, (TOqUnitView{0xF0F0F0, 0xF0F0F0, 0xF0F0F0, "-", "-"}));
    EXPECT_EQ(view.TempC, "");
    EXPECT_EQ(view.NegPress, "");
}

}  // namespace OqInkSysMonitorRulesTest
