#include "listup/setup/SetupValueTexts.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "common/Fahrenheit.h"
#include "common/FixedPointText.h"
#include "listup/RecordView.h"

std::string TenthsText(int64_t tenths, const std::string& unit)
{
    return FixedPointText(tenths < 0, MagnitudeOf(tenths), 1, unit);
}

std::string HundredthsToTenthsText(int64_t hundredths, const std::string& unit)
{
    return FixedPointText(hundredths < 0, MagnitudeOf(hundredths) / 10, 1, unit);
}

std::string HeaterText(int celsius, bool fahrenheit, const std::string& offText)
{
    if (celsius == 0)
        return offText;
    return fahrenheit ? std::to_string(FahrenheitOf(celsius)) + "F" : std::to_string(celsius) + "C";
}

std::optional<uint64_t> ReadSmartChipTotal(const TRecordView& records, int recordSize, std::span<const int> offsets)
{
    TBytes bytes;
    if (!records.FetchParam(kSmartChipRecord, recordSize, bytes) || AllBytesEqual(bytes, 0xFF))
        return std::nullopt;
    uint64_t total = 0;
    for (int offset : offsets)
        if (offset >= 0 && static_cast<size_t>(offset) + 8 <= bytes.size())
            total += ReadBigEndian(bytes.data() + offset, 8);
    return total;
}

std::string SmartChipLevelText(uint64_t total, uint64_t capacityMillilitres)
{
    const uint64_t units = capacityMillilitres * 1000000;
    return (units == 0 ? std::string("0") : std::to_string(total * 100 / units)) + "%";
}

std::string SmartChipLitresText(uint64_t total)
{
    std::string litres = std::to_string(total / 1000000000);
    if (litres.size() < 2)
        litres.insert(0, 1, ' ');
    return litres + "L";
}
