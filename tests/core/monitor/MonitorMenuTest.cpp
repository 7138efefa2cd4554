#include "monitor/MonitorMenu.h"

#include "settings/ModelData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MonitorMenuTest {

TModelData Model(int16_t number, const char* monitorKind)
{
    TModelData m;
    m.ModelNumber = number;
    m.MonitorKind = monitorKind;
    return m;
}

std::vector<std::string> VisiblePanels(const TMonitorMenuLayout& layout)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < kMonitorMenu.size(); ++i)
        if (layout.Visible[i])
            names.push_back(kMonitorMenu[i].Panel);
    return names;
}

TEST(MonitorMenu, EntriesFollowTheModelsFlags)
{
    struct TCase {
        const char* what;
        bool inMap;
        int16_t model;
        const char* chipFlag;
        int series;
        std::vector<std::string> panels;
        int height;
        bool chipLabel;
        int chipMessage;
    };
    const std::vector<TCase> cases = {
        {"no flags", true, 79, "1", 0, {}, 80, true, 929},
        {"no row", true, 76, "1", 0, {}, 80, true, 929},
        {"not in the map", false, 1, "1", 0, {}, 80, false, 929},
        {"four entries", true, 20, "0", 21,
         {"InkSysMonMenuPanel", "HdTmpShiftMonMenuPanel", "HdTmpShiftLogMenuPanel", "SensorMonMenuPanel"}, 200,
         false, 930},
        {"chip entry without label", true, 25, "0", 3,
         {"InkSysMonMenuPanel", "CSChipMonMenuPanel", "HeaterMonMenuPanel", "HtTmpShiftMonMenuPanel",
          "HtTmpShiftLogMenuPanel", "HdTmpShiftMonMenuPanel", "HdTmpShiftLogMenuPanel", "AkTmpShiftMonMenuPanel",
          "AkTmpShiftLogMenuPanel", "AkLRTmpDifLogMenuPanel", "SensorMonMenuPanel"},
         410, false, 929},
        {"series 21 label", true, 1, "1", 21,
         {"InkSysMonMenuPanel", "CSChipMonMenuPanel", "HeaterMonMenuPanel", "HtTmpShiftMonMenuPanel",
          "HtTmpShiftLogMenuPanel", "HdTmpShiftMonMenuPanel", "HdTmpShiftLogMenuPanel", "SensorMonMenuPanel"},
         320, true, 930},
        {"chip flag not a number", true, 1, "x", 0,
         {"InkSysMonMenuPanel", "CSChipMonMenuPanel", "HeaterMonMenuPanel", "HtTmpShiftMonMenuPanel",
          "HtTmpShiftLogMenuPanel", "HdTmpShiftMonMenuPanel", "HdTmpShiftLogMenuPanel", "SensorMonMenuPanel"},
         320, false, 929},
    };
    for (const TCase& c : cases) {
        const TModelData model = Model(c.model, c.chipFlag);
        const TMonitorMenuLayout layout = ComputeMonitorMenu(c.inMap ? &model : nullptr, c.series);
        EXPECT_EQ(VisiblePanels(layout), c.panels) << c.what;
        EXPECT_EQ(layout.ClientHeight, c.height) << c.what;
        EXPECT_EQ(layout.ChipLabelVisible, c.chipLabel) << c.what;
        EXPECT_EQ(layout.ChipLabelMessage, c.chipMessage) << c.what;
    }
}

TEST(MonitorMenu, ArrangingStacksVisibleEntries)
{
    TMonitorMenuLayout layout;
    layout.Visible.fill(true);
    ArrangeMonitorMenu(layout);
    EXPECT_EQ(layout.ClientHeight, 500);
    EXPECT_EQ(layout.Top[0], 10);
    EXPECT_EQ(layout.Top[13], 10 + 13 * 30);

    // The heater rule: each of the three entries takes 30 pixels.
    SetHeaterEntries(layout, false);
    EXPECT_EQ(layout.ClientHeight, 410);
    EXPECT_FALSE(layout.Visible[2] || layout.Visible[3] || layout.Visible[4]);
    EXPECT_EQ(layout.Top[5], 10 + 2 * 30);
    SetHeaterEntries(layout, true);
    EXPECT_EQ(layout.ClientHeight, 500);
}

TEST(MonitorMenu, DialogOfEachTag)
{
    using D = TMonitorDialog;
    struct TCase {
        int tag, series, model, heads;
        D dialog;
    };
    const TCase cases[] = {
        {0, 20, 1, 0, D::OqInkSys},  {0, 22, 1, 0, D::OqInkSys},   {0, 6, 8, 0, D::SthInkSys},
        {0, 6, 9, 0, D::InkSys},     {0, 5, 8, 0, D::InkSys},      {1, 21, 1, 0, D::InkCredit},
        {1, 20, 1, 0, D::CSmart},    {2, 0, 0, 0, D::Heater},      {3, 0, 0, 0, D::HdVoltTemp},
        {4, 0, 0, 0, D::HdTmpShift}, {5, 0, 0, 3, D::HdTmpShiftLogging2}, {5, 0, 0, 2, D::HdTmpShiftLogging1},
        {6, 0, 0, 0, D::AkTmpShift}, {7, 0, 0, 0, D::AkTmpShiftLogging}, {8, 0, 0, 0, D::AkLRTmpDiffLogging},
        {9, 0, 0, 0, D::Sensor},     {10, 0, 0, 0, D::UvTmpShift}, {11, 0, 0, 0, D::UvTmpShiftLogging},
        {12, 0, 0, 0, D::HeaterTmpShift}, {13, 0, 0, 0, D::HeaterTmpShiftLogging},
    };
    for (const TCase& c : cases) {
        D dialog{};
        ASSERT_TRUE(MonitorDialogForTag(c.tag, c.series, c.model, c.heads, dialog)) << c.tag;
        EXPECT_EQ(dialog, c.dialog) << "tag " << c.tag << " series " << c.series;
    }
    D dialog{};
    EXPECT_FALSE(MonitorDialogForTag(14, 0, 0, 0, dialog));
    EXPECT_STREQ(CaptionLabelOf(D::SthInkSys), "InkSysMonLabel");
    EXPECT_STREQ(CaptionLabelOf(D::InkCredit), "CSChipMonLabel");
    EXPECT_EQ(CaptionLabelOf(D::HdTmpShift), nullptr);
    EXPECT_FALSE(IsTimedMonitor(D::HeaterTmpShiftLogging));
    EXPECT_TRUE(IsTimedMonitor(D::HeaterTmpShift));
}

TEST(MonitorMenu, LookingUpAMissingModelAddsNothing)
{
    std::map<std::string, TModelData> map;
    map["A"] = Model(1, "1");
    EXPECT_EQ(FindModelData(map, "B"), nullptr);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(FindModelData(map, "A"), &map["A"]);
}

}  // namespace MonitorMenuTest
