// The panel emulator's keys: the 16-byte "RmtKey" records, the key table
// (label, key code, keyboard keys, hint), the key type of a press and the
// keyboard rules with their auto-repeat handling. No window here: the dialog
// shows what TPanelKeys decides and sends the records it returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr size_t kKeyRecordSize = 16;
constexpr uint32_t kStopKeyCode = 0xFFFFFFFE;
constexpr uint32_t kEndKeyCode = 0xFFFFFFFF;
constexpr uint8_t kTenPressesRepeat = 10;

enum TPanelKeyType : uint8_t { pktShortPress = 0, pktLongPress = 1, pktTenPresses = 2 };

// Message IDs of the key-type texts, and their colours (#RRGGBB).
int KeyTypeMessageId(TPanelKeyType type);
uint32_t KeyTypeColour(TPanelKeyType type);
// The mode a key type gives a press.
bool KeyTypeLongPress(TPanelKeyType type);
uint8_t KeyTypeRepeat(TPanelKeyType type);
// The shown type after a click on the key-type label.
TPanelKeyType NextKeyType(TPanelKeyType type);

enum class TPanelKey { Enter, Right, Down, Up, Left, Cancel, Menu, Stop };

struct TPanelKeyInfo {
    TPanelKey Key;
    const char* LabelName;  // object name of the label
    uint32_t Code;
    uint16_t VirtualKeys[2];  // keyboard keys (Windows virtual-key codes; 0 none)
    int HintId;
};
const std::vector<TPanelKeyInfo>& PanelKeyTable();
const TPanelKeyInfo& PanelKeyInfo(TPanelKey key);
std::optional<TPanelKey> PanelKeyByLabel(const std::string& labelName);
std::optional<TPanelKey> PanelKeyByVirtualKey(uint16_t virtualKey);

// Virtual-key codes the keyboard rules look at.
constexpr uint16_t VK_SHIFT_KEY = 0x10;
constexpr uint16_t VK_CONTROL_KEY = 0x11;

// The record of a left press: key code, flag 0x80, long-press byte, repeat.
std::vector<uint8_t> KeyPressRecord(uint32_t code, bool longPress, uint8_t repeat);
// The stop record of a right click on any key.
std::vector<uint8_t> RightClickStopRecord();
// The end record sent when the emulation stops.
std::vector<uint8_t> EndKeyRecord();

// The key type of a left press: the first rule that holds wins.
TPanelKeyType DecideKeyType(bool ctrl, bool shift, TPanelKeyType shown);

// One thing the dialog does for a key event, in order.
struct TKeyAction {
    enum Kind { Press, Release } What;
    TPanelKey Key;
    std::vector<uint8_t> Record;  // Press: the record to send
};

// The key state of the dialog: the shown key type, the mode of the last
// press and the keyboard's released flag.
class TPanelKeys {
public:
    TPanelKeyType Shown = pktShortPress;
    bool LongPressMode = false;
    uint8_t RepeatCount = 0;
    bool KeyReleased = true;

    // Shows a key type; unless keepMode, it also becomes the mode.
    void SetKeyType(TPanelKeyType type, bool keepMode);
    // Dialog shown: short press, keys released.
    void Reset();

    // Left press on a key label (mouse, or the keyboard's press).
    std::vector<uint8_t> LeftPress(TPanelKey key, bool ctrl, bool shift);
    // A completed left click on one of the seven key labels.
    void Clicked() { SetKeyType(pktShortPress, false); }
    // A click on the key-type label: shows the next type only.
    void KeyTypeClicked() { SetKeyType(NextKeyType(Shown), true); }

    // Keyboard events of the dialog; running: the polling loop runs.
    std::vector<TKeyAction> KeyDown(uint16_t virtualKey, bool shift, bool ctrl, bool running);
    std::vector<TKeyAction> KeyUp(uint16_t virtualKey, bool shiftHeld, bool running);
};
