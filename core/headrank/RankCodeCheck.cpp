#include "headrank/RankCodeCheck.h"

#include "common/IntegerText.h"

#include <span>
#include <string_view>

namespace RankCodeCheck {

// The alphabets of the rank codes; none holds the letters I and O.
constexpr std::string_view kA40 = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789%*+-$:";
constexpr std::string_view kA26 = "ABCDEFGHJKLMNPQRSTUVWXYZ01";
constexpr std::string_view kA31 = "ABCDEFGHJKLMNPQRSTUVWXYZ1234567";
constexpr std::string_view kA37 = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789%*+";
constexpr std::string_view kA34 = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";

enum class TRankDecoder : uint8_t {
    HexFieldValue,      // one or two hexadecimal digits; any other character: 0
    RankCharOrdinal,    // 1 + position in A40; 0 when absent
    RankCharCode,       // 32 + position in A40 (82 + position for type 3); 0 when absent
    RankCharIndexWide,  // types 5-9: position in A40, 17 when absent; others: A26, 10 when absent
    RankCharCodeHigh,   // 82 + position in A40; 122 when absent
    RankCharIndex,      // position in A40; 17 when absent
    RankDigitIndex34,   // position in A34; 24 when absent
    Digit,              // character code - 48, as a byte
};

using enum TRankDecoder;

// A run of fields of the same decoder: count fields of width characters each
// (1, or 2 for a hexadecimal pair) from character first on; the weights go up
// by weightStep from weight.
struct TRankField {
    uint8_t first;
    uint8_t width;
    uint8_t count;
    TRankDecoder decoder;
    uint8_t weight;
    uint8_t weightStep;
};

// Type 1: characters 0..21 and 23. Character 22 is not read.
constexpr TRankField kType1[] = {
    {0, 1, 1, HexFieldValue, 1, 0},
    {1, 2, 6, HexFieldValue, 2, 1},      // 1-2, 3-4, ..., 11-12: weights 2..7
    {13, 1, 8, RankCharCode, 8, 1},      // 13..20: weights 8..15
    {21, 1, 1, RankCharIndexWide, 16, 0},
};

// Type 2: characters 0..14, 29 and 30 are summed; 15..28, 32 and 33 never
// change the result.
constexpr TRankField kType2[] = {
    {0, 2, 1, HexFieldValue, 2, 0},
    {2, 1, 1, RankCharOrdinal, 4, 0},
    {3, 2, 2, HexFieldValue, 6, 2},      // 3-4, 5-6: weights 6, 8
    {7, 1, 8, RankCharOrdinal, 10, 2},   // 7..14: weights 10, 12, ..., 24
    {29, 1, 2, Digit, 26, 2},            // 29, 30: weights 26, 28
};

// Type 3: characters 0..37.
constexpr TRankField kType3[] = {
    {0, 1, 1, HexFieldValue, 1, 0},
    {1, 2, 8, HexFieldValue, 2, 1},      // 1-2, ..., 15-16: weights 2..9
    {17, 1, 18, RankCharCode, 10, 1},    // 17..34 (82 + position): weights 10..27
    {35, 1, 1, RankCharIndexWide, 28, 0},
    {36, 1, 1, HexFieldValue, 29, 0},
};

// Type 4: characters 0..37 and 39. Character 38 is not read.
constexpr TRankField kType4[] = {
    {0, 1, 1, HexFieldValue, 1, 0},
    {1, 2, 8, HexFieldValue, 2, 1},      // 1-2, ..., 15-16: weights 2..9
    {17, 1, 20, RankCharCode, 10, 1},    // 17..36: weights 10..29
    {37, 1, 1, RankCharIndexWide, 30, 0},
};

// Types 5, 6 and 7: characters 0..23.
constexpr TRankField kType5To7[] = {
    {0, 1, 1, HexFieldValue, 1, 0},
    {1, 2, 10, HexFieldValue, 2, 1},     // 1-2, ..., 19-20: weights 2..11
    {21, 1, 1, RankCharIndexWide, 12, 0},
    {22, 1, 1, HexFieldValue, 13, 0},
};

// Types 8 and 9: characters 0..10, 13..22 and 25..38. Characters 5-6 weigh 17
// and 17-18 weigh 37, which the modulus 37 cancels.
constexpr TRankField kType8And9[] = {
    {0, 1, 1, RankDigitIndex34, 1, 0},
    {1, 1, 4, RankCharIndex, 2, 1},      // 1..4: weights 2..5
    {5, 2, 1, HexFieldValue, 17, 0},
    {7, 1, 4, RankCharCodeHigh, 7, 1},   // 7..10: weights 7..10
    {13, 1, 4, RankCharCodeHigh, 12, 1}, // 13..16: weights 12..15
    {17, 2, 1, HexFieldValue, 37, 0},
    {19, 1, 4, RankCharCodeHigh, 17, 1}, // 19..22: weights 17..20
    {25, 1, 4, RankCharCodeHigh, 22, 1}, // 25..28: weights 22..25
    {29, 2, 1, HexFieldValue, 26, 0},
    {31, 1, 4, RankCharCodeHigh, 27, 1}, // 31..34: weights 27..30
    {35, 2, 1, HexFieldValue, 31, 0},
    {37, 1, 1, RankDigitIndex34, 32, 0},
};

// Types 10 and 11: characters 0..38, each field weighted by its place.
constexpr TRankField kType10And11[] = {
    {0, 1, 1, RankDigitIndex34, 1, 0},
    {1, 1, 4, RankCharIndex, 2, 1},      // 1..4: weights 2..5
    {5, 2, 1, HexFieldValue, 6, 0},
    {7, 1, 4, RankCharCodeHigh, 7, 1},   // 7..10: weights 7..10
    {11, 2, 1, HexFieldValue, 11, 0},
    {13, 1, 4, RankCharCodeHigh, 12, 1}, // 13..16: weights 12..15
    {17, 2, 1, HexFieldValue, 16, 0},
    {19, 1, 4, RankCharCodeHigh, 17, 1}, // 19..22: weights 17..20
    {23, 2, 1, HexFieldValue, 21, 0},
    {25, 1, 4, RankCharCodeHigh, 22, 1}, // 25..28: weights 22..25
    {29, 2, 1, HexFieldValue, 26, 0},
    {31, 1, 4, RankCharCodeHigh, 27, 1}, // 31..34: weights 27..30
    {35, 2, 1, HexFieldValue, 31, 0},
    {37, 1, 1, RankDigitIndex34, 32, 0},
};

// Type 12: characters 0..38.
constexpr TRankField kType12[] = {
    {0, 1, 1, RankDigitIndex34, 1, 0},
    {1, 1, 4, RankCharIndex, 2, 1},      // 1..4: weights 2..5
    {5, 2, 2, HexFieldValue, 6, 1},      // 5-6, 7-8: weights 6, 7
    {9, 2, 10, HexFieldValue, 8, 1},     // 9-10, ..., 27-28: weights 8..17
    {29, 1, 8, RankCharCodeHigh, 18, 1}, // 29..36: weights 18..25
    {37, 1, 1, RankDigitIndex34, 26, 0},
};

constexpr int kNoCondition = -1;

struct TRankLayout {
    uint8_t length;        // characters the code must have
    uint8_t checkChar;     // place of the check character
    uint8_t modulus;
    std::span<const TRankField> fields;
    int char22Value;       // value character 22 must decode to, or kNoCondition
};

// Indexed by type; type 0 has no layout.
constexpr TRankLayout kLayouts[] = {
    {0, 0, 0, {}, kNoCondition},
    {24, 23, 37, kType1, kNoCondition},
    {34, 31, 31, kType2, kNoCondition},
    {38, 37, 37, kType3, kNoCondition},
    {40, 39, 37, kType4, kNoCondition},
    {24, 23, 37, kType5To7, 0},
    {24, 23, 37, kType5To7, 1},
    {24, 23, 37, kType5To7, kNoCondition},
    {39, 38, 37, kType8And9, kNoCondition},
    {39, 38, 37, kType8And9, kNoCondition},
    {39, 38, 37, kType10And11, kNoCondition},
    {39, 38, 37, kType10And11, kNoCondition},
    {39, 38, 37, kType12, kNoCondition},
};

const TRankLayout* LayoutOf(int codeType)
{
    if (codeType <= 0 || codeType >= static_cast<int>(std::size(kLayouts)))
        return nullptr;
    return &kLayouts[codeType];
}

// Position of c in the alphabet, or -1.
int PositionIn(std::string_view alphabet, char c)
{
    const size_t pos = alphabet.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

uint8_t PositionOr(std::string_view alphabet, char c, int offset, int absent)
{
    const int pos = PositionIn(alphabet, c);
    return static_cast<uint8_t>(pos < 0 ? absent : offset + pos);
}

uint8_t HexFieldOf(std::string_view chars)
{
    int value = 0;
    for (const char c : chars) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return static_cast<uint8_t>(value);
}

uint8_t DecodeField(TRankDecoder decoder, std::string_view chars, int codeType)
{
    const char c = chars.front();
    switch (decoder) {
    case HexFieldValue:
        return HexFieldOf(chars);
    case RankCharOrdinal:
        return PositionOr(kA40, c, 1, 0);
    case RankCharCode:
        return PositionOr(kA40, c, codeType == 3 ? 82 : 32, 0);
    case RankCharIndexWide:
        return codeType >= 5 && codeType <= 9 ? PositionOr(kA40, c, 0, 17) : PositionOr(kA26, c, 0, 10);
    case RankCharCodeHigh:
        return PositionOr(kA40, c, 82, 122);
    case RankCharIndex:
        return PositionOr(kA40, c, 0, 17);
    case RankDigitIndex34:
        return PositionOr(kA34, c, 0, 24);
    case Digit:
        return static_cast<uint8_t>(c - 48);
    }
    return 0;
}

// RankCheckCharOrdinal: type 2: 1 + position in A31, 32 when absent; other
// types: 1 + position in A37, 38 when absent.
uint8_t CheckCharOrdinal(char c, int codeType)
{
    return codeType == 2 ? PositionOr(kA31, c, 1, 32) : PositionOr(kA37, c, 1, 38);
}

}  // namespace RankCodeCheck

int RankCodeLength(int codeType)
{
    const RankCodeCheck::TRankLayout* layout = RankCodeCheck::LayoutOf(codeType);
    return layout ? layout->length : 0;
}

bool DecodeRankCode(std::string_view rankText, rank_code_values& values, int codeType)
{
    values.fill(0);
    const RankCodeCheck::TRankLayout* layout = RankCodeCheck::LayoutOf(codeType);
    if (!layout || rankText.size() < layout->length)
        return false;
    for (const RankCodeCheck::TRankField& run : layout->fields) {
        for (int i = 0; i < run.count; ++i) {
            const size_t first = run.first + static_cast<size_t>(i) * run.width;
            values[first] = DecodeField(run.decoder, rankText.substr(first, run.width), codeType);
        }
    }
    values[layout->checkChar] = RankCodeCheck::CheckCharOrdinal(rankText[layout->checkChar], codeType);
    return true;
}

bool VerifyRankCheckChar(const rank_code_values& values, int codeType)
{
    const RankCodeCheck::TRankLayout* layout = RankCodeCheck::LayoutOf(codeType);
    if (!layout)
        return false;
    unsigned sum = 0;
    for (const RankCodeCheck::TRankField& run : layout->fields) {
        for (int i = 0; i < run.count; ++i) {
            const unsigned weight = run.weight + static_cast<unsigned>(i) * run.weightStep;
            sum += values[run.first + static_cast<size_t>(i) * run.width] * weight;
        }
    }
    const unsigned expected = layout->modulus - sum % layout->modulus;
    if (values[layout->checkChar] != static_cast<uint8_t>(expected))
        return false;
    return layout->char22Value == RankCodeCheck::kNoCondition || values[22] == layout->char22Value;
}

bool CheckRankCode(std::string_view rankText, int codeType, int& rankCodeType)
{
    rankCodeType = codeType;
    rank_code_values values;
    if (!DecodeRankCode(rankText, values, codeType))
        return false;
    return VerifyRankCheckChar(values, codeType);
}
