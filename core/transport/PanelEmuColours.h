// Window colours (0x00BBGGRR) of the panel emulator's read and write lamps and
// its pacing label, as its transfer threads ask for them.
#pragma once

#include <cstdint>

constexpr uint32_t kPanelLampOk = 0x40FF00;      // green
constexpr uint32_t kPanelLampFailed = 0x0000FF;  // red
constexpr uint32_t kPanelLampOff = 0xFFFFFF;     // white
constexpr uint32_t kPacingFastColour = 0xFFFF00;  // aqua
constexpr uint32_t kPacingSlowColour = 0x0000FF;  // red
