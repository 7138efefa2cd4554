#include "lang/ResourceCodec.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

void FlipResourceBytes(std::vector<uint8_t>& bytes)
{
    std::reverse(bytes.begin(), bytes.end());
    for (auto& b : bytes)
        b = static_cast<uint8_t>(~b);
}

std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned c = s[i];
        unsigned cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 || (c & 0xF0) == 0xE0 || (c & 0xF8) == 0xF0) {
            len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
            unsigned v = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            bool ok = i + len <= n;
            for (size_t k = 1; ok && k < len; ++k) {
                ok = (s[i + k] & 0xC0) == 0x80;
                v = (v << 6) | (s[i + k] & 0x3F);
            }
            const unsigned minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
            if (ok && v >= minimum && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF))
                cp = v;
            else
                len = 1;
        }
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

namespace ResourceCodec {

// Writes the UTF-8 bytes of cp (at most four) at p; returns the end.
char* PutUtf8(char* p, unsigned cp)
{
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
        return p;
    }
    if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    return p;
}

}  // namespace ResourceCodec

char* PutUtf16AsUtf8(char* out, std::u16string_view text)
{
    char* p = out;
    for (size_t i = 0; i < text.size(); ++i) {
        if constexpr (std::endian::native == std::endian::little) {
            // Four ASCII units at a time: one byte each.
            while (i + 4 <= text.size()) {
                std::uint64_t four;
                std::memcpy(&four, text.data() + i, sizeof four);
                if (four & 0xFF80FF80FF80FF80u)
                    break;
                p[0] = static_cast<char>(four);
                p[1] = static_cast<char>(four >> 16);
                p[2] = static_cast<char>(four >> 32);
                p[3] = static_cast<char>(four >> 48);
                p += 4;
                i += 4;
            }
            if (i == text.size())
                break;
        }
        unsigned cp = text[i];
        if (cp < 0x80) {
            *p++ = static_cast<char>(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        p = ResourceCodec::PutUtf8(p, cp);
    }
    return p;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    // Written in a scratch room of three bytes a unit (a surrogate pair takes
    // four for its two units), then made at its length.
    std::string scratch(text.size() * 3, '\0');
    return std::string(scratch.data(), static_cast<size_t>(PutUtf16AsUtf8(scratch.data(), text) - scratch.data()));
}

std::string WideToUtf8(const std::wstring& text)
{
    std::string out(text.size() * 4, '\0');
    char* p = out.data();
    for (wchar_t wc : text) {
        unsigned cp = static_cast<unsigned>(wc);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        p = ResourceCodec::PutUtf8(p, cp);
    }
    out.resize(static_cast<size_t>(p - out.data()));
    return out;
}

std::vector<uint8_t> EncodeResourceFile(const std::string& text)
{
    const std::u16string units = Utf8ToUtf16(text);
    std::vector<uint8_t> bytes;
    bytes.reserve(2 + units.size() * 2);
    bytes.push_back(0xFF);
    bytes.push_back(0xFE);
    for (char16_t u : units) {
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>(u >> 8));
    }
    FlipResourceBytes(bytes);
    return bytes;
}
