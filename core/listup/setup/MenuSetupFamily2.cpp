// The menu-setup list of model family 2 (model codes 2, 32, 33, 40, 43, 50,
// 54 to 57 and 67). Model 2 lists in sections ("<Display>", "<Sub Info.>",
// "<Menu Setup>", ...) with items up to 32; model 50 has its layered multi
// strike, white maintenance, plug counts and auto-sleep timer; the others
// open further lines by firmware number. Item numbers are fixed: a line a
// model does not show leaves a gap.
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupValueTexts.h"

#include <string>

namespace MenuSetupFamily2 {

// The step names differ per model: entry 1 is "High" here but "Mid" in the list below, so the list
// has to be chosen by model code before the record is turned into text.
const char* const kTwoHeights[] = {"Low", "High"};
const char* const kThreeHeights[] = {"Low", "Mid", "High"};

// Model 50's colour configurations with white (and metallic) layers.
constexpr uint64_t kWhiteColours = 100728839;     // 06010007
constexpr uint64_t kMetallicColours = 134283272;  // 08010008

constexpr int kPlugSlots[] = {0, 1, 2, 3, 4, 5, 6, 7};

// "<prefix>Heater Ctrl", then "    = " and the heater control when its record is there.
std::string HeaterControlLine(const TSetupBuilderFrame& frame, const char* prefix)
{
    // Without the heater control's name the line ends after the label, with no equals sign. Both
    // arms of the choice have to be std::string, which is why the empty case is spelled out.
    const auto name = HeaterControlName(frame);
    return prefix + std::string("Heater Ctrl") + (name ? "    = " + *name : std::string());
}

}  // namespace MenuSetupFamily2

// The three unnamed parameters are not used here; they keep the signature the same as that of the
// other list builders. The result is false only when the current user type cannot be listed, and
// the opening lines have been added by then.
bool ListUpMenuFamily2(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily2;
    const int headCount = ListedHeadCount(page);
    const TSetupBuilderFrame frame(page);
    // Other models and a model 50 without the record both get 0, which matches neither layered
    // configuration.
    const auto colours = modelCode == 50 ? frame.ReadMenuNumber(10064, 4).value_or(0) : 0;
    const int fw = frame.FirmwareNumber();
    const bool model2 = modelCode == 2;
    const bool model50 = modelCode == 50;
    // Models 43 and 50 stay out of this at whatever firmware. For model 50 that matters, because
    // it writes its own items 27 to 30 below and the numbers would otherwise appear twice.
    const bool extendedMenu =
        OneOf(modelCode, {2, 54, 55, 56, 57, 67}) || (OneOf(modelCode, {32, 33, 40}) && fw >= 300);
    const bool layers = model50 && (colours == kWhiteColours || colours == kMetallicColours);
    // These models have neither the prevent-stick setting nor standby heating.
    const bool noStandbyHeating = OneOf(modelCode, {40, 43, 56, 57});

    // Model 2 shows the units here under its first header; the other models get the same lines
    // near the end of the list.
    if (model2) {
        frame.AddSetupLine("<Display>");
        AddUnitLines(frame);
        frame.AddSetupLine("");
        frame.AddSetupLine("<Sub Info.>");
        AddTotalPrintLine(frame);
    }
    // The firmware number is the version times a hundred, so 109 stands for 1.09. Models 2 and 50
    // show the head height at every firmware.
    if (model2 || model50 || fw >= 109) {
        const TOptionList heights =
            OneOf(modelCode, {32, 33, 54, 55, 67}) ? TOptionList{kTwoHeights} : TOptionList{kThreeHeights};
        frame.AddSetupLine((model2 ? "      Head Height    = " : "Head Height    : ") +
                           HeadHeightText(frame, 10057, heights));
    }
    if (model2) {
        frame.AddSetupLine("");
        frame.AddSetupLine("<Menu Setup>");
    } else {
        frame.AddCleaningModeLine(30100);
    }
    // The callback writes the user type's own lines into the sink it is handed. A failure ends the
    // list before item 2.
    if (!frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            ListUpUserTypeFamily2(page, modelCode, userType, memo);
        }))
        return false;

    frame.AddSetupLine("[ 2]: Spitting       = " + SpittingPassCountText(frame, 4));
    AddMediaItems(frame);
    frame.AddSetupLine("[ 6]: Output Mode    = " + OutputModeText(frame, extendedMenu));
    frame.AddSetupLine("[ 7]: Method of Cut  = " + frame.CutMethodText(model2 || model50 || fw >= 204));
    // The callback gives an empty value, so this item is listed by its label alone; items 20 to 22
    // below work the same way.
    AddSetupItemLine(frame, "[ 8]: ", 8, [](int) { return std::string(); });
    // For models without the setting the line still appears with its number and label, and just
    // the value is left empty. The record is fixed here while its size comes with the setup item.
    AddSetupItemLine(frame, "[ 9]: ", 9, [&](int size) {
        return noStandbyHeating ? std::string() : frame.OptionText(OffOnNames, 30509, size);
    });
    frame.AddSetupLine("[10]: Standby Heating= " +
                       (noStandbyHeating ? std::string() : NumberWithUnit(frame, 30510, 2, "min")));
    frame.AddSetupLine("[11]: Head Travel    = " + frame.OptionText(HeadTravelNames, 30511, 1));
    frame.AddSetupLine("[12]: Multi Strike   = " + NumberWithUnit(frame, 30512, 2, "cnt"));
    // Metallic shows the first three layer lines, white the first two. kLayerLines has to hold at
    // least three entries, because taking more than a span holds is undefined.
    if (layers)
        AddLayerMultiStrikeLines(
            frame, std::span<const TLayerLine>(kLayerLines).first(colours == kMetallicColours ? 3 : 2));
    // The record counts tenths of a second, so 25 stands for 2.5 seconds. A missing record leaves
    // the value empty without a unit.
    const auto strikeWait = frame.ReadMenuNumber(30513, 2);
    frame.AddSetupLine("[13]: Strike Wait    = " +
                       (strikeWait ? TenthsText(static_cast<int64_t>(*strikeWait), "sec") : std::string()));
    frame.AddSetupLine("[14]: Slant Check    = " + frame.OptionText(OffOnNames, 30514, 1));
    // The cleaning lines hang on the label: when item 15 is not found, both are left out and the
    // number is skipped.
    if (const auto item = SetupItemLabel(15)) {
        frame.AddSetupLine("[15]: " + item->Label);
        AddAutoCleaningLines(frame, model2 ? TAutoCleaningForm::TypeAndInterval : TAutoCleaningForm::Minutes);
    }
    ListUpInkStatus(frame, MenuSetupVariant::Family2, modelCode);
    // The roll kind has to be listed before the print stop, because the line below needs the kind
    // returned here.
    const int rollKind = ListUpRollKind(frame, MenuSetupVariant::Family2, modelCode);
    if (model2 || fw >= 300)
        AddPrintStopLine(frame, rollKind);
    frame.AddSetupLine("[18]: Exhaust Fan    = " +
                       (OneOf(modelCode, {32, 54, 67}) ? std::string() : frame.OptionText(ExhaustFanNames, 30525, 1)));
    frame.AddSetupLine("[19]: Longstore");
    // The printed number is one above the setup item code from here to item 22, so code 19 is
    // shown as item 20. Change the two separately.
    AddSetupItemLine(frame, "[20]: ", 19, [](int) { return std::string(); });
    AddSetupItemLine(frame, "[21]: ", 20, [](int) { return std::string(); });
    AddSetupItemLine(frame, "[22]: ", 21, [](int) { return std::string(); });
    ListUpUsageCounters(frame, MenuSetupVariant::Family2, modelCode, headCount);
    ListUpNetworkItems(frame, MenuSetupVariant::Family2, modelCode);
    if (model2 || model50 || fw >= 201)
        frame.AddSetupLine("[26]: Header Dump    = " +
                           frame.OptionText(model2 ? HeaderDumpMixedNames : HeaderDumpNames, 30527, 1));
    if (extendedMenu) {
        // The label ends without a separator, so whatever stands between it and the value has to
        // come from StartFeedText.
        frame.AddSetupLine("[27]: Start Feed" + StartFeedText(frame));
        frame.AddSetupLine(HeaterControlLine(frame, "[28]: "));
    }
    // Model 2 is among the extended models, so these numbers carry on from items 27 and 28 just
    // above.
    if (model2) {
        frame.AddSetupLine("[29]: Alert Buzzer   = " + frame.OptionText(OffOnNames, 35004, 1));
        frame.AddSetupLine("[30]: LED Light      = " + frame.OptionText(AutoOnOffNames, 30586, 1));
        if (fw >= 101)
            frame.AddSetupLine("[31]: Front Interlace= " + frame.OptionText(AutoOffNames, 30550, 1));
        if (fw >= 200)
            AddSelectNozzleLines(frame, "[32]: Select Nozzle", "Nozzle Settings = ", NozzleSettingNames);
    }
    if (model50) {
        // The white maintenance record is read only with a layered configuration; otherwise the
        // item shows its title alone.
        const auto white = layers ? frame.ReadMenuNumber(30570, 1) : std::nullopt;
        frame.AddSetupLine("[27]: White Mainte." +
                           (white ? "  = " + GetOptionName(WhiteMaintenanceNames, *white) : std::string()));
        frame.AddSetupLine("[28]: Start Feed" + StartFeedText(frame));
        frame.AddSetupLine(HeaterControlLine(frame, "[29]: "));
        frame.AddSetupLine("[30]: Plug Count");
        frame.AddSetupLine("     [ 1]: Confirm");
        AddPlugCountLines(frame, kPlugSlots, 241);
        frame.AddSetupLine("     [ 2]: Init.");
    }
    frame.AddSetupLine("\n");
    if (model2)
        AddSleepModeSettings(frame);
    else
        frame.AddSetupLine("      SleepModeTimer = " + frame.OptionText(SleepTimerNames, 34001, 1));
    if (model50)
        frame.AddSetupLine("      AutoSleepTimer = " + frame.OptionText(AutoSleepTimerNames, 34002, 1));
    if (model2 && fw >= 200)
        AddRollPaperRemainLines(frame, "Auto-Scan Setting = ");
    if (!model2)
        AddUnitLines(frame);
    // This test includes model 2, unlike most of the ones above: at firmware 2.03 it lacks the
    // line and at 2.04 it has it.
    if (model50 || fw >= 204)
        frame.AddSetupLine("      Remain Ink     = " + frame.OptionText(OffOnNames, 35003, 1));
    return true;
}
