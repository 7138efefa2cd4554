// The menu-setup list of model family 41 (model codes 41, 69 and 72): the
// cleaning mode, "<< Setup >>" items 1 to 13 (the roll kind as item 11, with
// the print stop on 69 and 72), running items from 14 with the ink status and
// usage counters, "<< Sleep Mode >>", "<< User Type >>" with the current user
// type, "<< Initial >>", and for some models and firmware a maintenance list.
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <string>

namespace MenuSetupFamily41 {

// Model 72's colour configurations with a white layer.
constexpr uint64_t kWhiteColours = 33619973;     // 02010005
// Checked against record 10064 together with kWhiteColours; either value lets model 72 list the
// layer multi-strike lines.
constexpr uint64_t kWideColours = 167837704;     // 0A010008

// Each row pairs a finished label, with its number and indent, with the record that holds the
// layer's value. The numbers are part of the text, so moving a row means renumbering it by hand.
constexpr TLayerLine kLayers[] = {{"          [ 1]: Color          = ", 30563},
                                  {"          [ 2]: White          = ", 30564}};

// Standby heating in minutes: below 120 "119min", else whole hours "2hour".
std::string StandbyText(const TSetupBuilderFrame& frame)
{
    // A missing record gives an empty text, so the caller's label still appears with nothing
    // behind it.
    const auto minutes = frame.ReadMenuNumber(30510, 2);
    if (!minutes)
        return {};
    // The integer division drops the odd minutes: 119 gives "119min", 120 gives "2hour" and 150
    // also gives "2hour". A stored 0 shows as "0min", not as an off state.
    return *minutes < 120 ? std::to_string(*minutes) + "min" : std::to_string(*minutes / 60) + "hour";
}

// Power-on cleaning by record 97: 0 the cleaning type of 30555, 1 "On", else "unknown".
std::string PowerOnText(const TSetupBuilderFrame& frame)
{
    // A missing record leaves the value blank, while a stored kind other than 0 or 1 shows as
    // "unknown", so the two cases stay distinguishable in the list.
    const auto kind = frame.ReadMenuNumber(97, 4);
    if (!kind)
        return {};
    // Record 30555 is consulted for kind 0 alone; with kind 1 its content has no effect on the
    // line.
    if (*kind == 0)
        return frame.OptionText(CleaningTypeNames, 30555, 1);
    return *kind == 1 ? "On" : "unknown";
}

void AddAutoCleaningLines41(const TSetupBuilderFrame& frame)
{
    // The lines written below carry the fixed numbers 4 to 6, so the timed lines have to come
    // first.
    AddTimedCleaningLines(frame, "WaitingTime", "PrintingTime");
    frame.AddSetupLine("     [ 4]: After Print     = " + frame.OptionText(CleaningTypeNames, 30554, 1));
    frame.AddSetupLine("     [ 5]: Power On        = " + PowerOnText(frame));
    frame.AddSetupLine("     [ 6]: Power Off       = " + frame.OptionText(CleaningTypeNames, 30556, 1));
}

// Under the roll-kind item, for rolls 1 to 3: "(PrintStop = On/Near End = 5m)"
// 28 blanks in; the parts whose records are missing are left out ("()").
void AddPrintStopLine41(const TSetupBuilderFrame& frame, int rollKind)
{
    // The sign is tested before the cast because a negative int turns into a huge unsigned number:
    // -1 would become 18446744073709551615 and be looked up as a roll.
    if (rollKind < 0 || !IsRecordedRoll(static_cast<uint64_t>(rollKind)))
        return;
    const auto roll = static_cast<uint64_t>(rollKind);
    std::string stopText, nearEnd;
    // The near-end part is built inside this branch, so it cannot appear without the print stop in
    // front of it. A stop value other than 1 gives the stop text alone, for example "(PrintStop =
    // Off)" for 0.
    if (const auto stop = frame.ReadRollRecord(roll, kRollPrintStops)) {
        stopText = "PrintStop = " + GetOptionName(OffOnNames, *stop);
        if (*stop == 1)
            if (const auto millimetres = frame.ReadRollRecord(roll, kRollNearEnds))
                nearEnd = "/Near End = " + NearEndText(*millimetres, "Off");
    }
    frame.AddSetupLine(std::string(28, ' ') + "(" + stopText + nearEnd + ")");
}

// The order matters: AddMaintenanceList starts at index 1 for the heads' part, which drops the
// first entry and keeps the other four.
const char* const kMainteItems[] = {"Daily Maint.", "Long Storage", "Long store", "Ink Replace", "Wash Replace"};
// The numbers are written into the texts here, and the caller adds the colour line as "[ 5]"
// behind them. An added or removed entry therefore also changes that number.
const char* const kModel72Maintenance[] = {"[ 1]: Daily Maint.", "[ 2]: Long Storage", "[ 3]: Cap Out",
                                           "[ 4]: Longstore"};

// The maintenance list of models 41 and 69: the whole one with colour
// maintenance, or the heads' part of it.
void AddMaintenanceList(const TSetupBuilderFrame& frame, int modelCode)
{
    // The record is read as decimal text, which is why it is compared with strings. A missing
    // record and the value 255 both suppress the whole list, heading included.
    const auto kind = frame.ReadMenuDecimal(30526, 1);
    if (!kind || *kind == "255")
        return;
    // Model 69 gets the whole list whatever the kind, while model 41 needs kind 5. Model 41 with
    // kind 3, for instance, gets "<< Head Mainte. >>" beginning with "Long Storage".
    const bool whole = modelCode == 69 || *kind == "5";
    frame.AddSetupLine("");
    frame.AddSetupLine(whole ? "<< Mainte. >>" : "<< Head Mainte. >>");
    TItemCounter items;
    for (size_t k = whole ? 0 : 1; k < std::size(kMainteItems); ++k)
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + kMainteItems[k]);
    if (whole)
        frame.AddSetupLine(items.Next(0, TItemForm::Colon) + "Color Mainte.  = " + frame.OptionText(OffOnNames, 30543, 1));
}

}  // namespace MenuSetupFamily41

// Writes the list from top to bottom, so the order of calls is the order on the page. False is
// returned when the current user type cannot be listed; the lines up to its heading have been
// added by then and are not taken back.
bool ListUpMenuFamily41(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily41;
    const int headCount = ListedHeadCount(page);
    const TSetupBuilderFrame frame(page);
    const int fw = frame.FirmwareNumber();
    // Models 41 and 69 skip the read, and both they and a model 72 without the record get 0, which
    // matches neither colour constant.
    const auto colours = modelCode == 72 ? frame.ReadMenuNumber(10064, 4).value_or(0) : 0;
    const bool model41 = modelCode == 41;
    const bool laterMenu = !model41 || fw >= 108;  // narrow take-up and start feed

    frame.AddCleaningModeLine(30100);
    frame.AddSetupLine("<< Setup >>");
    frame.AddSetupLine("[ 1]: Spitting       = " + SpittingPassCountText(frame, model41 ? 1 : 4));
    AddSetupItemLine(frame, "[ 2]: ", 3, [&](int) { return NumberWithUnit(frame, 30503, 1, "mm"); });
    AddSetupItemLine(frame, "[ 3]: ", 6, [&](int) { return TakeUpNarrowText(frame, laterMenu); });
    frame.AddSetupLine("[ 4]: Media location");
    frame.AddSetupLine("[ 5]: Origin         = " + frame.OptionText(OffOnNames, 30561, 1));
    AddOriginPositionLine(frame, "CR : ", "PF : ");
    frame.AddSetupLine("[ 6]: Standby Heating= " + StandbyText(frame));
    frame.AddSetupLine("[ 7]: Head Travel    = " + frame.OptionText(HeadTravelNames, 30511, 1));
    frame.AddSetupLine("[ 8]: Multi Strike   = " + NumberWithUnit(frame, 30512, 1, "cnt"));
    // The record behind item 8 is read again as a number, because the layer lines depend on its
    // value being exactly 1, on model 72 and on one of the two colour configurations.
    const auto strikes = frame.ReadMenuNumber(30512, 1);
    if (modelCode == 72 && strikes && *strikes == 1 && (colours == kWhiteColours || colours == kWideColours))
        AddLayerMultiStrikeLines(frame, kLayers);
    frame.AddSetupLine("[ 9]: Slant Check    = " + frame.OptionText(OffOnNames, 30514, 1));
    // Without a label both the item and its sub-lines are dropped. The items after it have fixed
    // numbers, so they keep theirs.
    if (const auto cleaning = SetupItemLabel(15)) {
        frame.AddSetupLine("[10]: " + cleaning->Label);
        AddAutoCleaningLines41(frame);
    }
    // This call stands in item 11's place and also returns the roll that the print-stop line
    // needs, so the two must stay together and in this order.
    const int rollKind = ListUpRollKind(frame, MenuSetupVariant::Family41, modelCode);
    if (!model41)
        AddPrintStopLine41(frame, rollKind);
    frame.AddSetupLine("[12]: FrontInterlace = " + frame.OptionText(AutoOffNames, 30550, 1));
    frame.AddSetupLine("[13]: BtmInterlace   = " + frame.OptionText(OffOnNames, 30551, 1));

    // From here the numbers depend on which lines are written: on model 41 the label of item 19
    // takes 14 if there is one, while models 69 and 72 go straight to the ink status.
    TItemCounter running(14);
    if (model41)
        if (const auto item = SetupItemLabel(19))
            frame.AddSetupLine(running.Next(0, TItemForm::Colon) + item->Label);
    ListUpInkStatus(frame, MenuSetupVariant::Family41, modelCode, running);
    // Unlike the neighbouring labels, a missing one here still takes a number and writes a line
    // with an empty label.
    frame.AddSetupLine(running.Next(0, TItemForm::Colon) + SetupItemLabel(21).value_or(TSetupItemLabel{}).Label);
    ListUpUsageCounters(frame, MenuSetupVariant::Family41, modelCode, headCount);
    frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Header Dump    = " + frame.OptionText(HeaderDumpNames, 30527, 1));
    if (laterMenu) {
        // The value is signed, so a backward feed keeps its minus sign. A missing record leaves
        // the value empty but still uses up a number.
        const auto tenths = frame.ReadMenuSigned(30531, 4);
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Start Feed     = " +
                           (tenths ? TenthsText(*tenths, "mm") : std::string()));
    }
    if (!model41)
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Obstacle Check = " + frame.OptionText(OffOnNames, 30542, 1));
    if (const auto item = SetupItemLabel(20))
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + item->Label);

    frame.AddSetupLine("");
    frame.AddSetupLine("<< Sleep Mode >>");
    frame.AddSetupLine("      SleepModeTimer = " + frame.OptionText(LongSleepTimerNames, 34000, 1));
    if (!model41 || fw >= 106)
        frame.AddSetupLine("       Cleaning Type = " + frame.OptionText(ShortCleaningTypeNames, 34001, 1));
    frame.AddSetupLine("");
    frame.AddSetupLine("<< User Type >>");
    if (!frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            ListUpUserTypeFamily41(page, modelCode, userType, memo);
        }))
        return false;
    AddInitialItems(frame, MenuSetupVariant::Family41, modelCode, !model41 || fw >= 109);
    // Model 41 needs firmware 110 and model 69 firmware 101; model 72 never enters here and gets
    // its own fixed list below.
    if ((model41 && fw >= 110) || (modelCode == 69 && fw >= 101))
        AddMaintenanceList(frame, modelCode);
    if (modelCode == 72) {
        frame.AddSetupLine("");
        frame.AddSetupLine("<< Maintenance >>");
        for (const char* line : kModel72Maintenance)
            frame.AddSetupLine(line);
        frame.AddSetupLine("[ 5]: Color Mainte.  = " + frame.OptionText(OffOnNames, 30543, 1));
    }
    return true;
}
