// Key records, the key table and the key-type and keyboard rules of the panel
// emulator, with the exact records the printer receives.
#include "panel/PanelKeys.h"

#include <gtest/gtest.h>

#include <sstream>

namespace PanelKeysTest {

std::vector<uint8_t> Hex(const std::string& text)
{
    std::istringstream in(text);
    std::vector<uint8_t> bytes;
    unsigned v = 0;
    while (in >> std::hex >> v)
        bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

constexpr uint16_t kShift = 0x10, kCtrl = 0x11, kEnter = 0x0D, kUp = 0x26, kLeft = 0x25, kEsc = 0x1B, kF1 = 0x70;

// Records of the press actions, in order.
std::vector<std::vector<uint8_t>> Sent(const std::vector<TKeyAction>& actions)
{
    std::vector<std::vector<uint8_t>> records;
    for (const TKeyAction& a : actions)
        if (a.What == TKeyAction::Press)
            records.push_back(a.Record);
    return records;
}

TEST(PanelKeysTest, FixedRecords)
{
    EXPECT_EQ(KeyPressRecord(0x01, false, 0), Hex("00 00 00 00 00 00 00 01 80 00 00 00 00 00 00 00"));
    EXPECT_EQ(KeyPressRecord(0x08, false, 10), Hex("00 00 00 00 00 00 00 08 80 00 00 00 00 00 00 0A"));
    EXPECT_EQ(KeyPressRecord(0x10, true, 0), Hex("00 00 00 00 00 00 00 10 80 00 00 01 00 00 00 00"));
    EXPECT_EQ(RightClickStopRecord(), Hex("00 00 00 00 FF FF FF FE 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(EndKeyRecord(), Hex("00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00"));
}

TEST(PanelKeysTest, KeyTableCodesAndKeyboardKeys)
{
    struct Case {
        const char* label;
        uint32_t code;
        std::vector<uint16_t> keys;
    };
    const Case cases[] = {
        {"Btn_Label_Enter", 0x01, {0x0D}},        {"Btn_Label_Right", 0x02, {0x27}},
        {"Btn_Label_Down", 0x04, {0x28}},         {"Btn_Label_Up", 0x08, {0x26}},
        {"Btn_Label_Left", 0x10, {0x25}},         {"Btn_Label_Cancel", 0x20, {0x08, 0x2E}},
        {"Btn_Label_Menu", 0x40, {0x24, 0x20}},   {"Label_KeyStop", 0xFFFFFFFE, {0x1B}},
    };
    for (const Case& c : cases) {
        const std::optional<TPanelKey> key = PanelKeyByLabel(c.label);
        ASSERT_TRUE(key) << c.label;
        EXPECT_EQ(PanelKeyInfo(*key).Code, c.code) << c.label;
        for (uint16_t vk : c.keys)
            EXPECT_EQ(PanelKeyByVirtualKey(vk), key) << c.label << " " << vk;
    }
    EXPECT_FALSE(PanelKeyByLabel("Label_KeyStop1"));
    for (uint16_t vk : {uint16_t{0}, kShift, kCtrl, kF1})
        EXPECT_FALSE(PanelKeyByVirtualKey(vk)) << vk;
}

TEST(PanelKeysTest, KeyTypeDecision)
{
    struct Case {
        bool ctrl, shift;
        TPanelKeyType shown, decided;
    };
    const Case cases[] = {
        {false, false, pktShortPress, pktShortPress}, {true, false, pktShortPress, pktTenPresses},
        {false, true, pktShortPress, pktLongPress},   {false, false, pktLongPress, pktLongPress},
        {false, false, pktTenPresses, pktTenPresses}, {false, true, pktTenPresses, pktTenPresses},
        {true, false, pktLongPress, pktTenPresses},   {true, true, pktShortPress, pktTenPresses},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideKeyType(c.ctrl, c.shift, c.shown), c.decided) << c.ctrl << c.shift << int(c.shown);
}

TEST(PanelKeysTest, MousePressesAndTheKeyTypeLabel)
{
    TPanelKeys keys;
    keys.KeyTypeClicked();  // shows long press, mode unchanged
    EXPECT_EQ(keys.Shown, pktLongPress);
    EXPECT_FALSE(keys.LongPressMode);
    keys.KeyTypeClicked();
    EXPECT_EQ(keys.Shown, pktTenPresses);
    EXPECT_EQ(keys.LeftPress(TPanelKey::Down, false, true),
              Hex("00 00 00 00 00 00 00 04 80 00 00 00 00 00 00 0A"));
    keys.Clicked();  // the click after the press falls back to short press
    EXPECT_EQ(keys.Shown, pktShortPress);
    EXPECT_EQ(keys.RepeatCount, 0);
    EXPECT_EQ(keys.LeftPress(TPanelKey::Stop, false, true), Hex("00 00 00 00 FF FF FF FE 80 00 00 01 00 00 00 00"));
    keys.KeyTypeClicked();
    keys.KeyTypeClicked();
    EXPECT_EQ(keys.Shown, pktShortPress);
}

TEST(PanelKeysTest, KeyboardSequences)
{
    struct Step {
        bool down;
        uint16_t vk;
        bool shift, ctrl;
        std::vector<std::string> sent;
        TPanelKeyType shown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::string enter = "00 00 00 00 00 00 00 01 80 00 00 00 00 00 00 00";
    const std::string tenUp = "00 00 00 00 00 00 00 08 80 00 00 00 00 00 00 0A";
    const std::string longLeft = "00 00 00 00 00 00 00 10 80 00 00 01 00 00 00 00";
    const std::string shortLeft = "00 00 00 00 00 00 00 10 80 00 00 00 00 00 00 00";
    const std::string longStop = "00 00 00 00 FF FF FF FE 80 00 00 01 00 00 00 00";
    const std::string stop = "00 00 00 00 FF FF FF FE 80 00 00 00 00 00 00 00";
    const Case cases[] = {
        {"enter with repeat",
         {{true, kEnter, false, false, {enter}, pktShortPress},
          {true, kEnter, false, false, {}, pktShortPress},
          {false, kEnter, false, false, {}, pktShortPress},
          {true, kEnter, false, false, {enter}, pktShortPress}}},
        {"ctrl up",
         {{true, kCtrl, false, true, {}, pktTenPresses},
          {true, kUp, false, true, {tenUp}, pktTenPresses},
          {false, kUp, false, true, {}, pktTenPresses},
          {false, kCtrl, false, false, {}, pktShortPress}}},
        {"shift left, left released first",
         {{true, kShift, true, false, {}, pktLongPress},
          {true, kLeft, true, false, {longLeft}, pktLongPress},
          {true, kLeft, true, false, {longLeft}, pktLongPress},
          {false, kLeft, true, false, {longStop}, pktShortPress}}},
        {"shift left, shift released first",
         {{true, kShift, true, false, {}, pktLongPress},
          {true, kLeft, true, false, {longLeft}, pktLongPress},
          {false, kShift, false, false, {longStop}, pktShortPress},
          {true, kLeft, false, false, {shortLeft}, pktShortPress},
          {true, kLeft, false, false, {}, pktShortPress},
          {false, kLeft, false, false, {}, pktShortPress}}},
        {"esc", {{true, kEsc, false, false, {stop}, pktShortPress}}},
        {"unmapped key keeps the gate",
         {{true, kEnter, false, false, {enter}, pktShortPress},
          {false, kF1, false, false, {}, pktShortPress},
          {true, kEnter, false, false, {}, pktShortPress}}},
    };
    for (const Case& c : cases) {
        TPanelKeys keys;
        size_t n = 0;
        for (const Step& s : c.steps) {
            ++n;
            const auto actions = s.down ? keys.KeyDown(s.vk, s.shift, s.ctrl, true) : keys.KeyUp(s.vk, s.shift, true);
            std::vector<std::vector<uint8_t>> expected;
            for (const std::string& r : s.sent)
                expected.push_back(Hex(r));
            EXPECT_EQ(Sent(actions), expected) << c.name << " step " << n;
            EXPECT_EQ(keys.Shown, s.shown) << c.name << " step " << n;
        }
    }
}

TEST(PanelKeysTest, KeysDoNothingWhileTheLoopIsStopped)
{
    TPanelKeys keys;
    keys.KeyTypeClicked();
    EXPECT_TRUE(keys.KeyDown(kEnter, false, true, false).empty());
    EXPECT_TRUE(keys.KeyUp(kShift, false, false).empty());
    EXPECT_EQ(keys.Shown, pktLongPress);
}

}  // namespace PanelKeysTest
