// The user types of the models of no family: name, print mode, the
// paper-feed adjustment with the micro adjustment of the print mode's group
// (in pulses; in percent on model codes 61 and 62), then either the vacuum
// fan alone (model codes 20, 23, 28 and 62) or the heaters, the stand-by
// heat and the vacuum fan, with the air-knife heater and the thickness and
// its adjustment on model codes 25 and 26 and the thickness adjustment on 24.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupItemTable.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

#include <string>

namespace UserTypeDefault {

using V = TUserTypeValue;

const char* const kPrintModes[] = {"Quality 1",  "Quality 2", "Quality 3", "Quality 4", "Graphics 1",
                                   "Graphics 2", "Banner 1",  "Banner 2",  "Banner 3",  "Banner 4"};
const char* const kVacuumFans[] = {"Low", "High", "Off"};

constexpr int kUnitRecord = 30051;
constexpr int kPrintModeBase = 31700;
constexpr int kThicknessBase = 32300;   // a: the thickness, hundredths of a millimetre, 4 bytes
constexpr int kAdjustmentBase = 32250;  // b: its adjustment; one byte of tenths on model code 24

// The micro adjustment in pulses of the print mode's group: 0; 1 to 5 (and
// any other value, or none); 6 and 7; 8 and 9.
int MicroPulseRecord(const TSetupBuilderFrame& frame, int index)
{
    const auto mode = frame.ReadMenuNumber(kPrintModeBase + index, 1);
    int base = 32100;
    if (mode && *mode == 0)
        base = 32150;
    else if (mode && (*mode == 6 || *mode == 7))
        base = 32050;
    else if (mode && (*mode == 8 || *mode == 9))
        base = 32000;
    return base + index;
}

enum : uint32_t {
    kPercent = 1u << 0,     // model codes 61 and 62: the micro adjustment in percent
    kPulses = 1u << 1,      // the others: in pulses
    kFanOnly = 1u << 2,     // 20, 23, 28, 62: the vacuum fan alone
    kHeaters = 1u << 3,     // the others: heaters and stand-by heat, then the vacuum fan
    kAirKnife = 1u << 4,    // 25, 26: the air-knife heater before the fan, the thickness after it
    kThickParts = 1u << 5,  // 25, 26 with both thickness records: the parts below the sum
    kThickTenths = 1u << 6,  // 24: the thickness adjustment in tenths
};

// The name line's label is "[ 1]: " and setup item 0's label (SetupItemTable.h), also inside the menu-setup list.
const TUserTypeLine kLines[] = {
    {.Level = kPlainLine, .Label = "[ 1]: ", .Value = V::Text, .Base = 31950, .Size = 11, .WithItemLabel = true},
    {.Level = 1, .Label = "Print Mode   = ", .Value = V::Option, .Base = kPrintModeBase, .Size = 1,
     .List = kPrintModes},
    {.Level = 1, .Label = "PF Length      "},
    {.Level = 2, .Label = "Initial Adj.Print"},
    {.Level = 2, .Label = "Initial Adjust = ", .Value = V::InitialAdjust, .Base = 31550, .Size = 2,
     .Further = {.Base2 = 31500}},
    {.Level = 2, .Label = "Confirm Adj.Print"},
    {.Level = 2, .Label = "Micro Adj. Print "},
    {.Level = 2, .Label = "Micro Adjust   = ", .Value = V::MicroPercent, .Base = 31600, .Size = 2, .Gate = kPercent},
    {.Level = 2, .Label = "Micro Adjust   = ", .Value = V::MicroPulse, .Size = 2, .Gate = kPulses,
     .RecordOf = MicroPulseRecord},
    {.Level = 1, .Label = "Vacuum Fan   = ", .Value = V::Option, .Base = 31350, .Size = 1, .List = kVacuumFans,
     .Gate = kFanOnly},
    {.Level = 1, .Label = "PreHeater    = ", .Value = V::Heater, .Base = 31000, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::Pre},
    {.Level = 1, .Label = "PlatenHeater = ", .Value = V::Heater, .Base = 31050, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::Platen},
    {.Level = 1, .Label = "AfterHeater  = ", .Value = V::Heater, .Base = 31100, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::After},
    {.Level = 1, .Label = "Standby Heat = ", .Value = V::Number, .Base = 31300, .Size = 2, .Gate = kHeaters,
     .Tail = "min", .Zone = THeaterZone::Every},
    {.Level = 1, .Label = "AirKnifeHeat.= ", .Value = V::Heater, .Base = 31600, .Size = 2, .Gate = kAirKnife,
     .Zone = THeaterZone::AirKnife},
    {.Level = 1, .Label = "Vacuum Fan   = ", .Value = V::Option, .Base = 31350, .Size = 1, .List = kVacuumFans,
     .Gate = kHeaters},
    {.Level = 1, .Label = "Thick Adjust = ", .Value = V::ThicknessSum, .Base = kThicknessBase, .Size = 4,
     .Gate = kAirKnife, .Further = {.Base2 = kAdjustmentBase}},
    {.Level = kPlainLine, .Label = "                 (Thickness:Adjustment = ", .Value = V::ThicknessParts,
     .Base = kThicknessBase, .Size = 4, .Gate = kThickParts, .Further = {.Base2 = kAdjustmentBase}, .Tail = ")"},
    {.Level = 1, .Label = "Thick Adjust = ", .Value = V::Tenths, .Base = kAdjustmentBase, .Size = 1,
     .Gate = kThickTenths, .Unit = "mm"},
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

uint32_t GatesOf(const TSetupBuilderFrame& frame, int modelCode, int index)
{
    uint32_t open = modelCode == 61 || modelCode == 62 ? kPercent : kPulses;
    switch (modelCode) {
    case 20: case 23: case 28: case 62:
        return open | kFanOnly;
    case 25: case 26: {
        const bool both = frame.Records().Has(kThicknessBase + index, 4) && frame.Records().Has(kAdjustmentBase + index, 4);
        return open | kHeaters | kAirKnife | (both ? uint32_t{kThickParts} : 0u);
    }
    case 24:
        return open | kHeaters | kThickTenths;
    default:
        return open | kHeaters;
    }
}

}  // namespace UserTypeDefault

void ListUpUserTypeDefault(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
{
    using namespace UserTypeDefault;
    uint32_t recordId = 0;
    uint32_t size = 0;
    std::string label;
    if (!GetSetupItem(0, recordId, size, label))
        return;
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Fahrenheit = IsFahrenheitUnit(frame, kUnitRecord);
    writer.Open = GatesOf(frame, modelCode, index);
    writer.ItemLabel = label;
    writer.Write(UserTypeDefaultTables());
}

TUserTypeTables UserTypeDefaultTables()
{
    return UserTypeDefault::kTables;
}
