// The printer's panel frame ("PnlDt", 128 bytes) turned into what the panel
// emulator shows: the 20 LCD cells, the cursor and the LED colours. The
// decoder reads only the fields below; every other byte has no effect.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Field offsets of the frame.
constexpr size_t kPanelFrameBytes = 128;
constexpr size_t kLcdCellCount = 20;
constexpr size_t kLcdCharsOffset = 16;
constexpr size_t kLcdBlinkOffset = 80;
constexpr size_t kCursorOnOffset = 100;
constexpr size_t kCursorPosOffset = 108;
constexpr size_t kLedStateOffset = 112;  // LEDs 1 to 6
constexpr size_t kLed9Offset = 120;
constexpr size_t kLed11Offset = 122;

// The LEDs of the panel in the order the view holds them: LEDs 1 to 6, 9, 11.
constexpr size_t kPanelLedCount = 8;
constexpr size_t kLed9Index = 6;
constexpr size_t kLed11Index = 7;

// Colours as #RRGGBB.
constexpr uint32_t kLedGreen = 0x00FF40;   // LEDs 1 to 6 lit
constexpr uint32_t kLedPink = 0xFF80C0;    // LED 9 lit
constexpr uint32_t kLedBlue = 0x0080FF;    // LED 11 lit
constexpr uint32_t kLedOff = 0xFFFFFF;
constexpr uint32_t kCursorOffColour = 0x87BE87;  // the LCD background
constexpr uint32_t kCursorOnColour = 0x202020;

// LED state codes of the frame.
enum TLedState : uint8_t { LED_LIT = 0, LED_OFF = 1, LED_BLINK = 2, LED_SLOW_BLINK = 3 };

struct TPanelView {
    // Text of each cell in UTF-8 ("" empty, " " blank).
    std::array<std::string, kLcdCellCount> Cells;
    // Index of the cell under the cursor; none when the cursor is off or its
    // position names no cell.
    std::optional<size_t> Cursor;
    // Colour of each LED; none leaves the LED as it was painted before.
    std::array<std::optional<uint32_t>, kPanelLedCount> Leds;
};

// Decodes one frame (bytes past kPanelFrameBytes are ignored, missing ones
// read as zero). While blinkPhase is true a blinking cell is empty and a
// blinking LED lit; LED 11's slow blink follows slowBlinkPhase.
TPanelView DecodePanelFrame(const std::vector<uint8_t>& frame, bool blinkPhase, bool slowBlinkPhase);

// The text of one cell from its character byte and its blink byte.
std::string PanelCellText(uint8_t character, uint8_t blink, bool blinkPhase);
// The colour of one LED (index into the view's LEDs) for a state code.
std::optional<uint32_t> PanelLedColour(size_t led, uint8_t state, bool blinkPhase, bool slowBlinkPhase);
