#include "listup/adjust/AdjustLineSink.h"

#include "common/Cp932.h"
#include "lang/ResourceCodec.h"

void TAdjustLineSink::Add(const std::string& text8)
{
    std::string utf8;
    if (!Cp932ToUtf8(text8, utf8)) {
        // Byte by byte: single-byte characters as they stand, anything else "?".
        std::u16string wide;
        for (unsigned char byte : text8) {
            const auto c = Cp932SingleByteChar(byte);
            wide += c ? static_cast<char16_t>(*c) : u'?';
        }
        utf8 = Utf16ToUtf8(wide);
    }
    lines_.push_back(std::move(utf8));
}
