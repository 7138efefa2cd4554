// Degrees Fahrenheit of a Celsius value as the printer's panels show them.
#pragma once

// C x 1.8 + 32, truncated toward zero (-20 gives -4).
inline int FahrenheitOf(int celsius)
{
    return static_cast<int>(celsius * 1.8 + 32);
}
