// What the user types of model families 1, 4 and 64 share with those of
// families 2 and 6 (UserTypeFamily2.cpp): two option lists.
#pragma once

#include "listup/setup/SetupOptionLists.h"

extern const TOptionList PrintModeTwentyNames;  // "Quality 1" to "High Speed"
extern const TOptionList VacuumFanSevenNames;   // "Medium", "High", "Low", "Off", "Medium-Hi", "Very Low", "Ex High"
