// Option-name lists of the menu-setup lists, indexed by a record's value, and
// the language choice. The English-only lists here are shared by the builders
// of the older families; the bilingual ones of the family-47 group are in
// SetupBilingualLists.h (Japanese texts are UTF-8).
//
// Every list is declared in the header of the file that defines it, so that a
// build which takes only the sources its entry files reach (the fuzz build)
// finds the definition of every list it uses. A builder's own lists go in its
// own header and source.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

using TOptionList = std::span<const char* const>;

// A text in both languages.
struct TBiText {
    const char* Japanese;
    const char* English;
};

// A list in both languages; the two sides have the same length.
struct TBilingualList {
    TOptionList Japanese;
    TOptionList English;
};

// True only for the language name "Japanese" exactly.
bool IsJapaneseLanguage(const std::string& language);
TOptionList PickList(const TBilingualList& list, bool japanese);
const char* PickText(const char* japanese, const char* english, bool useJapanese);

// The list's text at the value; a value past the list shows its decimal value.
std::string GetOptionName(TOptionList list, uint64_t value);
// The same, with the text a line's Part names for a value past the list.
std::string GetOptionName(TOptionList list, uint64_t value, const std::string& pastList);

// Shared English lists.
extern const TOptionList CleaningModeNames;
extern const TOptionList OffOnNames;
extern const TOptionList SpittingNames;
extern const TOptionList MediaInitialNames;
extern const TOptionList OutputModeNames;
extern const TOptionList CutMethodNames;
extern const TOptionList CutPressureNames;
extern const TOptionList HeadTravelNames;
extern const TOptionList SleepTimerNames;
extern const TOptionList LongSleepTimerNames;
extern const TOptionList AutoSleepTimerNames;
extern const TOptionList RollSelectNames;
extern const TOptionList LanguageNames;
extern const TOptionList TemperatureUnitNames;
extern const TOptionList ExhaustFanNames;
extern const TOptionList LongExhaustFanNames;
extern const TOptionList LengthUnitNames;
extern const TOptionList NozzleSettingNames;
extern const TOptionList NormalNarrowNames;
extern const TOptionList CleaningTypeNames;
extern const TOptionList AutoOffNames;
extern const TOptionList HeaderDumpNames;
extern const TOptionList HeaderDumpMixedNames;
extern const TOptionList ShortCleaningTypeNames;
extern const TOptionList AutoOnOffNames;
extern const TOptionList SingleHeadNames;
extern const TOptionList NozzleLineNames;
extern const TOptionList WhiteMaintenanceNames;
extern const TOptionList HeadHeightNames;
// Families 46 and 60: the accumulated-print interval, the exhaust fan in
// capitals at off, and the light white maintenance.
extern const TOptionList AccumulatedPrintingNames;
extern const TOptionList ExhaustFanUpperNames;
extern const TOptionList WhiteMaintenanceLightNames;
// Family 30's lists that other lists show too.
extern const TOptionList EffectNames;
extern const TOptionList MediaSetNames;
extern const TOptionList CutSheetInitialNames;
extern const TOptionList TakeUpNames;
extern const TOptionList DataMachineNames;
