// The user types of model family 1 (model codes 1, 3, 7, 8, 10, 11, 17, 87
// and 89): name under the caller's item number, print mode with the effect
// list of the model, the paper-feed adjustment, the heaters of the model,
// vacuum fan and thickness. The items close up their numbers where a model
// leaves a line out.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeFamily13.h"
#include "listup/setup/UserTypeFamily2.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily1 {

using V = TUserTypeValue;

// Effect lists A (12 entries), B (A and two more) and C (A and four more;
// the values 12 and 14 share a name).
const TOptionList kEffectsA = EffectFourteenNames.first(12);
const char* const kEffectsC[] = {"None",          "Wave",     "Fog",          "Fine&Fuzz",    "A-S.Fine&Wave",
                                 "B-S.Fine&Wave", "Fine&Fog", "Fine&Wave",    "u-Plait UV",   "u-Plait Ex",
                                 "u-Plait UVEx",  "u-Raster", "u-RasterFast", "u-RasterFine", "u-RasterFast",
                                 "u-RasterExFast"};

constexpr int kUnitRecord = 35001;
constexpr int kSerialRecord = 5;
constexpr int kSerialSize = 12;

enum : uint32_t {
    kEffectA = 1u << 0,  // the print-mode line with one of three effect lists
    kEffectB = 1u << 1,
    kEffectC = 1u << 2,
    kHeaters = 1u << 3,  // pre-heater and platen heater
    kDryer = 1u << 4,
};

const TUserTypeLine kLines[] = {
    {0, "User Type      = ", V::Text, 31000, 11},
    {1, "Print Mode   = ", V::PrintModeEffect, 31050, 1, PrintModeTwentyNames, kEffectA, {31100, kEffectsA}},
    {1, "Print Mode   = ", V::PrintModeEffect, 31050, 1, PrintModeTwentyNames, kEffectB, {31100, EffectFourteenNames}},
    {1, "Print Mode   = ", V::PrintModeEffect, 31050, 1, PrintModeTwentyNames, kEffectC, {31100, kEffectsC}},
    {1, "Adjust Print"},
    {1, "PF Adjust"},
    {2, "Initial Print"},
    {2, "Initial Change = ", V::InitialAdjust, 31200, 2, {}, 0, {31150}},
    {2, "Confirm Print"},
    {2, "Micro Print"},
    {2, "Micro Change   = ", V::MicroPercent, 31250, 2},
    {.Level = 1, .Label = "PreHeater    = ", .Value = V::Heater, .Base = 31300, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::Pre},
    {.Level = 1, .Label = "PlatenHeater = ", .Value = V::Heater, .Base = 31350, .Size = 2, .Gate = kHeaters,
     .Zone = THeaterZone::Platen},
    {.Level = 1, .Label = "Dryer        = ", .Value = V::Heater, .Base = 31400, .Size = 2, .Gate = kDryer,
     .Zone = THeaterZone::After},
    {1, "Vacuum Fan   = ", V::Option, 31450, 1, VacuumFanSevenNames},
    {1, "Thickness    = ", V::Micrometres, 31500, 2},
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

const TModelGates kModels[] = {
    {1, kEffectA | kHeaters | kDryer, kThicknessNever},  {3, kEffectA | kHeaters | kDryer, kThicknessNever},
    {7, kEffectB | kHeaters | kDryer, kThicknessNever},  {8, kEffectB | kHeaters | kDryer, kThicknessNever},
    {10, kEffectA, kThicknessNever},                     {11, kEffectA, kThicknessNever},
    {17, kHeaters | kDryer, kThicknessNever},            {87, kEffectC | kHeaters | kDryer, kThicknessNever},
    {89, kHeaters | kDryer, kThicknessNever},
};

// Model code 11 has the dryer unless the serial number's fourth character is "C".
constexpr int kSerialDryerModel = 11;
constexpr char kNoDryerSerial = 'C';

}  // namespace UserTypeFamily1

void ListUpUserTypeFamily1(TSetupListFrame& page, int itemNumber, int modelCode, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily1;
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Fahrenheit = IsFahrenheitUnit(frame, kUnitRecord);
    writer.Open = ModelGatesOf(kModels, modelCode, 0, 0, kEffectA);
    if (modelCode == kSerialDryerModel) {
        const auto serial = frame.Records().ReadText(kSerialRecord, kSerialSize);
        if (!serial || serial->size() < 4 || (*serial)[3] != kNoDryerSerial)
            writer.Open |= kDryer;
    }
    writer.StartAt(0, itemNumber);
    writer.Write(UserTypeFamily1Tables());
}

TUserTypeTables UserTypeFamily1Tables()
{
    return UserTypeFamily1::kTables;
}
