// What the main window shows for a printer model: the side-menu entries with
// their places, wording and click targets, the two tab rows with the tab that
// starts selected, the link state and the window's size mode, and the model's
// layouts of the log-analysis, monitoring-information and setup-information
// pages. Computed from the settings' current model; the window only applies it.
#pragma once

#include "mainform/ListUpTargets.h"
#include "mainform/LogAnalysisLayout.h"
#include "mainform/MonitoringMenuLayout.h"
#include "models/GuiControlRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TZUFIniFile;

// The function a side-menu entry starts when its button or label is clicked.
enum class TMenuAction : uint8_t {
    DateTimeEntry, MediaTypeEdit, ImgPackIstl, GetRippleData,
    FirmIstl, PanelAppIstl,       // main firmware; the family of models 75 to 79: panel application
    SubconIstl, EngineCtlIstl,    // heater controller; the family: engine controller
    Rx210Istl, SubCtrlIstl,       // sub board; the family: sub-controller board
    PrmRecv, PrmSend, BoardRepWizard, DiagnosticMode,
    SerialEntry, SerialEntryJb,   // serial-number entry; the family's own entry
    HRankEntry, NvramClear, GetSetupInfo, BmModeChange, PanelEmu, GetJbGlpm, DecJbGlpm,
    GetMenteInfo, GetPrinterInfo, KxClubUpload, BootCodeIstl, BootCodeErase, Exit,
};

struct TMenuEntryDef {
    const char* Base;    // controls Base + "Button", "Label", "Panel", "SelPanel"
    int Flag;            // function flag that offers it (1..30)
    int Position;        // place from the top when every entry is shown
    TMenuAction Action;  // what a click starts for the models of the standard handlers
};

// Side-menu entries in their order from the top.
extern const std::array<TMenuEntryDef, 25> MenuEntryDefs;

// Height of one side-menu entry; the first entry sits at 1.
constexpr int MenuEntryHeight = 28;
constexpr int MenuFirstTop = 1;
// The panel of an entry follows the buttons in tab order by this much.
constexpr int MenuPanelTabOrderOffset = 50;

struct TTabDef {
    const char* Code;  // three letters in the names of the tab's controls and sheet
    int Flag;          // tab flag that offers it
    int CaptionId;     // message of its caption
};
// The page tab row over PageControl1 and the parameter tab row over
// PR_PageControl, left to right.
extern const std::array<TTabDef, 7> PageTabDefs;
extern const std::array<TTabDef, 5> ParamTabDefs;
// Tab flag 1: the whole tab area; without it the window takes its compact layout.
constexpr int TAB_PAGE_AREA = 1;

// Which picture marks an entry whose click target depends on the model.
enum class TEntryBadge : uint8_t { None, Standard, Family };

struct TMenuEntryLayout {
    const TMenuEntryDef* Def = nullptr;
    bool Offered = false;
    int Top = 0;       // offered entries only
    int TabOrder = 0;  // offered entries only; the panel's is TabOrder + MenuPanelTabOrderOffset
    TMenuAction Action = TMenuAction::Exit;
    // Wording set for this model: label "   " + caption, hint; 0 keeps what the
    // entry shows. A fixed text, when not empty, replaces the message.
    int LabelCaptionId = 0;
    int HintId = 0;
    int ButtonCaptionId = 0;  // the media entry's button also shows its caption
    std::string FixedLabel;
    std::string FixedHint;
    TEntryBadge Badge = TEntryBadge::None;
};

struct TTabLayout {
    const TTabDef* Def = nullptr;
    bool Shown = false;
};

struct TFunctionMenuLayout {
    std::string ModelName;
    int ModelNumber = 0;
    int SeriesCode = 0;
    TFunctionFlags FunctionFlags{};
    TTabFlags TabFlags{};

    std::vector<TMenuEntryLayout> Entries;  // MenuEntryDefs order
    int MenuHeight = MenuFirstTop;          // height of MainMenu_BasePanel

    bool TabArea = false;                   // false: compact layout
    std::vector<TTabLayout> PageTabs;       // PageTabDefs order
    std::vector<TTabLayout> ParamTabs;      // ParamTabDefs order
    std::string SelectedPageTab;            // leftmost shown, "" when none
    std::string SelectedParamTab;

    int LinkState = 1;                      // -1 no link, 1 LAN
    bool ReceiveEnabled = true;             // the receive commands of every page
    bool FamilyHandlers = false;            // models 75 to 79
    int FvlSubBoardColumnCaptionId = 0;     // caption of column 5 of LA_FvlListView; 0 keeps it

    std::vector<int> LogBrowseTargets;      // FillLogBrowseTargetCombo
    TLogAnalysisLayout LogAnalysis;         // SetLogAnalysisLayout
    TMonitoringMenuLayout Monitoring;       // SetMonitoringMenu
    TListUpTargets ListUpTargets;           // FillListUpTargetCombo, no rotary entries

    const TMenuEntryLayout* Entry(const std::string& base) const;
    const TTabLayout* PageTab(const std::string& code) const;
    const TTabLayout* ParamTab(const std::string& code) const;
};

// The layout for the settings' current model (name and model record).
TFunctionMenuLayout BuildFunctionMenuLayout(const TZUFIniFile& ini);

// The model numbers whose firmware installs and serial entry are the family's own.
bool IsFamilyModelNumber(int modelNumber);
