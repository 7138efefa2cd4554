// The menu-setup list of model family 64 (model codes 64, 81 and 85), in
// English: head height and cleaning mode, "<< Setup >>" with the current
// user type as item 1 and fixed items 2 to 21 (roll kind with its print
// stop, output mode, cut, print head and nozzle among them),
// "<< Maintenance >>", "<< Initial >>", then a second "<< Initial >>" with
// the remaining ink by model code and the life of the four heads, the
// pumps and motors, with the wiping and cleaning counts. The numbers are
// fixed: every line is written on all three model codes.
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"

#include <string>

namespace MenuSetupFamily64 {

// The stored number of record 30528 is the position in this list, so 3 gives "1/2" and 6 gives
// "1". A name put in the middle would shift the ones after it; kPrintNozzle works the same way
// with record 30540.
const char* const kPrintHead[] = {"ALL", "1/2/3", "2/3/4", "1/2", "2/3", "3/4", "1", "2", "3", "4"};
const char* const kPrintNozzle[] = {"ALL", "NozzleA", "NozzleB"};

const char* const kUnknown = "unknown";

// Puts the same text into both language slots of a label, so a line reads the same whichever slot
// the writer takes. The life tables below need this because their entries expect a two-language
// label.
constexpr TBiText English(const char* text)
{
    return {text, text};
}

using L = TLifeValue;

// Each head's record holds its eight counters; pumps 1 to 4 share one record, as do the counts.
const TLifeLine kLifeLines[] = {
    {English("     Head1     :"), L::HeadRecord, 19000, 64, 180, 0, kUnknown},
    {English("     Head2     :"), L::HeadRecord, 19001, 64, 180, 0, kUnknown},
    {English("     Head3     :"), L::HeadRecord, 19002, 64, 180, 0, kUnknown},
    {English("     Head4     :"), L::HeadRecord, 19003, 64, 180, 0, kUnknown},
    {English("     Pump1     :"), L::Field, 10044, 16, 1116000, 0, kUnknown},
    {English("     Pump2     :"), L::Field, 10044, 16, 1116000, 4, kUnknown},
    {English("     Pump3     :"), L::Field, 10044, 16, 1116000, 8, kUnknown},
    {English("     Pump4     :"), L::Field, 10044, 16, 1116000, 12, kUnknown},
    {English("     CR Motor  :"), L::Motor, 10023, 4, 4600000, 482, kUnknown},
    {English("     PF Motor  :"), L::Motor, 10024, 8, 2100000000, 484, kUnknown},
};
// The wiping counts share record 10075 and the cleaning counts record 10076. Each record is 16
// bytes long and holds four counters 4 bytes apart, so Wiping3 starts at byte 8 and Cleaning4 at
// byte 12. The place that holds a life figure in kLifeLines is 0 here.
const TLifeLine kCountLines[] = {
    {English("     Wiping1   :"), L::CountField, 10075, 16, 0, 0, kUnknown},
    {English("     Wiping2   :"), L::CountField, 10075, 16, 0, 4, kUnknown},
    {English("     Wiping3   :"), L::CountField, 10075, 16, 0, 8, kUnknown},
    {English("     Wiping4   :"), L::CountField, 10075, 16, 0, 12, kUnknown},
    {English("     Cleaning1 :"), L::CountField, 10076, 16, 0, 0, kUnknown},
    {English("     Cleaning2 :"), L::CountField, 10076, 16, 0, 4, kUnknown},
    {English("     Cleaning3 :"), L::CountField, 10076, 16, 0, 8, kUnknown},
    {English("     Cleaning4 :"), L::CountField, 10076, 16, 0, 12, kUnknown},
};

// Chooses the overload that takes a sub-record: mode 1 gets "-" and the narrow name from record
// 30532, and the ink dry timer follows in brackets. Without the mode record the value is empty and
// the timer is left out too.
std::string OutputModeValue(const TSetupBuilderFrame& frame)
{
    return OutputModeText(frame, 30532, NormalNarrowNames);
}

// Writes items 2 to 21; item 1, the user type, must already be in the list. Lines with a code as
// third argument leave the record size to AddSetupItemLine, which hands it to the callback, while
// the others fix label and size here. The writer is needed just for the strike wait.
void AddSetupItems(const TSetupBuilderFrame& frame, const TBiMenuWriter& writer, int modelCode)
{
    AddSetupItemLine(frame, "[ 2]: ", 4, [&](int size) { return frame.OptionText(MediaInitialNames, 30504, size); });
    AddSetupItemLine(frame, "[ 3]: ", 5, [&](int size) { return NumberWithUnit(frame, 30505, size, "mm"); });
    // The argument is evaluated before the call, so whatever ListUpRollKind writes stands above
    // the print stop. This call also takes the place of item 4, which has no line of its own here.
    // A roll kind without print-stop records adds no second line.
    AddPrintStopLine(frame, ListUpRollKind(frame, MenuSetupVariant::Family64, modelCode));
    // StartFeedText brings its own equals sign, so without the record the line ends after the
    // label. The fixed labels further down carry the sign themselves and keep it when the value is
    // empty.
    frame.AddSetupLine("[ 5]: Start Feed" + StartFeedText(frame));
    AddSetupItemLine(frame, "[ 6]: ", 3, [&](int size) { return NumberWithUnit(frame, 30503, size, "mm"); });
    // The empty callback result marks an item that has no value to show; items 21 here, 1 and 3 of
    // Maintenance and 2 of the printer state do the same.
    AddSetupItemLine(frame, "[ 7]: ", 8, [](int) { return std::string(); });
    AddSetupItemLine(frame, "[ 8]: ", 9, [&](int size) { return frame.OptionText(OffOnNames, 30509, size); });
    frame.AddSetupLine("[ 9]: Slant Check    = " + frame.OptionText(OffOnNames, 30514, 1));
    frame.AddSetupLine("[10]: Output Mode    = " + OutputModeValue(frame));
    frame.AddSetupLine("[11]: Method of Cut  = " + frame.CutMethodText(true));
    frame.AddSetupLine("[12]: Head Travel    = " + frame.OptionText(HeadTravelNames, 30511, 1));
    frame.AddSetupLine("[13]: Multi Strike   = " + NumberWithUnit(frame, 30512, 2, "cnt"));
    frame.AddSetupLine("[14]: Strike Wait    = " + writer.TenthsOfSeconds(30513, 2));
    frame.AddSetupLine("[15]: Exhaust Fan    = " + frame.OptionText(ExhaustFanNames, 30525, 1));
    frame.AddSetupLine("[16]: Standby Heating= " + NumberWithUnit(frame, 30510, 2, "min"));
    frame.AddSetupLine("[17]: Print Head     = " + frame.OptionText(kPrintHead, 30528, 1));
    frame.AddSetupLine("[18]: Print Nozzle   = " + frame.OptionText(kPrintNozzle, 30540, 1));
    // The 4 is the byte size of the pass count record, not a count. The pass count shows only when
    // the spitting setting is not 0.
    frame.AddSetupLine("[19]: Spitting       = " + SpittingPassCountText(frame, 4));
    frame.AddSetupLine("[20]: FrontInterlace = " + frame.OptionText(AutoOffNames, 30550, 1));
    AddSetupItemLine(frame, "[21]: ", 20, [](int) { return std::string(); });
}

void AddMaintenance(const TSetupBuilderFrame& frame)
{
    frame.AddSetupLine("");
    frame.AddSetupLine("<< Maintenance >>");
    AddSetupItemLine(frame, "[ 1]: ", 19, [](int) { return std::string(); });
    frame.AddSetupLine("[ 2]: Longstore");
    AddSetupItemLine(frame, "[ 3]: ", 15, [](int) { return std::string(); });
    // The two times and the Before Print switch are unnumbered lines under item 3, so they must
    // stay directly after it. A stored 0 reads "Off", 90 reads "90min", and a missing record
    // leaves the value empty.
    frame.AddSetupLine("      WaitingTime    = " + CleaningMinutesText(frame, 30515));
    frame.AddSetupLine("      PrintingTime   = " + CleaningMinutesText(frame, 30516));
    frame.AddSetupLine("      Before Print   = " + frame.OptionText(OffOnNames, 30517, 1));
    frame.AddSetupLine("[ 4]: Sleep Mode");
    frame.AddSetupLine("      SleepModeTimer = " + frame.OptionText(SleepTimerNames, 34000, 1));
}

void AddInitial(const TSetupBuilderFrame& frame, int modelCode)
{
    frame.AddSetupLine("");
    frame.AddSetupLine("<< Initial >>");
    frame.AddSetupLine("[ 1]: Language       = " + frame.OptionText(LanguageNames, 35000, 1));
    frame.AddSetupLine("[ 2]: Temperature    = " + frame.OptionText(TemperatureUnitNames, 35001, 1));
    frame.AddSetupLine("[ 3]: Length         = " + frame.OptionText(LengthUnitNames, 35002, 1));
    frame.AddSetupLine("[ 4]: Header Dump    = " + frame.OptionText(HeaderDumpMixedNames, 30527, 1));
    // The numbers 5 to 7 are not written in this function; the network items are listed at this
    // point, between 4 and 8, so moving the call would break the numeric order.
    ListUpNetworkItems(frame, MenuSetupVariant::Family64, modelCode);
    frame.AddSetupLine("[ 8]: Menu Option");
}

// The second "<< Initial >>": remaining ink, life times, version and job.
void AddPrinterState(const TSetupBuilderFrame& frame, const TBiMenuWriter& writer, int modelCode)
{
    frame.AddSetupLine("");
    frame.AddSetupLine("<< Initial >>");
    ListUpInkStatus(frame, MenuSetupVariant::Family64, modelCode);
    // Heads the life lines and, after an empty line, the wiping and cleaning counts. Both tables
    // belong to item 2 and have to be written before item 3.
    AddSetupItemLine(frame, "[ 2]: ", 21, [](int) { return std::string(); });
    WriteLifeLines(writer, kLifeLines);
    frame.AddSetupLine("");
    WriteLifeLines(writer, kCountLines);
    frame.AddSetupLine("[ 3]: Version");
    frame.AddSetupLine("[ 4]: Job");
}

}  // namespace MenuSetupFamily64

// Has the same parameters as ListUpMenuFamily9; the last three are unnamed because this family
// does not use them. Both ways out return true.
bool ListUpMenuFamily64(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily64;
    const TSetupBuilderFrame frame(page);
    const TBiMenuWriter writer(frame, true);

    frame.AddSetupLine("Head Height    : " + HeadHeightText(frame, 10058, HeadHeightNames));
    frame.AddCleaningModeLine(30100);
    frame.AddSetupLine("<< Setup >>");
    // When the user type listing reports false, the list ends after the "<< Setup >>" heading, yet
    // the function still returns true. ListUpMenuFamily9 ignores this result and carries on.
    if (!frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            ListUpUserTypeFamily64(page, modelCode, userType, memo);
        }))
        return true;
    // AddSetupItems does not begin with an empty line, unlike the three blocks after it, so the
    // gap below the user type is written here.
    frame.AddSetupLine("");
    AddSetupItems(frame, writer, modelCode);
    AddMaintenance(frame);
    AddInitial(frame, modelCode);
    AddPrinterState(frame, writer, modelCode);
    return true;
}
