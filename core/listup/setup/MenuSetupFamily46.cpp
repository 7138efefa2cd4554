// The menu-setup list of model code 46: the cleaning mode, "<< Setup >>"
// items 1 to 16 (roll kind, ink status and usage counters among them),
// running items from 17 (white maintenance with the white layer, start feed,
// initialization, spitting), "<< Sleep Mode >>", "<< User Type >>" with the
// current user type, "<< Initial >>" and, from firmware 1.03, the plug
// counts under "<< Maintenance >>".
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <string>

namespace MenuSetupFamily46 {

// Listed only when record 97 holds 1. Each row is a label and the record of that layer's value,
// and the numbers inside the labels have to follow the row order.
constexpr TLayerLine kLayers[] = {{"          [ 1]: Color          = ", 30563},
                                  {"          [ 2]: White          = ", 30564},
                                  {"          [ 3]: Varnish        = ", 30565}};
// The plug-count record's bytes 3 and 7 belong to no slot.
constexpr int kPlugSlots[] = {0, 1, 2, 4, 5, 6};

// The timed lines come first, as the line added here has the fixed number 4. Below firmware 108
// that line is left out altogether, and "unknown" is the fallback text passed for its value.
void AddAutoCleaningLines46(const TSetupBuilderFrame& frame)
{
    AddTimedCleaningLines(frame, "Waiting", "Printing");
    if (frame.FirmwareNumber() >= 108)
        frame.AddSetupLine("     [ 4]: Accum. Print    = " +
                           frame.OptionText(AccumulatedPrintingNames, 30541, 2, "unknown"));
}

}  // namespace MenuSetupFamily46

// The fixed numbers of this list have to agree with the position of the block calls between them,
// since some items are written by those blocks. A user type that cannot be listed ends the list
// early with false, leaving the lines added so far on the page.
bool ListUpMenuFamily46(TSetupListFrame& page, int modelCode, int, int, int)
{
    const int headCount = ListedHeadCount(page);
    const TSetupBuilderFrame frame(page);
    // The optional is compared as a whole, so a missing record simply counts as no white layer.
    const bool whiteLayer = frame.ReadMenuDecimal(97, 4) == std::optional<std::string>("1");
    // The number is the version without its point, so 103 is firmware 1.03. It decides here on the
    // take-up text, the start feed, the initial items and the maintenance block.
    const int fw = frame.FirmwareNumber();

    frame.AddCleaningModeLine(30100);
    frame.AddSetupLine("<< Setup >>");
    AddSetupItemLine(frame, "[ 1]: ", 3, [&](int) { return NumberWithUnit(frame, 30503, 1, "mm"); });
    AddSetupItemLine(frame, "[ 2]: ", 6, [&](int) { return TakeUpNarrowText(frame, fw >= 103); });
    frame.AddSetupLine("[ 3]: Media location");
    frame.AddSetupLine("[ 4]: Origin         = " + frame.OptionText(OffOnNames, 30561, 1));
    AddOriginPositionLine(frame, "X = ", "Y = ");
    frame.AddSetupLine("[ 5]: Head Travel    = " + frame.OptionText(HeadTravelNames, 30511, 1));
    frame.AddSetupLine("[ 6]: Multi Strike   = " + NumberWithUnit(frame, 30512, 1, "cnt"));
    // The layer lines depend on the white layer alone here; the multi-strike count just above
    // plays no part.
    if (whiteLayer)
        AddLayerMultiStrikeLines(frame, MenuSetupFamily46::kLayers);
    frame.AddSetupLine("[ 7]: Slant Check    = " + frame.OptionText(OffOnNames, 30514, 1));
    if (const auto cleaning = SetupItemLabel(15)) {
        frame.AddSetupLine("[ 8]: " + cleaning->Label);
        MenuSetupFamily46::AddAutoCleaningLines46(frame);
    }
    // The lines around this call are numbered 8 and 10, so item 9 is this block's. The roll it
    // returns is not needed, because this list has no print-stop line.
    ListUpRollKind(frame, MenuSetupVariant::Family46, modelCode);
    frame.AddSetupLine("[10]: FrontInterlace = " + frame.OptionText(AutoOffNames, 30550, 1));
    frame.AddSetupLine("[11]: BtmInterlace   = " + frame.OptionText(OffOnNames, 30551, 1));
    // The empty text makes this a label without a value. The ink status that follows stands
    // between the fixed numbers 12 and 14, and the usage counters likewise follow the label of
    // item 14.
    AddSetupItemLine(frame, "[12]: ", 19, [](int) { return std::string(); });
    ListUpInkStatus(frame, MenuSetupVariant::Family46, modelCode);
    AddSetupItemLine(frame, "[14]: ", 21, [](int) { return std::string(); });
    ListUpUsageCounters(frame, MenuSetupVariant::Family46, modelCode, headCount);
    frame.AddSetupLine("[15]: Header Dump    = " + frame.OptionText(HeaderDumpNames, 30527, 1));
    frame.AddSetupLine("[16]: Exhaust Fan    = " + frame.OptionText(ExhaustFanUpperNames, 30525, 1, "unknown"));

    // Optional lines shift the numbers behind them. With the white layer and firmware 103, white
    // maintenance is 17, start feed 18, the label of item 20 is 19 and spitting 20; with neither,
    // that label is 17 and spitting 18.
    TItemCounter running(17);
    if (whiteLayer)
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "White Mainte.  = " +
                           frame.OptionText(WhiteMaintenanceLightNames, 30566, 1, "unknown"));
    if (fw >= 103) {
        // A missing record still gives a numbered line, with nothing behind the equals sign.
        const auto tenths = frame.ReadMenuSigned(30531, 4);
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Start Feed     = " +
                           (tenths ? TenthsText(*tenths, "mm") : std::string()));
    }
    if (const auto item = SetupItemLabel(20))
        frame.AddSetupLine(running.Next(0, TItemForm::Colon) + item->Label);
    frame.AddSetupLine(running.Next(0, TItemForm::Colon) + "Spitting       = " + SpittingPassCountText(frame, 1));

    frame.AddSetupLine("");
    frame.AddSetupLine("<< Sleep Mode >>");
    frame.AddSetupLine("      SleepModeTimer = " + frame.OptionText(LongSleepTimerNames, 34000, 1));
    frame.AddSetupLine("                Type = " + frame.OptionText(ShortCleaningTypeNames, 34001, 1));
    frame.AddSetupLine("");
    frame.AddSetupLine("<< User Type >>");
    // The user-type lines come from the builder that family 41 uses, so a change to it affects
    // both lists. The model code is passed along to tell them apart.
    if (!frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            ListUpUserTypeFamily41(page, modelCode, userType, memo);
        }))
        return false;
    AddInitialItems(frame, MenuSetupVariant::Family46, modelCode, fw >= 106);
    if (fw >= 103) {
        frame.AddSetupLine("");
        frame.AddSetupLine("<< Maintenance >>");
        frame.AddSetupLine("[ 1]: Ink Discharge");
        frame.AddSetupLine("[ 2]: Plug Count");
        frame.AddSetupLine("     [ 1]: Confirm");
        // The slot list picks the bytes to show, and the last argument changes from 241 to 201 at
        // firmware 106.
        AddPlugCountLines(frame, MenuSetupFamily46::kPlugSlots, fw >= 106 ? 201 : 241);
        frame.AddSetupLine("     [ 2]: Init.");
    }
    return true;
}
