#include "report/ReportText.h"

#include "common/ByteConv.h"
#include "common/Cp932.h"
#include "report/AcsBinaryRecord.h"

std::string PrinterTextToUtf8(const std::string& bytes)
{
    std::string utf8;
    if (Cp932ToUtf8(bytes, utf8))
        return utf8;
    utf8.clear();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            utf8 += ch;
        } else {
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

bool ReportFieldText(const std::vector<uint8_t>& field, std::string& text)
{
    std::string raw;
    text.clear();
    if (!BytesToText(raw, field))
        return false;
    text = PrinterTextToUtf8(TextUpToNul(raw));
    return true;
}

std::string InsertAtPositions(std::string text, std::initializer_list<size_t> positions, char c)
{
    for (const size_t p : positions)
        text.insert(std::min(p - 1, text.size()), 1, c);
    return text;
}

THcntVersion HcntVersionOf(const acs_binary_record& record, const std::vector<uint8_t>*& field)
{
    auto holdsVersion = [](const std::vector<uint8_t>& f) { return !AllBytesEqual(f, 0xFF) && f[0] != 0; };
    field = nullptr;
    if (holdsVersion(record.alt_hcnt_fw_version))
        field = &record.alt_hcnt_fw_version;
    else if (AllBytesEqual(record.hcnt_fw_version, 0xFF))
        return THcntVersion::Unknown;
    else if (record.hcnt_fw_version[0] == 0)
        return THcntVersion::Disconnected;
    else
        field = &record.hcnt_fw_version;
    return THcntVersion::Text;
}
