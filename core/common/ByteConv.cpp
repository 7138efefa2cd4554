#include "common/ByteConv.h"

#include "common/BigEndian.h"
#include "common/IntegerText.h"
#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace ByteConv {

void RequireCount(int n)
{
    if (n < 0)
        throw std::out_of_range("byte count " + std::to_string(n) + " is negative");
}

// The last 2n characters of text, padded on the left with '0', as n bytes.
TBytes HexPairsToBytes(const std::string& text, int n)
{
    const size_t width = 2 * static_cast<size_t>(n);
    std::string digits = text.size() >= width ? text.substr(text.size() - width)
                                              : std::string(width - text.size(), '0') + text;
    TBytes bytes(static_cast<size_t>(n));
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int hi = HexDigitValue(digits[2 * i]);
        const int lo = HexDigitValue(digits[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("'" + digits.substr(2 * i, 2) +
                                        "' is not a valid hexadecimal value");
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return bytes;
}

// A signed 64-bit integer the way the system's string-to-integer conversion
// reads it; anything else throws.
int64_t ParseInt64(const std::string& text)
{
    int64_t value = 0;
    if (!TryReadInteger(text, 64, value))
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return value;
}

void ShowConversionError(int messageId)
{
    ShowMessageBox(GetMessageText(messageId), GetMessageText(TTL_MISC_CHANGE_ERROR), MB_OK | MB_ICONERROR);
}

bool IsGraphic(char key)
{
    const auto c = static_cast<unsigned char>(key);
    return c >= 0x21 && c <= 0x7E;
}

constexpr char kEnter = 13;

}  // namespace ByteConv

bool HexTextToBytes(TBytes::iterator pos, const std::string& text, int n)
{
    ByteConv::RequireCount(n);
    const TBytes bytes = ByteConv::HexPairsToBytes(text, n);
    std::copy(bytes.begin(), bytes.end(), pos);
    return true;
}

bool DecTextToBytes(TBytes::iterator pos, const std::string& text, int n)
{
    ByteConv::RequireCount(n);
    const int64_t value = ByteConv::ParseInt64(text);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llX", static_cast<unsigned long long>(value));
    const TBytes bytes = ByteConv::HexPairsToBytes(hex, n);
    std::copy(bytes.begin(), bytes.end(), pos);
    return true;
}

bool TextToBytes(TBytes::iterator pos, const std::string& text, int n)
{
    ByteConv::RequireCount(n);
    if (text.size() > static_cast<size_t>(n))
        throw std::out_of_range("text of " + std::to_string(text.size()) + " characters does not fit in " +
                                std::to_string(n) + " bytes");
    TBytes bytes(static_cast<size_t>(n), 0);
    std::copy(text.begin(), text.end(), bytes.begin());
    std::copy(bytes.begin(), bytes.end(), pos);
    return true;
}

bool BytesToHexText(std::string& out, const TBytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    out = std::move(text);
    return true;
}

bool BytesToDecText(std::string& out, const TBytes& bytes)
{
    if (bytes.size() > 8) {
        ByteConv::ShowConversionError(MSG_MISC_DATASZ_ERROR);
        return false;
    }
    out = std::to_string(static_cast<int64_t>(ReadBigEndian(bytes)));
    return true;
}

bool BytesToText(std::string& out, const TBytes& bytes)
{
    const auto firstZero = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    if (std::any_of(firstZero, bytes.end(), [](uint8_t b) { return b != 0; })) {
        ByteConv::ShowConversionError(MSG_MISC_NULLPOS_ERROR);
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

std::string TextUpToNul(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

bool AllBytesEqual(const TBytes& bytes, uint8_t value)
{
    return std::all_of(bytes.begin(), bytes.end(), [value](uint8_t b) { return b == value; });
}

void FillBytes(TBytes& bytes, uint8_t value)
{
    std::fill(bytes.begin(), bytes.end(), value);
}

int CompareBytes(const TBytes& a, const TBytes& b)
{
    if (a.size() != b.size())
        return 3;
    return a == b ? 0 : 1;
}

std::string CopyText(const std::string& text)
{
    return text;
}

bool ParseSlotLayoutCode(TSlotLayout& out, const std::string& code)
{
    if (code.size() < out.size())
        throw std::out_of_range("slot layout code '" + code + "' has fewer than 12 characters");
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = code[i];
        if (c >= '0' && c <= '9')
            out[i] = c - '0';
        else if (c >= 'A' && c <= 'Z')
            out[i] = c - 55;
        else
            return false;
    }
    return true;
}

void UnpackLogDateTime(TLogDateTime& out, uint32_t packed)
{
    out.year = static_cast<uint16_t>(packed >> 24);
    out.month = static_cast<uint16_t>((packed >> 20) & 0xF);
    out.day = static_cast<uint16_t>((packed >> 14) & 0x3F);
    out.hour = static_cast<uint16_t>((packed >> 8) & 0x3F);
    out.minute = static_cast<uint16_t>(packed & 0xFF);
}

char FilterDecimalKey(char key)
{
    if (key == ByteConv::kEnter)
        return 0;
    if (!ByteConv::IsGraphic(key))
        return key;
    return (key >= '0' && key <= '9') || key == '-' ? key : 0;
}

char FilterDigitKey(char key)
{
    if (key == ByteConv::kEnter)
        return 0;
    if (!ByteConv::IsGraphic(key))
        return key;
    return key >= '0' && key <= '9' ? key : 0;
}

char FilterHexKey(char key)
{
    if (key == ByteConv::kEnter)
        return 0;
    if (!ByteConv::IsGraphic(key))
        return key;
    const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
    return (upper >= '0' && upper <= '9') || (upper >= 'A' && upper <= 'F') ? upper : 0;
}

bool FilterKeyText(char (*filter)(char), std::string& text, bool blanks)
{
    std::string kept = text;
    for (char& c : kept) {
        if (!ByteConv::IsGraphic(c) && !(blanks && c == ' '))
            return false;
        c = filter(c);
        if (c == 0)
            return false;
    }
    text = std::move(kept);
    return true;
}
