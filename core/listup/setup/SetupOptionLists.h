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

// The texts of the shared English lists. They and the lists are constants, so
// a list made from them at start-up in any file is complete.
namespace SetupOptionLists {


inline constexpr const char* kCleaningMode[] = {"Short", "Normal", "Long", "Spitting"};
inline constexpr const char* kOffOn[] = {"Off", "On"};
inline constexpr const char* kSpitting[] = {"Off", "On", "On Media"};
inline constexpr const char* kMediaInitial[] = {"Off", "Top&Width", "Width"};
inline constexpr const char* kOutputMode[] = {"Off", "Take Up", "Auto Cut"};
inline constexpr const char* kCutMethod[] = {"SingleCut-2steps", "SingleCut-3steps", "DoubleCut-2steps", "DoubleCut-3steps"};
inline constexpr const char* kCutPressure[] = {"Low", "High"};
inline constexpr const char* kHeadTravel[] = {"Data", "Machine", "Media"};
inline constexpr const char* kSleepTimer[] = {"24h", "18h", "12h", " 9h", " 6h", " 5h", " 4h", " 3h", " 2h", " 1h", "Off"};
inline constexpr const char* kAutoSleepTimer[] = {"6h", "5h", "4h", "3h", "2h", "1h"};
inline constexpr const char* kLongSleepTimer[] = {"48h", "24h", "18h", "12h", " 9h", " 6h",
                                                  " 5h", " 4h",  " 3h",  " 2h",  " 1h", "Off"};
inline constexpr const char* kRollSelect[] = {"Off", "Roll1", "Roll2", "Roll3"};
inline constexpr const char* kLanguage[] = {"Japanese", "English", "Dutch",      "Spanish",
                                            "French",   "Italian", "Portuguese", "German"};
inline constexpr const char* kTemperatureUnit[] = {"Celsius[C]", "Fahrenheit[F]"};
inline constexpr const char* kExhaustFan[] = {"Off", "Low", "High"};
inline constexpr const char* kLongExhaustFan[] = {"Off", "Low", "High", "Medium"};
inline constexpr const char* kLengthUnit[] = {"mm", "inch"};
inline constexpr const char* kNozzleSetting[] = {"Nozzle ALL", "Nozzle A", "Nozzle B", "Nozzle C",
                                                 "Nozzle D",   "Nozzle E", "Nozzle F"};
inline constexpr const char* kNormalNarrow[] = {"Normal", "Narrow"};
inline constexpr const char* kCleaningType[] = {"Short", "Normal", "Long", "Off", "Spitting"};
inline constexpr const char* kAutoOff[] = {"Auto", "Off"};
inline constexpr const char* kHeaderDump[] = {"OFF", "ON", "DUMP"};
inline constexpr const char* kHeaderDumpMixed[] = {"Off", "On", "Dump"};
inline constexpr const char* kShortCleaningType[] = {"Short", "Normal", "Long"};
inline constexpr const char* kAutoOnOff[] = {"Auto", "On", "Off"};
inline constexpr const char* kSingleHead[] = {"Off", "Head1", "Head2"};
inline constexpr const char* kNozzleLine[] = {"ALL", "Odd", "Even"};
inline constexpr const char* kWhiteMaintenance[] = {"Normal", "Little"};
inline constexpr const char* kHeadHeight[] = {"Low", "Mid", "High"};
inline constexpr const char* kAccumulatedPrinting[] = {"Off", " 1h", " 2h", " 3h", " 4h"};
inline constexpr const char* kExhaustFanUpper[] = {"OFF", "Low", "High"};
inline constexpr const char* kWhiteMaintenanceLight[] = {"Normal", "Light"};

inline constexpr const char* kEffect[] = {"None1",      "None2",      "None3",      "None4",      "Fine1",
                                          "Fine2",      "Fine3",      "Fine4",      "SuperFine1", "SuperFine2",
                                          "SuperFine3", "SuperFine4", "Wave1",      "Wave2",      "Fuzz1",
                                          "Fuzz2",      "Wow1",       "Wow2",       "Fine&Wave1", "Fine&Wave2",
                                          "Fine&Fuzz1", "Fine&Fuzz2", "A-S.Fine&Wave", "B-S.Fine&Wave"};
inline constexpr const char* kMediaSet[] = {"Roll", "Cut"};
inline constexpr const char* kCutSheetInitial[] = {"Auto", "Vertical", "Horizon."};
inline constexpr const char* kTakeUp[] = {"Off", "Face-out", "Face-in", "Type1", "Type2"};
inline constexpr const char* kDataMachine[] = {"Data", "Machine"};


}  // namespace SetupOptionLists

// Shared English lists.
inline constexpr TOptionList CleaningModeNames{SetupOptionLists::kCleaningMode};
inline constexpr TOptionList OffOnNames{SetupOptionLists::kOffOn};
inline constexpr TOptionList SpittingNames{SetupOptionLists::kSpitting};
inline constexpr TOptionList MediaInitialNames{SetupOptionLists::kMediaInitial};
inline constexpr TOptionList OutputModeNames{SetupOptionLists::kOutputMode};
inline constexpr TOptionList CutMethodNames{SetupOptionLists::kCutMethod};
inline constexpr TOptionList CutPressureNames{SetupOptionLists::kCutPressure};
inline constexpr TOptionList HeadTravelNames{SetupOptionLists::kHeadTravel};
inline constexpr TOptionList SleepTimerNames{SetupOptionLists::kSleepTimer};
inline constexpr TOptionList LongSleepTimerNames{SetupOptionLists::kLongSleepTimer};
inline constexpr TOptionList AutoSleepTimerNames{SetupOptionLists::kAutoSleepTimer};
inline constexpr TOptionList RollSelectNames{SetupOptionLists::kRollSelect};
inline constexpr TOptionList LanguageNames{SetupOptionLists::kLanguage};
inline constexpr TOptionList TemperatureUnitNames{SetupOptionLists::kTemperatureUnit};
inline constexpr TOptionList ExhaustFanNames{SetupOptionLists::kExhaustFan};
inline constexpr TOptionList LongExhaustFanNames{SetupOptionLists::kLongExhaustFan};
inline constexpr TOptionList LengthUnitNames{SetupOptionLists::kLengthUnit};
inline constexpr TOptionList NozzleSettingNames{SetupOptionLists::kNozzleSetting};
inline constexpr TOptionList NormalNarrowNames{SetupOptionLists::kNormalNarrow};
inline constexpr TOptionList CleaningTypeNames{SetupOptionLists::kCleaningType};
inline constexpr TOptionList AutoOffNames{SetupOptionLists::kAutoOff};
inline constexpr TOptionList HeaderDumpNames{SetupOptionLists::kHeaderDump};
inline constexpr TOptionList HeaderDumpMixedNames{SetupOptionLists::kHeaderDumpMixed};
inline constexpr TOptionList ShortCleaningTypeNames{SetupOptionLists::kShortCleaningType};
inline constexpr TOptionList AutoOnOffNames{SetupOptionLists::kAutoOnOff};
inline constexpr TOptionList SingleHeadNames{SetupOptionLists::kSingleHead};
inline constexpr TOptionList NozzleLineNames{SetupOptionLists::kNozzleLine};
inline constexpr TOptionList WhiteMaintenanceNames{SetupOptionLists::kWhiteMaintenance};
inline constexpr TOptionList HeadHeightNames{SetupOptionLists::kHeadHeight};
// Families 46 and 60: the accumulated-print interval, the exhaust fan in
// capitals at off, and the light white maintenance.
inline constexpr TOptionList AccumulatedPrintingNames{SetupOptionLists::kAccumulatedPrinting};
inline constexpr TOptionList ExhaustFanUpperNames{SetupOptionLists::kExhaustFanUpper};
inline constexpr TOptionList WhiteMaintenanceLightNames{SetupOptionLists::kWhiteMaintenanceLight};
// Family 30's lists that other lists show too.
inline constexpr TOptionList EffectNames{SetupOptionLists::kEffect};
inline constexpr TOptionList MediaSetNames{SetupOptionLists::kMediaSet};
inline constexpr TOptionList CutSheetInitialNames{SetupOptionLists::kCutSheetInitial};
inline constexpr TOptionList TakeUpNames{SetupOptionLists::kTakeUp};
inline constexpr TOptionList DataMachineNames{SetupOptionLists::kDataMachine};
