// The user types of model families 2 and 6, which share their lines: name,
// print mode with effect, the paper-feed adjustment and, by model code, the
// heaters, the vacuum fan and the media thickness. The models of the first
// kind (2; 6, 12, 80, 86) name the adjustment steps "Print" and "Change".
#include "listup/setup/UserTypeFamily2.h"

#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily2 {

using V = TUserTypeValue;

const char* const kPrintModes[] = {"Quality 1",  "Quality 2", "Quality 3",    "Quality 4", "Graphics 1",
                                   "Graphics 2", "Graphics 3", "Graphics 4",  "Banner 1",  "Banner 2",
                                   "Banner 3",   "Banner 4",  "Banner 5",     "Banner 6",  "Banner 7",
                                   "Banner 8",   "High Quality", "Quality",   "Production", "High Speed"};
const char* const kEffects10[] = {"None",     "Wave",      "Fog",        "Fine&Fuzz",  "A-S.Fine&Wave",
                                  "B-S.Fine&Wave", "Fine&Fog", "Fine&Wave", "u-Plait UV", "u-Plait Ex"};
const char* const kEffects7[] = {"None", "Wave", "Fog", "Fine&Fuzz", "A-S.Fine&Wave", "B-S.Fine&Wave", "Fine&Fog"};
const char* const kFanSevenNames[] = {"Medium", "High", "Low", "Off", "Medium-Hi", "Very Low", "Ex High"};
const char* const kFanMiddleNames[] = {"Middle", "High", "Low"};
const char* const kFanLowNames[] = {"Low", "High", "Off"};

constexpr int kUnitRecord = 35001;

enum : uint32_t {
    kPrintLabels = 1u << 0,   // "Initial Print", "Initial Change", "Micro Change", ...
    kAdjustLabels = 1u << 1,  // "Initial Adj.Print", "Initial Adjust", "Micro Adjust", ...
    kEffects10List = 1u << 2,
    kEffects7List = 1u << 3,
    kHeaters = 1u << 4,       // pre-heater, platen heater, dryer
    kFanSeven = 1u << 5,      // the vacuum-fan line with one of three lists
    kFanMiddle = 1u << 6,
    kFanLow = 1u << 7,
    kThickness = 1u << 8,
};

const TUserTypeLine kLines[] = {
    {0, "User Type      = ", V::Text, 31000, 11},
    {1, "Print Mode   = ", V::PrintModeEffect, 31050, 1, kPrintModes, kEffects10List, {31100, kEffects10}},
    {1, "Print Mode   = ", V::PrintModeEffect, 31050, 1, kPrintModes, kEffects7List, {31100, kEffects7}},
    {1, "Adjust Print"},
    {1, "PF Adjust"},
    {2, "Initial Print", V::None, 0, 0, {}, kPrintLabels},
    {2, "Initial Adj.Print", V::None, 0, 0, {}, kAdjustLabels},
    {2, "Initial Change = ", V::InitialAdjust, 31200, 2, {}, kPrintLabels, {31150}},
    {2, "Initial Adjust = ", V::InitialAdjust, 31200, 2, {}, kAdjustLabels, {31150}},
    {2, "Confirm Print", V::None, 0, 0, {}, kPrintLabels},
    {2, "Confirm Adj.Print", V::None, 0, 0, {}, kAdjustLabels},
    {2, "Micro Print", V::None, 0, 0, {}, kPrintLabels},
    {2, "Micro Adj.Print", V::None, 0, 0, {}, kAdjustLabels},
    {2, "Micro Change   = ", V::MicroPercent, 31250, 2, {}, kPrintLabels},
    {2, "Micro Adjust   = ", V::MicroPercent, 31250, 2, {}, kAdjustLabels},
    {.Level = 1, .Label = "PreHeater    = ", .Value = V::Heater, .Base = 31300, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::Pre},
    {.Level = 1, .Label = "PlatenHeater = ", .Value = V::Heater, .Base = 31350, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::Platen},
    {.Level = 1, .Label = "Dryer        = ", .Value = V::Heater, .Base = 31400, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::After},
    {1, "Vacuum Fan   = ", V::Option, 31450, 1, kFanSevenNames, kFanSeven},
    {1, "Vacuum Fan   = ", V::Option, 31450, 1, kFanMiddleNames, kFanMiddle},
    {1, "Vacuum Fan   = ", V::Option, 31450, 1, kFanLowNames, kFanLow},
    {1, "Thickness    = ", V::Micrometres, 31500, 2, {}, kThickness},
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

constexpr uint32_t kFirstKind2 = kPrintLabels | kEffects10List;
constexpr uint32_t kOtherKind2 = kAdjustLabels | kEffects7List;

const TModelGates kFamily2Models[] = {
    {2, kFirstKind2 | kHeaters | kFanSeven, kThicknessAlways},
    {32, kOtherKind2 | kHeaters | kFanMiddle, 300},
    {33, kOtherKind2 | kHeaters | kFanMiddle, 300},
    {40, kOtherKind2 | kFanLow, kThicknessNever},
    {43, kOtherKind2 | kFanLow, kThicknessNever},
    {50, kOtherKind2 | kHeaters | kFanMiddle, kThicknessAlways},
    {54, kOtherKind2 | kHeaters | kFanMiddle, kThicknessAlways},
    {55, kOtherKind2 | kHeaters | kFanMiddle, kThicknessAlways},
    {56, kOtherKind2 | kFanLow, kThicknessNever},
    {57, kOtherKind2 | kFanLow, kThicknessNever},
    {67, kOtherKind2 | kHeaters | kFanMiddle, kThicknessAlways},
};

// Family 6 names ten effects on every model.
constexpr uint32_t kFirstKind6 = kPrintLabels | kEffects10List;
constexpr uint32_t kOtherKind6 = kAdjustLabels | kEffects10List;

const TModelGates kFamily6Models[] = {
    {6, kFirstKind6 | kHeaters | kFanSeven, kThicknessAlways},
    {12, kFirstKind6 | kFanSeven, kThicknessAlways},
    {37, kOtherKind6 | kHeaters | kFanMiddle, 302},
    {38, kOtherKind6 | kFanMiddle, 302},
    {42, kOtherKind6 | kHeaters | kFanMiddle, 302},
    {44, kOtherKind6 | kHeaters | kFanMiddle, 300},
    {45, kOtherKind6 | kFanMiddle, 300},
    {49, kOtherKind6 | kFanMiddle, 305},
    {52, kOtherKind6 | kFanMiddle, kThicknessAlways},
    {58, kOtherKind6 | kHeaters | kFanMiddle, kThicknessAlways},
    {59, kOtherKind6, kThicknessAlways},
    {63, kOtherKind6 | kHeaters | kFanMiddle, kThicknessAlways},
    {80, kFirstKind6 | kFanSeven, kThicknessAlways},
    {82, kOtherKind6 | kFanMiddle, kThicknessAlways},
    {83, kOtherKind6 | kHeaters | kFanMiddle, kThicknessAlways},
    {84, kOtherKind6 | kFanMiddle, kThicknessAlways},
    {86, kFirstKind6 | kHeaters | kFanSeven, kThicknessAlways},
};

void ListFamily(TSetupListFrame& page, std::span<const TModelGates> models, uint32_t others, int modelCode, int index,
                TSetupLineSink& memo)
{
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Open = ModelGatesOf(models, modelCode, frame.FirmwareNumber(), kThickness, others);
    writer.Fahrenheit = IsFahrenheitUnit(frame, kUnitRecord);
    writer.Write(UserTypeFamily2Tables());
}

}  // namespace UserTypeFamily2

const TOptionList PrintModeTwentyNames{UserTypeFamily2::kPrintModes};
const TOptionList VacuumFanSevenNames{UserTypeFamily2::kFanSevenNames};

void ListUpUserTypeFamily2(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily2;
    ListFamily(page, kFamily2Models, kOtherKind2, modelCode, index, memo);
}

void ListUpUserTypeFamily6(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily2;
    ListFamily(page, kFamily6Models, kOtherKind6, modelCode, index, memo);
}

TUserTypeTables UserTypeFamily2Tables()
{
    return UserTypeFamily2::kTables;
}
