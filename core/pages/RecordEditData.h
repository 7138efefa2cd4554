// What the record edit dialog does with a record's data below its fields: the
// three notations of the data field (hexadecimal, decimal, text), the longest
// text each allows, the resizing that keeps a number's value, and the check of
// a value against its record format's range.
#pragma once

#include "common/ByteConv.h"

#include <cstdint>
#include <string>

struct TFormat;

enum TDataNotation : int {
    NOTATION_HEX = 0,
    NOTATION_DEC = 1,
    NOTATION_TEXT = 2,
};

// The decimal notation holds at most 8 bytes.
constexpr int DEC_NOTATION_MAX_BYTES = 8;

// Characters the data field takes for size bytes in a notation (decimal: the
// table for 0 to 8 bytes; above 8 the 8-byte width).
int DataMaxLength(int notation, int size);

// Whether a data text fits size and notation: hexadecimal exactly 2 x size
// characters, decimal 1 <= size <= 8, text at most size characters.
bool DataTextFits(int notation, const std::string& text, int size);

// The data as the notation shows it; false after the conversion's error box
// (decimal of more than 8 bytes, text with a non-zero byte after a zero byte).
// The text notation ends at the first zero byte.
bool RenderData(int notation, const TBytes& data, std::string& out);

// Writes text over all of data's bytes by the notation (right-aligned numbers,
// low-order bytes of a decimal too large, zero-filled text). Text that is not a
// number of its notation, or text longer than the data, throws and leaves data
// as it was.
void ParseData(int notation, const std::string& text, TBytes& data);

// Resizes data to size bytes keeping it right-aligned: growing adds zero bytes
// in front, shrinking drops bytes from the front.
void ResizeRightAligned(TBytes& data, size_t size);

// An ID typed in hexadecimal (1 to 4 digits); throws std::invalid_argument for
// other text.
uint16_t HexIdText(const std::string& text);
// An ID typed in decimal: 0 read, 1 a number above 65535, 2 no decimal number.
int DecIdText(const std::string& text, uint16_t& id);

// True when the format has a range and the data, read as a signed number at its
// own width, lies outside it (the bounds belong to the range). Data of more
// than 8 bytes, or none, is never outside.
bool ValueOutsideRange(const TBytes& data, const TFormat& format);
