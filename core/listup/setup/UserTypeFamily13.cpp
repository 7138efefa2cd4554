// The user types of model family 13 (model codes 13 and 14), normal and
// rotary, in English or Japanese. The normal block shows print mode and
// effect, the paper-feed adjustment, vacuum fan, media size, the height
// (model code 14 only), origin, detailed set, obstacle check mode, low speed,
// edges and obstacle detection; the rotary block reads rotary user type i at
// base + 10 + i and shows the medium's diameter in place of the height.
#include "listup/setup/UserTypeFamily13.h"

#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeFamily47.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily13 {

using V = TUserTypeValue;
using namespace Family13;

const char* const kPrintModes16[] = {"High Quality", "Quality", "Production", "High Speed", "Draft", "Build Up"};
const char* const kEffects14[] = {"None",       "Wave",       "Fog",          "Fine&Fuzz",    "A-S.Fine&Wave",
                                  "B-S.Fine&Wave", "Fine&Fog", "Fine&Wave",   "u-Plait UV",   "u-Plait Ex",
                                  "u-Plait UVEx", "u-Raster",  "u-RasterFineX", "u-RasterFine"};
const char* const kWidthLength[] = {"Width = ", "Length = "};
const char* const kWidthLengthJa[] = {"幅  ＝  ", "長さ  ＝  "};
const char* const kPfCr[] = {"PF = ", "CR = "};
const char* const kPfCrJa[] = {"PF  ＝  ", "CR  ＝  "};
const char* const kHeightDetails[] = {"PG Offset = ", "Media Height = "};
const char* const kHeightDetailsJa[] = {"PGオフセット  ＝  ", "メディア高さ　＝　"};
const char* const kObstacleCheckModes[] = {"Normal", "High-Accuracy"};
const char* const kObstacleCheckModesJa[] = {"通常", "高精度"};

constexpr TBiLabel kObstacleCheckMode{"Obst. Check Mode       = ", "メディアセットモード   ＝  "};

constexpr int kPrintMode100First = 100;
constexpr int kRotaryPrintMode200First = 200;
constexpr int kHeightModel = 14;
constexpr int kRotaryNameBase = kUserTypeNameBase + 10;

enum : uint32_t {
    kHeightGate = 1u << 0,  // model code 14
};

}  // namespace UserTypeFamily13

const TOptionList PrintMode16Names{UserTypeFamily13::kPrintModes16};
const TOptionList EffectFourteenNames{UserTypeFamily13::kEffects14};

namespace Family13 {

const TBilingualList WidthLengthNames{UserTypeFamily13::kWidthLengthJa, UserTypeFamily13::kWidthLength};
const TBilingualList PfCrNames{UserTypeFamily13::kPfCrJa, UserTypeFamily13::kPfCr};
const TBilingualList HeightDetailNames{UserTypeFamily13::kHeightDetailsJa, UserTypeFamily13::kHeightDetails};

}  // namespace Family13

namespace UserTypeFamily13 {

const TUserTypeLine kLines[] = {
    NameLine,
    PrintModeLine(PrintMode100BiNames, kPrintMode100First, EffectNineNames),
    Heading(1, AdjustPrint),
    Heading(1, PfAdjust),
    Heading(2, InitialPrint),
    InitialChangeLine,
    Heading(2, ConfirmPrint),
    Heading(2, MicroPrint),
    MicroChangeLine(31250),
    EmptyLine,
    EmptyLine,
    Bi(VacuumFan, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 31450, .Size = 1,
                   .List = VacuumFanFiveNames}),
    Heading(1, MediaSetting),
    Heading(2, SetMedia),
    SizeLine(31700),
    Bi(Height, {.Level = 2, .Label = nullptr, .Value = V::HeightDetail, .Base = 32400, .Size = 1,
                .List = HeightModeBiNames.English, .Gate = kHeightGate,
                .Further = {.Base2 = 32450, .List2 = HeightDetailNames.English,
                            .JapaneseList2 = HeightDetailNames.Japanese, .Base3 = 31550},
                .JapaneseList = HeightModeBiNames.Japanese}),
    OriginLine(32050),
    DetailedSetLine(32150),
    Bi(kObstacleCheckMode, {.Level = 2, .Label = nullptr, .Value = V::Option, .Base = 32700, .Size = 1,
                            .List = kObstacleCheckModes, .JapaneseList = kObstacleCheckModesJa}),
    EmptyLine,
    LowSpeedLine(32200),
    ShowEdgesLine(32300),
    Bi(ObstacleDetect, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 32500, .Size = 1,
                        .List = ObstacleDetectBiNames.English, .JapaneseList = ObstacleDetectBiNames.Japanese}),
    Heading(1, CopyUserType),
    Heading(1, Initialization),
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

// The rotary block: its lead, the height section of family 47, its tail.
const TUserTypeLine kRotaryLead[] = {
    Bi(RotaryUserType, {.Level = 0, .Label = nullptr, .Value = V::Text, .Base = kRotaryNameBase,
                        .Size = kUserTypeNameSize}),
    Bi(PrintMode, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 32660, .Size = 1,
                   .List = RotaryPrintMode200BiNames.English, .JapaneseList = RotaryPrintMode200BiNames.Japanese,
                   .ListFirst = kRotaryPrintMode200First, .PastList = "unknown"}),
    Heading(1, PfAdjust),
    MicroChangeLine(31260),
    EmptyLine,
    EmptyLine,
    Heading(1, MediaSetting),
    Heading(2, SetMedia),
    SizeLine(31710),
};
const TUserTypeLine kRotaryTail[] = {
    OriginLine(32060),
    DetailedSetLine(32160),
    EmptyLine,
    LowSpeedLine(32210),
    ShowEdgesLine(32310),
    Heading(1, CopyUserType),
    Heading(1, Initialization),
};

const std::span<const TUserTypeLine> kRotaryTables[] = {kRotaryLead, RotaryHeightLines(), kRotaryTail};

}  // namespace UserTypeFamily13

void WriteNamedUserType(TSetupListFrame& page, int nameBase, int index, TSetupLineSink& memo,
                        const TUserTypePrepare& prepare, TUserTypeTables tables)
{
    const TSetupBuilderFrame frame(page);
    if (!frame.Records().Has(nameBase + index, kUserTypeNameSize))
        return;
    TUserTypeLineWriter writer(frame, index, memo);
    writer.Style = TUserTypeStyle::BilingualTwoPlace;
    prepare(frame, writer);
    writer.Write(tables);
}

void ListUpUserTypeFamily13(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily13;
    const uint32_t open = modelCode == kHeightModel ? uint32_t{kHeightGate} : 0u;
    WriteNamedUserType(
        page, kUserTypeNameBase, index, memo,
        [open](const TSetupBuilderFrame&, TUserTypeLineWriter& writer) { writer.Open = open; },
        UserTypeFamily13Tables());
}

void ListUpUserTypeFamily13Rotary(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily13;
    WriteNamedUserType(
        page, kRotaryNameBase, index, memo,
        [index](const TSetupBuilderFrame& frame, TUserTypeLineWriter& writer) {
            writer.Open = RotaryHeightGates(frame, index);
        },
        UserTypeFamily13RotaryTables());
}

TUserTypeTables UserTypeFamily13Tables()
{
    return UserTypeFamily13::kTables;
}

TUserTypeTables UserTypeFamily13RotaryTables()
{
    return UserTypeFamily13::kRotaryTables;
}
