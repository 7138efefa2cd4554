// The bilingual option lists and units shared by the family-47 group's
// menu-setup lists (UTF-8), defined in SetupBilingualLists.cpp.
#pragma once

#include "listup/setup/SetupOptionLists.h"

extern const TBilingualList OffOnBiNames;
extern const TOptionList HeadCleaningModeNames;  // English only
extern const char* const CountUnitJapanese;      // "回"
extern const char* const CountUnitEnglish;       // "cnt"
extern const char* const MinuteUnit;             // "min" in both languages
