// The board serial number as the engineer types it.
#pragma once

#include <cstddef>
#include <string>

constexpr size_t kBoardSerialMaxLength = 9;

// The text the serial field keeps of what was typed: letters in upper case, no
// double quote and no control character (the serial is a quoted field of the
// inspection log), at most nine characters.
std::string FilterBoardSerial(const std::string& typed);
