// Rules of the options dialog that need no widget: the printer address in four
// octet boxes, the model text as the dialog reads it,
// and the serial-link choices with their defaults.
#pragma once

#include <array>
#include <string>
#include <vector>

using TIpOctets = std::array<std::string, 4>;

// Splits a stored dotted address into the four octet boxes: at most the first
// 50 characters, each part up to 9 characters; missing parts stay empty.
TIpOctets SplitIpAddress(const std::string& address);

// Whether a digit typed into an octet box may enter it. text is the box's
// text, caret the insert position, selStart/selLength the selection.
bool IpOctetKeyAccepted(const std::string& text, int caret, int selStart, int selLength, char key);

// What an octet box may hold however its text comes in: up to three digits
// reading at most 255 (the box takes nothing else).
bool IpOctetTextAllowed(std::string& text);

// The box's text after a change: a text that reads as 0 but is not exactly "0"
// ("", "00", "000") is cleared.
std::string IpOctetAfterChange(const std::string& text);

// True when every box holds a whole number from 0 to 255; the boxes are then
// rewritten as plain decimal ("007" -> "7"). False leaves them unchanged.
bool CheckIpOctets(TIpOctets& octets);

// "%d.%d.%d.%d" of checked octets.
std::string JoinIpOctets(const TIpOctets& octets);

// The model or serial-header text as OK reads it: upper-cased unless it is
// exactly "unknown".
std::string NormaliseModelText(const std::string& text);

// Case-insensitive (ASCII) search of a text among a box's entries; -1 when absent.
int FindEntryNoCase(const std::vector<std::string>& entries, const std::string& text);

// Serial-link choices read from the option boxes; an empty or unreadable box
// falls back to the default of its setting.
struct TSerialChoice {
    int BaudRate = 57600;
    int Parity = 0;
    int Timeout = 1000;
    std::string BlockNum = "1";
};
TSerialChoice ReadSerialChoice(const std::string& baudText, int parityIndex,
                               const std::string& timeoutText, const std::string& blockText);
