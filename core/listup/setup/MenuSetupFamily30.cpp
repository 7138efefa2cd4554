// The menu-setup list of model family 30 (model codes 30 and 31, which list
// alike): the cleaning mode, the current user type as item 1, items 2 to 28
// without section headers (with the ink status, roll kind, usage counters and
// network addresses in their places) and the sleep timer. From firmware 1.05
// the ink set has its newer names and the heads their ink types.
#include "listup/setup/MenuSetupFamily30.h"

#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupItemTable.h"
#include "listup/setup/SetupValueTexts.h"

#include <optional>
#include <string>

namespace MenuSetupFamily30 {

// The position is the value of the ink set record, so both lists keep five entries. Value 4 shows
// an empty text here and "4colorDouble" in the newer list.
const char* const kEarlyInkSet[] = {"8color", "6color", "4colorHead1", "4colorHead2", ""};
const char* const kInkSet[] = {"8color", "6color", "4colorSingle", "Dummy", "4colorDouble"};
const char* const kInkType[] = {"KX-BQRINK", "KX-BQLINK", "KX-ZNNINK", "GV-WTINK", "GV27RQ7", "GV27RR"};

constexpr int kNewerFirmware = 105;
// Used twice from 1.05 on: once for the name of the ink set and once to choose the ink type
// record.
constexpr int kInkSetRecord = 30535;

// The value of setup item code after the prefix, its label and the value
// that render makes of its record (the label alone when render is null).
template <typename Render>
void AddItemLine(const TSetupBuilderFrame& frame, const char* prefix, uint8_t code, Render render)
{
    // The lookup fills these three. When it finds no item for the code the line is dropped, which
    // leaves a gap in the printed numbers, since each caller passes its number as fixed text.
    uint32_t id = 0, size = 0;
    std::string label;
    if (!GetSetupItem(code, id, size, label))
        return;
    frame.AddSetupLine(prefix, label, render(static_cast<int>(id), static_cast<int>(size)));
}

// For items that have a name but no value to show: the record is not read and the text after the
// label is empty.
void AddLabelLine(const TSetupBuilderFrame& frame, const char* prefix, uint8_t code)
{
    AddItemLine(frame, prefix, code, [](int, int) { return std::string(); });
}

void AddOptionItem(const TSetupBuilderFrame& frame, const char* prefix, uint8_t code, TOptionList names)
{
    // Capturing the list by reference is fine here because AddItemLine calls the callback before
    // it returns and does not keep it.
    AddItemLine(frame, prefix, code, [&](int id, int size) { return frame.OptionText(names, id, size); });
}

void AddNumberItem(const TSetupBuilderFrame& frame, const char* prefix, uint8_t code, const char* unit)
{
    // The unit follows the number without a space, as in "12mm". Without the record the unit is
    // dropped too, so no bare "mm" appears.
    AddItemLine(frame, prefix, code, [&](int id, int size) {
        const auto text = frame.ReadMenuDecimal(id, size);
        return text ? *text + unit : std::string();
    });
}

// "Origin" for 0, else "On Media" with the pass count of record 30529 (its
// own number without that record).
std::string SpittingText(const TSetupBuilderFrame& frame, int id, int size)
{
    // The decision is made on the decimal text, which then also serves as the fallback. With a
    // value of 1 and a pass count of 4 the result is "On Media(Pass Count   = 4cnt)".
    const auto text = frame.ReadMenuDecimal(id, size);
    if (!text)
        return {};
    if (*text == "0")
        return "Origin";
    const auto passes = frame.ReadMenuSigned(30529, 4);
    return passes ? "On Media(Pass Count   = " + std::to_string(*passes) + "cnt)" : *text;
}

// Roll with its media initial, or a cut sheet with its initial direction.
std::string MediaSetText(const TSetupBuilderFrame& frame)
{
    const auto set = frame.ReadMenuNumber(30533, 1);
    if (!set)
        return {};
    std::string initial;
    // Roll takes its record and size from setup item 4, which has no line of its own in this list;
    // a cut sheet uses a fixed record. When item 4 is not found the initial stays empty but the
    // brackets are still written.
    if (*set == 0) {
        uint32_t id = 0, size = 0;
        std::string label;
        if (GetSetupItem(4, id, size, label))
            initial = frame.OptionText(MediaInitialNames, static_cast<int>(id), static_cast<int>(size));
    } else {
        initial = frame.OptionText(CutSheetInitialNames, 30534, 1);
    }
    return GetOptionName(MediaSetNames, *set) + "(Media Initial  = " + initial + ")";
}

// An auto-cleaning time in minutes: 0 "Off".
std::string MinutesOrOff(const TSetupBuilderFrame& frame, int id)
{
    // Three outcomes: no record gives an empty text, 0 gives "Off" and 30 gives "30min".
    const auto minutes = frame.ReadMenuNumber(id, 2);
    if (!minutes)
        return {};
    return *minutes == 0 ? std::string("Off") : std::to_string(*minutes) + "min";
}

// Ink sets 2 and 3 have a type per head and list both heads whichever of the two is set. The
// others have one type, in the record 33500 plus the set: set 1 reads 33501 and set 4 reads 33504,
// so they do not meet the head records 33502 and 33503.
void AddInkTypeLines(const TSetupBuilderFrame& frame, std::optional<uint64_t> inkSet)
{
    const TOptionList inkTypes{kInkType};
    if (inkSet && (*inkSet == 2 || *inkSet == 3)) {
        frame.AddSetupLine("[28]: Ink Type       = Head1 = " + frame.OptionText(inkTypes, 33502, 1));
        frame.AddSetupLine("                     = Head2 = " + frame.OptionText(inkTypes, 33503, 1));
        return;
    }
    std::string type;
    // The limit keeps the cast and the sum in range. Without an ink set the line is still written,
    // with an empty type.
    if (inkSet && *inkSet <= 255)
        type = frame.OptionText(inkTypes, 33500 + static_cast<int>(*inkSet), 1);
    frame.AddSetupLine("[28]: Ink Type       = " + type);
}

}  // namespace MenuSetupFamily30

// A const object at namespace scope is private to its source unless an earlier declaration says
// extern. The family's own header supplies that, so it has to stay included for other sources to
// link to these two lists.
const TOptionList EarlyInkSetNames{MenuSetupFamily30::kEarlyInkSet};
const TOptionList InkSetNames{MenuSetupFamily30::kInkSet};

bool ListUpMenuFamily30(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily30;
    const TSetupBuilderFrame frame(page);
    const bool newer = frame.FirmwareNumber() >= kNewerFirmware;
    // Left empty on older firmware, where no ink type line is written.
    const auto inkSet = newer ? frame.ReadMenuNumber(kInkSetRecord, 1) : std::nullopt;

    frame.AddCleaningModeLine(30052);
    // The user type's lines go through the sink given to the callback. If this fails the function
    // returns false with just the cleaning mode line added before it.
    if (!frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            ListUpUserTypeFamily30(page, modelCode, userType, memo);
        }))
        return false;

    // The second argument is the printed number and the third the setup item code. They differ by
    // one up to item 10, which is code 9; code 10 is not listed, and from item 11 on the two
    // agree.
    AddOptionItem(frame, "[ 2]: ", 1, EffectNames);
    AddItemLine(frame, "[ 3]: ", 2, [&](int id, int size) { return SpittingText(frame, id, size); });
    AddNumberItem(frame, "[ 4]: ", 3, "mm");
    frame.AddSetupLine("[ 5]: Media Set      = " + MediaSetText(frame));
    AddNumberItem(frame, "[ 6]: ", 5, "mm");
    AddOptionItem(frame, "[ 7]: ", 6, TakeUpNames);
    AddLabelLine(frame, "[ 8]: ", 7);
    AddLabelLine(frame, "[ 9]: ", 8);
    AddOptionItem(frame, "[10]: ", 9, OffOnNames);
    AddOptionItem(frame, "[11]: ", 11, DataMachineNames);
    AddNumberItem(frame, "[12]: ", 12, "cnt");
    // The record counts tenths of a second: 15 stands for 1.5 seconds.
    AddItemLine(frame, "[13]: ", 13, [&](int id, int size) {
        const auto tenths = frame.ReadMenuNumber(id, size);
        return tenths ? TenthsText(static_cast<int64_t>(*tenths), "sec") : std::string();
    });
    AddOptionItem(frame, "[14]: ", 14, OffOnNames);
    uint32_t id = 0, size = 0;
    std::string label;
    // Only the label is used from this lookup. The three settings have fixed records, and they
    // disappear together with the heading when the item is not found.
    if (GetSetupItem(15, id, size, label)) {
        frame.AddSetupLine("[15]: " + label);
        frame.AddSetupLine("     WaitingTime     = " + MinutesOrOff(frame, 34006));
        frame.AddSetupLine("     PrintingTime    = " + MinutesOrOff(frame, 34007));
        frame.AddSetupLine("     Before Print    = " + frame.OptionText(OffOnNames, 34004, 1));
    }
    ListUpInkStatus(frame, MenuSetupVariant::Family30, modelCode);
    // The roll kind returned is not needed, as this list has no print stop line that depends on
    // it.
    ListUpRollKind(frame, MenuSetupVariant::Family30, modelCode);
    AddLabelLine(frame, "[18]: ", 18);
    AddLabelLine(frame, "[19]: ", 19);
    AddLabelLine(frame, "[20]: ", 20);
    AddLabelLine(frame, "[21]: ", 21);
    // This family does not determine a head count and passes 0.
    ListUpUsageCounters(frame, MenuSetupVariant::Family30, modelCode, 0);
    ListUpNetworkItems(frame, MenuSetupVariant::Family30, modelCode);
    frame.AddSetupLine("[25]: Language       = " + frame.OptionText(LanguageNames, 30050, 1));
    frame.AddSetupLine("[26]: Temperature    = " + frame.OptionText(TemperatureUnitNames, 30051, 1));
    // Old and new firmware share the record and differ in the names: value 2 reads "4colorHead1"
    // before 1.05 and "4colorSingle" from then on.
    frame.AddSetupLine("[27]: Ink Set        = " +
                       frame.OptionText(newer ? InkSetNames : EarlyInkSetNames, kInkSetRecord, 1));
    // On older firmware the numbered items end at 27.
    if (newer)
        AddInkTypeLines(frame, inkSet);
    frame.AddSetupLine("      SleepModeTimer = " + frame.OptionText(SleepTimerNames, 34500, 1));
    return true;
}
