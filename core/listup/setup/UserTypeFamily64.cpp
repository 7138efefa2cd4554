// The user types of model family 64 (model codes 64, 81 and 85, one block
// for all three): name, print mode with effect, the paper-feed adjustment,
// upper and lower heater, vacuum fan, thickness and the user copy.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeFamily13.h"
#include "listup/setup/UserTypeFamily2.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily64 {

using V = TUserTypeValue;

// The first seven effects.
const TOptionList kEffects = EffectFourteenNames.first(7);
const char* const kVacuumFans[] = {"Middle", "High", "Low", "Off", "", "Very Low"};

constexpr int kUnitRecord = 35001;

const TUserTypeLine kLines[] = {
    {0, "User Type      = ", V::Text, 31000, 11},
    {1, "Print Mode   = ", V::PrintModeEffect, 31050, 1, PrintModeTwentyNames, 0, {31100, kEffects}},
    {1, "Adjust Print"},
    {1, "PF Adjust"},
    {2, "Initial Adj.Print"},
    {2, "Initial Adjust = ", V::InitialAdjust, 31200, 2, {}, 0, {31150}},
    {2, "Confirm Adj.Print"},
    {2, "Micro Adj.Print"},
    {2, "Micro Adjust   = ", V::MicroPercent, 31250, 2},
    {.Level = 1, .Label = "Heater(Upper)= ", .Value = V::Heater, .Base = 31300, .Size = 2, .Zone = THeaterZone::Pre},
    {.Level = 1, .Label = "Heater(Lower)= ", .Value = V::Heater, .Base = 31350, .Size = 2,
     .Zone = THeaterZone::Platen},
    {1, "Vacuum Fan   = ", V::Option, 31450, 1, kVacuumFans},
    {1, "Thickness    = ", V::Micrometres, 31500, 2},
    {1, "User Copy"},
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

}  // namespace UserTypeFamily64

void ListUpUserTypeFamily64(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Fahrenheit = IsFahrenheitUnit(frame, UserTypeFamily64::kUnitRecord);
    writer.Write(UserTypeFamily64Tables());
}

TUserTypeTables UserTypeFamily64Tables()
{
    return UserTypeFamily64::kTables;
}
