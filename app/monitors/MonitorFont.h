// The fonts of the monitors' forms: a family at a height in pixels.
#pragma once

#include <QFont>

inline QFont MonitorFont(int pixels, bool bold = false, const char* family = "Meiryo UI")
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
