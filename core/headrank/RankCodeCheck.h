// Check of a print head's rank code: the text on the head's label (typed or
// read from its QR code). The code's characters decode into field values; a
// weighted sum of the fields gives the value that the check character must
// carry. The layout depends on the rank code type, 1 to 12.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One decoded field value per byte. A field's value sits at the place of its
// first character in the code; the check character's value at its own place.
using rank_code_values = std::array<uint8_t, 128>;

// Characters a code of that type must have at least (its check reads no
// further); 0 for a type without a layout (0, 13 and above, negative).
int RankCodeLength(int codeType);

// Decodes the characters of the text that the type reads into values (cleared
// first). False, with values all zero, when the type has no layout or the text
// is shorter than the type's length: no character beyond the text is read.
bool DecodeRankCode(std::string_view rankText, rank_code_values& values, int codeType);

// True when the decoded check character equals M - (S mod M) and the type's
// extra condition holds (type 5: character 22 is 0; type 6: it is 1).
bool VerifyRankCheckChar(const rank_code_values& values, int codeType);

// Sets rankCodeType (the entry dialog's state) to codeType, decodes the text
// and verifies it. Any text with any type gives true or false.
bool CheckRankCode(std::string_view rankText, int codeType, int& rankCodeType);
