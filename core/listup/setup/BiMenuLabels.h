// The labels the bilingual menu-setup lists (families 13, 15 and 16) have in
// common, each as stored (UTF-8).
#pragma once

#include "listup/setup/BiMenuWriter.h"

inline constexpr TBiText kSetup{"設定", "Setup"};
inline constexpr TBiText kAdvancedSettings{"詳細設定", "Advanced Settings"};
inline constexpr TBiText kMultiStrike{"重ね描き回数               ＝  ", "Multi Strike               = "};
inline constexpr TBiText kPassWait{"パス間ウェイト             ＝  ", "Pass Wait                  = "};
inline constexpr TBiText kHeaderDump{"ヘッダーダンプ             ＝  ", "Header Dump                = "};
inline constexpr TBiText kSpitting{"フラッシング               ＝  ", "Spitting                   = "};
inline constexpr TBiText kAutoCleaning{"オートクリーニング", "Auto Cleaning"};
inline constexpr TBiText kStandbyMode{"待機中                 ＝  ", "Standby Mode           = "};
inline constexpr TBiText kBeforePrint{"印刷前                 ＝  ", "Before Print           = "};
inline constexpr TBiText kAccumPrintTime{"累積印刷               ＝  ", "Accum. Print Time      = "};
inline constexpr TBiText kMultiLayer{"マルチレイヤー             ＝  ", "Multi Layer                = "};
inline constexpr TBiText kSelectNozzle{"ノズル選択", "Select Nozzle"};
inline constexpr TBiText kPrint{"確認パターン印刷", "Print"};
inline constexpr TBiText kNozzleSettings{"ノズル設定             ＝  ", "Nozzle Settings        = "};
inline constexpr TBiText kTestPrint{"テスト印刷", "Test Print"};
inline constexpr TBiText kMaintenance{"メンテナンス", "Maintenance"};
inline constexpr TBiText kCleaning{"クリーニング", "Cleaning"};
inline constexpr TBiText kCrMaintenance{"CRメンテナンス", "CR Maintenance"};
inline constexpr TBiText kUvScan{"UVスキャン", "UV Scan"};
inline constexpr TBiText kStart{"実行", "Start"};
inline constexpr TBiText kNumberOfUvScan{"スキャン数                 ＝  ", "Number of UV Scan          = "};
inline constexpr TBiText kInkDischarge{"インク排出", "Ink Discharge"};
inline constexpr TBiText kDailyMaintenance{"デイリーメンテナンス", "Daily Maintenance"};
inline constexpr TBiText kJobStatus{"ジョブ  ステータス", "Job Status"};
inline constexpr TBiText kSleepMode{"スリープモード", "Sleep Mode"};
// The Latin letters of this Japanese label are full-width.
inline constexpr TBiText kHeadTravel{"ＣＲ印刷移動幅             ＝  ", "Head Travel                = "};
// The nozzle check's two Japanese labels end in one full-width space.
inline constexpr TBiText kNumberOfPrintJob{"ジョブ回数             ＝　", "Number of print job    = "};
inline constexpr TBiText kCheckSelectNozzle{"ノズル選択             ＝　", "Select Nozzle          = "};
inline constexpr TBiText kPlugLife{"プラグ寿命", "Plug Life"};
inline constexpr TBiText kConfirm{"寿命確認", "Confirm"};
inline constexpr TBiText kLifeInitialization{"寿命初期化", "Initialization"};
inline constexpr TBiText kSoakCleaning{"漬け置きクリーニング", "Soak Cleaning"};
inline constexpr TBiText kSystemInfo{"システム情報", "System Info."};
inline constexpr TBiText kInkAgitation{"インク撹拌", "Ink Agitation"};
inline constexpr TBiText kPerform{"開始", "Perform"};
inline constexpr TBiText kNextTime{"次回撹拌", "Next Time"};
inline constexpr TBiText kCleaningType{"         クリーニング種類               ＝  ",
                                     "         CleaningType                   = "};
inline constexpr TBiText kPrinterStatus{"プリンタステータス", "Printer Status"};
inline constexpr TBiText kInk{"インク", "Ink"};
inline constexpr TBiText kLifeTimes{"寿命確認", "Life Times"};
inline constexpr TBiText kTotalPrintArea{"累積印刷面積", "Total Print Area"};
