#include "mainform/LogAnalysisLayout.h"

#include "models/GuiControlRecord.h"
#include "models/MachineTypeRecord.h"
#include "settings/ZufIniFile.h"

#include <set>

namespace {

const char* const kLogCardCodes[LOG_CARD_COUNT] = {
    "FVU", "ICV", "UCS", "PUS", "OBD", "RCV", "IKC", "OPT", "HDR", "WTF", "SKC", "MBR", "IED", "PRT",
};

constexpr TColumnWidth Fixed(int column, int width) { return {column, width, width, width}; }
constexpr TColumnWidth Free(int column, int width) { return {column, 0, 0, width}; }

// Printer-usage layouts by model name; any other name hides print count, print
// count in stirring error and cleaning count.
const std::set<std::string> kPusAllShown = {"IWL-7593HG", "IWB-731Q"};
const std::set<std::string> kPusNoStirError = {
    "IWL-7593CG", "IWL-7593Q", "IWL-7563CG", "IWL-4763CG-F", "IWL-7563CG-F", "IWL-7563CG-F4",
    "IWL-7592CG-F", "IWL-7593DG", "IWL-7593DGN", "IWL-7565DG", "IWL-4763DG-F", "IWL-272HY",
    "IWL-572HY", "IWL-6974HY", "CJ-7565", "LQ-7512",
};
const std::set<std::string> kPusNoStirErrorNoHeadTemp = {"IWL-7593CG-F", "IWL-7593CG-FV"};

}  // namespace

const std::array<TPusGroupDef, PUS_GROUPS> PusGroupDefs = {{
    {"LA_PusSep1Panel", 10, "LA_PolCntTtlLabel", "LA_PolCntSepPanel", 5, "LA_PolCntLabel"},
    {"LA_PusSep2Panel", 20, "LA_DmlCntTtlLabel", "LA_DmlCntSepPanel", 5, "LA_DmlCntLabel"},
    {"LA_PusSep3Panel", 20, "LA_NplCntTtlLabel", "LA_NplCntSepPanel", 5, "LA_NplCntLabel"},
    {"LA_PusSep4Panel", 20, "LA_AelCntTtlLabel", "LA_AelCntSepPanel", 5, "LA_AelCntLabel"},
    {"LA_PusSep5Panel", 20, "LA_CclCntTtlLabel", "LA_CclCntSepPanel", 5, "LA_CclCntLabel"},
    {"LA_PusSep6Panel", 20, "LA_HtlCntTtlLabel", "LA_HtlCntSepPanel", 5, "LA_HtlCntLabel"},
}};

std::string LogCardCode(int messageId)
{
    const int i = messageId - LOG_CARD_FIRST_MESSAGE;
    return i >= 0 && i < LOG_CARD_COUNT ? kLogCardCodes[i] : "";
}

std::vector<int> LogBrowseTargets(const TZUFIniFile& ini, const std::string& modelName)
{
    std::vector<int> ids;
    const auto it = ini.ModelMap.find(modelName);
    if (it == ini.ModelMap.end())
        return ids;
    TTabFlags t{};
    TGuiControlRecord().GetTabFlags(static_cast<uint8_t>(it->second.ModelNumber), t);
    for (int k = 0; k < LOG_CARD_COUNT; ++k)
        if (t[static_cast<size_t>(LOG_CARD_FIRST_FLAG + k)] == 1)
            ids.push_back(LOG_CARD_FIRST_MESSAGE + k);
    return ids;
}

TLogAnalysisLayout GetLogAnalysisLayout(const std::string& modelName)
{
    TLogAnalysisLayout layout;

    // Firmware updates: the heater-controller and sub-board columns follow the
    // boards the model accepts.
    if (modelName != "unknown" && modelName != "disconnect" && modelName != "-") {
        const TMachineTypeRecord types;
        uint32_t sub1 = 0, sub2 = 0;
        types.GetSubCtrlModuleIds(modelName, sub1, sub2);
        const uint32_t rx210 = types.GetRx210ModuleId(modelName);
        layout.FvlColumns = {sub1 != 0 || sub2 != 0 ? Fixed(4, 150) : HiddenColumn(4),
                             rx210 != 0 ? Fixed(5, 150) : HiddenColumn(5)};
    } else {
        layout.FvlColumns = {Fixed(4, 150), Fixed(5, 150)};
    }

    // Printer usage.
    layout.PusGroupShown.fill(true);
    layout.PusColumns = {Free(3, 150), Free(4, 150), Free(5, 150), Free(6, 100),
                         Free(7, 100), Free(8, 180), Free(9, 180), Free(10, 180)};
    std::vector<int> hiddenGroups, hiddenColumns;
    if (kPusAllShown.count(modelName)) {
    } else if (kPusNoStirError.count(modelName)) {
        hiddenGroups = {PUS_STIR_ERROR_PRINT};
        hiddenColumns = {7};
    } else if (kPusNoStirErrorNoHeadTemp.count(modelName)) {
        hiddenGroups = {PUS_STIR_ERROR_PRINT, PUS_HEAD_TEMP};
        hiddenColumns = {7, 9, 10};
    } else {
        hiddenGroups = {PUS_PRINT, PUS_STIR_ERROR_PRINT, PUS_CLEANING};
        hiddenColumns = {6, 7, 8};
    }
    for (int g : hiddenGroups)
        layout.PusGroupShown[static_cast<size_t>(g)] = false;
    for (TColumnWidth& c : layout.PusColumns)
        for (int h : hiddenColumns)
            if (c.Column == h)
                c = HiddenColumn(h);

    // Head replacement: the head, colour and rank-digit columns.
    if (modelName == "KX-7512" || modelName == "KX-7512R")
        layout.HrlColumns = {HiddenColumn(5), HiddenColumn(6), HiddenColumn(8)};
    else
        layout.HrlColumns = {Free(5, 60), Free(6, 50), Free(8, 50)};

    // Main-board replacement.
    layout.MrlColumns = {Free(4, 130), Free(5, 100), Free(7, 130), Free(8, 100), Free(10, 100)};
    return layout;
}
