// Panel frames as the emulator shows them: cells by the LCD cell rule with
// blinking, the cursor, the LED colours, and bytes that must have no effect.
#include "panel/PanelFrame.h"

#include <gtest/gtest.h>

namespace PanelFrameTest {

std::vector<uint8_t> Frame(size_t size = kPanelFrameBytes)
{
    return std::vector<uint8_t>(size, 0);
}

TEST(PanelFrameTest, ReadyFrameShowsTextNoCursorAndLitLeds)
{
    std::vector<uint8_t> f = Frame();
    const std::string text = "READY               ";
    std::copy(text.begin(), text.end(), f.begin() + kLcdCharsOffset);
    const TPanelView v = DecodePanelFrame(f, true, false);
    for (size_t i = 0; i < kLcdCellCount; ++i)
        EXPECT_EQ(v.Cells[i], std::string(1, text[i])) << i;
    EXPECT_FALSE(v.Cursor);
    const std::array<std::optional<uint32_t>, kPanelLedCount> lit = {
        kLedGreen, kLedGreen, kLedGreen, kLedGreen, kLedGreen, kLedGreen, kLedPink, kLedBlue};
    EXPECT_EQ(v.Leds, lit);
}

TEST(PanelFrameTest, CellTexts)
{
    struct Case {
        uint8_t c, b;
        bool phase;
        std::string text;
    };
    const Case cases[] = {
        {'A', 0, true, "A"},         {'A', 1, false, "A"},        {'A', 1, true, ""},
        {'A', 0xFF, true, ""},       {0x26, 0, true, "&"},        {0x0A, 0, false, " "},
        {0x08, 1, true, " "},        {0x0F, 1, false, " "},       {0x00, 0, true, ""},
        {0x7E, 0, true, "~"},        {0xA1, 0, true, "\uFF61"},   {0xB1, 0, true, "\uFF71"},
        {0xB2, 0, true, "\uFF72"},   {0xDF, 0, true, "\uFF9F"},   {0x81, 0, true, " "},
        {0x9F, 0, true, " "},        {0xE0, 0, true, " "},        {0xFC, 0, true, " "},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = Frame();
        f[kLcdCharsOffset + 7] = c.c;
        f[kLcdBlinkOffset + 7] = c.b;
        EXPECT_EQ(DecodePanelFrame(f, c.phase, false).Cells[7], c.text) << int(c.c) << "/" << int(c.b);
        EXPECT_EQ(PanelCellText(c.c, c.b, c.phase), c.text);
    }
}

TEST(PanelFrameTest, Cursor)
{
    struct Case {
        uint32_t on, pos;
        std::optional<size_t> cursor;
    };
    const Case cases[] = {
        {1, 0x13, 19}, {1, 0, 0}, {0x01000000, 0x13, std::nullopt}, {0, 3, std::nullopt},
        {2, 3, std::nullopt}, {1, 20, std::nullopt}, {1, 0xFFFFFFFF, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = Frame();
        for (int i = 0; i < 4; ++i) {
            f[kCursorOnOffset + i] = static_cast<uint8_t>(c.on >> (24 - 8 * i));
            f[kCursorPosOffset + i] = static_cast<uint8_t>(c.pos >> (24 - 8 * i));
        }
        EXPECT_EQ(DecodePanelFrame(f, true, true).Cursor, c.cursor) << c.on << " " << c.pos;
    }
}

TEST(PanelFrameTest, LedColours)
{
    const std::optional<uint32_t> same;
    struct Case {
        size_t led;
        uint8_t state;
        bool blink, slow;
        std::optional<uint32_t> colour;
    };
    const Case cases[] = {
        {2, LED_LIT, false, false, kLedGreen},   {2, LED_OFF, true, true, kLedOff},
        {2, LED_BLINK, true, false, kLedGreen},  {2, LED_BLINK, false, true, kLedOff},
        {2, LED_SLOW_BLINK, true, true, same},   {5, 4, true, true, same},
        {kLed9Index, LED_LIT, false, false, kLedPink}, {kLed9Index, LED_BLINK, true, false, kLedPink},
        {kLed9Index, LED_BLINK, false, false, kLedOff}, {kLed9Index, LED_SLOW_BLINK, true, true, same},
        {kLed11Index, LED_LIT, false, false, kLedBlue}, {kLed11Index, LED_BLINK, true, false, kLedBlue},
        {kLed11Index, LED_SLOW_BLINK, true, false, kLedOff}, {kLed11Index, LED_SLOW_BLINK, false, true, kLedBlue},
        {kLed11Index, 0xFF, true, true, same},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = Frame();
        const size_t offset = c.led < 6 ? kLedStateOffset + c.led : c.led == kLed9Index ? kLed9Offset : kLed11Offset;
        f[offset] = c.state;
        EXPECT_EQ(DecodePanelFrame(f, c.blink, c.slow).Leds[c.led], c.colour)
            << c.led << " state " << int(c.state) << " " << c.blink << c.slow;
    }
}

TEST(PanelFrameTest, UnreadBytesAndLengthsHaveNoEffect)
{
    std::vector<uint8_t> base = Frame();
    for (size_t i = 0; i < kLcdCellCount; ++i)
        base[kLcdCharsOffset + i] = static_cast<uint8_t>('a' + i);
    const TPanelView expected = DecodePanelFrame(base, false, false);

    std::vector<uint8_t> noisy = base;
    for (const auto& [from, to] : std::vector<std::pair<size_t, size_t>>{
             {0, 16}, {36, 80}, {104, 108}, {118, 120}, {121, 122}, {123, 128}})
        for (size_t i = from; i < to; ++i)
            noisy[i] = 0xA5;
    noisy.resize(200, 0x55);  // a long reply: its first 128 bytes count
    const TPanelView v = DecodePanelFrame(noisy, false, false);
    EXPECT_EQ(v.Cells, expected.Cells);
    EXPECT_EQ(v.Cursor, expected.Cursor);
    EXPECT_EQ(v.Leds, expected.Leds);
}

}  // namespace PanelFrameTest
