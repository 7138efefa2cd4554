// The shared English option lists of the older families' menu-setup lists.
#include "listup/setup/SetupOptionLists.h"

namespace SetupOptionLists {

const char* const kCleaningMode[] = {"Short", "Normal", "Long", "Spitting"};
const char* const kOffOn[] = {"Off", "On"};
const char* const kSpitting[] = {"Off", "On", "On Media"};
const char* const kMediaInitial[] = {"Off", "Top&Width", "Width"};
const char* const kOutputMode[] = {"Off", "Take Up", "Auto Cut"};
const char* const kCutMethod[] = {"SingleCut-2steps", "SingleCut-3steps", "DoubleCut-2steps", "DoubleCut-3steps"};
const char* const kCutPressure[] = {"Low", "High"};
const char* const kHeadTravel[] = {"Data", "Machine", "Media"};
const char* const kSleepTimer[] = {"24h", "18h", "12h", " 9h", " 6h", " 5h", " 4h", " 3h", " 2h", " 1h", "Off"};
const char* const kAutoSleepTimer[] = {"6h", "5h", "4h", "3h", "2h", "1h"};
const char* const kLongSleepTimer[] = {"48h", "24h", "18h", "12h", " 9h", " 6h",
                                       " 5h", " 4h",  " 3h",  " 2h",  " 1h", "Off"};
const char* const kRollSelect[] = {"Off", "Roll1", "Roll2", "Roll3"};
const char* const kLanguage[] = {"Japanese", "English", "Dutch",      "Spanish",
                                 "French",   "Italian", "Portuguese", "German"};
const char* const kTemperatureUnit[] = {"Celsius[C]", "Fahrenheit[F]"};
const char* const kExhaustFan[] = {"Off", "Low", "High"};
const char* const kLongExhaustFan[] = {"Off", "Low", "High", "Medium"};
const char* const kLengthUnit[] = {"mm", "inch"};
const char* const kNozzleSetting[] = {"Nozzle ALL", "Nozzle A", "Nozzle B", "Nozzle C",
                                      "Nozzle D",   "Nozzle E", "Nozzle F"};
const char* const kNormalNarrow[] = {"Normal", "Narrow"};
const char* const kCleaningType[] = {"Short", "Normal", "Long", "Off", "Spitting"};
const char* const kAutoOff[] = {"Auto", "Off"};
const char* const kHeaderDump[] = {"OFF", "ON", "DUMP"};
const char* const kHeaderDumpMixed[] = {"Off", "On", "Dump"};
const char* const kShortCleaningType[] = {"Short", "Normal", "Long"};
const char* const kAutoOnOff[] = {"Auto", "On", "Off"};
const char* const kSingleHead[] = {"Off", "Head1", "Head2"};
const char* const kNozzleLine[] = {"ALL", "Odd", "Even"};
const char* const kWhiteMaintenance[] = {"Normal", "Little"};
const char* const kHeadHeight[] = {"Low", "Mid", "High"};
const char* const kAccumulatedPrinting[] = {"Off", " 1h", " 2h", " 3h", " 4h"};
const char* const kExhaustFanUpper[] = {"OFF", "Low", "High"};
const char* const kWhiteMaintenanceLight[] = {"Normal", "Light"};

const char* const kEffect[] = {"None1",      "None2",      "None3",      "None4",      "Fine1",
                               "Fine2",      "Fine3",      "Fine4",      "SuperFine1", "SuperFine2",
                               "SuperFine3", "SuperFine4", "Wave1",      "Wave2",      "Fuzz1",
                               "Fuzz2",      "Wow1",       "Wow2",       "Fine&Wave1", "Fine&Wave2",
                               "Fine&Fuzz1", "Fine&Fuzz2", "A-S.Fine&Wave", "B-S.Fine&Wave"};
const char* const kMediaSet[] = {"Roll", "Cut"};
const char* const kCutSheetInitial[] = {"Auto", "Vertical", "Horizon."};
const char* const kTakeUp[] = {"Off", "Face-out", "Face-in", "Type1", "Type2"};
const char* const kDataMachine[] = {"Data", "Machine"};

}  // namespace SetupOptionLists

bool IsJapaneseLanguage(const std::string& language)
{
    return language == "Japanese";
}

TOptionList PickList(const TBilingualList& list, bool japanese)
{
    return japanese ? list.Japanese : list.English;
}

const char* PickText(const char* japanese, const char* english, bool useJapanese)
{
    return useJapanese ? japanese : english;
}

std::string GetOptionName(TOptionList list, uint64_t value)
{
    return GetOptionName(list, value, std::to_string(value));
}

std::string GetOptionName(TOptionList list, uint64_t value, const std::string& pastList)
{
    if (value < list.size() && list[value])
        return list[value];
    return pastList;
}

const TOptionList CleaningModeNames{SetupOptionLists::kCleaningMode};
const TOptionList OffOnNames{SetupOptionLists::kOffOn};
const TOptionList SpittingNames{SetupOptionLists::kSpitting};
const TOptionList MediaInitialNames{SetupOptionLists::kMediaInitial};
const TOptionList OutputModeNames{SetupOptionLists::kOutputMode};
const TOptionList CutMethodNames{SetupOptionLists::kCutMethod};
const TOptionList CutPressureNames{SetupOptionLists::kCutPressure};
const TOptionList HeadTravelNames{SetupOptionLists::kHeadTravel};
const TOptionList SleepTimerNames{SetupOptionLists::kSleepTimer};
const TOptionList LongSleepTimerNames{SetupOptionLists::kLongSleepTimer};
const TOptionList AutoSleepTimerNames{SetupOptionLists::kAutoSleepTimer};
const TOptionList RollSelectNames{SetupOptionLists::kRollSelect};
const TOptionList LanguageNames{SetupOptionLists::kLanguage};
const TOptionList TemperatureUnitNames{SetupOptionLists::kTemperatureUnit};
const TOptionList ExhaustFanNames{SetupOptionLists::kExhaustFan};
const TOptionList LongExhaustFanNames{SetupOptionLists::kLongExhaustFan};
const TOptionList LengthUnitNames{SetupOptionLists::kLengthUnit};
const TOptionList NozzleSettingNames{SetupOptionLists::kNozzleSetting};
const TOptionList NormalNarrowNames{SetupOptionLists::kNormalNarrow};
const TOptionList CleaningTypeNames{SetupOptionLists::kCleaningType};
const TOptionList AutoOffNames{SetupOptionLists::kAutoOff};
const TOptionList HeaderDumpNames{SetupOptionLists::kHeaderDump};
const TOptionList HeaderDumpMixedNames{SetupOptionLists::kHeaderDumpMixed};
const TOptionList ShortCleaningTypeNames{SetupOptionLists::kShortCleaningType};
const TOptionList AutoOnOffNames{SetupOptionLists::kAutoOnOff};
const TOptionList SingleHeadNames{SetupOptionLists::kSingleHead};
const TOptionList NozzleLineNames{SetupOptionLists::kNozzleLine};
const TOptionList WhiteMaintenanceNames{SetupOptionLists::kWhiteMaintenance};
const TOptionList HeadHeightNames{SetupOptionLists::kHeadHeight};
const TOptionList AccumulatedPrintingNames{SetupOptionLists::kAccumulatedPrinting};
const TOptionList ExhaustFanUpperNames{SetupOptionLists::kExhaustFanUpper};
const TOptionList WhiteMaintenanceLightNames{SetupOptionLists::kWhiteMaintenanceLight};
const TOptionList EffectNames{SetupOptionLists::kEffect};
const TOptionList MediaSetNames{SetupOptionLists::kMediaSet};
const TOptionList CutSheetInitialNames{SetupOptionLists::kCutSheetInitial};
const TOptionList TakeUpNames{SetupOptionLists::kTakeUp};
const TOptionList DataMachineNames{SetupOptionLists::kDataMachine};
