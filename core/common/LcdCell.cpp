#include "common/LcdCell.h"

#include "common/Cp932.h"
#include "lang/ResourceCodec.h"

std::string LcdCellText(uint8_t byte)
{
    if (byte == 0x00)
        return {};
    if (byte >= 0x08 && byte <= 0x0F)
        return " ";
    const std::optional<char32_t> code = Cp932SingleByteChar(byte);
    if (!code)
        return " ";
    return Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(*code)));
}
