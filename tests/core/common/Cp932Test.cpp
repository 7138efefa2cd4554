// Code page 932 conversions, the single-byte table and the LCD cell rule.
#include "common/Cp932.h"
#include "common/LcdCell.h"

#include <gtest/gtest.h>

#include <clocale>
#include <iconv.h>

namespace Cp932Test {

// What the C library's own converter makes of one byte taken alone: the
// UTF-32 code, or nothing when it is no character on its own.
std::optional<char32_t> IconvSingleByte(uint8_t byte)
{
    iconv_t cd = iconv_open("UTF-32BE", "CP932");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[8] = {};
    char* src = in;
    char* dst = reinterpret_cast<char*>(out);
    size_t srcLeft = 1, dstLeft = sizeof out;
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || sizeof out - dstLeft != 4)
        return std::nullopt;
    return char32_t(out[0]) << 24 | char32_t(out[1]) << 16 | char32_t(out[2]) << 8 | char32_t(out[3]);
}

TEST(Cp932, RoundTripOfAsciiKatakanaAndKanji)
{
    struct Case {
        const char* cp932;
        const char* utf8;
    } cases[] = {
        {"READY 123", "READY 123"},
        {"\xB1\xB2\xDF\xA1", "\xEF\xBD\xB1\xEF\xBD\xB2\xEF\xBE\x9F\xEF\xBD\xA1"},  // ｱｲﾟ｡
        {"\x88\xF3\x8D\xFC", "\xE5\x8D\xB0\xE5\x88\xB7"},                            // 印刷
        {"\x83\x77\x83\x62\x83\x68 \xB6\xC0 A\\~", "\xE3\x83\x98\xE3\x83\x83\xE3\x83\x89 \xEF\xBD\xB6\xEF\xBE\x80 A\\~"},
        {"\x81\x60", "\xEF\xBD\x9E"},  // the full-width tilde of this code page
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string utf8, back;
        ASSERT_TRUE(Cp932ToUtf8(c.cp932, utf8)) << c.utf8;
        EXPECT_EQ(utf8, c.utf8);
        ASSERT_TRUE(Utf8ToCp932(utf8, back)) << c.utf8;
        EXPECT_EQ(back, c.cp932);
    }
}

TEST(Cp932, ConversionDoesNotDependOnTheLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    std::string utf8;
    EXPECT_TRUE(Cp932ToUtf8("\x88\xF3\xB1", utf8));
    EXPECT_EQ(utf8, "\xE5\x8D\xB0\xEF\xBD\xB1");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Cp932, FailuresAreReportedWithTheTextBeforeThem)
{
    std::string out;
    EXPECT_FALSE(Cp932ToUtf8("AB\x88", out));  // a lead byte without its second byte
    EXPECT_EQ(out, "AB");
    EXPECT_FALSE(Cp932ToUtf8("A\xFF" "B", out));  // undefined byte
    EXPECT_EQ(out, "A");
    EXPECT_FALSE(Utf8ToCp932("ok\xF0\x9F\x98\x80", out));  // an emoji the code page lacks
    EXPECT_EQ(out, "ok");
    EXPECT_FALSE(Utf8ToCp932("x\xC3", out));  // cut UTF-8
    EXPECT_EQ(out, "x");
}

TEST(Cp932, LookAlikesAndDroppedCharactersAreLoss)
{
    // iconv turns these into other characters of the code page, or drops them,
    // without a word: each is a character the code page lacks.
    struct Case {
        const char* utf8;
        const char* before;
    } lost[] = {
        {"a\xC2\xA5" "b", "a"},             // yen sign, not the backslash 0x5C
        {"a\xE2\x80\xBE", "a"},            // overline, not the tilde 0x7E
        {"\xE5\x8D\xB0\xE2\x80\x94", "\x88\xF3"},  // em dash, not 0x815C (the horizontal bar)
        {"\xE3\x80\x9C", ""},              // wave dash, not 0x8160 (the full-width tilde)
        {"a\xF3\xA0\x80\x81" "b", "a"},     // a tag character, dropped
        {"\xF3\xA0\x81\xBF", ""},           // the last tag character
    };
    for (const Case& c : lost) {
        std::string bytes;
        EXPECT_FALSE(Utf8ToCp932(c.utf8, bytes)) << c.utf8;
        EXPECT_EQ(bytes, c.before) << c.utf8;
    }
    EXPECT_EQ(Cp932Width("a\xC2\xA5" "b"), 3u);
    EXPECT_EQ(Cp932Width("\xE2\x80\x94"), 1u);

    // Characters the code page holds twice keep the form the converter picks.
    struct Kept {
        const char* utf8;
        const char* cp932;
    } kept[] = {
        {"\xE2\x85\xB0", "\xFA\x40"},  // small roman numeral one
        {"\xEF\xBF\xA2", "\x81\xCA"},  // full-width not sign
        {"\xE2\x88\xB5", "\x81\xE6"},  // because
        {"\xE2\x80\x95", "\x81\x5C"},  // horizontal bar
    };
    for (const Kept& c : kept) {
        std::string bytes;
        EXPECT_TRUE(Utf8ToCp932(c.utf8, bytes)) << c.utf8;
        EXPECT_EQ(bytes, c.cp932) << c.utf8;
    }
}

TEST(Cp932, LongTextsConvertWhole)
{
    std::string cp932, expected;
    for (int i = 0; i < 3000; ++i) {
        cp932 += "\x88\xF3" "A\xB1";
        expected += "\xE5\x8D\xB0" "A\xEF\xBD\xB1";
    }
    std::string utf8, back;
    ASSERT_TRUE(Cp932ToUtf8(cp932, utf8));
    EXPECT_EQ(utf8, expected);
    ASSERT_TRUE(Utf8ToCp932(utf8, back));
    EXPECT_EQ(back, cp932);
}

TEST(Cp932, WidthCountsBytesOfTheCodePage)
{
    struct Case {
        const char* utf8;
        size_t width;
    } cases[] = {
        {"", 0},
        {"Head 1", 6},
        {"\xEF\xBD\xB1\xEF\xBD\xB2", 2},                     // two half-width katakana
        {"\xE5\x8D\xB0\xE5\x88\xB7", 4},                     // two kanji
        {"\xE5\x8D\xB0" "A\xEF\xBD\xB1", 4},                 // kanji, ASCII, katakana
        {"\xF0\x9F\x98\x80" "A", 2},                         // a character the code page lacks counts as "?"
        {"A\xFF" "B", 3},                                    // a byte of bad UTF-8 counts 1
        {"\xC3\xA9", 1},                                     // é is no character of the code page
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp932Width(c.utf8), c.width) << c.utf8;
}

TEST(Cp932, SingleByteTableAgreesWithIconv)
{
    for (int b = 0; b <= 0xFF; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        EXPECT_EQ(Cp932SingleByteChar(byte), IconvSingleByte(byte)) << "byte " << b;
    }
}

TEST(Cp932, SingleByteTableEdges)
{
    struct Case {
        uint8_t byte;
        std::optional<char32_t> code;
    } cases[] = {
        {0x00, 0x00},         {0x20, 0x20},         {0x5C, 0x5C},         {0x7E, 0x7E},
        {0x7F, 0x7F},         {0x80, std::nullopt}, {0x81, std::nullopt}, {0x9F, std::nullopt},
        {0xA0, std::nullopt}, {0xA1, 0xFF61},       {0xDF, 0xFF9F},       {0xE0, std::nullopt},
        {0xFC, std::nullopt}, {0xFD, std::nullopt}, {0xFF, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp932SingleByteChar(c.byte), c.code) << int(c.byte);
}

TEST(LcdCell, CellTexts)
{
    struct Case {
        uint8_t byte;
        const char* text;
    } cases[] = {
        {0x00, ""},
        {0x08, " "},
        {0x0A, " "},
        {0x0F, " "},
        {0x07, "\x07"},
        {0x10, "\x10"},
        {0x20, " "},
        {0x26, "&"},
        {0x41, "A"},
        {0x7E, "~"},
        {0xA1, "\xEF\xBD\xA1"},
        {0xB1, "\xEF\xBD\xB1"},
        {0xB2, "\xEF\xBD\xB2"},
        {0xDF, "\xEF\xBE\x9F"},
        {0x81, " "},
        {0x9F, " "},
        {0xE0, " "},
        {0xFC, " "},
        {0x80, " "},
        {0xA0, " "},
        {0xFF, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LcdCellText(c.byte), c.text) << int(c.byte);
}

TEST(LcdCell, EveryCharacterCellMatchesIconv)
{
    for (int b = 0x10; b <= 0xFF; ++b) {
        const auto byte = static_cast<uint8_t>(b);
        std::string utf8;
        if (Cp932ToUtf8(std::string(1, static_cast<char>(byte)), utf8))
            EXPECT_EQ(LcdCellText(byte), utf8) << "byte " << b;
        else
            EXPECT_EQ(LcdCellText(byte), " ") << "byte " << b;
    }
}

}  // namespace Cp932Test
