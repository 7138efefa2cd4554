/*
 * Works out, for the ini's current model, which side-menu entries and tabs are shown, where the
 * entries stand and which wording and action they carry. BuildFunctionMenuLayout reads the
 * function and tab flags by model number, makes one entry per table row, and then lets
 * ApplyModelWording change the entries that differ by model. Tab rows, link state and the log,
 * monitoring and list-up parts follow. Entries and tabs point into the constant tables here, and
 * the lookups search them by base name or code.
 */
#include "mainform/FunctionMenuLayout.h"

#include "models/MachineTypeRecord.h"
#include "param/IntText.h"
#include "settings/ZufIniFile.h"

#include <algorithm>

// Row order, not the numbers in a row, sets the order down the menu. ApplyModelWording picks its
// entries by the name in the first column, so a name changed here alone silently loses its model
// wording.
const std::array<TMenuEntryDef, 25> MenuEntryDefs = {{
    {"DateTimeEntry", 1, 1, TMenuAction::DateTimeEntry},
    {"MediaTypeEdit", 2, 2, TMenuAction::MediaTypeEdit},
    {"GetRippleData", 4, 3, TMenuAction::GetRippleData},
    {"FirmIstl", 5, 4, TMenuAction::FirmIstl},
    {"SubconIstl", 6, 5, TMenuAction::SubconIstl},
    {"Rx210Istl", 7, 6, TMenuAction::Rx210Istl},
    {"ImgPackIstl", 3, 7, TMenuAction::ImgPackIstl},
    {"PrmRecv", 8, 8, TMenuAction::PrmRecv},
    {"PrmSend", 9, 9, TMenuAction::PrmSend},
    {"BoardRepWizard", 12, 10, TMenuAction::BoardRepWizard},
    {"DiagnosticMode", 13, 11, TMenuAction::DiagnosticMode},
    {"SerialEntry", 16, 12, TMenuAction::SerialEntry},
    {"HRankEntry", 17, 13, TMenuAction::HRankEntry},
    {"NvramClear", 18, 14, TMenuAction::NvramClear},
    {"GetSetupInfo", 21, 15, TMenuAction::GetSetupInfo},
    {"BmModeChange", 26, 16, TMenuAction::BmModeChange},
    {"PanelEmu", 27, 17, TMenuAction::PanelEmu},
    {"GetJbGlpm", 28, 18, TMenuAction::GetJbGlpm},
    {"DecJbGlpm", 29, 19, TMenuAction::DecJbGlpm},
    {"GetMenteInfo", 22, 20, TMenuAction::GetMenteInfo},
    {"GetPrinterInfo", 24, 21, TMenuAction::GetPrinterInfo},
    {"KxClubUpload", 25, 22, TMenuAction::KxClubUpload},
    {"BootCodeIstl", 19, 23, TMenuAction::BootCodeIstl},
    {"BootCodeErase", 20, 24, TMenuAction::BootCodeErase},
    {"Exit", 30, 25, TMenuAction::Exit},
}};

// Listed from left to right; the first shown tab becomes the selected one, so reordering rows can
// change which page opens.
const std::array<TTabDef, 7> PageTabDefs = {{
    {"PRM", 2, 120}, {"ELR", 22, 127}, {"PNR", 24, 128}, {"MON", 25, 129},
    {"RPL", 26, 130}, {"MBC", 27, 131}, {"DWE", 28, 132},
}};
const std::array<TTabDef, 5> ParamTabDefs = {{
    {"BPE", 3, 133}, {"BPC", 4, 134}, {"SIR", 5, 121}, {"APR", 6, 122}, {"LGA", 7, 136},
}};

namespace {

// Module IDs of the sub boards and the wording of the sub-board entry for each.
struct TSubBoardWording {
    uint32_t ModuleId;
    int CaptionId;
    int HintId;
    int FvlColumnCaptionId;
};
constexpr TSubBoardWording kSubBoardWordings[] = {
    {0x30000000, 56, 423, 156},  // blower heater
    {0x30060100, 57, 424, 157},  // motor and LED controller
    {0x30060200, 58, 425, 158},  // LED controller
};

const char* const kAnySubBoardLabel = "   サブコントローラーF/W更新 (mlc/lcf/rfl)";
const char* const kAnySubBoardHint = "任意のサブコントローラーF/Wを選択して更新します。";

void SetWording(TMenuEntryLayout& e, int captionId, int hintId)
{
    e.LabelCaptionId = captionId;
    e.HintId = hintId;
}

// The click targets and wording of the entries that differ by model.
void ApplyModelWording(TFunctionMenuLayout& layout, const TModelData& model, const std::string& modelName)
{
    // Entries that are not offered are adjusted too, so Entry returns the right action and wording
    // for them as well.
    for (TMenuEntryLayout& e : layout.Entries) {
        const std::string base = e.Def->Base;
        if (base == "MediaTypeEdit") {
            // Button and label share one caption: a nonzero flag gives caption 64 with hint 418,
            // zero gives 63 with 417.
            const bool userTypes = model.UserTypeFlag != 0;
            e.ButtonCaptionId = userTypes ? 64 : 63;
            SetWording(e, e.ButtonCaptionId, userTypes ? 418 : 417);
            continue;
        }
        const bool family = layout.FamilyHandlers;
        if (base == "FirmIstl") {
            e.Badge = family ? TEntryBadge::Family : TEntryBadge::Standard;
            e.Action = family ? TMenuAction::PanelAppIstl : TMenuAction::FirmIstl;
            family ? SetWording(e, 88, 473) : SetWording(e, 54, 421);
        } else if (base == "SubconIstl") {
            e.Badge = family ? TEntryBadge::Family : TEntryBadge::Standard;
            e.Action = family ? TMenuAction::EngineCtlIstl : TMenuAction::SubconIstl;
            family ? SetWording(e, 89, 474) : SetWording(e, 55, 422);
        } else if (base == "Rx210Istl") {
            e.Badge = family ? TEntryBadge::Family : TEntryBadge::Standard;
            e.Action = family ? TMenuAction::SubCtrlIstl : TMenuAction::Rx210Istl;
            if (family) {
                SetWording(e, 90, 475);
                // Family models have fixed wording here, so they skip the module lookup and leave
                // the FVL column caption as it was.
                continue;
            }
            const uint32_t id = TMachineTypeRecord().GetRx210ModuleId(modelName);
            // The listed IDs differ, so at most one row matches. Without a match the entry's
            // wording and the FVL column caption keep their earlier values.
            for (const TSubBoardWording& w : kSubBoardWordings)
                if (w.ModuleId == id) {
                    SetWording(e, w.CaptionId, w.HintId);
                    layout.FvlSubBoardColumnCaptionId = w.FvlColumnCaptionId;
                }
            if (modelName == "unknown") {
                e.FixedLabel = kAnySubBoardLabel;
                e.FixedHint = kAnySubBoardHint;
            }
        } else if (base == "SerialEntry") {
            // Only the badge and the action depend on the family; caption and hint are left alone.
            e.Badge = family ? TEntryBadge::Family : TEntryBadge::Standard;
            e.Action = family ? TMenuAction::SerialEntryJb : TMenuAction::SerialEntry;
        }
    }
}

// Builds one tab row and picks its selected code. Hidden tabs stay in the row marked as not shown,
// so a lookup by code still finds them; selected ends empty when no tab is shown.
template <size_t N>
std::vector<TTabLayout> TabRow(const std::array<TTabDef, N>& defs, const TTabFlags& t, std::string& selected)
{
    std::vector<TTabLayout> row;
    selected.clear();
    for (const TTabDef& d : defs) {
        const bool shown = t[static_cast<size_t>(d.Flag)] == 1;
        // Stores the address of the table row, so defs must outlive the layout; the constant
        // tables above do.
        row.push_back({&d, shown});
        if (shown && selected.empty())
            selected = d.Code;
    }
    return row;
}

}  // namespace

bool IsFamilyModelNumber(int modelNumber)
{
    return modelNumber >= 75 && modelNumber <= 79;
}

TFunctionMenuLayout BuildFunctionMenuLayout(const TZUFIniFile& ini)
{
    TFunctionMenuLayout layout;
    const TModelData& model = ini.CurrentModel;
    layout.ModelName = ini.CurrentModelName;
    layout.ModelNumber = model.ModelNumber;
    int32_t series = 0;
    // A series code that does not parse as a number counts as series 0.
    layout.SeriesCode = TryStrToInt(model.SeriesCode, series) ? series : 0;

    const TGuiControlRecord gui;
    gui.GetFunctionFlags(static_cast<uint8_t>(model.ModelNumber), layout.FunctionFlags);
    // Has to stand between GetFunctionFlags, which fills the flags, and the loop below, which
    // reads them.
    layout.FunctionFlags[FUNC_MENTE_INFO] = 0;  // the remote-diagnosis package is never a menu entry
    gui.GetTabFlags(static_cast<uint8_t>(model.ModelNumber), layout.TabFlags);

    // Side menu: the offered entries stacked from the top in table order.
    int top = MenuFirstTop;
    int tabOrder = 0;
    for (const TMenuEntryDef& def : MenuEntryDefs) {
        TMenuEntryLayout e;
        e.Def = &def;
        e.Action = def.Action;
        e.Offered = layout.FunctionFlags[static_cast<size_t>(def.Flag)] == 1;
        // An entry that is not offered takes no space and no tab position: with only the first and
        // third rows offered, they stand at MenuFirstTop and one MenuEntryHeight below it, with
        // tab orders 0 and 1.
        if (e.Offered) {
            e.Top = top;
            e.TabOrder = tabOrder++;
            top += MenuEntryHeight;
        }
        layout.Entries.push_back(e);
    }
    // The bottom edge of the last offered entry, or MenuFirstTop when none is offered.
    layout.MenuHeight = top;
    // Must be set before ApplyModelWording, which reads it to choose badges, actions and captions.
    layout.FamilyHandlers = IsFamilyModelNumber(model.ModelNumber);
    ApplyModelWording(layout, model, ini.CurrentModelName);

    // Tab rows: the leftmost shown tab of each row starts selected.
    layout.TabArea = layout.TabFlags[TAB_PAGE_AREA] == 1;
    layout.PageTabs = TabRow(PageTabDefs, layout.TabFlags, layout.SelectedPageTab);
    layout.ParamTabs = TabRow(ParamTabDefs, layout.TabFlags, layout.SelectedParamTab);

    // Series 1 alone gets -1 and with it no receiving; any other code, the fallback 0 included,
    // gets 1.
    layout.LinkState = layout.SeriesCode == 1 ? -1 : 1;
    layout.ReceiveEnabled = layout.LinkState != -1;

    layout.LogBrowseTargets = LogBrowseTargets(ini, ini.CurrentModelName);
    layout.LogAnalysis = GetLogAnalysisLayout(ini.CurrentModelName);
    layout.Monitoring = GetMonitoringMenuLayout(ini, ini.CurrentModelName, layout.SeriesCode);
    layout.ListUpTargets = GetListUpTargets(ini, layout.SeriesCode, ini.CurrentModelName, false);
    return layout;
}

// The result points into Entries, so it holds only while this layout lives and its entries are not
// changed. An unknown name gives nullptr; an entry that is not offered is still returned, so
// callers check Offered.
const TMenuEntryLayout* TFunctionMenuLayout::Entry(const std::string& base) const
{
    const auto it = std::find_if(Entries.begin(), Entries.end(), [&](const TMenuEntryLayout& e) { return base == e.Def->Base; });
    return it == Entries.end() ? nullptr : &*it;
}

namespace {
const TTabLayout* FindTab(const std::vector<TTabLayout>& row, const std::string& code)
{
    const auto it = std::find_if(row.begin(), row.end(), [&](const TTabLayout& t) { return code == t.Def->Code; });
    return it == row.end() ? nullptr : &*it;
}
}  // namespace

// Searches the page row alone: "PRM" can be found here, while "BPE" gives nullptr because it
// belongs to the parameter row.
const TTabLayout* TFunctionMenuLayout::PageTab(const std::string& code) const
{
    return FindTab(PageTabs, code);
}

const TTabLayout* TFunctionMenuLayout::ParamTab(const std::string& code) const
{
    return FindTab(ParamTabs, code);
}
