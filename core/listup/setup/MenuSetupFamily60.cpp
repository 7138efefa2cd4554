// The menu-setup list of model family 60 (model codes 60, 68, 70 and 71), in
// English: the head height (68 and 71) and cleaning mode, "<< Setup >>" items
// 1 to 8 (take-up, media location and origin on 60 and 70; output mode, cut
// and origin on 68 and 71; the layer multi strike by the machine type), then
// running items from 9 with the ink status and life times among them,
// "<< User Type >>" with the current user type, "<< Initial >>" and
// "<< Maintenance >>" with the plug counts. Firmware gates, model and machine
// type choose the lines; a line left out takes no number.
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"

#include <string>

namespace MenuSetupFamily60 {

// The machine type (record 10064) as the layer variant: 4 the nozzle select,
// 5 two layers, 6 three layers and the white maintenance.
enum class TLayerVariant { None, NozzleSelect, TwoLayers, ThreeLayers };

constexpr TLayerLine kTwoLayers[] = {{"          [ 1]: Color          = ", 30563},
                                     {"          [ 2]: Varnish        = ", 30565}};
constexpr TLayerLine kThreeLayers[] = {{"          [ 1]: Color          = ", 30563},
                                       {"          [ 2]: White          = ", 30564},
                                       {"          [ 3]: Varnish        = ", 30565}};
constexpr int kPlugSlots[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int kPlugDivisor = 201;

const char* const kNozzleSelect[] = {"Off", "NozzleA", "NozzleB"};

TLayerVariant LayerVariantOf(const TSetupBuilderFrame& frame)
{
    const auto machine = frame.ReadMenuNumber(10064, 4);
    if (!machine)
        return TLayerVariant::None;
    switch (*machine) {
    case 4:
        return TLayerVariant::NozzleSelect;
    case 5:
        return TLayerVariant::TwoLayers;
    case 6:
        return TLayerVariant::ThreeLayers;
    default:
        return TLayerVariant::None;
    }
}

// The firmware gates of the two model pairs: 60 and 70 from one number, 68 and 71 from another.
bool FromFirmware(int modelCode, int firmware, int for6070, int for6871)
{
    if (modelCode == 60 || modelCode == 70)
        return firmware >= for6070;
    return firmware >= for6871;
}

bool AutoCleaningShown(int modelCode, int firmware)
{
    if (modelCode == 60)
        return firmware >= 108;
    if (modelCode == 68)
        return firmware >= 103;
    return true;
}

// Color Mainte.: from the firmware gate on, when record 30526 names a
// printer with colour maintenance (2 or 5).
bool ColorMaintenanceShown(const TSetupBuilderFrame& frame, int modelCode)
{
    if (!FromFirmware(modelCode, frame.FirmwareNumber(), 111, 104))
        return false;
    const auto kind = frame.ReadMenuNumber(30526, 1);
    return kind && (*kind == 2 || *kind == 5);
}

// The ink status and life times items: two running numbers, the smart chip,
// and the remaining life of the heads, pumps, motors and lamps with the
// wiping and cleaning counts.
void ListUpInkLifeFamily60(const TSetupBuilderFrame& frame, int modelCode, TItemCounter& items)
{
    ListUpInkStatus(frame, MenuSetupVariant::Family60, modelCode, items);
    frame.AddSetupLine(items.Next(0, TItemForm::Colon) + SetupItemLabel(21).value_or(TSetupItemLabel{}).Label);
    ListUpUsageCounters(frame, MenuSetupVariant::Family60, modelCode, 0);
}

void AddMaintenance(const TSetupBuilderFrame& frame, int modelCode)
{
    const int fw = frame.FirmwareNumber();
    const bool early = modelCode == 60 && fw < 104;
    frame.AddSetupLine("");
    frame.AddSetupLine("<< Maintenance >>");
    frame.AddSetupLine(early ? "[ 1]: Ink Discharge" : "[ 1]: Daily Maint.");
    frame.AddSetupLine("[ 2]: Plug Count");
    frame.AddSetupLine("     [ 1]: Confirm");
    AddPlugCountLines(frame, kPlugSlots, kPlugDivisor);
    frame.AddSetupLine("     [ 2]: Init.");
    if (early)
        return;
    frame.AddSetupLine("[ 3]: Ink Discharge");
    if (FromFirmware(modelCode, fw, 120, 111))
        frame.AddSetupLine("[ 4]: Soak Cleaning");
}

}  // namespace MenuSetupFamily60

bool ListUpMenuFamily60(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily60;
    const TSetupBuilderFrame frame(page);
    const int fw = frame.FirmwareNumber();
    const TLayerVariant layers = LayerVariantOf(frame);
    const bool outputModels = modelCode == 68 || modelCode == 71;

    if (outputModels)
        frame.AddSetupLine("Head Height    : " + HeadHeightText(frame, 10058, HeadHeightNames));
    frame.AddCleaningModeLine(30100);
    frame.AddSetupLine("<< Setup >>");
    AddSetupItemLine(frame, "[ 1]: ", 3, [&](int) { return NumberWithUnit(frame, 30503, 1, "mm"); });
    if (outputModels) {
        frame.AddSetupLine("[ 2]: Output Mode    = " + OutputTakeUpText(frame));
        frame.AddSetupLine("[ 3]: Method of Cut  = " + frame.CutMethodText(true));
        AddSetupItemLine(frame, "[ 4]: ", 8, [](int) { return std::string(); });
    } else {
        AddSetupItemLine(frame, "[ 2]: ", 6, [&](int) { return TakeUpNarrowText(frame, true); });
        frame.AddSetupLine("[ 3]: Media location");
        frame.AddSetupLine("[ 4]: Origin         = " + frame.OptionText(OffOnNames, 30561, 1));
        AddOriginPositionLine(frame, "X = ", "Y = ");
    }
    frame.AddSetupLine("[ 5]: Head Travel    = " + frame.OptionText(HeadTravelNames, 30511, 1));
    frame.AddSetupLine("[ 6]: Multi Strike   = " + NumberWithUnit(frame, 30512, 1, "cnt"));
    if (layers == TLayerVariant::TwoLayers)
        AddLayerMultiStrikeLines(frame, kTwoLayers);
    if (layers == TLayerVariant::ThreeLayers)
        AddLayerMultiStrikeLines(frame, kThreeLayers);
    frame.AddSetupLine("[ 7]: Slant Check    = " + frame.OptionText(OffOnNames, 30514, 1));
    frame.AddSetupLine("[ 8]: Single Head    = " + frame.OptionText(SingleHeadNames, 30528, 1));

    TItemCounter items(9);
    if (layers == TLayerVariant::NozzleSelect)
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Nozzle Select  = " + frame.OptionText(kNozzleSelect, 30540, 1));
    if (AutoCleaningShown(modelCode, fw)) {
        if (const auto item = SetupItemLabel(15))
            frame.AddSetupLine(items.Next(0, TItemForm::Colon) + item->Label);
        frame.AddSetupLine("     [ 1]: Accum. Print    = " +
                           frame.OptionText(AccumulatedPrintingNames, 30541, 2, "unknown"));
    }
    ListUpRollKind(frame, MenuSetupVariant::Family60, modelCode, items);
    frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "FrontInterlace = " + frame.OptionText(AutoOffNames, 30550, 1));
    if (const auto item = SetupItemLabel(19))
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + item->Label);
    ListUpInkLifeFamily60(frame, modelCode, items);
    frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Header Dump    = " + frame.OptionText(HeaderDumpNames, 30527, 1));
    frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Exhaust Fan    = " +
                       frame.OptionText(ExhaustFanUpperNames, 30525, 1, "unknown"));
    if (layers == TLayerVariant::ThreeLayers)
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "White Mainte.  = " +
                           frame.OptionText(WhiteMaintenanceLightNames, 30570, 1, "unknown"));
    frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Start Feed     = " + StartFeedMillimetres(frame));
    if (const auto item = SetupItemLabel(20))
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + item->Label);
    frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Spitting       = " + SpittingPassCountText(frame, 4));
    if (ColorMaintenanceShown(frame, modelCode))
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Color Mainte.  = " + frame.OptionText(OffOnNames, 30543, 1));
    if (FromFirmware(modelCode, fw, 116, 109))
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Extra Curing   = " + frame.ReadMenuDecimal(30602, 1).value_or("") +
                           "cnt");

    frame.AddSetupLine("");
    frame.AddSetupLine("<< User Type >>");
    if (!frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            ListUpUserTypeFamily60(page, modelCode, userType, 0, memo);
        }))
        return true;
    AddInitialItems(frame, MenuSetupVariant::Family60, modelCode, modelCode != 60 || fw >= 104, 1);
    AddMaintenance(frame, modelCode);
    return true;
}
