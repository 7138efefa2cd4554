#include "panel/PanelKeys.h"

#include "common/BigEndian.h"

namespace {

struct TKeyTypeRow {
    TPanelKeyType Type;
    int MessageId;
    uint32_t Colour;
    bool LongPress;
    uint8_t Repeat;
};

constexpr TKeyTypeRow kKeyTypes[] = {
    {pktShortPress, 1163, 0x0080FF, false, 0},
    {pktLongPress, 1164, 0xFF8000, true, 0},
    {pktTenPresses, 1166, 0xFF0080, false, kTenPressesRepeat},
};

const TKeyTypeRow& Row(TPanelKeyType type)
{
    for (const TKeyTypeRow& row : kKeyTypes)
        if (row.Type == type)
            return row;
    return kKeyTypes[0];
}

std::vector<uint8_t> Record(uint32_t code)
{
    std::vector<uint8_t> record(kKeyRecordSize, 0);
    WriteBe32(&record[4], code);
    return record;
}

}  // namespace

int KeyTypeMessageId(TPanelKeyType type) { return Row(type).MessageId; }
uint32_t KeyTypeColour(TPanelKeyType type) { return Row(type).Colour; }
bool KeyTypeLongPress(TPanelKeyType type) { return Row(type).LongPress; }
uint8_t KeyTypeRepeat(TPanelKeyType type) { return Row(type).Repeat; }

TPanelKeyType NextKeyType(TPanelKeyType type)
{
    switch (type) {
    case pktShortPress:
        return pktLongPress;
    case pktLongPress:
        return pktTenPresses;
    default:
        return pktShortPress;
    }
}

const std::vector<TPanelKeyInfo>& PanelKeyTable()
{
    static const std::vector<TPanelKeyInfo> table = {
        {TPanelKey::Enter, "Btn_Label_Enter", 0x01, {0x0D, 0}, 1170},
        {TPanelKey::Right, "Btn_Label_Right", 0x02, {0x27, 0}, 1174},
        {TPanelKey::Down, "Btn_Label_Down", 0x04, {0x28, 0}, 1172},
        {TPanelKey::Up, "Btn_Label_Up", 0x08, {0x26, 0}, 1171},
        {TPanelKey::Left, "Btn_Label_Left", 0x10, {0x25, 0}, 1173},
        {TPanelKey::Cancel, "Btn_Label_Cancel", 0x20, {0x08, 0x2E}, 1169},
        {TPanelKey::Menu, "Btn_Label_Menu", 0x40, {0x24, 0x20}, 1168},
        {TPanelKey::Stop, "Label_KeyStop", kStopKeyCode, {0x1B, 0}, 1175},
    };
    return table;
}

const TPanelKeyInfo& PanelKeyInfo(TPanelKey key)
{
    for (const TPanelKeyInfo& info : PanelKeyTable())
        if (info.Key == key)
            return info;
    return PanelKeyTable().back();
}

std::optional<TPanelKey> PanelKeyByLabel(const std::string& labelName)
{
    for (const TPanelKeyInfo& info : PanelKeyTable())
        if (labelName == info.LabelName)
            return info.Key;
    return std::nullopt;
}

std::optional<TPanelKey> PanelKeyByVirtualKey(uint16_t virtualKey)
{
    if (virtualKey == 0)
        return std::nullopt;
    for (const TPanelKeyInfo& info : PanelKeyTable())
        if (info.VirtualKeys[0] == virtualKey || info.VirtualKeys[1] == virtualKey)
            return info.Key;
    return std::nullopt;
}

std::vector<uint8_t> KeyPressRecord(uint32_t code, bool longPress, uint8_t repeat)
{
    std::vector<uint8_t> record = Record(code);
    record[8] = 0x80;
    record[11] = longPress ? 1 : 0;
    record[15] = repeat;
    return record;
}

std::vector<uint8_t> RightClickStopRecord() { return Record(kStopKeyCode); }
std::vector<uint8_t> EndKeyRecord() { return Record(kEndKeyCode); }

TPanelKeyType DecideKeyType(bool ctrl, bool shift, TPanelKeyType shown)
{
    if (ctrl || shown == pktTenPresses)
        return pktTenPresses;
    if (shift || shown == pktLongPress)
        return pktLongPress;
    return pktShortPress;
}

void TPanelKeys::SetKeyType(TPanelKeyType type, bool keepMode)
{
    Shown = type;
    if (!keepMode) {
        LongPressMode = KeyTypeLongPress(type);
        RepeatCount = KeyTypeRepeat(type);
    }
}

void TPanelKeys::Reset()
{
    SetKeyType(pktShortPress, false);
    KeyReleased = true;
}

std::vector<uint8_t> TPanelKeys::LeftPress(TPanelKey key, bool ctrl, bool shift)
{
    SetKeyType(DecideKeyType(ctrl, shift, Shown), false);
    return KeyPressRecord(PanelKeyInfo(key).Code, LongPressMode, RepeatCount);
}

std::vector<TKeyAction> TPanelKeys::KeyDown(uint16_t virtualKey, bool shift, bool ctrl, bool running)
{
    std::vector<TKeyAction> actions;
    if (!running || !KeyReleased)
        return actions;
    // The shown type follows the modifiers; Ctrl outranks Shift.
    const bool passCtrl = ctrl;
    const bool passShift = !ctrl && shift;
    SetKeyType(passCtrl ? pktTenPresses : passShift ? pktLongPress : pktShortPress, true);
    const std::optional<TPanelKey> key = PanelKeyByVirtualKey(virtualKey);
    if (!key)
        return actions;
    actions.push_back({TKeyAction::Press, *key, LeftPress(*key, passCtrl, passShift)});
    // Short presses and ten presses ignore the auto-repeat until the key-up;
    // a long press is sent again at every repeat.
    if (!LongPressMode)
        KeyReleased = false;
    return actions;
}

std::vector<TKeyAction> TPanelKeys::KeyUp(uint16_t virtualKey, bool shiftHeld, bool running)
{
    std::vector<TKeyAction> actions;
    if (!running)
        return actions;
    if (LongPressMode && (virtualKey == VK_SHIFT_KEY || shiftHeld)) {
        actions.push_back({TKeyAction::Press, TPanelKey::Stop, LeftPress(TPanelKey::Stop, false, false)});
        actions.push_back({TKeyAction::Release, TPanelKey::Stop, {}});
        SetKeyType(pktShortPress, false);
    }
    if (virtualKey == VK_SHIFT_KEY || virtualKey == VK_CONTROL_KEY) {
        SetKeyType(pktShortPress, false);
    } else {
        const std::optional<TPanelKey> key = PanelKeyByVirtualKey(virtualKey);
        if (!key)
            return actions;
        actions.push_back({TKeyAction::Release, *key, {}});
    }
    if (!LongPressMode)
        KeyReleased = true;
    return actions;
}
