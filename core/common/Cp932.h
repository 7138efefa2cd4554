// Code page 932 (Shift-JIS as the printers and older PCs write it) beside the
// UTF-8 texts of the program. The conversions run on the C library's iconv and
// do not depend on the process locale; a failure is reported by the result,
// never thrown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 932 bytes to UTF-8. False when the bytes hold a sequence the code
// page does not map (a lone lead byte, an undefined byte) or the converter is
// missing; utf8 then holds the text converted before that point.
bool Cp932ToUtf8(std::string_view bytes, std::string& utf8);
// Code page 932 bytes as UTF-8 text to show: the whole text through
// Cp932ToUtf8, or, when that refuses it, byte by byte with the single-byte
// characters (Cp932SingleByteChar) as they stand and "?" for every other
// byte. Never fails; no byte is dropped.
std::string Cp932TextToUtf8(std::string_view bytes);
// UTF-8 to code page 932 bytes. False when the text holds a character the code
// page lacks (one it could only replace by a look-alike, such as U+00A5 by
// 0x5C, counts as lacking) or is not valid UTF-8; bytes then hold what was
// converted before it.
bool Utf8ToCp932(std::string_view utf8, std::string& bytes);

// The number of bytes the text takes in code page 932: 1 for ASCII and
// half-width katakana, 2 for a double-byte character. A character the code
// page lacks (as Utf8ToCp932 judges it) counts 1 (it is written as the
// one-byte replacement "?"), and so does each byte of invalid UTF-8.
size_t Cp932Width(std::string_view utf8);

// The character one byte stands for on its own: 0x00 to 0x7F the character of
// the same code, 0xA1 to 0xDF the half-width katakana U+FF61 to U+FF9F. Lead
// bytes of double-byte characters (0x81 to 0x9F, 0xE0 to 0xFC) and the bytes
// the code page leaves undefined (0x80, 0xA0, 0xFD to 0xFF) give none.
std::optional<char32_t> Cp932SingleByteChar(uint8_t byte);

// The length of the whole UTF-8 character at pos, 0 where the bytes there
// make none: a byte that starts none, a missing or stray continuation byte,
// an overlong form, a surrogate, a code past U+10FFFF.
size_t Utf8CharLength(std::string_view text, size_t pos);
