// Which sub-controller firmware the RX210 side-menu entry installs: by the
// selected model's RX210 board, or, for the unknown model, by the entry the
// engineer picks in the install-target selection dialog.
#pragma once

#include <cstdint>

// Entries of the selection dialog's list, in order, with their boards.
struct TSubContFwSelItem {
    const char* text;  // the dialog's own fixed text
    uint32_t boardId;
};
inline constexpr TSubContFwSelItem kSubContFwSelItems[] = {
    {"モーター・LEDコントローラーF/W (mlc)", 0x30060100},
    {"LEDコントローラーF/W (lcf)", 0x30060200},
    {"ブロアヒーターF/W (rfl)", 0x30000000},
};

struct TSubContFwChoice {
    uint32_t boardId = 0;     // 0: nothing is installed
    int filterMessageId = 0;  // file filter of the open dialog
    bool blowerHeater = false;  // the blower-heater install, else the LED-controller install
};

// unknownModel: the selected model is "unknown", so the dialog was shown;
// dialogOk and itemIndex: its result (mrOk) and selection (-1 for none);
// modelBoardId: the selected model's RX210 board from the model table.
TSubContFwChoice ChooseSubContFw(bool unknownModel, bool dialogOk, int itemIndex, uint32_t modelBoardId);
