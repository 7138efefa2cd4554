// The user types of series 20 to 22 (model codes 90 to 99, all alike): the
// media name, cutting, ink drying, head height, media handling, the heaters
// and their idle settings. Option values are signed bytes.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeSeries20 {

using V = TUserTypeValue;

const char* const kMediaCut[] = {"Off", "Auto", "Manual"};
const char* const kHeadHeight[] = {"2.5mm", "3.0mm", "3.5mm", "4.0mm", "4.5mm"};
const char* const kStiffness[] = {"Soft", "Normal", "Stiff"};
const char* const kLeverPress[] = {"Weak", "Normal", "Strong"};

constexpr int kUnitRecord = 30051;

// The media cut is one setting for every user type.
int MediaCutRecord(const TSetupBuilderFrame&, int)
{
    return 36811;
}

// The ink-dry timer: record 36000 holds a code c, record 36040 + c a mode m;
// modes 0 and 1 keep the timer in 34000 + i, the others in 34050 + i.
int InkDryTimerRecord(const TSetupBuilderFrame& frame, int index)
{
    const auto code = frame.ReadMenuNumber(36000, 1);
    if (!code)
        return -1;
    const auto mode = frame.ReadMenuNumber(36040 + static_cast<int8_t>(*code), 1);
    if (!mode)
        return -1;
    const int m = static_cast<int8_t>(*mode);
    return (m == 0 || m == 1 ? 34000 : 34050) + index;
}

const TUserTypeLine kLines[] = {
    {kPlainLine, "[Media Setup]"},
    {kPlainLine, " Media       = ", V::Text, 37000, 7},
    {.Level = kPlainLine, .Label = " MediaCut    = ", .Value = V::SignedOption, .Size = 1, .List = kMediaCut,
     .RecordOf = MediaCutRecord},
    {kPlainLine, ""},
    {.Level = kPlainLine, .Label = " InkDryTimer = ", .Value = V::Seconds, .Size = 2, .RecordOf = InkDryTimerRecord},
    {kPlainLine, " HeadHeight  = ", V::SignedOption, 32500, 1, kHeadHeight},
    {kPlainLine, " Stiffness   = ", V::SignedOption, 32550, 1, kStiffness},
    {kPlainLine, " LeverPress  = ", V::SignedOption, 32950, 1, kLeverPress},
    {.Level = kPlainLine, .Label = " PlatenHeater= ", .Value = V::SignedHeater, .Base = 32650, .Size = 1,
     .Zone = THeaterZone::Platen},
    {.Level = kPlainLine, .Label = " Drier       = ", .Value = V::SignedHeater, .Base = 32700, .Size = 1,
     .Zone = THeaterZone::After},
    {kPlainLine, " Prev. Stick = ", V::SignedOption, 32750, 1, OffOnNames},
    {kPlainLine, " Dist.Adj    = ", V::SinglePercent, 32450, 4},
    {kPlainLine, " Idle Heat"},
    {.Level = kPlainLine, .Label = "  Pla. Heater= ", .Value = V::SignedHeater, .Base = 32825, .Size = 1,
     .Zone = THeaterZone::Platen},
    {.Level = kPlainLine, .Label = "  Drier      = ", .Value = V::SignedHeater, .Base = 32800, .Size = 1,
     .Zone = THeaterZone::After},
    {kPlainLine, " Idle Timeout"},
    {.Level = kPlainLine, .Label = "  Pla. Heater= ", .Value = V::Minutes, .Base = 32875, .Size = 1,
     .Zone = THeaterZone::Platen},
    {.Level = kPlainLine, .Label = "  Drier      = ", .Value = V::Minutes, .Base = 32850, .Size = 1,
     .Zone = THeaterZone::After},
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

}  // namespace UserTypeSeries20

void ListUpUserTypeSeries20(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Fahrenheit = IsFahrenheitUnit(frame, UserTypeSeries20::kUnitRecord);
    writer.Write(UserTypeSeries20Tables());
}

TUserTypeTables UserTypeSeries20Tables()
{
    return UserTypeSeries20::kTables;
}
