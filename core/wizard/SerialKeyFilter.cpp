#include "wizard/SerialKeyFilter.h"

#include "common/ByteConv.h"

namespace SerialKeyFilter {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace SerialKeyFilter

bool SerialKeyTaken(TSerialFieldKind kind, char c)
{
    switch (kind) {
    case TSerialFieldKind::Letters:
        return SerialKeyFilter::IsLetter(c);
    case TSerialFieldKind::Digits:
        return SerialKeyFilter::IsDigit(c);
    case TSerialFieldKind::LettersOrDigits:
        return SerialKeyFilter::IsLetter(c) || SerialKeyFilter::IsDigit(c);
    }
    return false;
}

bool ApplySerialKey(TSerialFieldKind kind, int maxLength, char ch, bool deleteKey, std::string& text, int& caret)
{
    if (deleteKey)
        return true;
    if (ch == 0)
        return false;
    if (!SerialKeyTaken(kind, ch))
        return true;
    const char upper = SerialKeyFilter::Upper(ch);
    if (caret < 0)
        caret = 0;
    if (caret < static_cast<int>(text.size())) {
        text[static_cast<size_t>(caret)] = upper;
        ++caret;
    } else if (static_cast<int>(text.size()) < maxLength) {
        text.push_back(upper);
        caret = static_cast<int>(text.size());
    }
    return true;
}

bool SerialTextAllowed(TSerialFieldKind kind, int minLength, int maxLength, std::string& text)
{
    const auto length = static_cast<int>(text.size());
    if (length < minLength || length > maxLength)
        return false;
    for (char c : text)
        if (c != '*' && !SerialKeyTaken(kind, c))
            return false;
    for (char& c : text)
        c = SerialKeyFilter::Upper(c);
    return true;
}

namespace SerialKeyFilter {

bool Held(TSerialFieldKind kind, int minLength, int maxLength, const std::string& text)
{
    return text.find('*') == std::string::npos &&
           TextHeldByRule(text, [&](std::string& t) { return SerialTextAllowed(kind, minLength, maxLength, t); });
}

}  // namespace SerialKeyFilter

bool SerialPartsHeld(const std::string& dest, const std::string& num)
{
    return SerialKeyFilter::Held(TSerialFieldKind::Letters, kSerialDestLength, kSerialDestLength, dest) &&
           SerialKeyFilter::Held(TSerialFieldKind::Digits, kSerialNumLength, kSerialNumLength, num);
}

bool SerialHeaderHeld(const std::string& header)
{
    return SerialKeyFilter::Held(TSerialFieldKind::LettersOrDigits, 1, kSerialHeaderMaxLength, header);
}
