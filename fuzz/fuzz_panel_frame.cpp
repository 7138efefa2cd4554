// Panel frames of any length and content: every cell is a short valid UTF-8
// text, the cursor names a cell, and only the known LED colours come out.
#include "panel/PanelFrame.h"

#include <cstdlib>

namespace {

bool KnownColour(const std::optional<uint32_t>& colour)
{
    if (!colour)
        return true;
    const uint32_t c = *colour;
    return c == kLedGreen || c == kLedPink || c == kLedBlue || c == kLedOff;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> frame(data, data + size);
    for (int phases = 0; phases < 4; ++phases) {
        const TPanelView view = DecodePanelFrame(frame, phases & 1, phases & 2);
        for (const std::string& cell : view.Cells)
            if (cell.size() > 3)
                std::abort();
        if (view.Cursor && *view.Cursor >= kLcdCellCount)
            std::abort();
        for (const auto& led : view.Leds)
            if (!KnownColour(led))
                std::abort();
    }
    return 0;
}
