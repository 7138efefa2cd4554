/*
 * Checks the menu layout that BuildFunctionMenuLayout derives from the settings of the current
 * model: which entries and tabs appear, where they stand, and which captions and actions they
 * carry. TSettingsFixture makes a model current, the builder turns the settings into a layout, and
 * small helpers flatten parts of it into strings that can be compared in one go. Some tests
 * compare chosen models with literal values, one walks the whole model table for rules that hold
 * everywhere, and others change the current model's data after selecting it.
 */
#include "mainform/FunctionMenuLayout.h"
#include "models/PrinterInfoRecord.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <sstream>

namespace FunctionMenuLayoutTest {

// Settings with the named model current, as the model selection leaves them.
class TSettingsFixture {
public:
    // Members are constructed in the order of their declaration, so store must stay declared above
    // ini, which is constructed from it.
    TSettingsFixture() : ini(store) {}
    void Select(const std::string& name)
    {
        ini.CurrentModelName = name;
        // Looks the name up with find because operator[] would add an unknown name to the map. An
        // unknown name then gets a default TModelData, so nothing of the model selected before is
        // left over.
        const auto it = ini.ModelMap.find(name);
        ini.CurrentModel = it != ini.ModelMap.end() ? it->second : TModelData{};
    }
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TZUFIniFile ini;
};

// Puts single spaces between the parts and none at the ends; an empty list gives an empty string,
// which is how the expected tables write a row with nothing shown.
std::string Join(const std::vector<std::string>& parts)
{
    std::ostringstream out;
    for (size_t i = 0; i < parts.size(); ++i)
        out << (i ? " " : "") << parts[i];
    return out.str();
}

// Keeps the order of l.Entries, so comparing the result checks the sequence of the entries as well
// as the selection.
std::string OfferedEntries(const TFunctionMenuLayout& l)
{
    std::vector<std::string> names;
    for (const TMenuEntryLayout& e : l.Entries)
        if (e.Offered)
            names.push_back(e.Def->Base);
    return Join(names);
}

std::string ShownTabs(const std::vector<TTabLayout>& row)
{
    std::vector<std::string> codes;
    for (const TTabLayout& t : row)
        if (t.Shown)
            codes.push_back(t.Def->Code);
    return Join(codes);
}

std::string Ids(const std::vector<int>& ids)
{
    std::vector<std::string> parts;
    for (int id : ids)
        parts.push_back(std::to_string(id));
    return Join(parts);
}

struct TExpectedMenu {
    const char* Model;
    const char* Entries;     // offered side-menu entries from the top
    const char* PageTabs;
    const char* ParamTabs;
    const char* Selected;    // selected page tab / param tab
    int LinkState;
    bool TabArea;
    const char* LogTargets;  // browse-target messages
    const char* Monitors;    // I ink, C chip, H heater, S sensor
};

// Two rows differ from the rest in ways that are easy to break. "disconnect" has link state -1,
// which also disables receiving, yet it keeps its tabs, targets and monitors. KX-212JB_100V has a
// tab area although no tab is shown in either row, so its selection is just the slash with nothing
// on either side.
const TExpectedMenu kExpected[] = {
    {"IWL-4763CG-F",
     "DateTimeEntry MediaTypeEdit FirmIstl SubconIstl PrmRecv PrmSend BoardRepWizard DiagnosticMode SerialEntry "
     "HRankEntry NvramClear GetPrinterInfo KxClubUpload BootCodeIstl BootCodeErase Exit",
     "PRM ELR PNR MON RPL MBC DWE", "BPE BPC SIR APR LGA", "PRM/BPE", 1, true,
     "137 138 139 140 142 145 147 148 150", "ICHS"},
    {"unknown",
     "DateTimeEntry FirmIstl SubconIstl Rx210Istl PrmRecv PrmSend DiagnosticMode SerialEntry NvramClear "
     "BmModeChange PanelEmu GetPrinterInfo KxClubUpload BootCodeIstl BootCodeErase Exit",
     "PRM ELR PNR MON RPL", "BPE BPC SIR APR LGA", "PRM/BPE", 1, true,
     "137 138 139 140 141 142 143 144 145 146 147 148 149 150", "ICHS"},
    {"disconnect", "KxClubUpload Exit", "PRM ELR PNR MON", "BPE BPC SIR APR LGA", "PRM/BPE", -1, true,
     "137 138 139 140 141 142 143 144 145 146 147 148 149 150", "ICHS"},
    {"KX-212JB_100V", "FirmIstl SubconIstl Rx210Istl SerialEntry GetJbGlpm DecJbGlpm KxClubUpload Exit", "", "", "/",
     1, true, "", ""},
    {"KZ-234Y", "FirmIstl SubconIstl Rx210Istl SerialEntry KxClubUpload Exit", "", "", "/", 1, false, "", ""},
    {"LX-8319",
     "DateTimeEntry MediaTypeEdit FirmIstl PrmRecv PrmSend DiagnosticMode SerialEntry NvramClear KxClubUpload "
     "BootCodeIstl BootCodeErase Exit",
     "PRM ELR RPL", "BPE BPC SIR APR", "PRM/BPE", 1, true, "", "IHS"},
    {"GV-787T",
     "FirmIstl PrmRecv PrmSend SerialEntry HRankEntry NvramClear GetPrinterInfo KxClubUpload BootCodeIstl "
     "BootCodeErase Exit",
     "PRM ELR PNR MON RPL MBC", "BPE BPC LGA", "PRM/BPE", 1, true, "137 138 145", "S"},
};

std::string Monitors(const TMonitoringMenuLayout& m)
{
    return std::string(m.InkSys ? "I" : "") + (m.SmtChip ? "C" : "") + (m.HeaterSys ? "H" : "") + (m.Sensor ? "S" : "");
}

TEST(FunctionMenuLayout, ModelsOfEachShapeGetTheirEntriesTabsAndTargets)
{
    TSettingsFixture s;
    for (const TExpectedMenu& x : kExpected) {
        // Names the model in each failure below, since all rows share the same assertions.
        SCOPED_TRACE(x.Model);
        s.Select(x.Model);
        const TFunctionMenuLayout l = BuildFunctionMenuLayout(s.ini);
        EXPECT_EQ(OfferedEntries(l), x.Entries);
        EXPECT_EQ(ShownTabs(l.PageTabs), x.PageTabs);
        EXPECT_EQ(ShownTabs(l.ParamTabs), x.ParamTabs);
        EXPECT_EQ(l.SelectedPageTab + "/" + l.SelectedParamTab, x.Selected);
        EXPECT_EQ(l.LinkState, x.LinkState);
        // Receiving is not a column of the table; it must follow the link state.
        EXPECT_EQ(l.ReceiveEnabled, x.LinkState != -1);
        EXPECT_EQ(l.TabArea, x.TabArea);
        EXPECT_EQ(Ids(l.LogBrowseTargets), x.LogTargets);
        EXPECT_EQ(Monitors(l.Monitoring), x.Monitors);
    }
}

TEST(FunctionMenuLayout, EveryModelStacksItsOfferedEntriesInTableOrder)
{
    TSettingsFixture s;
    std::set<int> seriesSeen;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        SCOPED_TRACE(row.modelName);
        s.Select(row.modelName);
        const TFunctionMenuLayout l = BuildFunctionMenuLayout(s.ini);
        seriesSeen.insert(l.SeriesCode);
        ASSERT_EQ(l.Entries.size(), MenuEntryDefs.size());
        // Offered entries are stacked without gaps, starting at 1 and 28 apart: 1, 29, 57 and so
        // on. Entries that are not offered take up neither a place nor a tab order number.
        int top = 1, order = 0, lastPosition = 0;
        for (const TMenuEntryLayout& e : l.Entries) {
            EXPECT_GT(e.Def->Position, lastPosition);
            // Updated before the continue, so that the positions of entries not offered are
            // checked to rise as well.
            lastPosition = e.Def->Position;
            if (!e.Offered)
                continue;
            EXPECT_EQ(e.Top, top) << e.Def->Base;
            // EXPECT_EQ evaluates its arguments once, so the increment happens once for each
            // offered entry.
            EXPECT_EQ(e.TabOrder, order++) << e.Def->Base;
            top += 28;
        }
        // After the loop top is where the next entry would start, and that is the height of the
        // menu.
        EXPECT_EQ(l.MenuHeight, top);
        // Never offered: speed-ripple receive, setup text, remote-diagnosis package.
        for (const char* never : {"GetRippleData", "GetSetupInfo", "GetMenteInfo"})
            EXPECT_FALSE(l.Entry(never)->Offered) << never;
        EXPECT_TRUE(l.Entry("Exit")->Offered);
        EXPECT_EQ(l.LinkState, l.SeriesCode == 1 ? -1 : 1);
        EXPECT_EQ(l.TabArea, l.TabFlags[1] == 1);
        // The shown tab first in the row starts selected.
        for (const TTabLayout& t : l.PageTabs)
            if (t.Shown) {
                // The break after this ends the search at the first shown tab. A model without
                // shown tabs checks nothing here; its empty selection is covered by the expected
                // table above.
                EXPECT_EQ(l.SelectedPageTab, t.Def->Code);
                break;
            }
        // One target more than the model has media names, so the list is never empty, even for a
        // model without any.
        EXPECT_EQ(l.ListUpTargets.Entries.size(), 1u + row.mediaNameCount);
    }
    // The table covers every series code from 0 to 23 but 2 and 13.
    EXPECT_EQ(seriesSeen.size(), 22u);
}

TEST(FunctionMenuLayout, FamilyModelsStartTheirOwnInstallsAndSerialEntry)
{
    TSettingsFixture s;
    struct TCase {
        const char* Model;
        bool Family;
    };
    // The first three models belong to the family and the last two do not, so both sides of each
    // expectation below are exercised.
    for (const TCase c : {TCase{"KX-212JB_100V", true}, TCase{"KX-216JB_200V", true}, TCase{"KZ-234Y", true},
                          TCase{"KX-7526K", false}, TCase{"unknown", false}}) {
        SCOPED_TRACE(c.Model);
        s.Select(c.Model);
        const TFunctionMenuLayout l = BuildFunctionMenuLayout(s.ini);
        EXPECT_EQ(l.FamilyHandlers, c.Family);
        const TEntryBadge badge = c.Family ? TEntryBadge::Family : TEntryBadge::Standard;
        EXPECT_EQ(l.Entry("FirmIstl")->Action, c.Family ? TMenuAction::PanelAppIstl : TMenuAction::FirmIstl);
        EXPECT_EQ(l.Entry("FirmIstl")->LabelCaptionId, c.Family ? 88 : 54);
        EXPECT_EQ(l.Entry("FirmIstl")->HintId, c.Family ? 473 : 421);
        EXPECT_EQ(l.Entry("SubconIstl")->Action, c.Family ? TMenuAction::EngineCtlIstl : TMenuAction::SubconIstl);
        EXPECT_EQ(l.Entry("SubconIstl")->LabelCaptionId, c.Family ? 89 : 55);
        // Entries that are not offered are still part of the layout and can be looked up, so an
        // action can be checked whether or not the model's menu shows the entry.
        EXPECT_EQ(l.Entry("Rx210Istl")->Action, c.Family ? TMenuAction::SubCtrlIstl : TMenuAction::Rx210Istl);
        EXPECT_EQ(l.Entry("SerialEntry")->Action, c.Family ? TMenuAction::SerialEntryJb : TMenuAction::SerialEntry);
        for (const char* base : {"FirmIstl", "SubconIstl", "Rx210Istl", "SerialEntry"})
            EXPECT_EQ(l.Entry(base)->Badge, badge) << base;
    }
}

TEST(FunctionMenuLayout, SubBoardEntryIsWordedByTheModelsSubBoard)
{
    TSettingsFixture s;
    struct TCase {
        const char* Model;
        int Caption, Hint, FvlColumn;
        bool Fixed;
    };
    // A caption or hint of 0 means that no replacement wording is set. "unknown" also has 0 but
    // brings fixed text instead of caption numbers, while KX-212JB_100V has its own caption and
    // hint without a sub-board column.
    const TCase cases[] = {
        {"KX-7526K", 56, 423, 156, false},   // blower heater
        {"IWL-6974HY", 57, 424, 157, false}, // motor and LED controller
        {"IWL-7593HG", 58, 425, 158, false}, // LED controller
        {"KX-7512D", 0, 0, 0, false},        // none: the entry keeps its wording
        {"unknown", 0, 0, 0, true},
        {"KX-212JB_100V", 90, 475, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Model);
        s.Select(c.Model);
        const TFunctionMenuLayout l = BuildFunctionMenuLayout(s.ini);
        const TMenuEntryLayout* e = l.Entry("Rx210Istl");
        EXPECT_EQ(e->LabelCaptionId, c.Caption);
        EXPECT_EQ(e->HintId, c.Hint);
        EXPECT_EQ(l.FvlSubBoardColumnCaptionId, c.FvlColumn);
        EXPECT_EQ(e->FixedLabel, c.Fixed ? "   サブコントローラーF/W更新 (mlc/lcf/rfl)" : "");
        // The hint text is checked just for being present or absent, unlike the label, which is
        // compared in full.
        EXPECT_EQ(e->FixedHint.empty(), !c.Fixed);
    }
}

TEST(FunctionMenuLayout, MediaEntryFollowsTheMediaNamingFlag)
{
    TSettingsFixture s;
    s.Select("IWL-7593HG");
    // The flag is set after Select, which would overwrite it, and it is read when the layout is
    // built. That is why the layout is built again after the second change.
    s.ini.CurrentModel.UserTypeFlag = 1;
    TFunctionMenuLayout l = BuildFunctionMenuLayout(s.ini);
    EXPECT_EQ(l.Entry("MediaTypeEdit")->ButtonCaptionId, 64);
    EXPECT_EQ(l.Entry("MediaTypeEdit")->LabelCaptionId, 64);
    EXPECT_EQ(l.Entry("MediaTypeEdit")->HintId, 418);
    s.ini.CurrentModel.UserTypeFlag = 0;
    l = BuildFunctionMenuLayout(s.ini);
    EXPECT_EQ(l.Entry("MediaTypeEdit")->ButtonCaptionId, 63);
    EXPECT_EQ(l.Entry("MediaTypeEdit")->HintId, 417);
}

TEST(FunctionMenuLayout, AModelOutsideTheMapOffersOnlyExitAndNoTabs)
{
    TSettingsFixture s;
    s.Select("NO-SUCH-MODEL");
    // Has to come after Select, which replaces CurrentModel as a whole.
    s.ini.CurrentModel.SeriesCode = "abc";  // not a number: series 0, LAN link
    const TFunctionMenuLayout l = BuildFunctionMenuLayout(s.ini);
    EXPECT_EQ(OfferedEntries(l), "Exit");
    // Exit alone: the start at 1 plus one step of 28.
    EXPECT_EQ(l.MenuHeight, 29);
    EXPECT_FALSE(l.TabArea);
    EXPECT_EQ(l.SelectedPageTab, "");
    EXPECT_EQ(l.LinkState, 1);
    EXPECT_TRUE(l.LogBrowseTargets.empty());
    EXPECT_EQ(Monitors(l.Monitoring), "");
    // With no media names the one target that does not come from them remains.
    EXPECT_EQ(l.ListUpTargets.Entries.size(), 1u);
}

}  // namespace FunctionMenuLayoutTest
