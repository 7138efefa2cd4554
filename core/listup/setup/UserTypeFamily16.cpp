// The user types of model family 16 (model code 16) in English or Japanese:
// print mode and effect, the paper-feed adjustment, vacuum fan and media
// thickness; every model code gets the same fifteen lines.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeFamily13.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily16 {

using V = TUserTypeValue;
using namespace Family13;

const char* const kVacuumFans[] = {"Medium", "High", "Off", "Low", "Medium-Hi", "Very Low", "Ex High"};

constexpr TBiLabel kThickness{"Thickness                  = ", "メディア厚さ               ＝  "};

const TUserTypeLine kLines[] = {
    NameLine,
    PrintModeLine({PrintMode16Names, PrintMode16Names}, kPrintMode16First, EffectFourteenNames),
    Heading(1, AdjustPrint),
    Heading(1, PfAdjust),
    Heading(2, Auto),
    Heading(2, InitialPrint),
    InitialChangeLine,
    Heading(2, ConfirmPrint),
    Heading(2, MicroPrint),
    MicroChangeLine(31250),
    EmptyLine,
    Bi(VacuumFan, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 31450, .Size = 1, .List = kVacuumFans}),
    Bi(kThickness, {.Level = 1, .Label = nullptr, .Value = V::Micrometres, .Base = 31500, .Size = 2}),
    Heading(1, CopyUserType),
    Heading(1, Initialization),
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

}  // namespace UserTypeFamily16

void ListUpUserTypeFamily16(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    WriteNamedUserType(page, kUserTypeNameBase, index, memo, [](const TSetupBuilderFrame&, TUserTypeLineWriter&) {},
                       UserTypeFamily16Tables());
}

TUserTypeTables UserTypeFamily16Tables()
{
    return UserTypeFamily16::kTables;
}
