/*
 * Turns raw record values into list texts and works out ink sums and head life. The functions that
 * read records return nullopt when a needed record cannot be fetched, which keeps a missing value
 * apart from a real zero. Divisions to whole units cut the remainder, except in HalfUpMetres.
 */
#include "listup/setup/SetupValueTexts.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "common/Fahrenheit.h"
#include "common/FixedPointText.h"
#include "listup/RecordView.h"
#include "listup/setup/SetupFigures.h"

#include <algorithm>
#include <vector>

std::string TenthsText(int64_t tenths, const std::string& unit)
{
    return FixedPointText(tenths < 0, MagnitudeOf(tenths), 1, unit);
}

std::string HundredthsToTenthsText(int64_t hundredths, const std::string& unit)
{
    // The last digit is cut, not rounded: -125 passes on as negative with magnitude 12.
    return FixedPointText(hundredths < 0, MagnitudeOf(hundredths) / 10, 1, unit);
}

std::string InkDryTimerText(uint64_t seconds, const std::string& secondUnit, const std::string& minuteUnit)
{
    // 299 stays in seconds, 300 becomes 5 minutes, and 359 is still 5.
    return seconds < 300 ? std::to_string(seconds) + secondUnit : std::to_string(seconds / 60) + minuteUnit;
}

std::string HeaterText(int celsius, bool fahrenheit, const std::string& offText)
{
    // Zero is tested in Celsius, before any conversion, so it means off in both units.
    if (celsius == 0)
        return offText;
    return fahrenheit ? std::to_string(FahrenheitOf(celsius)) + "F" : std::to_string(celsius) + "C";
}

std::optional<unsigned __int128> ReadSmartChipSum(const TRecordView& records, int recordSize,
                                                  std::span<const int> offsets)
{
    TBytes bytes;
    // A record filled with 0xFF counts as holding no value, the same as one that cannot be
    // fetched.
    if (!records.FetchParam(kSmartChipRecord, recordSize, bytes) || AllBytesEqual(bytes, 0xFF))
        return std::nullopt;
    // 128 bits let several full 64-bit values add up without wrapping.
    unsigned __int128 sum = 0;
    for (int offset : offsets)
        if (offset >= 0 && static_cast<size_t>(offset) + 8 <= bytes.size())
            sum += ReadBigEndian(bytes.data() + offset, 8);
    return sum;
}

std::string SmartChipLevelText(unsigned __int128 sum, uint64_t capacityMillilitres, TSmartChipSum rule)
{
    // With capacity 1000 and sum 250000000 this is 25000000000 / 1000000000, shown as "25%".
    unsigned __int128 hundredfold = sum * 100u;
    unsigned __int128 units = static_cast<unsigned __int128>(capacityMillilitres) * 1000000u;
    if (rule == TSmartChipSum::Wrapping) {
        // The wrapping rule keeps just the low 64 bits of both products, so large sums give a
        // different percentage than the 128-bit path.
        hundredfold = static_cast<uint64_t>(static_cast<uint64_t>(sum) * 100u);
        units = static_cast<uint64_t>(capacityMillilitres * 1000000u);
    }
    // Zero units, from a zero capacity or a wrapped product, show "0%" instead of dividing by
    // zero.
    return (units == 0 ? std::string("0") : DecimalText(static_cast<__int128>(hundredfold / units))) + "%";
}

std::string SmartChipLitresText(uint64_t total)
{
    // 2500000000 gives " 2L": the rest is cut and one digit is padded to two places.
    std::string litres = std::to_string(total / 1000000000);
    if (litres.size() < 2)
        litres.insert(0, 1, ' ');
    return litres + "L";
}

std::optional<__int128> HeadRemainingLife(const TRecordView& records, int firstRecord, int pairs, uint64_t divisor)
{
    std::vector<int> ids;
    // Each pair lies 1000 above the last: firstRecord 100 with two pairs gives 100, 101, 1100 and
    // 1101.
    for (int k = 0; k < pairs; ++k)
        ids.insert(ids.end(), {firstRecord + 1000 * k, firstRecord + 1000 * k + 1});
    return HeadRemainingLife(records, ids, divisor);
}

namespace SetupValueTexts {

// A head's life by its largest counter.
__int128 HeadLifeOfLargest(uint64_t maximum, uint64_t divisor)
{
    // A zero divisor passes 0 on as the use, which avoids the division.
    return RemainingLife(divisor == 0 ? 0 : maximum / divisor, 6000000000u);
}

}  // namespace SetupValueTexts

std::optional<__int128> HeadRemainingLife(const TRecordView& records, std::span<const int> counterRecords,
                                          uint64_t divisor)
{
    uint64_t maximum = 0;
    for (int id : counterRecords) {
        TBytes bytes;
        // One missing counter voids the whole result, since the largest might be the one not read.
        if (!records.FetchParam(id, 8, bytes))
            return std::nullopt;
        maximum = std::max(maximum, ReadBigEndian(bytes.data(), 8));
    }
    return SetupValueTexts::HeadLifeOfLargest(maximum, divisor);
}

std::optional<__int128> HeadRecordRemainingLife(const TRecordView& records, int record, int size, uint64_t divisor)
{
    TBytes bytes;
    if (size <= 0 || !records.FetchParam(record, size, bytes))
        return std::nullopt;
    uint64_t maximum = 0;
    // Only whole 8-byte counters are read; a size of 20 uses two and ignores the last four bytes.
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8)
        maximum = std::max(maximum, ReadBigEndian(bytes.data() + at, 8));
    return SetupValueTexts::HeadLifeOfLargest(maximum, divisor);
}

std::string CountText(const std::string& decimal, const std::string& unit)
{
    // The unit is not counted in the width of 10: "1,234" gets five spaces, and longer numbers
    // stay uncut.
    return std::string(decimal.size() < 10 ? 10 - decimal.size() : 0, ' ') + decimal + unit;
}

std::string NearEndText(uint64_t millimetres, const std::string& offText)
{
    // Only exactly 0 shows offText; 999 gives "0m".
    return millimetres == 0 ? offText : std::to_string(millimetres / 1000) + "m";
}

uint64_t HalfUpMetres(uint64_t millimetres)
{
    // 1499 gives 1 and 1500 gives 2. Testing the remainder, rather than adding 500 first, cannot
    // overflow.
    return millimetres / 1000 + (millimetres % 1000 >= 500 ? 1 : 0);
}
