// The user types of model family 47 (model codes 47, 48, 51, 53, 65, 66 and
// 88), normal and rotary, in English or Japanese. The normal block has the
// lines of group 47 (codes 47, 51, 53, 65 and 88: print, adjustment, media
// size and thickness, origin, side margin, media check, copy, initialization
// and heater) or of group 48 (codes 48 and 66: print, adjustment, media size,
// height, location, origin, detailed set, low speed, show edges, obstacle
// detection, copy and initialization). The rotary block reads the records of
// user type i at base + 10 + i and shows the medium's diameter.
#include "listup/setup/UserTypeFamily47.h"

#include "listup/setup/RotaryDiameter.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeBiLabels.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily47 {

using V = TUserTypeValue;
using namespace UserTypeBiLabels;

constexpr TBiLabel kAdjustPrint{"Adjust Print", "調整作画"};
constexpr TBiLabel kInitialAdjustPrint{"Initial Adj.Print", "初期調整作画"};
constexpr TBiLabel kConfirmAdjustPrint{"Confirm Adj.Print", "確認調整作画"};
constexpr TBiLabel kMicroAdjustPrint{"Micro Adj. Print", "微調整作画"};
constexpr TBiLabel kSetMedia{"Set Media", "メディアセット確認"};
constexpr TBiLabel kLength{"Length                 = ", "長さ                   ＝  "};
constexpr TBiLabel kHeightHeading{"Height", "高さ"};
constexpr TBiLabel kDiameter{"Diameter               = ", "直径                   ＝  "};
constexpr TBiLabel kRollerPitch{"Roller Pitch           = ", "ローラピッチ           ＝  "};
constexpr TBiLabel kLocation{"Location                 ", "セット位置                 "};
constexpr TBiLabel kDetailedSet{"Detailed-Set           = ", "メディアセット確認表示 ＝  "};
constexpr TBiLabel kMediaEnd{"Media End              = ", "エンド検出             ＝  "};
constexpr TBiLabel kLowSpeed{"Low Speed                  = ", "Low Speed                  ＝  "};
constexpr TBiLabel kObstacleDetect{"Obst. Detect               = ", "障害物　　　               ＝  "};

// Option lists; those without a Japanese side show the same texts in both languages.
constexpr int kPrintModeFirst = 100;
constexpr int kRotaryPrintModeFirst = 200;
constexpr int kRollerPitchFirst = 200;
const char* const kUnknown = "unknown";
const char* const kPrintModes[] = {"Fast", "Fine", "Super Fine"};
const char* const kPrintModesJa[] = {"はやい", "きれい", "高精細"};
const char* const kRotaryPrintModes[] = {"Balanced", "Fast", "Fine"};
const char* const kRotaryPrintModesJa[] = {"バランス", "はやい", "きれい"};
const char* const kEffects48[] = {"None",          "Wave",     "Fog",       "Fine&Fuzz",  "A-S.Fine&Wave",
                                  "B-S.Fine&Wave", "Fine&Fog", "Fine&Wave", "u-Plait UV"};
const TOptionList kEffects47 = TOptionList(kEffects48).first(7);
const char* const kVacuumFans[] = {"Medium", "High", "Off", "Low", "Medium-Hi"};
const char* const kMediaChecks[] = {"Off", "Top&Width", "Width"};
const char* const kMediaEnds[] = {"On", "Off"};
const char* const kMediaEndsJa[] = {"オン", "オフ"};
const char* const kHeightModes[] = {"Auto", "Manual"};
const char* const kHeightModesJa[] = {"オート", "マニュアル"};
// The detail of the height line: the PG offset for the mode 0, the media height for the mode 1.
const char* const kHeightDetails[] = {"PG Offset = ", "Media Height = "};
const char* const kHeightDetailsJa[] = {"ＰＧオフセット　＝　", "メディア高さ　＝　"};
const char* const kShowEdgesNames[] = {"Off", "Step", "Auto"};
const char* const kShowEdgesNamesJa[] = {"オフ", "ステップ", "オート"};
const char* const kObstacleDetects[] = {"Auto", "Print Cancel", "Confirm", "Print Continue"};
const char* const kObstacleDetectsJa[] = {"オート", "キャンセル", "確認", "続行"};
const char* const kRollerPitches[] = {"Wide", "Narrow"};
const char* const kRollerPitchesJa[] = {"広い", "狭い"};

// Levels: 0 the user-type line, 1 the items, 2 their sub-items.
enum : uint32_t {
    kBody = 1u << 0,  // either group
    kGroup47 = 1u << 1,
    kGroup48 = 1u << 2,
    kModel66 = 1u << 3,
    kMediaEndGate = 1u << 4,   // model code 65 from firmware 104
    kShowEdgesGate = 1u << 5,  // model code 48 from firmware 102, and 66
};
constexpr int kMediaEndFirmware = 104;
constexpr int kShowEdgesFirmware = 102;
constexpr int kTemperatureUnitRecord = 35001;

const TUserTypeLine kLines[] = {
    Bi(UserType, {.Level = 0, .Label = nullptr, .Value = V::Text, .Base = 31000, .Size = 11}),
    Bi(PrintMode, {.Level = 1, .Label = nullptr, .Value = V::ModeAndEffect, .Base = 31050, .Size = 1,
                   .List = kPrintModes, .Gate = kGroup47, .Further = {.Base2 = 31100, .List2 = kEffects47},
                   .JapaneseList = kPrintModesJa, .ListFirst = kPrintModeFirst, .PastList = kUnknown}),
    Bi(PrintMode, {.Level = 1, .Label = nullptr, .Value = V::ModeAndEffect, .Base = 31050, .Size = 1,
                   .List = kPrintModes, .Gate = kGroup48, .Further = {.Base2 = 31100, .List2 = kEffects48},
                   .JapaneseList = kPrintModesJa, .ListFirst = kPrintModeFirst, .PastList = kUnknown}),
    Heading(1, kAdjustPrint, kBody),
    Heading(1, PfAdjust, kBody),
    Heading(2, kInitialAdjustPrint, kBody),
    Bi(InitialAdjust, {.Level = 2, .Label = nullptr, .Value = V::InitialAdjust, .Base = 31200, .Size = 2,
                       .Gate = kBody, .Further = {.Base2 = 31150}}),
    Heading(2, kConfirmAdjustPrint, kBody),
    Heading(2, kMicroAdjustPrint, kBody),
    Bi(MicroAdjust, {.Level = 2, .Label = nullptr, .Value = V::MicroPercent, .Base = 31250, .Size = 2,
                     .Gate = kBody}),
    {.Level = kPlainLine, .Label = "", .Gate = kBody},
    Bi(VacuumFan, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 31450, .Size = 1, .List = kVacuumFans,
                   .Gate = kBody}),
    Heading(1, MediaSetup, kBody),
    Heading(2, kSetMedia, kGroup48),
    Heading(2, SizeHeading, kBody),
    Bi(Width, {.Level = kContinuationLine, .Label = nullptr, .Value = V::SignedMillimetres, .Base = 31700, .Size = 4,
               .Gate = kBody}),
    Bi(Thick, {.Level = kContinuationLine, .Label = nullptr, .Value = V::Micrometres, .Base = 31500, .Size = 2,
               .Gate = kGroup47}),
    Bi(kLength, {.Level = kContinuationLine, .Label = nullptr, .Value = V::SignedMillimetres, .Base = 31850,
                 .Size = 4, .Gate = kGroup48}),
    {.Level = kPlainLine, .Label = "", .Gate = kBody},
    Bi(Height, {.Level = 2, .Label = nullptr, .Value = V::HeightDetail, .Base = 32400, .Size = 1,
                .List = kHeightModes, .Gate = kModel66,
                .Further = {.Base2 = 32450, .List2 = kHeightDetails, .JapaneseList2 = kHeightDetailsJa,
                            .Base3 = 31550},
                .JapaneseList = kHeightModesJa}),
    Bi(kLocation, {.Level = 2, .Label = nullptr, .Value = V::LocationXY, .Base = 31900, .Size = 4, .Gate = kGroup48,
                   .Further = {.Base2 = 31950}}),
    Bi(OriginSetting, {.Level = 2, .Label = nullptr, .Value = V::OriginXY, .Base = 32100, .Size = 1,
                       .List = OffOnBiNames.English, .Gate = kBody, .Further = {.Base2 = 32050, .Base3 = 32000},
                       .JapaneseList = OffOnBiNames.Japanese}),
    Bi(SideMargin, {.Level = 2, .Label = nullptr, .Value = V::Millimetres, .Base = 32250, .Size = 4,
                    .Gate = kGroup47}),
    Bi(MediaCheck, {.Level = 2, .Label = nullptr, .Value = V::Option, .Base = 31650, .Size = 1,
                    .List = kMediaChecks, .Gate = kGroup47}),
    Bi(kMediaEnd, {.Level = 2, .Label = nullptr, .Value = V::Option, .Base = 32700, .Size = 1, .List = kMediaEnds,
                   .Gate = kMediaEndGate, .JapaneseList = kMediaEndsJa, .PastList = ""}),
    Bi(kDetailedSet, {.Level = 2, .Label = nullptr, .Value = V::Option, .Base = 32150, .Size = 1,
                      .List = OffOnBiNames.English, .Gate = kGroup48, .JapaneseList = OffOnBiNames.Japanese}),
    {.Level = kPlainLine, .Label = "", .Gate = kBody},
    Bi(kLowSpeed, {.Level = 1, .Label = nullptr, .Value = V::LowSpeed, .Base = 32200, .Size = 2,
                   .List = OffOnBiNames.English, .Gate = kGroup48, .JapaneseList = OffOnBiNames.Japanese}),
    Bi(ShowEdges, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 32300, .Size = 1,
                   .List = kShowEdgesNames, .Gate = kShowEdgesGate, .JapaneseList = kShowEdgesNamesJa}),
    Bi(kObstacleDetect, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 32500, .Size = 1,
                         .List = kObstacleDetects, .Gate = kModel66, .JapaneseList = kObstacleDetectsJa}),
    Heading(1, UserCopy, kBody),
    Heading(1, Initialization, kBody),
    Bi(Heater, {.Level = 1, .Label = nullptr, .Value = V::Heater, .Base = 31350, .Size = 2, .Gate = kGroup47,
                .Zone = THeaterZone::Platen}),
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

// The height section of a rotary block: the diameter line needs the roller
// pitch and the height, the roller-pitch line a diameter from 60.0 to 80.0 mm.
enum : uint32_t {
    kPitchFound = 1u << 29,
    kDiameterFound = 1u << 30,
    kPitchShown = 1u << 31,
};
constexpr int kPitchBase = 32610;
constexpr int kHeightBase = 32460;
constexpr int kPitchShownFrom = 600;
constexpr int kPitchShownTo = 800;

// The rotary block: its lead, the height section, its tail.
const TUserTypeLine kRotaryLead[] = {
    Bi(RotaryUserType, {.Level = 0, .Label = nullptr, .Value = V::Text, .Base = 31010, .Size = 11}),
    Bi(PrintMode, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 32660, .Size = 1,
                   .List = kRotaryPrintModes, .JapaneseList = kRotaryPrintModesJa,
                   .ListFirst = kRotaryPrintModeFirst, .PastList = kUnknown}),
    Heading(1, PfAdjust),
    Bi(MicroAdjust, {.Level = 2, .Label = nullptr, .Value = V::MicroPercent, .Base = 31260, .Size = 2}),
    EmptyLine,
    Heading(1, MediaSetup),
    Heading(2, kSetMedia),
    Heading(2, SizeHeading),
    Bi(Width, {.Level = kContinuationLine, .Label = nullptr, .Value = V::SignedMillimetres, .Base = 31710, .Size = 4}),
    Bi(kLength, {.Level = kContinuationLine, .Label = nullptr, .Value = V::SignedMillimetres, .Base = 31860, .Size = 4}),
    EmptyLine,
};
const TUserTypeLine kRotaryHeightLines[] = {
    Heading(2, kHeightHeading),
    Bi(kDiameter, {.Level = kContinuationLine, .Label = nullptr, .Value = V::RotaryDiameter, .Base = kPitchBase,
                   .Size = 1, .Gate = kDiameterFound, .Further = {.Base2 = kHeightBase}}),
    Bi(kRollerPitch, {.Level = kContinuationLine, .Label = nullptr, .Value = V::Option, .Base = kPitchBase, .Size = 1,
                      .List = kRollerPitches, .Gate = kPitchShown, .JapaneseList = kRollerPitchesJa,
                      .ListFirst = kRollerPitchFirst, .PastList = kUnknown}),
    {.Level = kPlainLine, .Label = "", .Gate = kPitchFound},
};

const TUserTypeLine kRotaryTail[] = {
    Bi(kLocation, {.Level = 2, .Label = nullptr, .Value = V::LocationXY, .Base = 31910, .Size = 4,
                   .Further = {.Base2 = 31960}}),
    Bi(OriginSetting, {.Level = 2, .Label = nullptr, .Value = V::OriginXY, .Base = 32110, .Size = 1,
                       .List = OffOnBiNames.English, .Further = {.Base2 = 32060, .Base3 = 32010},
                       .JapaneseList = OffOnBiNames.Japanese}),
    Bi(kDetailedSet, {.Level = 2, .Label = nullptr, .Value = V::Option, .Base = 32160, .Size = 1,
                      .List = OffOnBiNames.English, .JapaneseList = OffOnBiNames.Japanese}),
    EmptyLine,
    Bi(kLowSpeed, {.Level = 1, .Label = nullptr, .Value = V::LowSpeed, .Base = 32210, .Size = 2,
                   .List = OffOnBiNames.English, .JapaneseList = OffOnBiNames.Japanese}),
    Bi(ShowEdges, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 32310, .Size = 1,
                   .List = kShowEdgesNames, .JapaneseList = kShowEdgesNamesJa}),
    Heading(1, UserCopy),
    Heading(1, Initialization),
};

const std::span<const TUserTypeLine> kRotaryTables[] = {kRotaryLead, kRotaryHeightLines, kRotaryTail};

}  // namespace UserTypeFamily47

const TBilingualList PrintMode100BiNames{UserTypeFamily47::kPrintModesJa, UserTypeFamily47::kPrintModes};
const TBilingualList RotaryPrintMode200BiNames{UserTypeFamily47::kRotaryPrintModesJa,
                                               UserTypeFamily47::kRotaryPrintModes};
const TOptionList EffectNineNames{UserTypeFamily47::kEffects48};
const TOptionList VacuumFanFiveNames{UserTypeFamily47::kVacuumFans};
const TBilingualList HeightModeBiNames{UserTypeFamily47::kHeightModesJa, UserTypeFamily47::kHeightModes};
const TBilingualList ShowEdgesBiNames{UserTypeFamily47::kShowEdgesNamesJa, UserTypeFamily47::kShowEdgesNames};
const TBilingualList ObstacleDetectBiNames{UserTypeFamily47::kObstacleDetectsJa, UserTypeFamily47::kObstacleDetects};

std::span<const TUserTypeLine> RotaryHeightLines()
{
    return UserTypeFamily47::kRotaryHeightLines;
}

uint32_t RotaryHeightGates(const TSetupBuilderFrame& frame, int index)
{
    using namespace UserTypeFamily47;
    const auto pitch = frame.ReadMenuNumber(kPitchBase + index, 1);
    if (!pitch)
        return 0;
    const auto height = frame.ReadMenuNumber(kHeightBase + index, 2);
    if (!height)
        return kPitchFound;
    const int32_t diameter = CalcRotaryDiameter(static_cast<uint8_t>(*pitch), static_cast<int32_t>(*height));
    const bool shown = diameter >= kPitchShownFrom && diameter <= kPitchShownTo;
    return kPitchFound | kDiameterFound | (shown ? uint32_t{kPitchShown} : 0u);
}

void ListUpUserTypeFamily47(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily47;
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Style = TUserTypeStyle::Bilingual;
    writer.Fahrenheit = IsFahrenheitUnit(frame, kTemperatureUnitRecord);
    const int firmware = frame.FirmwareNumber();
    switch (modelCode) {
    case 47: case 51: case 53: case 88:
        writer.Open = kBody | kGroup47;
        break;
    case 65:
        writer.Open = kBody | kGroup47 | (firmware >= kMediaEndFirmware ? uint32_t{kMediaEndGate} : 0u);
        break;
    case 48:
        writer.Open = kBody | kGroup48 | (firmware >= kShowEdgesFirmware ? uint32_t{kShowEdgesGate} : 0u);
        break;
    case 66:
        writer.Open = kBody | kGroup48 | kModel66 | kShowEdgesGate;
        break;
    default:
        break;
    }
    writer.Write(UserTypeFamily47Tables());
}

void ListUpUserTypeFamily47Rotary(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Style = TUserTypeStyle::Bilingual;
    writer.Open = RotaryHeightGates(frame, index);
    writer.Write(UserTypeFamily47RotaryTables());
}

TUserTypeTables UserTypeFamily47Tables()
{
    return UserTypeFamily47::kTables;
}

TUserTypeTables UserTypeFamily47RotaryTables()
{
    return UserTypeFamily47::kRotaryTables;
}
