#include "listup/ValueFormat.h"

#include "common/BigEndian.h"
#include "listup/FixedTexts.h"
#include "listup/DateText.h"
#include "listup/InkTables.h"
#include "models/PrinterInfoRecord.h"

#include <cstdio>

namespace ValueFormat {

// The record's bytes when it is there with exactly that size.
bool Fetch(const TRecordFetch& fetch, uint16_t id, size_t size, TBytes& out)
{
    return fetch && fetch(id, size, out) == 0 && out.size() == size;
}

uint32_t BigEndian(const TBytes& bytes)
{
    return static_cast<uint32_t>(ReadBigEndian(bytes));
}

std::string Decimal4(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04u", value);
    return text;
}

bool IsBqModel(const std::string& modelName)
{
    return modelName == "KX-7533BQ" || modelName == "KX-8533BQ";
}

}  // namespace ValueFormat

std::string GetOperatingTimeText(const std::string& counterText)
{
    if (counterText.empty())
        return kTextUnsupported;
    uint32_t minutes[3];
    for (size_t i = 0; i < 3; ++i) {
        TBytes bytes(4);
        HexTextToBytes(bytes.begin(), counterText.substr(i * 8, 8), 4);
        minutes[i] = ValueFormat::BigEndian(bytes);
    }
    char text[96];
    std::snprintf(text, sizeof text, "P:%u.%u h / D:%u.%u h / M:%u.%u h", minutes[0] / 60,
                  (minutes[0] % 60) * 10 / 60, minutes[1] / 60, (minutes[1] % 60) * 10 / 60, minutes[2] / 60,
                  (minutes[2] % 60) * 10 / 60);
    return text;
}

std::string FormatOperatingTime(const TRecordFetch& fetch)
{
    TBytes bytes;
    if (!ValueFormat::Fetch(fetch, REC_OPERATING_TIME, 12, bytes))
        return kTextUnsupported;
    std::string hex;
    BytesToHexText(hex, bytes);
    return GetOperatingTimeText(hex);
}

std::string FormatFpgaVersion(const TRecordFetch& fetch)
{
    using ValueFormat::Fetch;
    using ValueFormat::Decimal4;
    using ValueFormat::BigEndian;
    TBytes bytes;
    return Fetch(fetch, REC_FPGA_VERSION, 2, bytes) ? Decimal4(BigEndian(bytes)) : kTextUnsupported;
}

std::string FormatDigaVersion(const TRecordFetch& fetch)
{
    using ValueFormat::Fetch;
    using ValueFormat::Decimal4;
    using ValueFormat::BigEndian;
    TBytes bytes;
    return Fetch(fetch, REC_DIGA_VERSION, 1, bytes) ? Decimal4(BigEndian(bytes)) : kTextUnsupported;
}

std::string FormatTotalPrintArea(const TRecordFetch& fetch)
{
    TBytes bytes;
    if (!ValueFormat::Fetch(fetch, REC_TOTAL_PRINT_AREA, 4, bytes))
        return kTextUnsupported;
    return InsertThousandsSeparators(std::to_string(ValueFormat::BigEndian(bytes) / 100)) + " m2";
}

std::string FormatColorType(const TRecordFetch& fetch, const std::string& modelName)
{
    using ValueFormat::IsBqModel;
    using ValueFormat::Fetch;
    using ValueFormat::BigEndian;
    TBytes bytes;
    if (IsBqModel(modelName))
        return Fetch(fetch, REC_COLOR_CODE_BQ, 1, bytes) ? LookupColorCodeName(bytes[0]) : kTextUnsupported;
    if (!Fetch(fetch, REC_COLOR_CONFIG, 4, bytes) && !Fetch(fetch, REC_COLOR_CONFIG_OLD, 4, bytes))
        return kTextUnsupported;
    const uint32_t code = BigEndian(bytes);
    return code == 0 ? kTextUnset : LookupColorConfigName(code, modelName);
}

std::string FormatInkType(const TRecordFetch& fetch, const std::string& modelName)
{
    const TModelDefineRow* row = FindModelDefine(modelName);
    return FormatInkType(fetch, modelName, row ? row->inkListNumber : kInkListPlaceholder);
}

std::string FormatInkType(const TRecordFetch& fetch, const std::string& modelName, int inkListNumber)
{
    using ValueFormat::IsBqModel;
    using ValueFormat::Fetch;
    if (IsBqModel(modelName))
        return kTextUnsupported;
    TBytes bytes;
    uint8_t code;
    if (modelName == "KX-7512" || modelName == "KX-7512R") {
        if (!Fetch(fetch, REC_INK_TYPE_KX7512, 4, bytes))
            return kTextUnsupported;
        code = bytes[3];
    } else {
        if (!Fetch(fetch, REC_INK_TYPE, 1, bytes))
            return kTextUnsupported;
        code = bytes[0];
    }
    return LookupInkName(code, inkListNumber);
}
