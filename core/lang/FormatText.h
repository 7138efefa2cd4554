// Fills the placeholders of a message text with typed values. A text from the
// language file is never handed to printf: this formatter reads its printf-style
// placeholders (%d %i %u %x %X %c %s %f %e %g %%, with flags, width and
// precision) and fills them in order. When the placeholders do not match the
// values given (count or kind), the text is returned unfilled.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

class TFormatArg {
public:
    TFormatArg(int v) : value_(static_cast<long long>(v)) {}
    TFormatArg(long v) : value_(static_cast<long long>(v)) {}
    TFormatArg(long long v) : value_(v) {}
    TFormatArg(unsigned v) : value_(static_cast<unsigned long long>(v)) {}
    TFormatArg(unsigned long v) : value_(static_cast<unsigned long long>(v)) {}
    TFormatArg(unsigned long long v) : value_(v) {}
    TFormatArg(double v) : value_(v) {}
    TFormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    TFormatArg(std::string v) : value_(std::move(v)) {}

    using TValue = std::variant<long long, unsigned long long, double, std::string>;
    const TValue& Value() const { return value_; }

private:
    TValue value_;
};

// Text with its placeholders filled, or the text unchanged on a mismatch.
std::string FormatText(const std::string& text, const std::vector<TFormatArg>& args);
inline std::string FormatText(const std::string& text, std::initializer_list<TFormatArg> args)
{
    return FormatText(text, std::vector<TFormatArg>(args));
}

// Number of placeholders in text (%% not counted), or -1 when a '%' starts
// something that is not a placeholder this formatter knows.
int CountPlaceholders(const std::string& text);
// The placeholders of text in order as this formatter reads them: flags, width,
// precision and conversion ("%02d", "%-8s", "%.1f"), length modifiers dropped,
// %% not counted. False when a '%' starts something that is not a placeholder.
bool ReadPlaceholders(const std::string& text, std::vector<std::string>& placeholders);
