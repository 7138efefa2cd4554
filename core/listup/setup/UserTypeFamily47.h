// What the user types of model family 13 share with those of family 47
// (UserTypeFamily47.cpp): the height section of the rotary block and the
// option lists.
#pragma once

#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupOptionLists.h"
#include "listup/setup/UserTypeLineWriter.h"

#include <cstdint>
#include <span>

// The height heading (a level-2 item), the diameter of the roller pitch at
// 32610 + i and the height at 32460 + i, the roller-pitch line for a
// diameter from 60.0 to 80.0 mm and an empty line, each behind the gates
// RotaryHeightGates opens (bits 29 to 31, kept free for them).
std::span<const TUserTypeLine> RotaryHeightLines();
// The gates of rotary user type index: the diameter needs both records, the
// empty line the roller pitch alone.
uint32_t RotaryHeightGates(const TSetupBuilderFrame& frame, int index);

// Option lists; those of one language show the same texts in both.
extern const TBilingualList PrintMode100BiNames;       // the values 100 to 102: "Fast", "Fine", "Super Fine"
extern const TBilingualList RotaryPrintMode200BiNames;  // 200 to 202: "Balanced", "Fast", "Fine"
extern const TOptionList EffectNineNames;                // "None" to "u-Plait UV"
extern const TOptionList VacuumFanFiveNames;             // "Medium", "High", "Off", "Low", "Medium-Hi"
extern const TBilingualList HeightModeBiNames;          // "Auto", "Manual"
extern const TBilingualList ShowEdgesBiNames;           // "Off", "Step", "Auto"
extern const TBilingualList ObstacleDetectBiNames;      // "Auto", "Print Cancel", "Confirm", "Print Continue"
