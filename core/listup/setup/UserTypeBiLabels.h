// The labels that the bilingual user-type blocks (families 4, 9, 13, 15, 16
// and 47) have in common, each as stored (UTF-8), and the empty line they all
// write. A family's own labels stay in its file.
#pragma once

#include "listup/setup/UserTypeLineWriter.h"

namespace UserTypeBiLabels {

inline constexpr TBiLabel UserType{"User Type                      = ", "ユーザ定義                     ＝  "};
inline constexpr TBiLabel RotaryUserType{"User Type(Rotary)              = ", "ユーザ定義（ロータリー）       ＝  "};
inline constexpr TBiLabel PrintMode{"Print Mode                 = ", "作画モード                 ＝  "};
inline constexpr TBiLabel AdjustPrint{"Adjust Print", "調整印刷"};
inline constexpr TBiLabel PfAdjust{"PF Adjust", "送り補正"};
inline constexpr TBiLabel Auto{"Auto", "オート"};
inline constexpr TBiLabel Print{"Print", "印刷"};
inline constexpr TBiLabel InitialAdjust{"Initial Adjust         = ", "初期調整値             ＝  "};
inline constexpr TBiLabel MicroAdjust{"Micro Adjust           = ", "微調整値               ＝  "};
inline constexpr TBiLabel VacuumFan{"Vacuum Fan                 = ", "吸着ファン                 ＝  "};
inline constexpr TBiLabel MediaSetup{"Media Setup", "メディア設定"};
// The heading of the width, thickness and length lines.
inline constexpr TBiLabel SizeHeading{"Size", "サイズ"};
inline constexpr TBiLabel Width{"Width                  = ", "幅                     ＝  "};
inline constexpr TBiLabel Thick{"Thick                  = ", "厚さ                   ＝  "};
inline constexpr TBiLabel Height{"Height                 = ", "高さ                   ＝  "};
// The origin's setting and position on one line.
inline constexpr TBiLabel OriginSetting{"Origin                 = ", "原点設定               ＝  "};
inline constexpr TBiLabel SideMargin{"Side Margin            = ", "サイドマージン         ＝  "};
inline constexpr TBiLabel MediaCheck{"Media Check            = ", "メディア検出           ＝  "};
inline constexpr TBiLabel ShowEdges{"Show Edges                 = ", "印刷範囲確認               ＝  "};
inline constexpr TBiLabel UserCopy{"UserCopy", "ユーザコピー"};
inline constexpr TBiLabel Initialization{"Initialization", "初期化"};
inline constexpr TBiLabel Heater{"Heater                     = ", "ヒーター                   ＝  "};

inline constexpr TUserTypeLine EmptyLine{.Level = kPlainLine, .Label = ""};

}  // namespace UserTypeBiLabels
