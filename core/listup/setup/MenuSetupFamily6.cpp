// The menu-setup list of model family 6 (model codes 6, 12, 37, 38, 42, 44,
// 45, 49, 52, 58, 59, 63, 80, 82 to 84 and 86). Models 6, 12, 80 and 86 list
// in sections ("<Display>", "<Sub Info.>", "<Menu Setup>", ...); model 59 has
// no cut, prevent-stick, standby-heating or print-stop lines, numbers its
// origin 7 and the items after it three lower. After the header dump the items take
// running numbers (from 27; 24 on model 59), only shown ones counting.
#include "listup/setup/MenuSetupFamily6.h"

#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <string>

namespace MenuSetupFamily6 {

// Order matters here: a heater setting is shown by its place in this array, so a new text inserted
// between two others would rename the settings after it.
const char* const kHeaterControl[] = {"EcoMode", "Powerful", "Eco/Fixer", "Pow/Fixer", "Eco/Dryer", "Pow/Dryer"};
// As many entries as the nozzle settings; the last three are empty.
const char* const kWhiteNozzleSetting[] = {"Pattern 1", "Pattern 2", "Pattern 3", "Pattern 4", "", "", ""};

}  // namespace MenuSetupFamily6

// A const object at namespace scope has internal linkage by default. The extern declarations in
// the included header give this list and the next external linkage, so without that include other
// units could not link to them.
const TOptionList HeaterControlNames{MenuSetupFamily6::kHeaterControl};
const TOptionList WhiteNozzleSettingNames{MenuSetupFamily6::kWhiteNozzleSetting};

// Returns false only when the current user type can't be listed, true once the list has run to its
// end. Lines are added in display order, so moving a statement moves its line on the page.
bool ListUpMenuFamily6(TSetupListFrame& page, int modelCode, int, int, int)
{
    const TSetupBuilderFrame frame(page);
    const int fw = frame.FirmwareNumber();
    const bool sectioned = OneOf(modelCode, {6, 12, 80, 86});
    const bool model59 = modelCode == 59;
    // Each of these three models gains lines as firmware rises: head height from 201, single head
    // and heater from 204, remaining ink from 205.
    const bool early = OneOf(modelCode, {37, 38, 42});
    const bool firstKind = modelCode == 6 || modelCode == 86;  // typed cleaning lines, heater names by value
    const bool nozzles = (modelCode == 6 || modelCode == 12) && fw >= 200;
    // Model 59 numbers its items after the origin three lower.
    const auto item = [&](int number) { return ItemPrefix(model59 ? number - 3 : number, 0, TItemForm::Colon); };

    if (sectioned) {
        frame.AddSetupLine("<Display>");
        AddUnitLines(frame);
        frame.AddSetupLine("");
        frame.AddSetupLine("<Sub Info.>");
        AddTotalPrintLine(frame);
    }
    // No sectioned model is an early one, so the "<Sub Info.>" section has its head height line at
    // any firmware.
    if (!early || fw >= 201)
        frame.AddSetupLine((sectioned ? "      Head Height    = " : "Head Height    : ") +
                           HeadHeightText(frame, 10058, HeadHeightNames));
    if (sectioned) {
        frame.AddSetupLine("");
        frame.AddSetupLine("<Menu Setup>");
    } else {
        frame.AddCleaningModeLine(30100);
    }
    // On failure the list ends here, before item 2, and the lines added so far are not taken back.
    if (!frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            ListUpUserTypeFamily6(page, modelCode, userType, memo);
        }))
        return false;

    frame.AddSetupLine("[ 2]: Spitting       = " + SpittingPassCountText(frame, 4));
    AddMediaItems(frame);
    frame.AddSetupLine("[ 6]: Output Mode    = " + OutputModeText(frame, sectioned || fw >= 304));
    if (!model59)
        frame.AddSetupLine("[ 7]: Method of Cut  = " + frame.CutMethodText(sectioned || fw >= 205));
    // Model 59's origin takes the number of the cut item it lacks.
    AddSetupItemLine(frame, model59 ? "[ 7]: " : "[ 8]: ", 8, [](int) { return std::string(); });
    // The two model lists together cover the whole family except 59, which therefore gets neither
    // item 9 nor item 10.
    if (OneOf(modelCode, {6, 37, 42, 44, 58, 63, 83, 86})) {
        AddSetupItemLine(frame, "[ 9]: ", 9, [&](int size) { return frame.OptionText(OffOnNames, 30509, size); });
        frame.AddSetupLine("[10]: Standby Heating= " + NumberWithUnit(frame, 30510, 2, "min"));
    } else if (OneOf(modelCode, {12, 38, 45, 49, 52, 80, 82, 84})) {
        frame.AddSetupLine("[ 9]: Prevent Stick");
        frame.AddSetupLine("[10]: Standby Heating");
    }
    // On model 59 item(11) prints 8, following directly on its origin at 7; the other models print
    // 11 after standby heating at 10.
    frame.AddSetupLine(item(11) + "Head Travel    = " + frame.OptionText(HeadTravelNames, 30511, 1));
    frame.AddSetupLine(item(12) + "Multi Strike   = " + NumberWithUnit(frame, 30512, 2, "cnt"));
    // A missing record leaves the text after the equals sign empty but keeps the line, so the
    // fixed numbering has no gap.
    const auto strikeWait = frame.ReadMenuNumber(30513, 2);
    frame.AddSetupLine(item(13) + "Strike Wait    = " +
                       (strikeWait ? TenthsText(static_cast<int64_t>(*strikeWait), "sec") : std::string()));
    frame.AddSetupLine(item(14) + "Slant Check    = " + frame.OptionText(OffOnNames, 30514, 1));
    if (const auto cleaning = SetupItemLabel(15)) {
        frame.AddSetupLine(item(15) + cleaning->Label);
        // firstKind has to be tested before sectioned, because models 6 and 86 satisfy both. Only
        // 12 and 80 are left for IntervalOnly.
        AddAutoCleaningLines(frame, firstKind   ? TAutoCleaningForm::TypeAndInterval
                                    : sectioned ? TAutoCleaningForm::IntervalOnly
                                                : TAutoCleaningForm::Minutes);
    }
    ListUpInkStatus(frame, MenuSetupVariant::Family6, modelCode);
    // Has to run before the print-stop line, which takes its result. Model 59 makes the call as
    // well, though it has no print-stop line.
    const int rollKind = ListUpRollKind(frame, MenuSetupVariant::Family6, modelCode);
    if (!model59 && (sectioned || fw >= 306))
        AddPrintStopLine(frame, rollKind);
    frame.AddSetupLine(item(18) + "Exhaust Fan    = " + frame.OptionText(ExhaustFanNames, 30525, 1));
    frame.AddSetupLine(item(19) + "Longstore");
    // The number printed and the item looked up differ by one here: 20, 21 and 22 show items 19,
    // 20 and 21. The string behind c_str() lives only until the end of the statement, so the
    // pointer must not be kept.
    AddSetupItemLine(frame, item(20).c_str(), 19, [](int) { return std::string(); });
    AddSetupItemLine(frame, item(21).c_str(), 20, [](int) { return std::string(); });
    AddSetupItemLine(frame, item(22).c_str(), 21, [](int) { return std::string(); });
    ListUpUsageCounters(frame, MenuSetupVariant::Family6, modelCode, 0);
    ListUpNetworkItems(frame, MenuSetupVariant::Family6, modelCode);
    frame.AddSetupLine(item(26) + "Header Dump    = " +
                       frame.OptionText(sectioned ? HeaderDumpMixedNames : HeaderDumpNames, 30527, 1));

    // Next() uses up a number, so it must be called only inside the condition of its own line.
    // Model 86, for example, skips Single Head, giving Heater Ctrl 27, Start Feed 28, Alert Buzzer
    // 29, LED Light 30, Front Interlace 31 and SelectWhiteNozzle 32.
    TItemCounter running(model59 ? 24 : 27);
    const bool headAndHeater = !early || fw >= 204;
    if (modelCode != 86 && headAndHeater)
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Single Head    = " + frame.OptionText(SingleHeadNames, 30528, 1));
    if (headAndHeater) {
        // The line has three forms: firstKind shows a name looked up by value, 42, 58 and 63 pick
        // from this family's own list, and the rest show the bare label.
        if (firstKind)
            frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Heater Ctrl    = " + HeaterControlName(frame).value_or(""));
        else if (OneOf(modelCode, {42, 58, 63}))
            frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Heater Ctrl    = " +
                               frame.OptionText(HeaterControlNames, 30529, 1));
        else
            frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Heater Ctrl");
    }
    if (OneOf(modelCode, {6, 12, 59, 63, 80, 86}) || fw >= 305)
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Start Feed" + StartFeedText(frame));
    if (sectioned) {
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Alert Buzzer   = " + frame.OptionText(OffOnNames, 35004, 1));
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "LED Light      = " + frame.OptionText(AutoOnOffNames, 30586, 1));
    }
    if (((modelCode == 6 || modelCode == 12) && fw >= 102) || modelCode == 86)
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Front Interlace= " + frame.OptionText(AutoOffNames, 30550, 1));
    // Never true together with the model 86 branch below, so at most one nozzle item takes a
    // number.
    if (nozzles)
        AddSelectNozzleLines(frame, running.Next(0, TItemForm::Colon) + "Select Nozzle", "Nozzle Settings = ", NozzleSettingNames);
    if (modelCode == 86)
        AddSelectNozzleLines(frame, running.Next(0, TItemForm::Colon) + "SelectWhiteNozzle", "White Nozzle Settings = ",
                             WhiteNozzleSettingNames);
    frame.AddSetupLine("\n");
    if (sectioned)
        AddSleepModeSettings(frame);
    else
        frame.AddSetupLine("      SleepModeTimer = " + frame.OptionText(SleepTimerNames, 34000, 1));
    if (nozzles || modelCode == 86)
        AddRollPaperRemainLines(frame, "Auto Scan = ");
    // Sectioned models already listed their unit lines under "<Display>".
    if (!sectioned)
        AddUnitLines(frame);
    // The ten models named are all those neither sectioned nor early, so they show the line at any
    // firmware and sectioned models never do.
    if (OneOf(modelCode, {44, 45, 49, 52, 58, 59, 63, 82, 83, 84}) || (early && fw >= 205))
        frame.AddSetupLine("      Remain Ink     = " + frame.OptionText(OffOnNames, 35003, 1));
    return true;
}
