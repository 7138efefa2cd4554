// Byte vectors and the texts that show them: hexadecimal, decimal and plain
// 8-bit text in both directions, the byte-vector tests, the key filters of the
// numeric and hexadecimal edit fields, the packed log date of the printer's logs
// and the ink-slot layout code. No state; safe on any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

// Message IDs of the two conversion error boxes.
constexpr int MSG_MISC_DATASZ_ERROR = 1622;
constexpr int MSG_MISC_NULLPOS_ERROR = 1623;
constexpr int TTL_MISC_CHANGE_ERROR = 1624;

// Text to bytes. Each writes exactly n bytes from pos; the destination must hold
// n bytes from there. Bad text throws (std::invalid_argument for text that is not
// a number, std::out_of_range for text that does not fit or an n below 0) before
// any byte of the destination is touched.
//
// Hexadecimal digits of either case; the text is padded on the left with '0' to
// 2n characters and only its last 2n characters are read ("ABC", n 2 -> 0A BC).
bool HexTextToBytes(TBytes::iterator pos, const std::string& text, int n);
// A signed 64-bit integer (leading blanks, a sign, and "$", "x" or "0x" for
// hexadecimal digits allowed) as the low n bytes of its two's complement.
bool DecTextToBytes(TBytes::iterator pos, const std::string& text, int n);
// The characters as bytes, zero-filled to n; a text longer than n throws.
bool TextToBytes(TBytes::iterator pos, const std::string& text, int n);

// Bytes to text. The out text is written only on success.
// "%02X" per byte, no separator.
bool BytesToHexText(std::string& out, const TBytes& bytes);
// Big-endian signed 64-bit decimal; more than 8 bytes: error box (1622/1624), false.
bool BytesToDecText(std::string& out, const TBytes& bytes);
// One character per byte, zero bytes kept as NUL characters. A non-zero byte
// after a zero byte: error box (1623/1624), false.
bool BytesToText(std::string& out, const TBytes& bytes);

// The text up to its first NUL character: how record texts (serial numbers and
// others) are compared and shown.
std::string TextUpToNul(const std::string& text);

bool AllBytesEqual(const TBytes& bytes, uint8_t value);
void FillBytes(TBytes& bytes, uint8_t value);
// 0 equal, 1 a byte differs, 3 the sizes differ.
int CompareBytes(const TBytes& a, const TBytes& b);
std::string CopyText(const std::string& text);

// Twelve slots, each '0'-'9' (0-9) or 'A'-'Z' (10-35). An invalid character
// ends the parse with false, the entries before it written. A code shorter than
// 12 characters throws std::out_of_range and writes nothing.
using TSlotLayout = std::array<int32_t, 12>;
bool ParseSlotLayoutCode(TSlotLayout& out, const std::string& code);

// The printer's packed log date: year (within the century), month, day, hour and
// minute in bits 31-24, 23-20, 19-14, 13-8 and 7-0. No field is range-checked.
struct TLogDateTime {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
};
void UnpackLogDateTime(TLogDateTime& out, uint32_t packed);

// Key-press filters of the edit fields: the character to keep, or 0 to swallow
// it. Enter is swallowed; control keys, blank and characters from 0x80 up pass.
char FilterDecimalKey(char key);  // '0'-'9' and '-'
char FilterDigitKey(char key);    // '0'-'9'
char FilterHexKey(char key);      // '0'-'9', 'A'-'F', lower case upper-cased

// The same rule over a whole text, however it came in: true when the filter
// keeps every character as the printable one it shows (lower-case hex digits
// become upper case in text); a control or a character from 0x80 up is
// refused, as is one the filter swallows, and a blank unless blanks says the
// field takes it.
bool FilterKeyText(char (*filter)(char), std::string& text, bool blanks = false);

// Whether a field's rule takes a text as it stands, unchanged: rule is one of
// the whole-text rules (FilterKeyText, SerialTextAllowed, ...), which may
// rewrite what it takes.
template <class Rule>
bool TextHeldByRule(const std::string& text, Rule rule)
{
    std::string copy = text;
    return rule(copy) && copy == text;
}
