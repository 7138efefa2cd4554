// The labels the bilingual menu-setup lists (families 4, 9, 13, 15, 16 and 47)
// and their writer have in common, each as stored (UTF-8).
#pragma once

#include "listup/setup/SetupOptionLists.h"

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
// The opening lines and the setup items.
inline constexpr TBiText kSubInformation{"＜補足情報＞", "<Sub Information>"};
inline constexpr TBiText kHeadHeight{"ヘッド高さ                              ＝  ",
                                     "Head Height                             = "};
inline constexpr TBiText kSideMargin{"サイドマージン             ＝  ", "Side Margin                = "};
inline constexpr TBiText kOrigin{"原点設定", "Origin"};
inline constexpr TBiText kOutputMode{"排紙モード                 ＝  ", "Output Mode                = "};
inline constexpr TBiText kInkDryTimerPart{"インク乾燥時間  ＝  ", "InkDryTimer = "};
inline constexpr TBiText kMethodOfCut{"カット方法                 ＝  ", "Method of Cut              = "};
inline constexpr TBiText kSlantCheck{"斜行チェック               ＝  ", "Slant Check                = "};
inline constexpr TBiText kStartFeed{"スタートフィード           ＝  ", "Start Feed                 = "};
inline constexpr TBiText kNozzleAreaSelect{"ノズルエリア設定       ＝  ", "Nozzle Area Select     = "};
inline constexpr TBiText kAutoNozzleCheck{"自動ノズルチェック         ＝  ", "Auto Nozzle Check          = "};
inline constexpr TBiText kCleaningTypeItem{"クリーニング種類           ＝  ", "Cleaning Type              = "};
inline constexpr TBiText kCleaningInterval{"         クリーニング間隔               ＝  ",
                                           "         CleaningInterval               = "};
// The Initial Settings and Initialization.
inline constexpr TBiText kInitialSettings{"初期設定", "Initial Settings"};
inline constexpr TBiText kLanguage{"言語                       ＝  ", "Language                   = "};
inline constexpr TBiText kLengthUnit{"長さ単位                   ＝  ", "Length                     = "};
inline constexpr TBiText kRemainInk{"インク量                   ＝  ", "Remain Ink                 = "};
inline constexpr TBiText kSubnetMask{"サブネットマスク           ＝  ", "Subnet Mask                = "};
inline constexpr TBiText kGateway{"ゲートウェイ               ＝  ", "Gateway                    = "};
inline constexpr TBiText kAlertBuzzer{"警告ブザー                 ＝  ", "Alert Buzzer               = "};
inline constexpr TBiText kInitialization{"初期化", "Initialization"};
// The maintenance items; the Latin letters of this Japanese label are full-width.
inline constexpr TBiText kCrMaintenanceFullWidth{"ＣＲメンテナンス", "CR Maintenance"};
inline constexpr TBiText kLongstore{"ヘッド洗浄", "Longstore"};
inline constexpr TBiText kResetWasteInk{"廃液初期化", "Reset Waste Ink"};
inline constexpr TBiText kPlugCount{"プラグ交換寿命", "Plug Count"};
inline constexpr TBiText kCalibration{"キャリブレーション", "Calibration"};
inline constexpr TBiText kMovingPrinter{"移動準備", "Moving Printer"};
// Printer status and system information; this Japanese label holds a full-width space.
inline constexpr TBiText kJobStatusFullWidthSpace{"ジョブ　ステータス", "Job Status"};
inline constexpr TBiText kVersion{"バージョン", "Version"};
inline constexpr TBiText kSerialNo{"シリアルNo.", "Serial No."};
// Life lines: nine blanks, the name padded to 31 columns, then the separator.
inline constexpr TBiText kPumpLife{"         ポンプ                         ：  ",
                                   "         Pump                           : "};
inline constexpr TBiText kWasteInkTankLife{"         廃液タンク                     ：  ",
                                           "         WasteInkTank                   : "};
// Roll Length Manage and the parts of its roll line.
inline constexpr TBiText kRollLengthManage{"ロール紙残量管理", "Roll Length Manage"};
inline constexpr TBiText kRollPrint{"印刷", "Print"};
inline constexpr TBiText kSimplePrint{"簡易印刷", "Simple Print"};
inline constexpr TBiText kScan{"読み取り", "Scan"};
inline constexpr TBiText kLengthPart{"長さ  ＝  ", "Length = "};
inline constexpr TBiText kPrintStopPart{"印刷停止  ＝  ", "PrintStop = "};
inline constexpr TBiText kNearEndPart{"ニアエンド  ＝  ", "NearEnd = "};
