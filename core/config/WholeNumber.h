// Reading a whole decimal number typed into a box or stored as text.
#pragma once

#include <string>

// True when the text, after leading and trailing blanks, is a whole decimal
// number (optional sign) that fits an int.
bool ReadWholeNumber(const std::string& text, int& value);
