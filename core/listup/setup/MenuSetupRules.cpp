/*
 * Turns numbers from the printer's setup records into the value texts and lines that menu lists
 * share. A typical function reads a record through the frame, picks a name by the number or adds a
 * unit, and returns the text for the caller's label. Functions that start with Add write to the
 * list at once, so the order of calls is the order of lines. A missing record mostly gives an
 * empty value behind its label, though some functions say "unknown" or write no line. Nothing is
 * kept between calls.
 */
#include "listup/setup/MenuSetupRules.h"

#include "listup/AdjustModelNumbers.h"
#include "listup/setup/SetupItemTable.h"
#include "listup/setup/SetupValueTexts.h"

#include <algorithm>
#include <cstdio>

namespace MenuSetupRules {

// A cleaning time: 0 "Off", else the number and the unit (2 bytes).
std::string CleaningTimeText(const TSetupBuilderFrame& frame, int id, const char* unit)
{
    // A missing record and a stored 0 are kept apart: the first gives an empty text, the second
    // "Off". The unit is only appended and nothing is converted, so 12 becomes "12hour" or "12min"
    // as the caller asks.
    const auto value = frame.ReadMenuNumber(id, 2);
    if (!value)
        return {};
    return *value == 0 ? std::string("Off") : std::to_string(*value) + unit;
}

// The type record decides over the whole value: without it the interval is not read, even when
// withType is false and the type itself would not be shown.
void AddCleaningTypeLine(const TSetupBuilderFrame& frame, const char* label, int typeRecord, int intervalRecord,
                         bool withType)
{
    std::string type, interval;
    if (const auto value = frame.ReadMenuNumber(typeRecord, 1)) {
        char buf[64];
        // Pads the name to six columns so that the intervals of the Standby and Printing lines
        // start in the same column; a three-letter name gets three blanks before the comma. Longer
        // names are not cut to six.
        std::snprintf(buf, sizeof buf, "%-6s, ", GetOptionName(CleaningTypeNames, *value).c_str());
        type = buf;
        if (const auto minutes = frame.ReadMenuNumber(intervalRecord, 2))
            interval = "Interval = " + std::to_string(*minutes) + "min";
    }
    // With the type shown and 30 minutes stored, the line ends in "Interval = 30min" after the
    // padded type. With no type record, "Type = " remains when withType is set, otherwise just the
    // label.
    frame.AddSetupLine(std::string(label) + (withType ? "Type = " + type : std::string()) + interval);
}

}  // namespace MenuSetupRules

// Gives 0 when the page has no listed model, so callers can't tell that case from a model whose
// channel count is 0.
int ListedHeadCount(const TSetupListFrame& page)
{
    const TModelData* model = page.ListedModel();
    return model ? AdjustModelNumbersOf(*model).HeadChannelCount : 0;
}

// Joins the two results of GetSetupItem, label and record size, into one value, or gives none when
// the lookup fails. The size becomes an int because the frame's read calls are given int sizes.
std::optional<TSetupItemLabel> SetupItemLabel(uint8_t code)
{
    uint32_t id = 0, size = 0;
    TSetupItemLabel item;
    if (!GetSetupItem(code, id, size, item.Label))
        return std::nullopt;
    item.Size = static_cast<int>(size);
    return item;
}

bool OneOf(int modelCode, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), modelCode) != codes.end();
}

// The unit goes with the number: without the record the result is empty rather than a lone "mm" or
// "cnt".
std::string NumberWithUnit(const TSetupBuilderFrame& frame, int id, int size, const char* unit)
{
    const auto text = frame.ReadMenuDecimal(id, size);
    return text ? *text + unit : std::string();
}

// Item numbers 3 to 5 are fixed here and happen to equal the item codes. A menu that numbers these
// items differently, such as family 64, has to write its own lines with the same codes and
// records.
void AddMediaItems(const TSetupBuilderFrame& frame)
{
    AddSetupItemLine(frame, "[ 3]: ", 3, [&](int size) { return NumberWithUnit(frame, 30503, size, "mm"); });
    AddSetupItemLine(frame, "[ 4]: ", 4, [&](int size) { return frame.OptionText(MediaInitialNames, 30504, size); });
    AddSetupItemLine(frame, "[ 5]: ", 5, [&](int size) { return NumberWithUnit(frame, 30505, size, "mm"); });
}

// countSize is the byte size of record 30502 and comes from the caller. A setting of 0 stands
// alone; with another setting and a count of 12, "(Pass Count   = 12cnt)" follows the name. If the
// count is missing the brackets stay, with nothing after the equals sign.
std::string SpittingPassCountText(const TSetupBuilderFrame& frame, int countSize)
{
    const auto value = frame.ReadMenuNumber(30501, 1);
    if (!value)
        return {};
    std::string text = GetOptionName(SpittingNames, *value);
    if (*value != 0) {
        const auto count = frame.ReadMenuDecimal(30502, countSize);
        text += "(Pass Count   = " + (count ? *count + "cnt" : std::string()) + ")";
    }
    return text;
}

// This overload adds a narrow part just for mode 1, and then only if the caller's menu has one.
// The ink dry timer follows in each mode, but not when the mode record is missing.
std::string OutputModeText(const TSetupBuilderFrame& frame, bool narrowMenu)
{
    const auto mode = frame.ReadMenuNumber(30506, 1);
    if (!mode)
        return {};
    std::string name = GetOptionName(OutputModeNames, *mode);
    if (*mode == 1 && narrowMenu) {
        const auto narrow = frame.ReadMenuNumber(30532, 1);
        name += "-" + (narrow ? GetOptionName(NormalNarrowNames, *narrow) : std::to_string(*mode));
    }
    return name + InkDryTimerPart(frame);
}

// The mode name without the ink dry timer, for menus that show the timer elsewhere or not at all.
// Mode 1 is the one mode with a sub-setting, so subRecord is not read for the others.
std::string OutputTakeUpText(const TSetupBuilderFrame& frame, int subRecord, TOptionList subNames)
{
    const auto mode = frame.ReadMenuNumber(30506, 1);
    if (!mode)
        return {};
    std::string name = GetOptionName(OutputModeNames, *mode);
    if (*mode == 1)
        name += "-" + frame.OptionText(subNames, subRecord, 1);
    return name;
}

std::string OutputModeText(const TSetupBuilderFrame& frame, int subRecord, TOptionList subNames)
{
    const std::string name = OutputTakeUpText(frame, subRecord, subNames);
    // An empty name stands for a missing mode record, and the timer must not appear without a
    // mode. In mode 1 the name is never empty, as it holds at least the "-".
    return name.empty() ? name : name + InkDryTimerPart(frame);
}

// The brackets are written even without the record, as "(InkDryTimer = )". Callers therefore have
// to decide beforehand whether the part belongs in the line.
std::string InkDryTimerPart(const TSetupBuilderFrame& frame)
{
    const auto dry = frame.ReadMenuNumber(30507, 2);
    return "(InkDryTimer = " + (dry ? InkDryTimerText(*dry) : std::string()) + ")";
}

// Both a missing record and a number without a name give "unknown", so this value is not left
// empty as most others are.
std::string HeadHeightText(const TSetupBuilderFrame& frame, int id, TOptionList names)
{
    const auto value = frame.ReadMenuNumber(id, 4);
    return value ? GetOptionName(names, *value, "unknown") : std::string("unknown");
}

// Record 30517 is named by form: as off or on in the Minutes form, as a cleaning type in the other
// forms. Those forms share one layout, in which withType affects just the Standby and Printing
// lines; Before Print shows its type regardless.
void AddAutoCleaningLines(const TSetupBuilderFrame& frame, TAutoCleaningForm form)
{
    using namespace MenuSetupRules;
    if (form == TAutoCleaningForm::Minutes) {
        frame.AddSetupLine("     WaitingTime     = " + CleaningTimeText(frame, 30515, "min"));
        frame.AddSetupLine("     PrintingTime    = " + CleaningTimeText(frame, 30516, "min"));
        frame.AddSetupLine("     Before Print    = " + frame.OptionText(OffOnNames, 30517, 1));
        return;
    }
    const bool withType = form == TAutoCleaningForm::TypeAndInterval;
    AddCleaningTypeLine(frame, "        Standby      : ", 30552, 30515, withType);
    AddCleaningTypeLine(frame, "        Printing     : ", 30553, 30516, withType);
    frame.AddSetupLine("        Before Print : Type = " + frame.OptionText(CleaningTypeNames, 30517, 1));
}

// A negative roll kind has to be turned away before the cast, which would make it a huge unsigned
// number. For a roll without records no line is written at all.
void AddPrintStopLine(const TSetupBuilderFrame& frame, int rollKind, int indent)
{
    // Only rolls 1 to 3 have print-stop records.
    if (rollKind < 0 || !IsRecordedRoll(static_cast<uint64_t>(rollKind)))
        return;
    const auto stop = frame.ReadRollRecord(static_cast<uint64_t>(rollKind), kRollPrintStops);
    const std::string name = stop ? GetOptionName(OffOnNames, *stop) : std::string();
    // A negative indent counts as 0; cast directly to size_t it would ask for an enormous string.
    const std::string blanks(static_cast<size_t>(indent > 0 ? indent : 0), ' ');
    // The near-end distance is read and shown only while the print stop is 1. Otherwise the short
    // form is written, with an empty name if the record is missing.
    if (stop && *stop == 1) {
        std::string nearEnd;
        if (const auto millimetres = frame.ReadRollRecord(static_cast<uint64_t>(rollKind), kRollNearEnds))
            nearEnd = NearEndText(*millimetres, "Off");
        frame.AddSetupLine(blanks + "(PrintStop = " + name + "/NearEnd = " + nearEnd + ")");
    } else {
        frame.AddSetupLine(blanks + "(PrintStop =" + name + ")");
    }
}

// Carries its own equals sign so that a missing record leaves the caller's label bare.
// StartFeedMillimetres gives the same value without the sign, for labels that already have one.
std::string StartFeedText(const TSetupBuilderFrame& frame)
{
    const std::string millimetres = StartFeedMillimetres(frame);
    return millimetres.empty() ? millimetres : "     = " + millimetres;
}

std::string StartFeedMillimetres(const TSetupBuilderFrame& frame)
{
    // Read as signed because the feed can be below zero; the stored unit is a tenth of a
    // millimetre.
    const auto tenths = frame.ReadMenuSigned(30531, 4);
    return tenths ? TenthsText(*tenths, "mm") : std::string();
}

std::optional<std::string> HeaterControlName(const TSetupBuilderFrame& frame)
{
    // The null entries hold positions 1 and 3 so that 2 gives "Fixer" and 4 gives "Dryer";
    // removing them would rename both.
    static const char* const kNames[] = {"Normal", nullptr, "Fixer", nullptr, "Dryer"};
    const auto value = frame.ReadMenuNumber(30529, 1);
    if (!value)
        return std::nullopt;
    // A number without a name becomes "unknown", while a missing record gives no value at all, so
    // the caller can leave the line out.
    return GetOptionName(kNames, *value, "unknown");
}

// slotBytes holds positions within the eight bytes fetched, so each must lie inside them, and
// divisor must not be 0. If the fetch fails, no slot line is written.
void AddPlugCountLines(const TSetupBuilderFrame& frame, std::span<const int> slotBytes, int divisor)
{
    TBytes bytes;
    if (!frame.Records().FetchParam(85, 8, bytes))
        return;
    int slot = 1;
    for (int at : slotBytes) {
        // Shows what is left, not what is used. The division drops the fraction before the
        // subtraction: a byte of 1 with divisor 3 gives 33, hence 67%.
        const int percent = 100 - bytes[static_cast<size_t>(at)] * 100 / divisor;
        char buf[64];
        // Slots are numbered by their order in slotBytes, not by byte position, so reordering the
        // span moves values to other slot names.
        std::snprintf(buf, sizeof buf, "         Slot%d     :       %3d%%", slot++, percent);
        frame.AddSetupLine(buf);
    }
}

void AddUnitLines(const TSetupBuilderFrame& frame)
{
    frame.AddSetupLine("      Language       = " + frame.OptionText(LanguageNames, 35000, 1));
    frame.AddSetupLine("      Temperature    = " + frame.OptionText(TemperatureUnitNames, 35001, 1));
    frame.AddSetupLine("      Length         = " + frame.OptionText(LengthUnitNames, 35002, 1));
}

void AddTotalPrintLine(const TSetupBuilderFrame& frame)
{
    // The record counts hundredths of a square metre and the fraction is cut off, so 12399 reads
    // "123m2". Without the record the whole line is left out.
    if (const auto hundredths = frame.ReadMenuNumber(10590, 4))
        frame.AddSetupLine("      Total Print    = " + std::to_string(*hundredths / 100) + "m2");
}

void AddSleepModeSettings(const TSetupBuilderFrame& frame)
{
    frame.AddSetupLine("<Sleep Mode Settings>");
    frame.AddSetupLine("      Cleaning Timer = " + frame.OptionText(SleepTimerNames, 34000, 1));
    frame.AddSetupLine("      Cleaning Type  = " + frame.OptionText(CleaningModeNames, 34001, 1));
}

// The label runs straight into the option name, so it must end with its own equals sign and blank.
void AddSelectNozzleLines(const TSetupBuilderFrame& frame, const std::string& title, const std::string& label,
                          TOptionList names)
{
    frame.AddSetupLine(title);
    frame.AddSetupLine("          [ 1]: Print");
    frame.AddSetupLine("          [ 2]: " + label + frame.OptionText(names, 30539, 1));
}

void AddRollPaperRemainLines(const TSetupBuilderFrame& frame, const std::string& autoScanLabel)
{
    frame.AddSetupLine("\n");
    frame.AddSetupLine("<Roll Paper Remain>");
    frame.AddSetupLine("          [ 1]: Print");
    frame.AddSetupLine("          [ 2]: Simple Print");
    frame.AddSetupLine("          [ 3]: Scan");
    frame.AddSetupLine("          [ 4]: Roll Length");
    frame.AddSetupLine("          [ 5]: " + autoScanLabel + frame.OptionText(OffOnNames, 30590, 1));
}

void AddLayerMultiStrikeLines(const TSetupBuilderFrame& frame, std::span<const TLayerLine> layers)
{
    frame.AddSetupLine("     Layer Multi Strike");
    // The unit is added outside the read, so a missing record leaves "cnt" alone behind the label,
    // where NumberWithUnit would give an empty text.
    for (const TLayerLine& layer : layers)
        frame.AddSetupLine(layer.Label + frame.ReadMenuDecimal(layer.Record, 1).value_or("") + "cnt");
}

// Reads the same record as OutputTakeUpText but names it as off or on, and here the caller's flag,
// not mode 1, decides whether the narrow part is added.
std::string TakeUpNarrowText(const TSetupBuilderFrame& frame, bool narrow)
{
    const auto takeUp = frame.ReadMenuNumber(30506, 1);
    if (!takeUp)
        return {};
    std::string text = GetOptionName(OffOnNames, *takeUp);
    if (narrow)
        text += "-" + frame.OptionText(NormalNarrowNames, 30532, 1);
    return text;
}

// The line exists only when record 30561 is 1; a missing record and other values write nothing.
void AddOriginPositionLine(const TSetupBuilderFrame& frame, const char* first, const char* second)
{
    const auto origin = frame.ReadMenuNumber(30561, 1);
    if (!origin || *origin != 1)
        return;
    // A missing position counts as 0 instead of being left empty, so the line has two figures.
    // Record 30560 goes with the first label and 30559 with the second.
    const auto position = [&](int id) { return TenthsText(frame.ReadMenuSigned(id, 4).value_or(0), "mm"); };
    frame.AddSetupLine(std::string(23, ' ') + "(" + first + position(30560) + " / " + second + position(30559) + ")");
}

// The hour is just the unit text. AddAutoCleaningLines shows the same records 30515 and 30516 as
// minutes, so the caller has to know which unit its model stores.
std::string CleaningHoursText(const TSetupBuilderFrame& frame, int id)
{
    return MenuSetupRules::CleaningTimeText(frame, id, "hour");
}

std::string CleaningMinutesText(const TSetupBuilderFrame& frame, int id)
{
    return MenuSetupRules::CleaningTimeText(frame, id, "min");
}

void AddTimedCleaningLines(const TSetupBuilderFrame& frame, const char* waiting, const char* printing)
{
    frame.AddSetupLine(std::string("     [ 1]: ") + waiting);
    frame.AddSetupLine("          [ 1]: Type           = " + frame.OptionText(CleaningTypeNames, 30552, 1));
    frame.AddSetupLine("          [ 2]: Time           = " + CleaningHoursText(frame, 30515));
    frame.AddSetupLine(std::string("     [ 2]: ") + printing);
    frame.AddSetupLine("          [ 1]: Type           = " + frame.OptionText(CleaningTypeNames, 30553, 1));
    frame.AddSetupLine("          [ 2]: Time           = " + CleaningHoursText(frame, 30516));
    frame.AddSetupLine("     [ 3]: Before Print    = " + frame.OptionText(CleaningTypeNames, 30517, 1));
}

// An emptyLines of 0 or less writes no gap. The network items go between items 2 and 6, so their
// call must stay between those lines; the buzzer comes last and can be left out without leaving a
// hole in the numbers.
void AddInitialItems(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode, bool alertBuzzer,
                     int emptyLines)
{
    for (int k = 0; k < emptyLines; ++k)
        frame.AddSetupLine("");
    frame.AddSetupLine("<< Initial >>");
    frame.AddSetupLine("[ 1]: Language       = " + frame.OptionText(LanguageNames, 35000, 1));
    frame.AddSetupLine("[ 2]: Length         = " + frame.OptionText(LengthUnitNames, 35002, 1));
    ListUpNetworkItems(frame, variant, modelCode);
    if (alertBuzzer)
        frame.AddSetupLine("[ 6]: Alert Buzzer   = " + frame.OptionText(OffOnNames, 35004, 1));
}
