#include "common/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr char kCp932Name[] = "CP932";
constexpr char kUtf8Name[] = "UTF-8";

// One conversion from start to end with its own descriptor, so threads never
// share iconv state. Stops at the first sequence that cannot be converted.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out)
{
    out.clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    if (ok) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1))
            ok = false;
        out.append(buffer, dst - buffer);
    }
    iconv_close(cd);
    return ok;
}

// Length of the UTF-8 sequence that starts with lead, 0 for a byte that
// cannot start one.
size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

bool Cp932ToUtf8(std::string_view bytes, std::string& utf8)
{
    return Convert(kUtf8Name, kCp932Name, bytes, utf8);
}

bool Utf8ToCp932(std::string_view utf8, std::string& bytes)
{
    return Convert(kCp932Name, kUtf8Name, utf8, bytes);
}

size_t Cp932Width(std::string_view utf8)
{
    iconv_t cd = iconv_open(kCp932Name, kUtf8Name);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return utf8.size();
    size_t width = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[pos]));
        if (length == 0 || pos + length > utf8.size())
            length = 1;
        char* src = const_cast<char*>(utf8.data() + pos);
        size_t srcLeft = length;
        char out[8];
        char* dst = out;
        size_t dstLeft = sizeof out;
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || dst == out) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state after a failure
            width += 1;
        } else {
            width += static_cast<size_t>(dst - out);
        }
        pos += length;
    }
    iconv_close(cd);
    return width;
}

std::optional<char32_t> Cp932SingleByteChar(uint8_t byte)
{
    if (byte <= 0x7F)
        return char32_t(byte);
    if (byte >= 0xA1 && byte <= 0xDF)
        return char32_t(0xFF61 + (byte - 0xA1));
    return std::nullopt;
}
