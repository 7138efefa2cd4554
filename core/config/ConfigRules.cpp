#include "config/ConfigRules.h"
#include "config/WholeNumber.h"

#include <cctype>
#include <cstdlib>

TIpOctets SplitIpAddress(const std::string& address)
{
    TIpOctets octets;
    const std::string text = address.substr(0, 50);
    std::size_t box = 0;
    std::string part;
    for (std::size_t i = 0; i <= text.size() && box < octets.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            octets[box++] = part.substr(0, 9);
            part.clear();
        } else {
            part += text[i];
        }
    }
    return octets;
}

namespace {

// Whole decimal number of the text, as a C-style conversion reads it: leading
// blanks, digits up to the first other character; 0 when there are none.
long LeadingNumber(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

bool AllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (unsigned char c : text)
        if (!std::isdigit(c))
            return false;
    return true;
}

} // namespace

bool IpOctetKeyAccepted(const std::string& text, int caret, int selStart, int selLength, char key)
{
    if (!std::isdigit(static_cast<unsigned char>(key)))
        return false;
    std::string result;
    if (text.size() == 2 && selLength == 0) {
        const std::size_t at = caret < 0 ? 0 : std::min<std::size_t>(caret, text.size());
        result = text.substr(0, at) + key + text.substr(at);
    } else if (text.size() == 3 && selLength == 1) {
        result = text;
        result[static_cast<std::size_t>(selStart)] = key;
    } else {
        // Shorter texts always take a digit; a full box without a selection is
        // held back by its length limit.
        return text.size() < 3 || selLength > 0;
    }
    return IpOctetTextAllowed(result);
}

bool IpOctetTextAllowed(std::string& text)
{
    return text.empty() || (text.size() <= 3 && AllDigits(text) && LeadingNumber(text) <= 255);
}

std::string IpOctetAfterChange(const std::string& text)
{
    if (LeadingNumber(text) == 0 && text != "0")
        return {};
    return text;
}

bool CheckIpOctets(TIpOctets& octets)
{
    TIpOctets plain;
    for (std::size_t i = 0; i < octets.size(); ++i) {
        int value = 0;
        if (octets[i].empty() || !ReadWholeNumber(octets[i], value) || value < 0 || value > 255)
            return false;
        plain[i] = std::to_string(value);
    }
    octets = plain;
    return true;
}

std::string JoinIpOctets(const TIpOctets& octets)
{
    return octets[0] + "." + octets[1] + "." + octets[2] + "." + octets[3];
}

std::string NormaliseModelText(const std::string& text)
{
    if (text == "unknown")
        return text;
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

int FindEntryNoCase(const std::vector<std::string>& entries, const std::string& text)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& e = entries[i];
        if (e.size() != text.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < e.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(e[k])) ==
                   std::tolower(static_cast<unsigned char>(text[k]));
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

TSerialChoice ReadSerialChoice(const std::string& baudText, int parityIndex,
                               const std::string& timeoutText, const std::string& blockText)
{
    TSerialChoice choice;
    int value = 0;
    if (ReadWholeNumber(baudText, value) && value > 0)
        choice.BaudRate = value;
    if (parityIndex >= 0 && parityIndex <= 2)
        choice.Parity = parityIndex;
    if (ReadWholeNumber(timeoutText, value) && value > 0)
        choice.Timeout = value;
    if (!blockText.empty())
        choice.BlockNum = blockText;
    return choice;
}
