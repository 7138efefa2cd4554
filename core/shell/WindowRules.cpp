#include "shell/WindowRules.h"

#include "config/WholeNumber.h"

#include <array>

void ApplyStoredPosition(int storedTop, int storedLeft, int screenWidth, int screenHeight, int& top,
                         int& left)
{
    if (storedTop != -1)
        top = storedTop;
    if (storedLeft != -1)
        left = storedLeft;
    if (top < 0 || top > screenHeight || left < 0 || left > screenWidth) {
        top = 100;
        left = 100;
    }
}

bool ParseColumnWidths(const std::string& text, std::size_t columnCount, std::vector<int>& widths)
{
    if (text.empty())
        return false;
    std::vector<int> result;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int value = 0;
        // A width that is not a number, or a negative one, keeps every designed width.
        if (!ReadWholeNumber(part, value) || value < 0)
            return false;
        result.push_back(value);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (result.size() != columnCount)
        return false;
    widths = std::move(result);
    return true;
}

std::string JoinColumnWidths(const std::vector<int>& widths)
{
    std::string text;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i)
            text += ',';
        text += std::to_string(widths[i]);
    }
    return text;
}

bool ScreenFillBounds(int screenWidth, int screenHeight, int barLeft, int barTop, int barRight,
                      int barBottom, TWinRect& bounds)
{
    const int tw = barRight - barLeft;
    const int th = barBottom - barTop;
    if (barTop == 0 && barLeft == 0 && tw == screenWidth) {
        bounds = {th, 0, screenWidth, screenHeight - th};  // taskbar on the top edge
        return true;
    }
    if (barTop != 0 && barLeft == 0) {
        bounds = {0, 0, screenWidth, screenHeight - th};  // bottom edge
        return true;
    }
    if (barTop == 0 && barLeft == 0 && tw != screenWidth) {
        bounds = {0, tw, screenWidth - tw, screenHeight};  // left edge
        return true;
    }
    if (barTop == 0 && barLeft != 0) {
        bounds = {0, 0, screenWidth - tw, screenHeight};  // right edge
        return true;
    }
    return false;
}

std::uint32_t ModelColour(std::uint32_t colourIndex)
{
    static constexpr std::array<std::uint32_t, 6> colours = {0x7092BE, 0xE73562, 0x009FD5,
                                                             0x00BA61, 0xE87E04, 0x66C7DF};
    return colourIndex < colours.size() ? colours[colourIndex] : colours[0];
}
