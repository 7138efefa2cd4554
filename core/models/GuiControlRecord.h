// Which side-menu functions, tab pages and monitors the tool offers for a model,
// by model number of the model-definition table.
#pragma once

#include <array>
#include <cstdint>

// Element 0 is unused: entry numbers index the arrays directly.
constexpr int kFunctionEntries = 30;
constexpr int kTabEntries = 28;
constexpr int kMonitorEntries = 15;
using TFunctionFlags = std::array<uint8_t, kFunctionEntries + 1>;
using TTabFlags = std::array<uint8_t, kTabEntries + 1>;
using TMonitorFlags = std::array<uint8_t, kMonitorEntries + 1>;

// Side-menu entries the callers name.
constexpr int FUNC_MENTE_INFO = 22;  // the remote-diagnosis package: never shown in the side menu
constexpr int FUNC_EXIT = 30;
// Tab entries the callers name.
constexpr int TAB_MAINBOARD_REPLACE_LOG = 19;  // offered for 1 or 2
constexpr int TAB_MAIN_BOARD_CHECK = 27;       // offered when not 0

class TGuiControlRecord {
public:
    // 0 when the model has a row and the flags are filled from it; 1 when it has
    // none: the side menu then offers only exit, tabs and monitors nothing.
    int GetFunctionFlags(uint8_t modelNumber, TFunctionFlags& flags) const;
    int GetTabFlags(uint8_t modelNumber, TTabFlags& flags) const;
    int GetMonitorFlags(uint8_t modelNumber, TMonitorFlags& flags) const;
};
