#include "lang/FormatText.h"

#include <cstdio>
#include <cstring>

namespace {

struct TSpec {
    std::string spec;  // "%-08.3d" without length modifiers
    char conv = 0;
};

// Reads one placeholder at text[i] == '%'. Returns the index after it, or npos.
size_t ReadSpec(const std::string& text, size_t i, TSpec& out)
{
    size_t j = i + 1;
    std::string flags;
    while (j < text.size() && std::strchr("-+ #0", text[j]))
        flags += text[j++];
    std::string width;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && width.size() < 3)
        width += text[j++];
    std::string prec;
    if (j < text.size() && text[j] == '.') {
        prec = ".";
        ++j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && prec.size() < 4)
            prec += text[j++];
    }
    // Length modifiers are accepted and dropped: the value's own type decides.
    while (j < text.size() && std::strchr("hlLqjzt", text[j]))
        ++j;
    if (j >= text.size() || !std::strchr("diuxXcsfeEgGp", text[j]) || text[j] == 'p')
        return std::string::npos;
    out.conv = text[j];
    out.spec = "%" + flags + width + prec;
    return j + 1;
}

bool IsInteger(const TFormatArg::TValue& v)
{
    return std::holds_alternative<long long>(v) || std::holds_alternative<unsigned long long>(v);
}

bool Render(const TSpec& s, const TFormatArg::TValue& v, std::string& out)
{
    char buf[512];
    int n = -1;
    switch (s.conv) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'c': {
        if (!IsInteger(v))
            return false;
        const std::string f = s.spec + "ll" + s.conv;
        if (s.conv == 'c') {
            const long long c = std::holds_alternative<long long>(v) ? std::get<long long>(v)
                                                                     : static_cast<long long>(std::get<unsigned long long>(v));
            n = std::snprintf(buf, sizeof buf, (s.spec + "c").c_str(), static_cast<int>(c & 0xFF));
        } else if (std::holds_alternative<long long>(v)) {
            n = std::snprintf(buf, sizeof buf, f.c_str(), std::get<long long>(v));
        } else {
            n = std::snprintf(buf, sizeof buf, f.c_str(), std::get<unsigned long long>(v));
        }
        break;
    }
    case 'f':
    case 'e':
    case 'E':
    case 'g':
    case 'G': {
        double d;
        if (std::holds_alternative<double>(v))
            d = std::get<double>(v);
        else if (std::holds_alternative<long long>(v))
            d = static_cast<double>(std::get<long long>(v));
        else if (std::holds_alternative<unsigned long long>(v))
            d = static_cast<double>(std::get<unsigned long long>(v));
        else
            return false;
        n = std::snprintf(buf, sizeof buf, (s.spec + s.conv).c_str(), d);
        break;
    }
    case 's': {
        if (!std::holds_alternative<std::string>(v))
            return false;
        const std::string& str = std::get<std::string>(v);
        if (s.spec == "%") {
            out += str;
            return true;
        }
        std::vector<char> big(str.size() + 1024);
        n = std::snprintf(big.data(), big.size(), (s.spec + "s").c_str(), str.c_str());
        if (n < 0)
            return false;
        out.append(big.data(), std::min<size_t>(static_cast<size_t>(n), big.size() - 1));
        return true;
    }
    default: return false;
    }
    if (n < 0)
        return false;
    out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
    return true;
}

// Hands each placeholder of text to found, in order (%% skipped). False when
// a '%' starts something that is not a placeholder.
template <typename TFound>
bool WalkPlaceholders(const std::string& text, TFound found)
{
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            i += 2;
            continue;
        }
        TSpec s;
        const size_t next = ReadSpec(text, i, s);
        if (next == std::string::npos)
            return false;
        found(s);
        i = next;
    }
    return true;
}

}  // namespace

int CountPlaceholders(const std::string& text)
{
    int count = 0;
    return WalkPlaceholders(text, [&count](const TSpec&) { ++count; }) ? count : -1;
}

bool ReadPlaceholders(const std::string& text, std::vector<std::string>& placeholders)
{
    placeholders.clear();
    return WalkPlaceholders(text, [&placeholders](const TSpec& s) { placeholders.push_back(s.spec + s.conv); });
}

std::string FormatText(const std::string& text, const std::vector<TFormatArg>& args)
{
    if (CountPlaceholders(text) != static_cast<int>(args.size()))
        return text;
    std::string out;
    size_t arg = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        TSpec s;
        const size_t next = ReadSpec(text, i, s);
        if (!Render(s, args[arg++].Value(), out))
            return text;
        i = next;
    }
    return out;
}
