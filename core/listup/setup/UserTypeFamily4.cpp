// The media types of model family 4 (model codes 4 and 5, one block for
// both) in English or Japanese: name, the paper-feed and distance
// adjustments, the three heaters, vacuum fan, print mode and effect,
// thickness and the copy. The block stands at the left margin; nothing is
// written without the name record.
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeBiLabels.h"
#include "listup/setup/UserTypeFamily13.h"
#include "listup/setup/UserTypeFamily2.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily4 {

using V = TUserTypeValue;
using namespace UserTypeBiLabels;

// Print modes by value from 16 and effects from 0; the values between have no name.
const char* const kUnknown = "unknown";
const char* const kPrintModes[] = {"High Quality", "Quality", "Production",      "unknown",   "Draft",
                                   "unknown",      "unknown", "unknown",         "Banner Quality", "Banner",
                                   "Ex High Quality", "Super Draft"};
const char* const kEffects[] = {"None",    "unknown", "unknown", "unknown", "unknown", "unknown", "unknown",
                                "unknown", "unknown", "unknown", "unknown", "unknown", "unknown", "u-RasterFine"};
const char* const kVacuumFansJa[] = {"Medium", "High", "Low", "オフ", "Medium-Hi", "Very Low", "Ex High"};

constexpr TBiLabel kMediaType{"Media Type                         = ", "メディア設定                       ＝  "};
constexpr TBiLabel kAdjustment{"Adjustment                 = ", "調整値                     ＝  "};
constexpr TBiLabel kAdjustDistance{"Adjust Distance", "距離補正"};
constexpr TBiLabel kInitialPrint{"Print", "初期印刷"};
constexpr TBiLabel kMeasuredAdjustment{"Adjustment             = ", "測定値                 ＝  "};
constexpr TBiLabel kConfirmPrint{"Confirm Print", "確認印刷"};
constexpr TBiLabel kHeater{"Heater", "ヒータ"};
constexpr TBiLabel kPreheater{"Preheater                      = ", "プリヒータ                     ＝  "};
constexpr TBiLabel kPlatenHeater{"Platen Heater                  = ", "プラテンヒータ                 ＝  "};
constexpr TBiLabel kDryer{"Dryer                          = ", "アフターヒータ                 ＝  "};
constexpr TBiLabel kVacuumFan{"Vacuum Fan                     = ", "吸着ファン                     ＝  "};
constexpr TBiLabel kPrintMode{"Print Mode                     = ", "作画モード                     ＝  "};
constexpr TBiLabel kEffect{"Effect                         = ", "エフェクト                     ＝  "};
constexpr TBiLabel kThickness{"Thickness                      = ", "メディア厚さ                   ＝  "};
constexpr TBiLabel kCopyMediaType{"Copy Media Type", "メディア設定コピー"};

constexpr int kPrintModeFirst = 16;
constexpr int kUnitRecord = 35001;

// A heater line; its off text is the language's.
TUserTypeLine HeaterLine(TBiLabel label, int base, THeaterZone zone)
{
    return Bi(label, {.Level = kContinuationLine, .Label = nullptr, .Value = V::Heater, .Base = base, .Size = 2,
                      .List = OffOnBiNames.English, .JapaneseList = OffOnBiNames.Japanese, .Zone = zone});
}

// Levels: 0 the name, 1 the main items, 2 their sub-items, 3 theirs.
const TUserTypeLine kLines[] = {
    Bi(kMediaType, {.Level = 0, .Label = nullptr, .Value = V::Text, .Base = kUserTypeNameBase,
                    .Size = kUserTypeNameSize}),
    Heading(1, AdjustPrint),
    Heading(1, PfAdjust),
    Heading(2, Auto),
    Heading(2, Print),
    Bi(kAdjustment, {.Level = 2, .Label = nullptr, .Value = V::MicroPercent, .Base = 31250, .Size = 2}),
    Heading(2, kAdjustDistance),
    Heading(3, kInitialPrint),
    Bi(kMeasuredAdjustment, {.Level = 3, .Label = nullptr, .Value = V::InitialAdjust, .Base = 31200, .Size = 2,
                             .Further = {.Base2 = 31150}}),
    Heading(3, kConfirmPrint),
    EmptyLine,
    Heading(1, kHeater),
    HeaterLine(kPreheater, 31300, THeaterZone::Pre),
    HeaterLine(kPlatenHeater, 31350, THeaterZone::Platen),
    HeaterLine(kDryer, 31400, THeaterZone::After),
    EmptyLine,
    Bi(kVacuumFan, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 31450, .Size = 1, .List = VacuumFanSevenNames,
                    .JapaneseList = kVacuumFansJa}),
    Bi(kPrintMode, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 31050, .Size = 1, .List = kPrintModes,
                    .ListFirst = kPrintModeFirst, .PastList = kUnknown}),
    Bi(kEffect, {.Level = kContinuationLine, .Label = nullptr, .Value = V::Option, .Base = 31100, .Size = 1,
                 .List = kEffects, .PastList = kUnknown}),
    EmptyLine,
    Bi(kThickness, {.Level = 1, .Label = nullptr, .Value = V::Micrometres, .Base = 31500, .Size = 2}),
    Heading(1, kCopyMediaType),
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

}  // namespace UserTypeFamily4

void ListUpUserTypeFamily4(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    WriteNamedUserType(
        page, kUserTypeNameBase, index, memo,
        [](const TSetupBuilderFrame& frame, TUserTypeLineWriter& writer) {
            writer.Style = TUserTypeStyle::Flush;
            writer.Fahrenheit = IsFahrenheitUnit(frame, UserTypeFamily4::kUnitRecord);
        },
        UserTypeFamily4Tables());
}

TUserTypeTables UserTypeFamily4Tables()
{
    return UserTypeFamily4::kTables;
}
