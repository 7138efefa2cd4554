#include "monitor/SensorMonitorRules.h"

#include "monitor/SysRptBinaryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace SensorMonitorRulesTest {

constexpr uint32_t kRed = 0xFF0000, kLime = 0x00FF00, kGrey = 0xF0F0F0;

TEST(SensorMonitorRules, BarsAndOriginByModelNumber)
{
    struct Case {
        int model;
        TSensorBars bars;
        bool originRight;
        int clientHeight;
    };
    using B = TSensorBars;
    for (const Case& c : {Case{41, B::AllFour, false, 530}, Case{46, B::AllFour, false, 530},
                          Case{69, B::AllFour, false, 530}, Case{6, B::CoverOnly, true, 380},
                          Case{9, B::CoverOnly, false, 380}, Case{89, B::CoverOnly, true, 380},
                          Case{22, B::CoverAndMaintenance, false, 480}, Case{110, B::CoverAndMaintenance, false, 480},
                          Case{0, B::CoverAndMaintenance, false, 480}}) {
        EXPECT_EQ(SensorBarsOf(c.model), c.bars) << c.model;
        const auto right = SensorOriginRightModels();
        EXPECT_EQ(std::find(right.begin(), right.end(), c.model) != right.end(), c.originRight) << c.model;
        EXPECT_EQ(SensorBarLayoutOf(c.bars).ClientHeight, c.clientHeight) << c.model;
    }
    const TSensorBarLayout all = SensorBarLayoutOf(B::AllFour);
    EXPECT_EQ(all.Top, (std::array<int, 4>{280, 330, 380, 430}));
    EXPECT_EQ(all.ButtonTop, 480);
    const TSensorBarLayout cover = SensorBarLayoutOf(B::CoverOnly);
    EXPECT_EQ(cover.Shown, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(cover.ButtonTop, 330);
    const TSensorBarLayout three = SensorBarLayoutOf(B::CoverAndMaintenance);
    EXPECT_EQ(three.Shown, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(three.ButtonTop, 430);
}

TEST(SensorMonitorRules, LampRowsByInkSupplyType)
{
    struct Case {
        int type;
        TSensorLampRows rows;
    };
    for (const Case& c : {Case{5, {953, 954, false, true}}, Case{3, {952, 955, true, false}},
                          Case{1, {952, 954, true, false}}, Case{0, {952, 954, true, false}}})
        EXPECT_EQ(SensorLampRowsOf(c.type), c.rows) << c.type;
}

TEST(SensorMonitorRules, LampsByValue)
{
    struct Case {
        int32_t value;
        uint32_t ctrg, nearEnd, read;
        const char *cover, *origin;
        uint32_t font, brush;
    };
    for (const Case& c : {Case{0, kRed, kLime, kRed, "Close", "Off", 0x101010, kGrey},
                          Case{1, kLime, kRed, kLime, "Open", "On", kGrey, 0x0385E4},
                          Case{-1, kGrey, kGrey, kGrey, "Unknown", "Unknown", 0x101010, 0xFFFF80},
                          Case{2, kGrey, kGrey, kGrey, "Unknown", "Unknown", 0x101010, 0xFFFF80}}) {
        auto record = std::make_unique<sysrpt_binary_data>();
        record->cartridge_flag.fill(c.value);
        record->ink_near_end_flag.fill(c.value);
        for (auto& chip : record->chip_info)
            chip.chip_read_flag = c.value;
        record->cover_open_flag = record->maintenance_cover_l_open_flag = c.value;
        record->maintenance_cover_r_open_flag = record->pf_origin_sensor_flag = c.value;
        const TSensorView view = SensorViewOf(*record, {});
        for (const TSensorSlotView& slot : view.Slots) {
            EXPECT_EQ(slot.Ctrg, c.ctrg) << c.value;
            EXPECT_EQ(slot.Near, c.nearEnd) << c.value;
            EXPECT_EQ(slot.Read, c.read) << c.value;
            EXPECT_EQ(slot.Card, kLime) << c.value;
        }
        for (int bar : {CoverBar, MainteLBar, MainteRBar})
            EXPECT_EQ(view.Bars[size_t(bar)], (TSensorBarView{c.cover, c.font, c.brush})) << c.value << bar;
        EXPECT_EQ(view.Bars[PfOriginBar], (TSensorBarView{c.origin, c.font, c.brush})) << c.value;
    }
}

TEST(SensorMonitorRules, EachSlotReadsItsOwnFieldsAndCardBit)
{
    auto record = std::make_unique<sysrpt_binary_data>();
    record->cartridge_flag[2] = 1;
    record->ink_near_end_flag[4] = 1;
    record->chip_info[0].chip_read_flag = 1;  // the leading record belongs to no slot
    record->chip_info[12].chip_read_flag = 1;
    record->sc_card_error_slots = 0x00000802u;
    record->cover_open_flag = 1;
    const TSensorView view = SensorViewOf(*record, {1, 2, 16, 17, 35, 0});
    EXPECT_EQ(view.Slots[2].Ctrg, kLime);
    EXPECT_EQ(view.Slots[1].Ctrg, kRed);
    EXPECT_EQ(view.Slots[4].Near, kRed);
    EXPECT_EQ(view.Slots[0].Read, kRed);
    EXPECT_EQ(view.Slots[11].Read, kLime);
    EXPECT_EQ(view.Slots[1].Card, kRed);
    EXPECT_EQ(view.Slots[11].Card, kRed);
    EXPECT_EQ(view.Slots[0].Card, kLime);
    EXPECT_EQ(view.Bars[CoverBar].Caption, "Open");
    EXPECT_EQ(view.Bars[MainteLBar].Caption, "Close");
    // Chips: the table's name and colours; codes past it show the empty slot.
    EXPECT_EQ(view.Slots[0], (TSensorSlotView{"K", 0xFFFFFF, 0x333333, kRed, kLime, kLime, kRed}));
    EXPECT_EQ(view.Slots[1].ChipBack, 0x0066FFu);
    EXPECT_EQ(view.Slots[2].ChipName, "R");
    EXPECT_EQ(view.Slots[2].ChipBack, 0xFF0000u);
    for (size_t i : {3u, 4u, 5u}) {
        EXPECT_EQ(view.Slots[i].ChipName, "") << i;
        EXPECT_EQ(view.Slots[i].ChipBack, kGrey) << i;
        EXPECT_EQ(view.Slots[i].ChipText, kGrey) << i;
    }

    // Only bits 0 to 11 of the card word belong to slots.
    record->sc_card_error_slots = 0xFFFFFFFFu;
    for (const TSensorSlotView& slot : SensorViewOf(*record, {}).Slots)
        EXPECT_EQ(slot.Card, kRed);
    record->sc_card_error_slots = 0xFFFFF000u;
    for (const TSensorSlotView& slot : SensorViewOf(*record, {}).Slots)
        EXPECT_EQ(slot.Card, kLime);
}

}  // namespace SensorMonitorRulesTest
