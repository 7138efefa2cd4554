// The user types of model family 9 (model code 9) in English or Japanese:
// print mode and, on a line of its own, the effect; the paper-feed
// adjustment, vacuum fan, media size, origin, side margin and media check,
// the heater, the cut-position adjustment and the cutter settings.
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeBiLabels.h"
#include "listup/setup/UserTypeFamily47.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily9 {

using V = TUserTypeValue;
using namespace UserTypeBiLabels;

const char* const kPrintModes[] = {"High Quality", "Quality", "Production", "High Speed",
                                   "Reserve",      "Reserve", "Reserve",    "Super Quality"};
const char* const kEffects[] = {"None",     "Wave",     "Fog",        "Fine&Fuzz", "A-S.Fine&Wave",
                                "B-S.Fine&Wave", "Fine&Fog", "Dummy", "Dummy",     "u-Plait Ex",
                                "Dummy",    "u-Raster", "Dummy",      "Dummy",     "Dummy",
                                "Dummy",    "u-RasterFineL", "u-RasterFineM", "u-RasterFineH"};
const char* const kMediaChecks[] = {"Off", "Top&Width", "Width"};

// The effect line: the effect part alone, its "(" two columns further in Japanese.
constexpr TBiLabel kEffectIndent{"                                          ",
                                 "                                            "};
constexpr TBiLabel kInitialAdjustPrint{"Initial Adj.Print", "初期調整印刷"};
constexpr TBiLabel kConfirmAdjustPrint{"Confirm Adj.Print", "確認調整印刷"};
constexpr TBiLabel kMicroAdjustPrint{"Micro Adj. Print", "微調整印刷"};
constexpr TBiLabel kAdjustCutPosition{"Adjust Cut Pos.", "カット位置調整"};
constexpr TBiLabel kAdjust{"Adjust                 = ", "調整値                 ＝  "};
constexpr TBiLabel kCutSettings{"Cut Settings", "カット設定"};
constexpr TBiLabel kTestCut{"Test Cut", "カットテスト"};
constexpr TBiLabel kCutForce{"Cut Force              = ", "カット圧               ＝  "};
constexpr TBiLabel kCutVelocity{"Cut Velocity           = ", "カット速度             ＝  "};
constexpr TBiLabel kCutOffset{"Cut Offset             = ", "カットオフセット       ＝  "};
constexpr TBiLabel kCoolDownWait{"Cool Down Wait         = ", "クールダウンウェイト   ＝  "};

constexpr int kPrintModeFirst = 16;
constexpr int kUnitRecord = 35001;

// The effect line shows no print mode.
int NoRecord(const TSetupBuilderFrame&, int)
{
    return -1;
}

const TUserTypeLine kLines[] = {
    Bi(UserType, {.Level = 0, .Label = nullptr, .Value = V::Text, .Base = 31000, .Size = 11}),
    Bi(PrintMode, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 31050, .Size = 1, .List = kPrintModes,
                   .ListFirst = kPrintModeFirst, .PastList = "unsupported", .Missing = "unknown"}),
    Bi(kEffectIndent, {.Level = kPlainLine, .Label = nullptr, .Value = V::ModeAndEffect,
                       .Further = {.Base2 = 31100, .List2 = kEffects}, .RecordOf = NoRecord}),
    EmptyLine,
    Heading(1, AdjustPrint),
    Heading(1, PfAdjust),
    Heading(2, kInitialAdjustPrint),
    Bi(InitialAdjust, {.Level = 2, .Label = nullptr, .Value = V::InitialAdjust, .Base = 31200, .Size = 2,
                       .Further = {.Base2 = 31150}}),
    Heading(2, kConfirmAdjustPrint),
    Heading(2, kMicroAdjustPrint),
    Bi(MicroAdjust, {.Level = 2, .Label = nullptr, .Value = V::MicroPercent, .Base = 31250, .Size = 2}),
    EmptyLine,
    Bi(VacuumFan, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 31450, .Size = 1,
                   .List = VacuumFanFiveNames}),
    Heading(1, MediaSetup),
    Heading(2, SizeHeading),
    Bi(Width, {.Level = kContinuationLine, .Label = nullptr, .Value = V::SignedMillimetres, .Base = 31700, .Size = 4}),
    Bi(Thick, {.Level = kContinuationLine, .Label = nullptr, .Value = V::Micrometres, .Base = 31500, .Size = 2}),
    EmptyLine,
    Bi(OriginSetting, {.Level = 2, .Label = nullptr, .Value = V::OriginXY, .Base = 32100, .Size = 1,
                       .List = OffOnBiNames.English, .Further = {.Base2 = 32050, .Base3 = 32000},
                       .JapaneseList = OffOnBiNames.Japanese}),
    Bi(SideMargin, {.Level = 2, .Label = nullptr, .Value = V::Millimetres, .Base = 32250, .Size = 4}),
    Bi(MediaCheck, {.Level = 2, .Label = nullptr, .Value = V::Option, .Base = 31650, .Size = 1, .List = kMediaChecks}),
    EmptyLine,
    Heading(1, UserCopy),
    Heading(1, Initialization),
    Bi(Heater, {.Level = 1, .Label = nullptr, .Value = V::Heater, .Base = 31350, .Size = 2,
                .Zone = THeaterZone::Platen}),
    Heading(1, kAdjustCutPosition),
    Heading(2, Print),
    Bi(kAdjust, {.Level = 2, .Label = nullptr, .Value = V::CutAdjust, .Base = 32450, .Size = 2,
                 .Further = {.Base2 = 32500}}),
    EmptyLine,
    Heading(1, kCutSettings),
    Heading(2, kTestCut),
    Bi(kCutForce, {.Level = 2, .Label = nullptr, .Value = V::Number, .Base = 32550, .Size = 2, .Unit = "gf"}),
    Bi(kCutVelocity, {.Level = 2, .Label = nullptr, .Value = V::Number, .Base = 32600, .Size = 1, .Unit = "mm/s"}),
    Bi(kCutOffset, {.Level = 2, .Label = nullptr, .Value = V::Hundredths, .Base = 32650, .Size = 1, .Unit = "mm"}),
    Bi(kCoolDownWait, {.Level = 2, .Label = nullptr, .Value = V::CoolDown, .Base = 32700, .Size = 1,
                       .List = OffOnBiNames.English, .JapaneseList = OffOnBiNames.Japanese}),
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

}  // namespace UserTypeFamily9

void ListUpUserTypeFamily9(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Style = TUserTypeStyle::BilingualTwoPlace;
    writer.Fahrenheit = IsFahrenheitUnit(frame, UserTypeFamily9::kUnitRecord);
    writer.Write(UserTypeFamily9Tables());
}

TUserTypeTables UserTypeFamily9Tables()
{
    return UserTypeFamily9::kTables;
}
