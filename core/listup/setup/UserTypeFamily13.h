// What the user types of model families 15 and 16 share with those of family
// 13 (UserTypeFamily13.cpp): the labels in both languages, the lines built
// alike and two option lists. Their blocks number items "[ 1] " to "[10] "
// (TUserTypeStyle::BilingualTwoPlace) and are written only when the user
// type's name record is there.
#pragma once

#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupOptionLists.h"
#include "listup/setup/UserTypeBiLabels.h"
#include "listup/setup/UserTypeFamily47.h"
#include "listup/setup/UserTypeLineWriter.h"

#include <functional>
#include <span>

// The name record of user type i is kUserTypeNameBase + i (11 bytes).
constexpr int kUserTypeNameBase = 31000;
constexpr int kUserTypeNameSize = 11;
// Writes the tables of user type index's block when its name record
// (nameBase + index, 11 bytes) is there, nothing without it: in the
// two-place style, after prepare has set the writer's gates (and its style
// or unit where they differ).
using TUserTypePrepare = std::function<void(const TSetupBuilderFrame& frame, TUserTypeLineWriter& writer)>;
void WriteNamedUserType(TSetupListFrame& page, int nameBase, int index, TSetupLineSink& memo,
                        const TUserTypePrepare& prepare, TUserTypeTables tables);

// Print modes by value from 16: "High Quality" to "Build Up".
constexpr int kPrintMode16First = 16;
extern const TOptionList PrintMode16Names;
// The fourteen effects: "None" to "u-RasterFine".
extern const TOptionList EffectFourteenNames;

namespace Family13 {

// The labels the bilingual blocks share, and these families' own below.
using namespace UserTypeBiLabels;

inline constexpr TBiLabel InitialPrint{"Initial Print", "初期調整印刷"};
inline constexpr TBiLabel InitialChange{"Initial Change         = ", "初期調整値             ＝  "};
inline constexpr TBiLabel ConfirmPrint{"Confirm Print", "確認調整印刷"};
inline constexpr TBiLabel MicroPrint{"Micro Print", "微調整印刷"};
inline constexpr TBiLabel MicroChange{"Micro Change           = ", "微調整値               ＝  "};
inline constexpr TBiLabel MediaSetting{"Media Setting", "メディア設定"};
inline constexpr TBiLabel SetMedia{"Set Media", "セット確認"};
inline constexpr TBiLabel Size{"Size                     ", "サイズ                     "};
inline constexpr TBiLabel Origin{"Origin                   ", "原点設定                   "};
inline constexpr TBiLabel DetailedSet{"Detailed-Set           = ", "セット確認表示         ＝  "};
inline constexpr TBiLabel LowSpeed{"Low Speed                  = ", "低速印刷                   ＝  "};
inline constexpr TBiLabel ObstacleDetect{"Obstacle Detect            = ", "障害物検出                 ＝  "};
inline constexpr TBiLabel CopyUserType{"Copy User Type", "ユーザコピー"};

// The parts of the size and origin lines, and the detail of the height line
// (the PG offset for the height mode 0, the media height for 1).
extern const TBilingualList WidthLengthNames;
extern const TBilingualList PfCrNames;
extern const TBilingualList HeightDetailNames;

// Writer levels: 0 the user-type line, 1 its items, 2 their sub-items.
inline constexpr TUserTypeLine NameLine =
    Bi(UserType, {.Level = 0, .Label = nullptr, .Value = TUserTypeValue::Text, .Base = kUserTypeNameBase,
                  .Size = kUserTypeNameSize});
// The print mode of the values from first, two blanks, then "(Effect = ...)"
// when the effect record is there.
constexpr TUserTypeLine PrintModeLine(TBilingualList modes, int first, TOptionList effects)
{
    return Bi(PrintMode, {.Level = 1, .Label = nullptr, .Value = TUserTypeValue::ModeAndEffect, .Base = 31050,
                          .Size = 1, .List = modes.English,
                          .Further = {.Base2 = 31100, .List2 = effects, .Joint = "  "},
                          .JapaneseList = modes.Japanese, .ListFirst = first, .PastList = "unknown"});
}
inline constexpr TUserTypeLine InitialChangeLine =
    Bi(InitialChange, {.Level = 2, .Label = nullptr, .Value = TUserTypeValue::InitialAdjust, .Base = 31200, .Size = 2,
                       .Further = {.Base2 = 31150}});
// Micro change at base + i.
constexpr TUserTypeLine MicroChangeLine(int base)
{
    return Bi(MicroChange, {.Level = 2, .Label = nullptr, .Value = TUserTypeValue::MicroPercent, .Base = base, .Size = 2});
}
// Width at widthBase + i and length 150 further.
inline TUserTypeLine SizeLine(int widthBase)
{
    return Bi(Size, {.Level = 2, .Label = nullptr, .Value = TUserTypeValue::WidthAndLength, .Base = widthBase,
                     .Size = 4,
                     .Further = {.Base2 = widthBase + 150, .List2 = WidthLengthNames.English,
                                 .JapaneseList2 = WidthLengthNames.Japanese}});
}
// PF at pfBase + i and CR 50 below.
inline TUserTypeLine OriginLine(int pfBase)
{
    return Bi(Origin, {.Level = 2, .Label = nullptr, .Value = TUserTypeValue::TenthsPair, .Base = pfBase, .Size = 4,
                       .Further = {.Base2 = pfBase - 50, .List2 = PfCrNames.English,
                                   .JapaneseList2 = PfCrNames.Japanese}});
}
inline TUserTypeLine DetailedSetLine(int base)
{
    return Bi(DetailedSet, {.Level = 2, .Label = nullptr, .Value = TUserTypeValue::Option, .Base = base, .Size = 1,
                            .List = OffOnBiNames.English, .JapaneseList = OffOnBiNames.Japanese});
}
// Low speed: "Off" for 100, else the value and "%", signed or (UnsignedLowSpeed) not.
inline TUserTypeLine LowSpeedLine(int base, TUserTypeValue value = TUserTypeValue::LowSpeed, uint32_t gate = 0)
{
    return Bi(LowSpeed, {.Level = 1, .Label = nullptr, .Value = value, .Base = base, .Size = 2,
                         .List = OffOnBiNames.English, .Gate = gate, .JapaneseList = OffOnBiNames.Japanese});
}
inline TUserTypeLine ShowEdgesLine(int base)
{
    return Bi(ShowEdges, {.Level = 1, .Label = nullptr, .Value = TUserTypeValue::Option, .Base = base, .Size = 1,
                          .List = ShowEdgesBiNames.English, .JapaneseList = ShowEdgesBiNames.Japanese});
}

}  // namespace Family13
