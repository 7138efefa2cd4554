#include "panel/PanelPicture.h"

#include "common/BigEndian.h"
#include "common/LcdCell.h"

namespace {

// Second-generation field offsets.
constexpr size_t kGen2CursorOnOffset = 160;
constexpr size_t kGen2CursorLineOffset = 164;
constexpr size_t kGen2CursorColumnOffset = 168;
constexpr size_t kGen2KeyLightOffset = 176;
constexpr size_t kGen2StatusOffset = 185;
constexpr size_t kLineCells = 20;

// A lamp part: lit, dark, or a code that leaves it as it was.
std::optional<bool> PartLit(uint8_t state)
{
    if (state == LED_LIT || state == LED_BLINK)
        return true;
    if (state == LED_OFF)
        return false;
    return std::nullopt;
}

}  // namespace

TPanelGeneration PanelGenerationOf(size_t frameBytes)
{
    if (frameBytes == kGen1FrameBytes)
        return TPanelGeneration::First;
    if (frameBytes == kGen2FrameBytes)
        return TPanelGeneration::Second;
    return TPanelGeneration::None;
}

std::optional<uint32_t> StatusSegmentColour(uint8_t red, uint8_t green)
{
    const std::optional<bool> r = PartLit(red), g = PartLit(green);
    if (!r || !g)
        return std::nullopt;
    if (*r && *g)
        return kStatusBothColour;
    if (*r)
        return kStatusRedColour;
    if (*g)
        return kStatusGreenColour;
    return kStatusDarkColour;
}

std::optional<TGen1PanelPicture> DecodeGen1Picture(const std::vector<uint8_t>& frame)
{
    if (frame.size() != kGen1FrameBytes)
        return std::nullopt;
    TGen1PanelPicture picture;
    for (size_t i = 0; i < kGen1CellCount; ++i)
        picture.Cells[i] = LcdCellText(frame[kLcdCharsOffset + i]);
    const uint32_t cursorOn = ReadBe32(&frame[kCursorOnOffset]);
    const uint32_t cell = ReadBe32(&frame[kCursorPosOffset]);
    if (cursorOn == 1 && cell < kGen1CellCount)
        picture.Cursor = cell;
    // A still picture: every blinking phase shows lit.
    for (size_t led = 0; led < kGen1LedCount; ++led)
        picture.Leds[led] = PanelLedColour(led, frame[kLedStateOffset + led], true, true);
    picture.ErrorLamp = PanelLedColour(kLed9Index, frame[kLed9Offset], true, true);
    picture.PowerLamp = PanelLedColour(kLed11Index, frame[kLed11Offset], true, true);
    return picture;
}

std::optional<TGen2PanelPicture> DecodeGen2Picture(const std::vector<uint8_t>& frame)
{
    if (frame.size() != kGen2FrameBytes)
        return std::nullopt;
    TGen2PanelPicture picture;
    for (size_t i = 0; i < kGen2CellCount; ++i)
        picture.Cells[i] = LcdCellText(frame[kLcdCharsOffset + i]);
    const uint32_t cursorOn = ReadBe32(&frame[kGen2CursorOnOffset]);
    const uint32_t line = ReadBe32(&frame[kGen2CursorLineOffset]);
    const uint32_t column = ReadBe32(&frame[kGen2CursorColumnOffset]);
    if (cursorOn == 1 && line < 2 && column < kLineCells)
        picture.Cursor = line * kLineCells + column;
    for (size_t k = 0; k < kGen2KeyLightCount; ++k)
        picture.KeyLights[k] = PartLit(frame[kGen2KeyLightOffset + k]);
    for (size_t s = 0; s < kGen2StatusLedCount; ++s)
        picture.StatusLeds[s] = StatusSegmentColour(frame[kGen2StatusOffset + 2 * s], frame[kGen2StatusOffset + 2 * s + 1]);
    return picture;
}
