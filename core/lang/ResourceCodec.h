// The stored form of the language file resource.rcm: the plain text is UTF-16
// with a byte-order mark, and the stored bytes are the plain bytes in reverse
// order with every byte complemented. The same operation turns stored bytes
// back into plain ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reverses the bytes and complements each one; applying it twice gives the input.
void FlipResourceBytes(std::vector<uint8_t>& bytes);

// UTF-8 <-> UTF-16 code units. Bad UTF-8 sequences and lone surrogates become U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(std::u16string_view text);
// The same written at out, which has room for three bytes a code unit; returns
// the end of what was written.
char* PutUtf16AsUtf8(char* out, std::u16string_view text);
// Wide text (UTF-32 code points) as UTF-8; a value that is no code point
// becomes U+FFFD.
std::string WideToUtf8(const std::wstring& text);

// The stored bytes of a language file whose plain text (UTF-8 here) is text:
// little-endian mark FF FE, the text as UTF-16LE, then flipped.
std::vector<uint8_t> EncodeResourceFile(const std::string& text);
