// What the rotary user types of model family 13 share with those of family
// 47 (UserTypeFamily47.cpp): the height section of the block.
#pragma once

#include "listup/setup/SetupBuilderFrame.h"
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
