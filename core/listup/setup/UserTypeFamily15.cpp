// The user types of model family 15 (model code 15) in English or Japanese:
// print mode and effect, the adjustment prints, media size, height with its
// confirmation (from firmware 1.05), origin, detailed set, low speed (from
// firmware 1.02) and obstacle detection. Items close up their numbers where
// a line is left out.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeFamily13.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily15 {

using V = TUserTypeValue;
using namespace Family13;

// The detail of the height line: the PG offset for the height mode 0, the
// media height alone for 1.
const char* const kHeightDetails[] = {"PG Offset = ", ""};
const char* const kHeightDetailsJa[] = {"PGオフセット  ＝  ", ""};
const char* const kObstacleDetects[] = {"Auto", "Print Cancel", "Confirm", "Off"};
const char* const kObstacleDetectsJa[] = {"オート", "キャンセル", "確認", "オフ"};

constexpr TBiLabel kAdjustLayerPrint{"Adjust Layer Print", "レイヤー調整印刷"};
// The confirmation of the height stands below the height line, its "("
// under the one after "Auto" ("オート").
constexpr TBiLabel kConfirmHeight{"                                               (Conf. Height = ",
                                  "                                                   (高さ変更確認  ＝  "};
constexpr TBiLabel kBlockIndentOnly{"    ", "    "};

constexpr int kHeightModeBase = 32400;
constexpr int kManualHeight = 1;
constexpr int kConfirmHeightFirmware = 105;
constexpr int kLowSpeedFirmware = 102;

enum : uint32_t {
    kConfirmHeightGate = 1u << 0,  // from firmware 1.05, a height mode other than 1
    kManualHeightLine = 1u << 1,  // from firmware 1.05, the height mode 1: the block indent alone
    kLowSpeedGate = 1u << 2,      // from firmware 1.02
};

const TUserTypeLine kLines[] = {
    NameLine,
    PrintModeLine({PrintMode16Names, PrintMode16Names}, kPrintMode16First, EffectFourteenNames),
    Heading(1, AdjustPrint),
    Heading(1, kAdjustLayerPrint),
    Heading(1, MediaSetting),
    Heading(2, SetMedia),
    SizeLine(31700),
    Bi(Height, {.Level = 2, .Label = nullptr, .Value = V::HeightDetail, .Base = kHeightModeBase, .Size = 1,
                .List = HeightModeBiNames.English,
                .Further = {.Base2 = 32450, .List2 = kHeightDetails, .JapaneseList2 = kHeightDetailsJa, .Base3 = 31550},
                .JapaneseList = HeightModeBiNames.Japanese}),
    Bi(kConfirmHeight, {.Level = kPlainLine, .Label = nullptr, .Value = V::Option, .Base = 32900, .Size = 1,
                        .List = OffOnBiNames.English, .Gate = kConfirmHeightGate,
                        .JapaneseList = OffOnBiNames.Japanese, .Tail = ")"}),
    Bi(kBlockIndentOnly, {.Level = kPlainLine, .Label = nullptr, .Gate = kManualHeightLine}),
    OriginLine(32050),
    DetailedSetLine(32150),
    LowSpeedLine(32200, V::UnsignedLowSpeed, kLowSpeedGate),
    Bi(ObstacleDetect, {.Level = 1, .Label = nullptr, .Value = V::Option, .Base = 32500, .Size = 1,
                        .List = kObstacleDetects, .JapaneseList = kObstacleDetectsJa}),
    Heading(1, CopyUserType),
    Heading(1, Initialization),
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

// The gates of user type index by the firmware and its height mode.
uint32_t Family15Gates(const TSetupBuilderFrame& frame, int index)
{
    uint32_t open = 0;
    const int firmware = frame.FirmwareNumber();
    if (firmware >= kConfirmHeightFirmware) {
        const auto mode = frame.ReadMenuNumber(kHeightModeBase + index, 1);
        open |= mode == kManualHeight ? uint32_t{kManualHeightLine} : uint32_t{kConfirmHeightGate};
    }
    if (firmware >= kLowSpeedFirmware)
        open |= kLowSpeedGate;
    return open;
}

}  // namespace UserTypeFamily15

void ListUpUserTypeFamily15(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    WriteNamedUserType(page, kUserTypeNameBase, index, memo,
                       [index](const TSetupBuilderFrame& frame, TUserTypeLineWriter& writer) {
                           writer.Open = UserTypeFamily15::Family15Gates(frame, index);
                       },
                       UserTypeFamily15Tables());
}

TUserTypeTables UserTypeFamily15Tables()
{
    return UserTypeFamily15::kTables;
}
