#include "mainform/MainFormTexts.h"

#include "common/CaptionRoom.h"
#include "common/ControlIndex.h"
#include "common/TextTable.h"

#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

namespace {

const char* const Blanks = "   ";

std::vector<TTextRow> MenuRows()
{
    return {
        {"File1", 4},  {"New1", 5},   {"Open1", 6},  {"Save1", 7},     {"SaveAs1", 8},
        {"Exit1", 9},  {"Setup1", 30}, {"Option1", 31}, {"Lang1", 32},  {"SetJap", 33},
        {"SetEng", 34}, {"CommChg1", 35}, {"TypeSerial", 36}, {"TypeTftp", 37},
        {"MemberService1", 39}, {"AutoModelSelect", 40}, {"Function1", 41},
        {"GetPrinterInfoMenu", 84, FontNone, nullptr, " (&P)"},
        {"Help1", 46}, {"SerialTagList", 47}, {"Ver1", 49}, {"PUM_Record_Add", 14},
    };
}

// Side-menu labels: caption message, hint message.
struct TSideRow {
    const char* Label;
    int Caption;
    int Hint;
};
const TSideRow SideRows[] = {
    {"FirmIstlLabel", 54, 421},       {"SubconIstlLabel", 55, 422},    {"Rx210IstlLabel", 56, 423},
    {"DateTimeEntryLabel", 59, 416},  {"HRankEntryLabel", 60, 433},    {"PrmRecvLabel", 61, 426},
    {"PrmSendLabel", 62, 427},        {"BoardRepWizardLabel", 74, 461}, {"MediaTypeEditLabel", 63, 417},
    {"ImgPackIstlLabel", 94, 479},    {"DiagnosticModeLabel", 71, 430}, {"ExitLabel", 95, 434},
    {"GetRippleDataLabel", 75, 459},  {"SerialEntryLabel", 76, 460},   {"NvramClearLabel", 78, 462},
    {"BootCodeIstlLabel", 79, 463},   {"BootCodeEraseLabel", 80, 464}, {"GetSetupInfoLabel", 81, 467},
    {"GetMenteInfoLabel", 93, 478},   {"GetPrinterInfoLabel", 84, 468}, {"KxClubUploadLabel", 85, 469},
    {"BmModeChangeLabel", 86, 471},   {"PanelEmuLabel", 87, 472},      {"GetJbGlpmLabel", 91, 476},
    {"DecJbGlpmLabel", 92, 477},
};

std::vector<TTextRow> TabRows()
{
    return {
        {"TabSheet_PRM", 120}, {"PC1_TS_PRM_DummyLabel", 120}, {"TabSheet_ELR", 127},
        {"PC1_TS_ELR_DummyLabel", 127}, {"TabSheet_PNR", 128}, {"PC1_TS_PNR_DummyLabel", 128},
        {"TabSheet_MON", 129}, {"PC1_TS_MON_DummyLabel", 129}, {"TabSheet_RPL", 130},
        {"PC1_TS_RPL_DummyLabel", 130}, {"TabSheet_MBC", 131}, {"PC1_TS_MBC_DummyLabel", 131},
        {"TabSheet_DWE", 132}, {"PC1_TS_DWE_DummyLabel", 132}, {"PC1_PR_TS_BPE_DummyLabel", 133},
        {"PC1_PR_TS_BPC_DummyLabel", 134}, {"PC1_PR_TS_SIR_DummyLabel", 121},
        {"PC1_PR_TS_APR_DummyLabel", 122}, {"PC1_PR_TS_LGA_DummyLabel", 136},
        {"PRPC_SU_CD_CNT_DummyLabel", 507},
    };
}

std::vector<TTextRow> OtherCaptionRows()
{
    std::vector<TTextRow> rows = {
        {"ModelTgtLabel", 50}, {"SearchTgtLabel", 51}, {"Prm1RcdSize", 686}, {"Prm2RcdSize", 686},
        {"Prm1RcdNum", 687}, {"Prm2RcdNum", 687}, {"UT_ListUpTgtTtlLabel", 511},
        {"LT_BrowseTgtTtlLabel", 515}, {"PE_DSZ_StatusBarPanel", 113},
        {"LA_HrlThsdSepCheckBoxLabel", 312}, {"LA_HrlAlzModeCheckBoxLabel", 313},
        {"PN_PnigBodyPanel", 398},
    };
    // Count titles of the log-analysis cards end in the colon text (message 0).
    const std::pair<const char*, int> counts[] = {
        {"LA_FvlCntTtlLabel", 151}, {"LA_IclCntTtlLabel", 159}, {"LA_UcsCntTtlLabel", 168},
        {"LA_PolCntTtlLabel", 171}, {"LA_HtlCntTtlLabel", 172}, {"LA_DmlCntTtlLabel", 173},
        {"LA_NplCntTtlLabel", 174}, {"LA_AelCntTtlLabel", 175}, {"LA_CclCntTtlLabel", 176},
        {"LA_OdlCntTtlLabel", 187}, {"LA_IklCntTtlLabel", 200}, {"LA_OplCntTtlLabel", 206},
        {"LA_HrlCntTtlLabel", 213}, {"LA_WtfCntTtlLabel", 146},
    };
    for (const auto& c : counts)
        rows.push_back({c.first, c.second, FontNone, nullptr, nullptr, 0});
    return rows;
}

std::vector<THintRow> HintRows()
{
    std::vector<THintRow> rows = {
        {"LA_HrlThsdSepCheckBox", 314}, {"LA_HrlThsdSepCheckBoxLabel", 314},
        {"LA_HrlAlzModeCheckBox", 314}, {"LA_HrlAlzModeCheckBoxLabel", 314},
        {"PModelLabel", 415}, {"FormSizeSwDummyLabel", 480},
        {"NewButton", 435}, {"SaveAsButton", 438}, {"SendButton", 440}, {"EraseButton", 441},
    };
    for (const TSideRow& s : SideRows)
        rows.push_back({s.Label, s.Hint});
    // Page toolbars: Recv, Open, Save, Clear, Font (0: the setter leaves it).
    struct TToolRow { const char* Prefix; const char* ClearPrefix; int Ids[5]; };
    const TToolRow tools[] = {
        {"", "BP_", {439, 436, 437, 442, 458}}, {"SU_", "SU_", {445, 446, 447, 448, 458}},
        {"AP_", "AP_", {449, 450, 451, 452, 458}}, {"LA_", "LA_", {481, 482, 483, 484, 458}},
        {"EL_", "EL_", {485, 486, 487, 488, 458}}, {"PN_", "PN_", {489, 490, 0, 491, 0}},
        {"MN_", "MN_", {492, 493, 0, 494, 0}},     {"SR_", "SR_", {495, 496, 497, 498, 0}},
    };
    const char* const buttons[] = {"RecvButton", "OpenButton", "SaveButton", "ClearButton", "SetFontButton"};
    for (const TToolRow& t : tools)
        for (int i = 0; i < 5; ++i) {
            if (t.Ids[i] == 0)
                continue;
            rows.push_back({std::string(i >= 3 ? t.ClearPrefix : t.Prefix) + buttons[i], t.Ids[i]});
        }
    return rows;
}

std::vector<TColumnRow> ColumnRows()
{
    auto range = [](int from, int to) {
        std::vector<TColumnText> c;
        for (int id = from; id <= to; ++id)
            c.push_back({id});
        return c;
    };
    // The log-analysis lists take their captions from their page's core
    // (TLogAnalysisCore::SetColumnCaptions), which the page's SetTexts runs.
    return {
        {"PE_ListView", range(106, 112)},
        {"EL_ListView", range(392, 397)},
    };
}

std::vector<TTextRow> DialogTitleRows()
{
    return {
        {"OpenDialog1", 795}, {"M_FirmOpenDlg", 795}, {"H_FirmOpenDlg", 796}, {"BH_FirmOpenDlg", 797},
        {"PrmOpenDlg", 798},  {"SaveDialog1", 800},   {"PrmSaveDlg", 801},   {"ErrlogSaveDlg", 803},
        {"SaveSetupListDlg", 807}, {"SaveAdjPrmListDlg", 808}, {"GtApkOpenDlg", 795},
        {"GtCtlOpenDlg", 795}, {"GtScbOpenDlg", 795},
    };
}

std::vector<const char*> Slot4Controls()
{
    return {"PageControl1", "PR_PageControl", "TabWidthGgLabel", "PC1_TS_PRM_DummyLabel",
            "PC1_TS_ELR_DummyLabel", "PC1_TS_PNR_DummyLabel", "PC1_TS_MON_DummyLabel",
            "PC1_TS_MBC_DummyLabel", "PC1_TS_DWE_DummyLabel", "PC1_PR_TabWidthGgLabel",
            "PC1_PR_TS_BPE_DummyLabel", "PC1_PR_TS_BPC_DummyLabel", "PC1_PR_TS_SIR_DummyLabel",
            "PC1_PR_TS_APR_DummyLabel", "PC1_PR_TS_LGA_DummyLabel", "PRPC_SU_TabWidthGgLabel",
            "PRPC_SU_CD_CNT_DummyLabel", "PRPC_SU_CD_UTP_DummyLabel", "UT_ListUpTgtTtlLabel",
            "LT_BrowseTgtTtlLabel"};
}

// The names a screen reader reads for the header's controls that show an
// icon alone and have no hint.
std::vector<THintRow> NameRows()
{
    return {{"SplitMenuDummyButton", 2010}, {"OptionDummyLabel", 2011}, {"InformationDummyLabel", 2012},
            {"CommCancelLabel", 2013}};
}

} // namespace

void SetMainFormTexts(QWidget* mainForm)
{
    // The setter makes no control: a name the walk does not meet (a control
    // of a page not made yet) is not searched for again.
    const TControlIndex controls(mainForm, true);
    ApplyTextRows(mainForm, MenuRows());
    std::vector<TTextRow> side;
    for (const TSideRow& s : SideRows)
        side.push_back({s.Label, s.Caption, 6, Blanks});
    ApplyTextRows(mainForm, side);
    ApplyTextRows(mainForm, TabRows());
    ApplyTextRows(mainForm, OtherCaptionRows());
    ApplyHintRows(mainForm, HintRows());
    ApplyNameRows(mainForm, NameRows());
    ApplyColumnRows(mainForm, ColumnRows());
    ApplyTextRows(mainForm, DialogTitleRows());
    SetMainFormFonts(mainForm);
    // In the desktop's font a side-menu caption wider than its entry is drawn
    // a little smaller, and a list's header sections hold their captions.
    for (const TSideRow& s : SideRows)
        if (auto* label = FindControlAs<QLabel*>(mainForm, s.Label))
            FitCaptionFont(label);
    for (const char* list : {"PC_ListView1", "PC_ListView2", "PE_ListView"})
        if (auto* view = FindControlAs<QTreeView*>(mainForm, list))
            FitHeaderSections(view->header());
}

void SetMainFormFonts(QWidget* mainForm)
{
    // One walk of the form for the four tables, unless the text setter's is living.
    std::optional<TControlIndex> controls;
    if (!TControlIndex::Current(mainForm))
        controls.emplace(mainForm, true);
    // The character-set-only controls keep their form font: Qt's fonts carry
    // every script.
    ApplyFonts(mainForm, Slot4Controls(), 4);
    ApplyFonts(mainForm, {"TabSheet_BPE", "TabSheet_BPC", "TabSheet_SIR", "TabSheet_APR", "TabSheet_BP_S"}, 0);
    ApplyFonts(mainForm, {"SetupMemo", "UserTypeMemo", "AdjustMemo"}, 1);
    ApplyFonts(mainForm, {"ProcessLabel"}, 3);
}
