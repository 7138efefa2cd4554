#include "common/Cp932.h"

#include "lang/ResourceCodec.h"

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

// Converts UTF-8 to code page 932 one character at a time and keeps only
// what the code page really holds. iconv also "converts" characters the code
// page lacks by near look-alikes (U+00A5 to 0x5C, U+2014 to 0x815C) and drops
// others silently (the tag characters): a character counts as held only when
// its bytes read back as that same character. Duplicated characters keep the
// form iconv picks (0xFA40 for U+2170), which reads back alike.
class TCp932Encoder {
public:
    TCp932Encoder()
        : encode_(iconv_open(kCp932Name, kUtf8Name)), decode_(iconv_open(kUtf8Name, kCp932Name))
    {
    }
    ~TCp932Encoder()
    {
        if (encode_ != kNone)
            iconv_close(encode_);
        if (decode_ != kNone)
            iconv_close(decode_);
    }
    TCp932Encoder(const TCp932Encoder&) = delete;
    TCp932Encoder& operator=(const TCp932Encoder&) = delete;

    bool Ready() const { return encode_ != kNone && decode_ != kNone; }

    // The length of the UTF-8 character at pos (1 for a byte that starts no
    // whole character), and in bytes its code page form; false when it has none.
    bool Next(std::string_view utf8, size_t pos, size_t& length, std::string& bytes)
    {
        length = Utf8SequenceLength(static_cast<unsigned char>(utf8[pos]));
        if (length == 0 || pos + length > utf8.size()) {
            length = 1;
            return false;
        }
        const std::string_view character = utf8.substr(pos, length);
        std::string back;
        return Once(encode_, character, bytes) && !bytes.empty() && Once(decode_, bytes, back) &&
               back == character;
    }

private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

    // One short conversion; the descriptor is back in its initial state after it.
    static bool Once(iconv_t cd, std::string_view in, std::string& out)
    {
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[16];
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        out.assign(buffer, dst - buffer);
        return ok;
    }

    iconv_t encode_;
    iconv_t decode_;
};

}  // namespace

bool Cp932ToUtf8(std::string_view bytes, std::string& utf8)
{
    return Convert(kUtf8Name, kCp932Name, bytes, utf8);
}

std::string Cp932TextToUtf8(std::string_view bytes)
{
    std::string utf8;
    if (Cp932ToUtf8(bytes, utf8))
        return utf8;
    std::u16string wide;
    for (unsigned char byte : bytes) {
        const auto c = Cp932SingleByteChar(byte);
        wide += c ? static_cast<char16_t>(*c) : u'?';
    }
    return Utf16ToUtf8(wide);
}

bool Utf8ToCp932(std::string_view utf8, std::string& bytes)
{
    bytes.clear();
    TCp932Encoder encoder;
    if (!encoder.Ready())
        return false;
    std::string character;
    for (size_t pos = 0, length = 0; pos < utf8.size(); pos += length) {
        if (!encoder.Next(utf8, pos, length, character))
            return false;
        bytes += character;
    }
    return true;
}

size_t Cp932Width(std::string_view utf8)
{
    TCp932Encoder encoder;
    if (!encoder.Ready())
        return utf8.size();
    size_t width = 0;
    std::string character;
    for (size_t pos = 0, length = 0; pos < utf8.size(); pos += length)
        width += encoder.Next(utf8, pos, length, character) ? character.size() : 1;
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

size_t Utf8CharLength(std::string_view text, size_t pos)
{
    const auto byte = [text](size_t at) { return static_cast<unsigned char>(text[at]); };
    const size_t length = Utf8SequenceLength(byte(pos));
    if (length == 0 || pos + length > text.size())
        return 0;
    if (length == 1)
        return 1;
    char32_t code = byte(pos) & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(pos + i) & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0 : length;
}
