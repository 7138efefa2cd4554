// The bilingual option lists and units shared by the bilingual menu-setup
// lists (UTF-8).
#include "listup/setup/SetupBilingualLists.h"

namespace SetupBilingualLists {

const char* const kOffOnJapanese[] = {"オフ", "オン"};
const char* const kOffOnEnglish[] = {"Off", "On"};
const char* const kHeadCleaningMode[] = {"Short", "Normal", "Long", "Spitting"};

const char* const kAccumPrintTimeJapanese[] = {"オフ", "1時間", "2時間", "3時間", "4時間"};
const char* const kAccumPrintTimeEnglish[] = {"Off", "1h", "2h", "3h", "4h"};
const char* const kCleaningStrengthJapanese[] = {"微量", "通常", "強力"};
const char* const kCleaningStrengthEnglish[] = {"Short", "Normal", "Long"};
const char* const kInkMaintenanceJapanese[] = {"微量", "通常", "強力"};
const char* const kInkMaintenanceEnglish[] = {"Light", "Normal", "Full"};
const char* const kNozzleSelectAtoDJapanese[] = {"ノズルオール", "ノズルＡ", "ノズルＢ", "ノズルＣ", "ノズルＤ"};
const char* const kPanelLanguageJapanese[] = {"日本語",     "英語",       "オランダ語",   "スペイン語",
                                              "フランス語", "イタリア語", "ポルトガル語", "ドイツ語"};
const char* const kJapaneseEnglishJapanese[] = {"日本語", "英語"};
const char* const kJapaneseEnglishEnglish[] = {"Japanese", "English"};
const char* const kStandbyFanModeJapanese[] = {"スタンダード", "エコ"};
const char* const kStandbyFanModeEnglish[] = {"Standard", "Ecomony"};
const char* const kSleepCleaningTimerJapanese[] = {"24時間", "18時間", "12時間", "9時間", "6時間", "5時間",
                                                   "4時間",  "3時間",  "2時間",  "1時間", "オフ"};
const char* const kSleepCleaningTimerEnglish[] = {"24h", "18h", "12h", "9h", "6h", "5h",
                                                  "4h",  "3h",  "2h",  "1h", "Off"};
const char* const kHeadTravelJapanese[] = {"データ幅", "機械幅", "メディア幅"};
const char* const kHeaderDumpJapanese[] = {"オフ", "オン", "ダンプ"};
const char* const kSpittingJapanese[] = {"オフ", "オン", "メディア上"};
const char* const kAutoCleaningJapanese[] = {"微量", "通常", "強力", "オフ"};
const char* const kAutoCleaningEnglish[] = {"Short", "Normal", "Long", "Off"};
const char* const kNozzleSelectJapanese[] = {"ノズルオール", "ノズルA", "ノズルB", "ノズルC",
                                             "ノズルD",      "ノズルE", "ノズルF"};
const char* const kSleepCleaningTypeJapanese[] = {"微量", "通常", "強力", "フラッシング", "オフ"};
const char* const kSleepCleaningTypeEnglish[] = {"Short", "Normal", "Long", "Spitting", "Off"};
const char* const kOutputModeJapanese[] = {"オフ", "巻き取り", "オートカット"};
const char* const kNormalNarrowJapanese[] = {"通常", "狭い"};
const char* const kCutMethodJapanese[] = {"1度切り－2段階", "1度切り－3段階", "2度切り－2段階", "2度切り－3段階"};
const char* const kCutPressureJapanese[] = {"弱い", "強い"};
const char* const kRollSelectJapanese[] = {"オフ", "ロール紙１", "ロール紙２", "ロール紙３"};
const char* const kSingleHeadJapanese[] = {"オフ", "ヘッド１", "ヘッド２"};
const char* const kWhiteMaintenanceJapanese[] = {"通常", "微量"};
const char* const kPlugSlotJapanese[] = {
    "スロット1                      ：  ", "スロット2                      ：  ", "スロット3                      ：  ",
    "スロット4                      ：  ", "スロット5                      ：  ", "スロット6                      ：  ",
    "スロット7                      ：  ", "スロット8                      ：  "};
const char* const kPlugSlotEnglish[] = {
    "Slot1                          : ", "Slot2                          : ", "Slot3                          : ",
    "Slot4                          : ", "Slot5                          : ", "Slot6                          : ",
    "Slot7                          : ", "Slot8                          : "};
const char* const kPaddedCleaningTypeJapanese[] = {"微量        ", "通常        ", "強力        ", "オフ        ",
                                                   "フラッシング"};
const char* const kPaddedCleaningTypeEnglish[] = {"Short   ", "Normal  ", "Long    ", "Off     ", "Spitting"};

}  // namespace SetupBilingualLists

constinit const TBilingualList OffOnBiNames{SetupBilingualLists::kOffOnJapanese, SetupBilingualLists::kOffOnEnglish};
const TOptionList HeadCleaningModeNames{SetupBilingualLists::kHeadCleaningMode};
const char* const CountUnitJapanese = "回";
const char* const CountUnitEnglish = "cnt";
const char* const MinuteUnit = "min";
const char* const MinuteUnitJapanese = "分";
const char* const SecondUnitJapanese = "秒";
const char* const SecondUnitEnglish = "sec";

const char* const AccumPrintTimePastList = "unknown";
constinit const TBilingualList AccumPrintTimeNames{SetupBilingualLists::kAccumPrintTimeJapanese,
                                         SetupBilingualLists::kAccumPrintTimeEnglish};
constinit const TBilingualList CleaningStrengthNames{SetupBilingualLists::kCleaningStrengthJapanese,
                                           SetupBilingualLists::kCleaningStrengthEnglish};
constinit const TBilingualList InkMaintenanceNames{SetupBilingualLists::kInkMaintenanceJapanese,
                                         SetupBilingualLists::kInkMaintenanceEnglish};
// The English sides are the shared English lists (constant-initialized, so
// safe to copy here).
constinit const TBilingualList NozzleSelectNamesAtoD{SetupBilingualLists::kNozzleSelectAtoDJapanese, NozzleSettingNames.first(5)};
constinit const TBilingualList PanelLanguageNames{SetupBilingualLists::kPanelLanguageJapanese, LanguageNames};
constinit const TBilingualList SleepCleaningTimerNames{SetupBilingualLists::kSleepCleaningTimerJapanese,
                                             SetupBilingualLists::kSleepCleaningTimerEnglish};
constinit const TBilingualList JapaneseEnglishNames{SetupBilingualLists::kJapaneseEnglishJapanese,
                                          SetupBilingualLists::kJapaneseEnglishEnglish};
constinit const TBilingualList StandbyFanModeNames{SetupBilingualLists::kStandbyFanModeJapanese,
                                         SetupBilingualLists::kStandbyFanModeEnglish};
constinit const TBilingualList LengthUnitBiNames{LengthUnitNames, LengthUnitNames};
constinit const TBilingualList TemperatureUnitBiNames{TemperatureUnitNames, TemperatureUnitNames};
constinit const TBilingualList HeadTravelBiNames{SetupBilingualLists::kHeadTravelJapanese, HeadTravelNames};
constinit const TBilingualList HeaderDumpBiNames{SetupBilingualLists::kHeaderDumpJapanese, HeaderDumpMixedNames};
constinit const TBilingualList SpittingBiNames{SetupBilingualLists::kSpittingJapanese, SpittingNames};
constinit const TBilingualList AutoCleaningNames{SetupBilingualLists::kAutoCleaningJapanese,
                                       SetupBilingualLists::kAutoCleaningEnglish};
constinit const TBilingualList NozzleSelectNames{SetupBilingualLists::kNozzleSelectJapanese, NozzleSettingNames};
constinit const TBilingualList SleepCleaningTypeNames{SetupBilingualLists::kSleepCleaningTypeJapanese,
                                            SetupBilingualLists::kSleepCleaningTypeEnglish};
constinit const TBilingualList PlugSlotLabels{SetupBilingualLists::kPlugSlotJapanese, SetupBilingualLists::kPlugSlotEnglish};
constinit const TBilingualList PaddedCleaningTypeNames{SetupBilingualLists::kPaddedCleaningTypeJapanese,
                                             SetupBilingualLists::kPaddedCleaningTypeEnglish};
constinit const TBilingualList OutputModeBiNames{SetupBilingualLists::kOutputModeJapanese, OutputModeNames};
constinit const TBilingualList NormalNarrowBiNames{SetupBilingualLists::kNormalNarrowJapanese, NormalNarrowNames};
constinit const TBilingualList CutMethodBiNames{SetupBilingualLists::kCutMethodJapanese, CutMethodNames};
constinit const TBilingualList CutPressureBiNames{SetupBilingualLists::kCutPressureJapanese, CutPressureNames};
constinit const TBilingualList RollSelectBiNames{SetupBilingualLists::kRollSelectJapanese, RollSelectNames};
constinit const TBilingualList SingleHeadBiNames{SetupBilingualLists::kSingleHeadJapanese, SingleHeadNames};
constinit const TBilingualList WhiteMaintenanceBiNames{SetupBilingualLists::kWhiteMaintenanceJapanese, WhiteMaintenanceNames};
const TBiText Series23BlankLabel{
    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000",
    "                   "};
