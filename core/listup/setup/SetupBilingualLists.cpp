// The bilingual option lists and units shared by the family-47 group's
// menu-setup lists (UTF-8).
#include "listup/setup/SetupBilingualLists.h"

namespace {

const char* const kOffOnJapanese[] = {"オフ", "オン"};
const char* const kOffOnEnglish[] = {"Off", "On"};
const char* const kHeadCleaningMode[] = {"Short", "Normal", "Long", "Spitting"};

}  // namespace

const TBilingualList OffOnBiNames{kOffOnJapanese, kOffOnEnglish};
const TOptionList HeadCleaningModeNames{kHeadCleaningMode};
const char* const CountUnitJapanese = "回";
const char* const CountUnitEnglish = "cnt";
const char* const MinuteUnit = "min";
