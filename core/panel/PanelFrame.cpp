#include "panel/PanelFrame.h"

#include "common/BigEndian.h"
#include "common/LcdCell.h"

#include <algorithm>

namespace {

uint32_t LitColour(size_t led)
{
    if (led == kLed9Index)
        return kLedPink;
    if (led == kLed11Index)
        return kLedBlue;
    return kLedGreen;
}

}  // namespace

std::string PanelCellText(uint8_t character, uint8_t blink, bool blinkPhase)
{
    if (character >= 0x08 && character <= 0x0F)
        return " ";
    if (blink != 0 && blinkPhase)
        return "";
    return LcdCellText(character);
}

std::optional<uint32_t> PanelLedColour(size_t led, uint8_t state, bool blinkPhase, bool slowBlinkPhase)
{
    switch (state) {
    case LED_LIT:
        return LitColour(led);
    case LED_OFF:
        return kLedOff;
    case LED_BLINK:
        return blinkPhase ? LitColour(led) : kLedOff;
    case LED_SLOW_BLINK:
        if (led != kLed11Index)
            return std::nullopt;
        return slowBlinkPhase ? LitColour(led) : kLedOff;
    default:
        return std::nullopt;
    }
}

TPanelView DecodePanelFrame(const std::vector<uint8_t>& bytes, bool blinkPhase, bool slowBlinkPhase)
{
    std::vector<uint8_t> frame(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(
                                                                  std::min(bytes.size(), kPanelFrameBytes)));
    frame.resize(kPanelFrameBytes, 0);

    TPanelView view;
    for (size_t i = 0; i < kLcdCellCount; ++i)
        view.Cells[i] = PanelCellText(frame[kLcdCharsOffset + i], frame[kLcdBlinkOffset + i], blinkPhase);

    const uint32_t cursorOn = ReadBe32(&frame[kCursorOnOffset]);
    const uint32_t cursorPos = ReadBe32(&frame[kCursorPosOffset]);
    if (cursorOn == 1 && cursorPos < kLcdCellCount)
        view.Cursor = cursorPos;

    for (size_t led = 0; led < 6; ++led)
        view.Leds[led] = PanelLedColour(led, frame[kLedStateOffset + led], blinkPhase, slowBlinkPhase);
    view.Leds[kLed9Index] = PanelLedColour(kLed9Index, frame[kLed9Offset], blinkPhase, slowBlinkPhase);
    view.Leds[kLed11Index] = PanelLedColour(kLed11Index, frame[kLed11Offset], blinkPhase, slowBlinkPhase);
    return view;
}
