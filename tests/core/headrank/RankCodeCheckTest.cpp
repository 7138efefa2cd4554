// Head rank code checks: the check character against the weighted field sum,
// per code type.
#include "headrank/RankCodeCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace RankCodeCheckTest {

bool Check(const std::string& code, int type)
{
    int rankCodeType = -99;
    const bool ok = CheckRankCode(code, type, rankCodeType);
    EXPECT_EQ(rankCodeType, type) << "the check records the type it tested";
    return ok;
}

// A character whose value differs a little from c's in every alphabet and
// decoder that may read it (hexadecimal digits stay hexadecimal digits).
char Neighbour(char c)
{
    switch (c) {
    case '9':
        return '8';
    case 'F':
        return 'E';
    case 'f':
        return 'e';
    case 'Z':
        return 'Y';
    case 'H':
        return 'J';
    case 'N':
        return 'P';
    default:
        break;
    }
    if ((c >= '0' && c <= '8') || (c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'e'))
        return static_cast<char>(c + 1);
    return 'A';
}

struct TValidCode {
    int type;
    std::string code;
    std::set<int> neutral;  // characters that never change the verdict
};

std::set<int> Range(int first, int last, std::set<int> more = {})
{
    for (int i = first; i <= last; ++i)
        more.insert(i);
    return more;
}

const TValidCode kValidCodes[] = {
    {1, "01A2B3C4D5E6FKLMNPQRSBX3", {22}},
    {2, "1FK2A3BABCDEFGH0000000000000012HZZ", Range(15, 28, {32, 33})},
    {3, "00123456789ABCDEFABCDEFGHJKLMNPQRSTC7D", {}},
    {4, "10123456789ABCDEFABCDEFGHJKLMNPQRSTUVDX6", {38}},
    {5, "00123456789ABCDEF0123M0S", {}},
    {6, "00123456789ABCDEF0123M1D", {}},
    {7, "00123456789ABCDEF0123M23", {}},
    {8, "5ABCD1FEFGHXXJKLM3CNPQRYYSTUV2BWXYZ4D76", {11, 12, 17, 18, 23, 24}},
    {9, "5ABCD1FEFGHXXJKLM3CNPQRYYSTUV2BWXYZ4D76", {11, 12, 17, 18, 23, 24}},
    {10, "5ABCD1FEFGH0AJKLM3CNPQR5ESTUV2BWXYZ4D74", {}},
    {11, "5ABCD1FEFGH0AJKLM3CNPQR5ESTUV2BWXYZ4D74", {}},
    {12, "5ABCD1F2E0123456789ABCDEF0123KLMNPQRS9G", {}},
};

TEST(RankCodeCheck, WorkedExampleOfTypeOne)
{
    // Hex fields 0, characters 13..20 give 32 each, character 21 gives 0 and
    // character 22 is not read: S = 32 x (8 + ... + 15) = 2,944, 2,944 mod 37 =
    // 21, so the check value is 16: the letter R.
    const std::string code = std::string(13, '0') + std::string(9, 'A') + "XR";
    ASSERT_EQ(code.size(), 24u);
    EXPECT_TRUE(Check(code, 1));
    EXPECT_FALSE(Check(code.substr(0, 23) + "Q", 1));

    rank_code_values values;
    ASSERT_TRUE(DecodeRankCode(code, values, 1));
    for (int i = 13; i <= 20; ++i)
        EXPECT_EQ(values[i], 32) << i;
    EXPECT_EQ(values[21], 0);
    EXPECT_EQ(values[23], 16);
}

TEST(RankCodeCheck, EverySingleCharacterChangeOfAValidCodeIsRefused)
{
    for (const TValidCode& c : kValidCodes) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        ASSERT_EQ(static_cast<int>(c.code.size()), RankCodeLength(c.type));
        ASSERT_TRUE(Check(c.code, c.type));
        // A code may be longer than what its type reads.
        EXPECT_TRUE(Check(c.code + "A1", c.type));
        for (size_t i = 0; i < c.code.size(); ++i) {
            std::string changed = c.code;
            changed[i] = Neighbour(changed[i]);
            EXPECT_EQ(Check(changed, c.type), c.neutral.count(static_cast<int>(i)) == 1)
                << "character " << i << ": " << changed;
        }
    }
}

TEST(RankCodeCheck, TextShorterThanItsTypeIsRefused)
{
    for (const TValidCode& c : kValidCodes) {
        for (size_t n : {size_t{0}, size_t{1}, c.code.size() - 1}) {
            EXPECT_FALSE(Check(c.code.substr(0, n), c.type)) << "type " << c.type << ", " << n << " characters";
            rank_code_values values;
            values.fill(0x55);
            EXPECT_FALSE(DecodeRankCode(c.code.substr(0, n), values, c.type));
            EXPECT_EQ(values, rank_code_values{}) << "nothing decoded";
        }
    }
}

TEST(RankCodeCheck, LowerCaseHexDigitsDecodeLikeUpperCase)
{
    struct Case {
        int type;
        const char* code;
    } cases[] = {
        {1, "01a2b3c4d5e6fKLMNPQRSBX3"},
        {5, "00123456789abcdef0123M0S"},
        {12, "5ABCD1f2e0123456789abcdef0123KLMNPQRS9G"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Check(c.code, c.type)) << c.code;
    // A character that is no hexadecimal digit makes its whole pair 0.
    rank_code_values values;
    ASSERT_TRUE(DecodeRankCode("0G2B3C4D5E6FKLMNPQRSBX3A", values, 1));
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[3], 0xB3);
}

TEST(RankCodeCheck, CharactersSeventeenAndEighteenOnlyCountFromTypeTen)
{
    const std::string type8 = "5ABCD1FEFGHXXJKLM3CNPQRYYSTUV2BWXYZ4D76";
    const std::string type10 = "5ABCD1FEFGH0AJKLM3CNPQR5ESTUV2BWXYZ4D74";
    for (const char* pair : {"00", "FF", "7a", "ZZ"}) {
        std::string code8 = type8, code10 = type10;
        code8.replace(17, 2, pair);
        code10.replace(17, 2, pair);
        EXPECT_TRUE(Check(code8, 8)) << pair;
        EXPECT_TRUE(Check(code8, 9)) << pair;
        EXPECT_FALSE(Check(code10, 10)) << pair;
        EXPECT_FALSE(Check(code10, 11)) << pair;
    }
}

TEST(RankCodeCheck, TypeTwoTakesItsCheckCharacterFromItsOwnAlphabet)
{
    const std::string valid = "1FK2A3BABCDEFGH0000000000000012HZZ";
    for (char c : std::string("0893")) {
        std::string code = valid;
        code[31] = c;
        EXPECT_FALSE(Check(code, 2)) << c;
        rank_code_values values;
        ASSERT_TRUE(DecodeRankCode(code, values, 2));
        EXPECT_EQ(values[31], c == '3' ? 27 : 32) << c;
    }
}

TEST(RankCodeCheck, CharacterTwentyTwoDecidesBetweenTypesFiveSixAndSeven)
{
    struct Case {
        const char* code;
        bool type5, type6, type7;
    } cases[] = {
        {"00123456789ABCDEF0123M0S", true, false, false},
        {"00123456789ABCDEF0123M1D", false, true, false},
        {"00123456789ABCDEF0123M23", false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.code, 5), c.type5) << c.code;
        EXPECT_EQ(Check(c.code, 6), c.type6) << c.code;
        EXPECT_EQ(Check(c.code, 7), c.type5 || c.type6 || c.type7) << c.code;
    }
}

TEST(RankCodeCheck, TypesWithoutALayoutAreNeverValid)
{
    const std::string longCode(60, 'A');
    for (int type : {0, 13, 14, -1, 1000}) {
        EXPECT_EQ(RankCodeLength(type), 0);
        for (const TValidCode& c : kValidCodes)
            EXPECT_FALSE(Check(c.code, type)) << type;
        EXPECT_FALSE(Check(longCode, type));
        rank_code_values values;
        EXPECT_FALSE(DecodeRankCode(longCode, values, type));
        EXPECT_FALSE(VerifyRankCheckChar(rank_code_values{}, type));
    }
}

TEST(RankCodeCheck, CheckValueOfASumThatIsAMultipleOfTheModulus)
{
    // Every summed field zero, so the check value is M itself: the last
    // character of A37 ("+") for M = 37, "7" (the last of A31) for type 2. A
    // letter outside A40 ("a") gives 0 as an ordinal.
    EXPECT_TRUE(Check(std::string(21, '0') + "A0+", 7));
    EXPECT_FALSE(Check(std::string(21, '0') + "A0*", 7));
    const std::string type2 = "00a0000aaaaaaaa" + std::string(14, 'Z') + "007zz";
    EXPECT_TRUE(Check(type2, 2));
    EXPECT_FALSE(Check(type2.substr(0, 31) + "6zz", 2));
}

}  // namespace RankCodeCheckTest
