// The bilingual option lists and units shared by the bilingual menu-setup
// lists (UTF-8), defined in SetupBilingualLists.cpp. A list whose English
// side is a shared English list of SetupOptionLists.h carries the "Bi"
// suffix and shows that list's texts in English.
#pragma once

#include "listup/setup/SetupOptionLists.h"

extern const TBilingualList OffOnBiNames;
extern const TOptionList HeadCleaningModeNames;  // English only
extern const char* const CountUnitJapanese;      // "回"
extern const char* const CountUnitEnglish;       // "cnt"
extern const char* const MinuteUnit;             // "min" in both languages
extern const char* const MinuteUnitJapanese;     // "分" (English: MinuteUnit)
extern const char* const SecondUnitJapanese;     // "秒"
extern const char* const SecondUnitEnglish;      // "sec"

// The text the accumulated print time shows past its list, in both languages.
extern const char* const AccumPrintTimePastList;  // "unknown"
extern const TBilingualList AccumPrintTimeNames;
extern const TBilingualList CleaningStrengthNames;
extern const TBilingualList InkMaintenanceNames;
extern const TBilingualList NozzleSelectNamesAtoD;  // full-width letters in Japanese
extern const TBilingualList PanelLanguageNames;
extern const TBilingualList SleepCleaningTimerNames;
// The panel language of the two-language panels: Japanese and English.
extern const TBilingualList JapaneseEnglishNames;
extern const TBilingualList StandbyFanModeNames;
// The units read the same in both languages.
extern const TBilingualList LengthUnitBiNames;
extern const TBilingualList TemperatureUnitBiNames;
extern const TBilingualList HeadTravelBiNames;
extern const TBilingualList HeaderDumpBiNames;
extern const TBilingualList SpittingBiNames;
extern const TBilingualList AutoCleaningNames;
extern const TBilingualList NozzleSelectNames;  // half-width letters in Japanese
extern const TBilingualList SleepCleaningTypeNames;
// The plug slots' life labels, slots 1 to 8: "Slot1" padded, then ": ".
extern const TBilingualList PlugSlotLabels;
// Cleaning types padded to one width (Japanese 12 columns, English 8
// characters), so that a label after them lines up.
extern const TBilingualList PaddedCleaningTypeNames;
extern const TBilingualList OutputModeBiNames;
extern const TBilingualList NormalNarrowBiNames;
extern const TBilingualList CutMethodBiNames;  // half-width digits, full-width dash in Japanese
extern const TBilingualList CutPressureBiNames;
extern const TBilingualList RollSelectBiNames;  // full-width digits in Japanese
extern const TBilingualList SingleHeadBiNames;  // full-width digits in Japanese
extern const TBilingualList WhiteMaintenanceBiNames;
// Series 23: what stands in place of an item label on the lines that go on
// an item (15 ideographic spaces in Japanese, 19 spaces in English).
extern const TBiText Series23BlankLabel;
