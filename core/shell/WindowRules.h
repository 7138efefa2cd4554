// Placement and size rules of the main window, free of any toolkit: the start
// position check, the list column widths kept as text, the screen-fill switch
// beside the taskbar and the model colour table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TWinRect {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TWinRect&) const = default;
};

// Start position from the stored Top/Left (-1: keep the designed value). A
// position outside the screen (below 0, or greater than the screen's size)
// puts the window at 100, 100.
void ApplyStoredPosition(int storedTop, int storedLeft, int screenWidth, int screenHeight, int& top,
                         int& left);

// Column widths stored as decimal numbers joined by commas. True and the widths
// when the text has exactly columnCount entries and each reads as a whole
// number; false leaves the designed widths.
bool ParseColumnWidths(const std::string& text, std::size_t columnCount, std::vector<int>& widths);
std::string JoinColumnWidths(const std::vector<int>& widths);

// Bounds that make the window fill the screen beside the taskbar (given as a
// left, top, right, bottom rectangle). False when the taskbar lies on no edge;
// the window then stays where it is.
bool ScreenFillBounds(int screenWidth, int screenHeight, int barLeft, int barTop, int barRight,
                      int barBottom, TWinRect& bounds);

// Colour of a model's colour index as 0xRRGGBB; an index outside the table
// gives the colour of index 0.
std::uint32_t ModelColour(std::uint32_t colourIndex);
