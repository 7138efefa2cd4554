// Colour-configuration, colour-code and ink-name tables of the information
// panels and log cards.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct TColorConfigRow {
    uint32_t code;
    const char* name;
};
struct TCodeNameRow {
    uint8_t code;
    const char* name;
};

// Table of a model (exact name): "KX-7535HK", "KX-7526K"/"KX-7536NK", or the
// common table; without the end row.
std::span<const TColorConfigRow> ColorConfigTableFor(const std::string& modelName);
// Ink list 0 to 32, without the end row; empty for any other number.
std::span<const TCodeNameRow> InkList(int listNumber);
constexpr int kInkListCount = 33;
constexpr int kInkListPlaceholder = 33;  // "unknown" and "disconnect"
constexpr int kInkListNone = 34;         // the model has no ink list

// Name of a colour configuration; "%dC(Val.)" with the low byte when no row has it.
std::string LookupColorConfigName(uint32_t code, const std::string& modelName);
// Name of a one-byte colour code; "unknown" when none.
std::string LookupColorCodeName(uint8_t code);
// Ink name: 255 "unset"; lists 0-32 the row's name or "unknown"; list 34
// "unsupported"; any other list "unknown".
std::string LookupInkName(uint8_t inkCode, int listNumber);

inline void LookupColorConfigName(uint32_t code, const std::string& modelName, std::string& out)
{
    out = LookupColorConfigName(code, modelName);
}
inline void LookupColorCodeName(uint8_t code, std::string& out)
{
    out = LookupColorCodeName(code);
}
inline void LookupInkName(uint8_t inkCode, int listNumber, std::string& out)
{
    out = LookupInkName(inkCode, listNumber);
}
