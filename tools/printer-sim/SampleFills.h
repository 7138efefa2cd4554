// The sample functions (ListUpRecords.h) that the record tables share: the
// sample printer's settings and counters where small numbers are not what a
// printer that is set up holds, each in the unit and scale its builders read,
// and its heads' rank codes. Numbers are big-endian in fields of a width (0:
// the whole record, up to 8 bytes).
#pragma once

#include "ListUpRecords.h"

#include "common/BigEndian.h"
#include "common/IntegerText.h"
#include "headrank/RankCodeCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

// The record of size bytes with value(field) in each field of width bytes.
template <typename TValue>
std::vector<uint8_t> Fields(size_t size, size_t width, TValue value)
{
    if (width == 0)
        width = std::min<size_t>(size, 8);
    std::vector<uint8_t> data(size, 0);
    for (size_t at = 0, field = 0; at + width <= size; at += width, ++field)
        WriteBigEndian(data.data() + at, value(field), width);
    return data;
}

// Record k of a row holds the k-th of the values, the first again after the
// last: an option's code, or a setting in its record's unit.
template <uint64_t... Values>
std::vector<uint8_t> Cycle(const TSampleModel&, int, int k, size_t size)
{
    static constexpr uint64_t values[] = {Values...};
    return Fields(size, 0, [k](size_t) { return values[static_cast<size_t>(k) % sizeof...(Values)]; });
}

// Every record of a row holds the values in its fields of Width bytes, one
// after another (the ink capacities of the colours, the words of a
// calibration).
template <size_t Width, uint64_t... Values>
std::vector<uint8_t> Each(const TSampleModel&, int, int, size_t size)
{
    static constexpr uint64_t values[] = {Values...};
    return Fields(size, Width, [](size_t field) { return values[field % sizeof...(Values)]; });
}

// The media thickness in micrometres.
constexpr TSampleFill Thickness = Cycle<200, 150, 250>;

// Ink amounts in picolitres: so many in a millilitre.
constexpr uint64_t kPicolitres = 1000000000;

// A head rank code of the model's rank code type as a head's label carries
// it, as long as the rank records of the type's models: the fields of the
// type's factory-default codes with other ranks in them, one hexadecimal digit
// going up with the variant (the head, or a head replaced before), and the
// check character that the rank code check asks for. Empty for a type that no
// model of the table has.
inline std::string SampleRankCode(const TSampleModel& model, int variant)
{
    struct TRankLabel {
        int Type;
        const char* Code;  // '?': the check character
        size_t Varied;     // the hexadecimal digit that goes up with the variant
    };
    static constexpr TRankLabel kLabels[] = {
        {2, "7BY3E3CVWUXVTQR ............ 40?..B", 6},
        {4, "078784B49403E5B5DTUUVXWTTVTUVXWTUWWTNL1?", 16},
        {6, "17E7E6A69889681819191U1?", 20},
        {7, "17E7E6A69889681819191U0?", 20},
        {9, "0BCBA01CBBA01ABCB01BACB01CBAB01BBCA010?", 6},
    };
    const auto label = std::find_if(std::begin(kLabels), std::end(kLabels),
                                    [&](const TRankLabel& l) { return l.Type == model.RankCodeType; });
    if (label == std::end(kLabels))
        return {};
    std::string code = label->Code;
    const int digit = (HexDigitValue(code[label->Varied]) + variant) % 16;
    code[label->Varied] = "0123456789ABCDEF"[digit];
    const size_t check = code.find('?');
    int checkedType = 0;
    for (char c = '!'; c <= '~'; ++c) {
        code[check] = c;
        if (CheckRankCode(code, model.RankCodeType, checkedType))
            break;
    }
    return code;
}
