// Texts of the printer-information report: 8-bit printer texts turned into the
// report's UTF-8, and the dotted forms of version texts.
#pragma once

#include <cstdint>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

struct acs_binary_record;

// The one conversion of 8-bit printer text into report text: code page 932
// when the whole text maps, else every byte as the character of the same code
// (U+0000 to U+00FF), so that no byte is ever lost.
std::string PrinterTextToUtf8(const std::string& bytes);

// A byte field as report text: the bytes up to the first zero byte, converted.
// False, after the conversion's error box, when a non-zero byte follows a zero
// byte; text is then empty.
bool ReportFieldText(const std::vector<uint8_t>& field, std::string& text);

// Inserts c at each 1-based position in turn, each counted on the text after
// the previous insertion; a position past the end appends.
std::string InsertAtPositions(std::string text, std::initializer_list<size_t> positions, char c);

// What a printer record says of the H-Cnt firmware version: the second field
// when it holds a version (neither all 0xFF nor starting with 0), else the
// first: unknown when all 0xFF, disconnected when it starts with 0, else its
// text. field is set for Text only.
enum class THcntVersion { Unknown, Disconnected, Text };
THcntVersion HcntVersionOf(const acs_binary_record& record, const std::vector<uint8_t>*& field);
