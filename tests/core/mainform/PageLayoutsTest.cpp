#include "mainform/ListUpTargets.h"
#include "mainform/LogAnalysisLayout.h"
#include "mainform/MonitoringMenuLayout.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace PageLayoutsTest {

struct TSettings {
    TSettings() : ini(store) {}
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TZUFIniFile ini;
};

std::string Shown(const std::array<bool, PUS_GROUPS>& groups)
{
    std::string s;
    for (bool g : groups)
        s += g ? '1' : '0';
    return s;
}

std::string Hidden(const std::vector<TColumnWidth>& columns)
{
    std::string s;
    for (const TColumnWidth& c : columns)
        if (c == HiddenColumn(c.Column))
            s += (s.empty() ? "" : " ") + std::to_string(c.Column);
    return s;
}

TEST(LogAnalysisLayout, ColumnsAndSummaryGroupsByModel)
{
    struct TCase {
        const char* Model;
        const char* FvlHidden;
        const char* PusGroups;  // power, daily, print, stir error, cleaning, head temp
        const char* PusHidden;
        const char* HrlHidden;
    };
    const TCase cases[] = {
        {"IWB-731Q", "5", "111111", "", ""},          // second sub-controller only
        {"IWL-7593HG", "4", "111111", "", ""},
        {"LQ-7512", "5", "111011", "7", ""},
        {"IWL-7593CG-FV", "5", "111010", "7 9 10", ""},
        {"KX-7512", "5", "110001", "6 7 8", "5 6 8"},
        {"KX-7512D", "4 5", "110001", "6 7 8", ""},
        {"KX-7526K", "4", "110001", "6 7 8", ""},
        {"unknown", "", "110001", "6 7 8", ""},
        {"-", "", "110001", "6 7 8", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Model);
        const TLogAnalysisLayout l = GetLogAnalysisLayout(c.Model);
        EXPECT_EQ(Hidden(l.FvlColumns), c.FvlHidden);
        EXPECT_EQ(Shown(l.PusGroupShown), c.PusGroups);
        EXPECT_EQ(Hidden(l.PusColumns), c.PusHidden);
        EXPECT_EQ(Hidden(l.HrlColumns), c.HrlHidden);
    }
}

TEST(LogAnalysisLayout, EveryNamedColumnIsSetOnEachCall)
{
    // A second model's layout keeps nothing of the first: each column is set, shown or hidden.
    const TLogAnalysisLayout full = GetLogAnalysisLayout("unknown");
    EXPECT_EQ(full.FvlColumns, (std::vector<TColumnWidth>{{4, 150, 150, 150}, {5, 150, 150, 150}}));
    const TLogAnalysisLayout l = GetLogAnalysisLayout("IWL-7593HG");
    EXPECT_EQ(l.PusColumns.size(), 8u);
    EXPECT_EQ(l.PusColumns.front(), (TColumnWidth{3, 0, 0, 150}));
    EXPECT_EQ(l.PusColumns.back(), (TColumnWidth{10, 0, 0, 180}));
    EXPECT_EQ(l.HrlColumns, (std::vector<TColumnWidth>{{5, 0, 0, 60}, {6, 0, 0, 50}, {8, 0, 0, 50}}));
    EXPECT_EQ(l.MrlColumns.size(), 5u);
}

TEST(LogAnalysisLayout, CardCodesFollowTheBrowseMessages)
{
    EXPECT_EQ(LogCardCode(137), "FVU");
    EXPECT_EQ(LogCardCode(142), "RCV");
    EXPECT_EQ(LogCardCode(150), "PRT");
    EXPECT_EQ(LogCardCode(136), "");
    EXPECT_EQ(LogCardCode(151), "");
}

TEST(MonitoringMenuLayout, HeaterPanelFallsBackToTheUvLampFlagAndNamesItBySeries)
{
    TSettings s;
    struct TCase {
        const char* Model;
        int Series;
        bool Ink, Chip, Heater, Sensor;
        const char* Caption;
    };
    const TCase cases[] = {
        {"IWL-6974HY", 4, true, true, true, true, "UVランプ"},        // heater through the UV-lamp flag
        {"IWL-7593HG", 17, true, true, true, true, "UVランプ"},
        {"IWL-6974HY", 6, true, true, true, true, "ヒーターシステム"},
        {"GV-787T", 23, false, false, false, true, "ヒーターシステム"},  // both heater flags clear
        {"KX-212JB_100V", 14, false, false, false, false, "ヒーターシステム"},  // no monitor row
        {"-", 0, false, false, false, false, "ヒーターシステム"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Model + std::string(" ") + std::to_string(c.Series));
        const TMonitoringMenuLayout m = GetMonitoringMenuLayout(s.ini, c.Model, c.Series);
        EXPECT_EQ(m.InkSys, c.Ink);
        EXPECT_EQ(m.SmtChip, c.Chip);
        EXPECT_EQ(m.HeaterSys, c.Heater);
        EXPECT_EQ(m.Sensor, c.Sensor);
        EXPECT_EQ(m.HeaterCaption, c.Caption);
    }
}

TEST(ListUpTargets, EntriesForPresetSeriesAndNumberedSeries)
{
    TSettings s;
    // A series-23 model with ten presets: names by the language setting.
    s.ini.Language = "";
    TListUpTargets t = GetListUpTargets(s.ini, 23, "GV-787R", false);
    EXPECT_EQ(t.SubTabCaptionId, 510);
    ASSERT_EQ(t.Entries.size(), 11u);
    EXPECT_EQ(t.Entries[0].MessageId, 512);
    EXPECT_EQ(t.Entries[1].Text(), "MonoTrac");
    EXPECT_EQ(t.Entries[10].Text(), "User4");
    s.ini.Language = "Japanese";
    t = GetListUpTargets(s.ini, 23, "GV-787R", false);
    EXPECT_EQ(t.Entries[3].Text(), "普通紙");

    // Numbered entries; the wording follows the current model's media-naming flag.
    s.ini.CurrentModel.UserTypeFlag = 1;
    t = GetListUpTargets(s.ini, 5, "IWL-7593HG", false);
    EXPECT_EQ(t.SubTabCaptionId, 509);
    EXPECT_EQ(t.Width, 120);
    ASSERT_EQ(t.Entries.size(), 16u);
    EXPECT_EQ(t.Entries[15].MessageId, 514);
    EXPECT_EQ(t.Entries[15].Number, 15);
    s.ini.CurrentModel.UserTypeFlag = 0;
    t = GetListUpTargets(s.ini, 5, "IWL-7593HG", true);
    EXPECT_EQ(t.SubTabCaptionId, 508);
    EXPECT_EQ(t.Width, 180);
    ASSERT_EQ(t.Entries.size(), 31u);
    EXPECT_EQ(t.Entries[16].MessageId, 513);
    EXPECT_TRUE(t.Entries[16].Rotary);
    EXPECT_EQ(t.Entries[16].Number, 1);

    // A name outside the map has no presets.
    t = GetListUpTargets(s.ini, 5, "-", true);
    EXPECT_EQ(t.Entries.size(), 1u);
}

TEST(ListUpTargets, MoreThanTenPresetsOnThePresetSeriesAreNumbered)
{
    TSettings s;
    s.ini.ModelMap["GV-787T"].MediaNameCount = 12;
    const TListUpTargets t = GetListUpTargets(s.ini, 23, "GV-787T", false);
    ASSERT_EQ(t.Entries.size(), 13u);
    EXPECT_EQ(t.Entries[10].Text(), "User4");
    EXPECT_EQ(t.Entries[11].MessageId, 513);
    EXPECT_EQ(t.Entries[12].Number, 12);
}

}  // namespace PageLayoutsTest
