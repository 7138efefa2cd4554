// The still pictures of the printer's operation panel that the
// panel-information page shows: a panel data frame ("PnlDt") turned into the
// LCD cell texts, the one cursor bar that is on and the colour or visibility
// of each lamp. The length of the frame tells the panel generation: 128 bytes
// the first (one LCD line of 20 cells, six small LEDs, an error and a power
// lamp), 208 bytes the second (two lines of 20 cells, eight key lights and a
// status light bar of three two-colour segments). A still picture shows every
// blinking state lit. A lamp whose state byte is no known code is left as it
// was ("none" in the picture); bytes outside the fields change nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel/PanelFrame.h"

constexpr size_t kGen1FrameBytes = 128;
constexpr size_t kGen2FrameBytes = 208;
constexpr size_t kGen1CellCount = 20;
constexpr size_t kGen2CellCount = 40;
constexpr size_t kGen1LedCount = 6;
constexpr size_t kGen2KeyLightCount = 8;
constexpr size_t kGen2StatusLedCount = 3;

// Colours as #RRGGBB. The first generation paints with the panel emulator's
// colours (panel/PanelFrame.h); a reset shows its LCD lighter.
constexpr uint32_t kGen1ResetColour = 0xABD1AB;
constexpr uint32_t kGen2LcdColour = 0x101010;
constexpr uint32_t kGen2CursorOnColour = 0xFFFFFF;
constexpr uint32_t kGen2ResetColour = 0x000000;
constexpr uint32_t kStatusBothColour = 0xFFFF80;
constexpr uint32_t kStatusRedColour = 0xFF3535;
constexpr uint32_t kStatusGreenColour = 0x80FF80;
constexpr uint32_t kStatusDarkColour = 0x000000;

enum class TPanelGeneration { None, First, Second };
// The generation a frame of this length belongs to; None for any other length.
TPanelGeneration PanelGenerationOf(size_t frameBytes);

struct TGen1PanelPicture {
    std::array<std::string, kGen1CellCount> Cells;  // UTF-8 ("" empty, " " blank)
    std::optional<size_t> Cursor;                   // index of the bar that is on
    std::array<std::optional<uint32_t>, kGen1LedCount> Leds;
    std::optional<uint32_t> ErrorLamp, PowerLamp;
};

// Key lights in frame order.
enum TGen2KeyLight : size_t { KEY_POWER, KEY_RIGHT, KEY_UP, KEY_LEFT, KEY_DOWN, KEY_STOP, KEY_HOME, KEY_ENTER };

struct TGen2PanelPicture {
    std::array<std::string, kGen2CellCount> Cells;  // cells 1 to 20 line 1, 21 to 40 line 2
    std::optional<size_t> Cursor;
    std::array<std::optional<bool>, kGen2KeyLightCount> KeyLights;          // shown or hidden
    std::array<std::optional<uint32_t>, kGen2StatusLedCount> StatusLeds;  // left, centre, right
};

// The picture of a frame of exactly 128 (208) bytes; none for any other length.
std::optional<TGen1PanelPicture> DecodeGen1Picture(const std::vector<uint8_t>& frame);
std::optional<TGen2PanelPicture> DecodeGen2Picture(const std::vector<uint8_t>& frame);

// The colour of one status segment from the states of its red and green
// parts: a part is lit at 0 or 2 and dark at 1; a state above 2 leaves the
// segment as it was.
std::optional<uint32_t> StatusSegmentColour(uint8_t red, uint8_t green);
