/*
 * Decodes an error-log image into table rows in two steps: CheckErrorLogHeader tests the magic
 * bytes and yields the version, and ListUpErrorLog uses that version to pick the reader of the
 * body. Both readers walk fixed-size entries from byte 8, stop at an all-ones mark or at the end
 * of the data, and add six cells per row to match ErrorLogColumns. Only format 2 can end with an
 * error, since its entries carry a date and can be cut short.
 */
#include "listup/errorlog/ErrorLogListUp.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "functions/CalendarDate.h"
#include "listup/DateText.h"
#include "listup/errorlog/ErrorNameTables.h"

#include <cstdio>

namespace ErrorLogListUp {

constexpr size_t kBodyOffset = 8;
constexpr size_t kNameWidth = 18;
constexpr uint32_t kNoDate = 0xFFFFFFFF;

// The message IDs of the column captions.
constexpr int kFirstCaption = 392;

std::string Printf(const char* format, unsigned value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string RowNumber(unsigned n)
{
    return Printf("%2u", n);
}

// Characters of a UTF-8 text (continuation bytes not counted).
size_t CharCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

void ListVersion1(const std::vector<uint8_t>& image, const std::string& model, bool japanese, TListUpTable& table)
{
    unsigned n = 1;
    // Testing p + 1 keeps a lone last byte from being read and, unlike size() - 1, cannot wrap
    // around on an empty image.
    for (size_t p = kBodyOffset; p + 1 < image.size(); p += 2, ++n) {
        const uint16_t code = ReadBe16(image.data() + p);
        if (code == 0xFFFF)
            break;
        table.AddRow({RowNumber(n), "-", "-", Printf("%04X", code), "-",
                      ErrorText(code, GetErrorName(code, model, japanese))});
    }
}

TErrorLogEnd ListVersion2(const std::vector<uint8_t>& image, const std::string& model, bool japanese,
                          TListUpTable& table)
{
    unsigned n = 1;
    for (size_t p = kBodyOffset; p + 1 < image.size(); p += 8, ++n) {
        // The end mark is only four bytes long, so it is looked for before the full eight are
        // required. One byte left over counts as the end; two or three are a cut entry.
        if (p + 4 > image.size())
            return TErrorLogEnd::CutOff;
        const uint16_t code = ReadBe16(image.data() + p);
        const uint16_t info = ReadBe16(image.data() + p + 2);
        if (code == 0xFFFF && info == 0xFFFF)
            break;
        if (p + 8 > image.size())
            return TErrorLogEnd::CutOff;
        const uint32_t packed = ReadBe32(image.data() + p + 4);
        std::string date = "----/--/--", time = "--:--";
        if (packed != kNoDate) {
            TLogDateTime t;
            UnpackLogDateTime(t, packed);
            // Zero is shown as a zero date and does not go through the calendar check below.
            if (packed == 0) {
                date = "0000/00/00";
            } else {
                const int year = t.year + 2000;
                // The years the clock entry takes.
                if (!IsCalendarDate(year, t.month, t.day, 0, 0xFFFF))
                    return TErrorLogEnd::BadDate;
                date = FormatShortDateText(year, t.month, t.day);
            }
            char clock[16];
            std::snprintf(clock, sizeof clock, "%02u:%02u", static_cast<unsigned>(t.hour),
                          static_cast<unsigned>(t.minute));
            time = clock;
        }
        table.AddRow({RowNumber(n), date, time, Printf("%04X", code), Printf("%04X", info),
                      ErrorText(code, GetErrorName(code, model, japanese))});
    }
    return TErrorLogEnd::Complete;
}

}  // namespace ErrorLogListUp

TErrorLogHeader CheckErrorLogHeader(const std::vector<uint8_t>& image, int& version)
{
    // Set first so that a bad magic leaves 0; a refused version is handed back as read.
    version = 0;
    if (image.size() < 4 || image[0] != 0x31 || image[1] != 0x28)
        return TErrorLogHeader::BadMagic;
    version = ReadBe16(image.data() + 2);
    return version == 1 || version == 2 ? TErrorLogHeader::Valid : TErrorLogHeader::BadVersion;
}

std::vector<TListUpColumn> ErrorLogColumns()
{
    using ErrorLogListUp::kFirstCaption;
    // Comparing numbers keeps row 100 after row 99; as text it would sort before it.
    std::vector<TListUpColumn> columns = {{kFirstCaption, TCompareKind::Unsigned}};
    for (int id = kFirstCaption + 1; id < kFirstCaption + 6; ++id)
        columns.push_back({id, TCompareKind::Text});
    return columns;
}

std::string ErrorText(uint16_t code, const std::string& name)
{
    using ErrorLogListUp::Printf;
    using ErrorLogListUp::CharCount;
    using ErrorLogListUp::kNameWidth;
    // The number here is decimal while the code cell is hexadecimal: code 0x0010 is listed as 0010
    // with the text E016.
    std::string text = Printf("E%03u:", code) + name;
    // Counted in characters, as a byte count would pad Japanese names too little: a three-byte
    // kana counts as one.
    const size_t chars = CharCount(name);
    if (chars < kNameWidth)
        text.append(kNameWidth - chars, ' ');
    return text;
}

TErrorLogEnd ListUpErrorLog(const std::vector<uint8_t>& image, int version, const std::string& modelName,
                            bool japanese, TListUpTable& table)
{
    table.Clear();
    if (version == 1)
        ErrorLogListUp::ListVersion1(image, modelName, japanese, table);
    else if (version == 2)
        return ErrorLogListUp::ListVersion2(image, modelName, japanese, table);
    return TErrorLogEnd::Complete;
}
