#include "common/ByteConv.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ByteConvTest {

using TConv = bool (*)(TBytes::iterator, const std::string&, int);

struct TConvCase {
    const char* name;
    TConv conv;
    std::string text;
    int n;
    TBytes expected;
};

// Runs a text-to-bytes conversion into a destination that is larger than n, so
// a write past the n bytes would show.
TBytes Convert(TConv conv, const std::string& text, int n)
{
    TBytes dest(static_cast<size_t>(n) + 2, 0xEE);
    conv(dest.begin(), text, n);
    EXPECT_EQ(dest[static_cast<size_t>(n)], 0xEE);
    EXPECT_EQ(dest[static_cast<size_t>(n) + 1], 0xEE);
    dest.resize(static_cast<size_t>(n));
    return dest;
}

TEST(ByteConv, TextToBytesConversions)
{
    const TBytes twelve = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const TConvCase cases[] = {
        {"hex ABC", HexTextToBytes, "ABC", 2, {0x0A, 0xBC}},
        {"hex 1FF", HexTextToBytes, "1FF", 1, {0xFF}},
        {"hex empty", HexTextToBytes, "", 3, {0, 0, 0}},
        {"hex 7", HexTextToBytes, "7", 1, {0x07}},
        {"hex ABCDE", HexTextToBytes, "ABCDE", 2, {0xBC, 0xDE}},
        {"hex lower", HexTextToBytes, "ab", 1, {0xAB}},
        {"hex wide", HexTextToBytes, "1", 12, twelve},
        {"hex drops unread lead", HexTextToBytes, "zz12", 1, {0x12}},
        {"dec 258", DecTextToBytes, "258", 2, {0x01, 0x02}},
        {"dec -1", DecTextToBytes, "-1", 2, {0xFF, 0xFF}},
        {"dec 2^16", DecTextToBytes, "65536", 2, {0x00, 0x00}},
        {"dec -2", DecTextToBytes, "-2", 1, {0xFE}},
        {"dec 2^32", DecTextToBytes, "4294967296", 4, {0, 0, 0, 0}},
        {"dec blanks and sign", DecTextToBytes, "  +300", 2, {0x01, 0x2C}},
        {"dec dollar hex", DecTextToBytes, "$1F", 1, {0x1F}},
        {"dec 0x hex", DecTextToBytes, "0x1234", 2, {0x12, 0x34}},
        {"dec x hex", DecTextToBytes, "X7f", 1, {0x7F}},
        {"dec min", DecTextToBytes, "-9223372036854775808", 8, {0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"dec negative wide", DecTextToBytes, "-1", 10, {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"text short", TextToBytes, "AB", 4, {0x41, 0x42, 0, 0}},
        {"text exact", TextToBytes, "ABCD", 4, {0x41, 0x42, 0x43, 0x44}},
        {"text NUL kept", TextToBytes, std::string("A\0B", 3), 3, {0x41, 0, 0x42}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert(c.conv, c.text, c.n), c.expected) << c.name;
}

TEST(ByteConv, BadTextThrowsAndLeavesTheDestinationUntouched)
{
    struct TBad {
        const char* name;
        TConv conv;
        std::string text;
        int n;
        bool range;  // out_of_range rather than invalid_argument
    };
    const TBad cases[] = {
        {"hex G1", HexTextToBytes, "G1", 1, false},
        {"hex bad in second pair", HexTextToBytes, "12-4", 2, false},
        {"hex blank", HexTextToBytes, " 1", 1, false},
        {"dec empty", DecTextToBytes, "", 2, false},
        {"dec letters", DecTextToBytes, "12a", 2, false},
        {"dec trailing blank", DecTextToBytes, "12 ", 2, false},
        {"dec sign only", DecTextToBytes, "-", 2, false},
        {"dec too big", DecTextToBytes, "9223372036854775808", 8, false},
        {"dec hex too long", DecTextToBytes, "$1FFFFFFFFFFFFFFFF", 8, false},
        {"text too long", TextToBytes, "ABCDE", 4, true},
        {"negative count", HexTextToBytes, "1", -1, true},
    };
    for (const auto& c : cases) {
        TBytes dest = {1, 2, 3, 4, 5, 6, 7, 8};
        const TBytes before = dest;
        try {
            c.conv(dest.begin(), c.text, c.n);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(c.range) << c.name << ": " << e.what();
            EXPECT_STRNE(e.what(), "") << c.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(c.range) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find('\''), std::string::npos) << c.name;
        }
        EXPECT_EQ(dest, before) << c.name;
    }
}

TEST(ByteConv, BytesToHexAndDecText)
{
    std::string text;
    EXPECT_TRUE(BytesToHexText(text, {0x00, 0x0A, 0xFF}));
    EXPECT_EQ(text, "000AFF");
    EXPECT_TRUE(BytesToHexText(text, {}));
    EXPECT_EQ(text, "");

    struct TDec { TBytes bytes; const char* expected; };
    const TDec cases[] = {
        {{0x01, 0x00}, "256"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
        {{0xFF}, "255"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "72057594037927935"},
        {{0x80, 0, 0, 0, 0, 0, 0, 0}, "-9223372036854775808"},
        {{}, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(BytesToDecText(text, c.bytes));
        EXPECT_EQ(text, c.expected);
    }
}

TEST(ByteConv, ErrorBoxesKeepTheOutText)
{
    TScriptedPrompt prompt;
    std::string text = "before";
    EXPECT_FALSE(BytesToDecText(text, TBytes(9, 1)));
    EXPECT_FALSE(BytesToText(text, {0x41, 0x00, 0x42}));
    EXPECT_EQ(text, "before");
    const auto boxes = prompt.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes)
        EXPECT_EQ(box.flags, unsigned{MB_OK | MB_ICONERROR});
}

TEST(ByteConv, BytesToTextKeepsTrailingNuls)
{
    std::string text;
    EXPECT_TRUE(BytesToText(text, {0x41, 0x42, 0x00, 0x00}));
    EXPECT_EQ(text, std::string("AB\0\0", 4));
    EXPECT_EQ(TextUpToNul(text), "AB");
    EXPECT_TRUE(BytesToText(text, {0x00, 0x00}));
    EXPECT_EQ(text, std::string(2, '\0'));
    EXPECT_TRUE(BytesToText(text, {}));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(BytesToText(text, {0x51, 0x55, 0x32}));
    EXPECT_EQ(text, "QU2");
}

TEST(ByteConv, ByteVectorTests)
{
    EXPECT_TRUE(AllBytesEqual({}, 0x00));
    EXPECT_TRUE(AllBytesEqual({}, 0xFF));
    EXPECT_TRUE(AllBytesEqual({0xFF, 0xFF}, 0xFF));
    EXPECT_FALSE(AllBytesEqual({0xFF, 0xFE}, 0xFF));

    TBytes b(3, 7);
    FillBytes(b, 0xFF);
    EXPECT_EQ(b, TBytes(3, 0xFF));

    EXPECT_EQ(CompareBytes({1, 2}, {1, 2, 3}), 3);
    EXPECT_EQ(CompareBytes({1, 2}, {1, 3}), 1);
    EXPECT_EQ(CompareBytes({}, {}), 0);
    EXPECT_EQ(CompareBytes({1, 2}, {1, 2}), 0);
}

TEST(ByteConv, ParseSlotLayoutCode)
{
    TSlotLayout slots{};
    slots.fill(-1);
    EXPECT_TRUE(ParseSlotLayoutCode(slots, "0123456789ABXYZ"));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(slots[static_cast<size_t>(i)], i);
    EXPECT_TRUE(ParseSlotLayoutCode(slots, "ZZZZZZZZZZZZ"));
    EXPECT_EQ(slots[11], 35);

    slots.fill(-1);
    EXPECT_FALSE(ParseSlotLayoutCode(slots, "00000000000a"));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(slots[static_cast<size_t>(i)], 0);
    EXPECT_EQ(slots[11], -1);

    slots.fill(-1);
    EXPECT_THROW(ParseSlotLayoutCode(slots, "01234"), std::out_of_range);
    EXPECT_EQ(slots[0], -1);
}

TEST(ByteConv, UnpackLogDateTime)
{
    TLogDateTime t;
    UnpackLogDateTime(t, 0x18A54B1E);
    EXPECT_EQ(t.year, 24);
    EXPECT_EQ(t.month, 10);
    EXPECT_EQ(t.day, 21);
    EXPECT_EQ(t.hour, 11);
    EXPECT_EQ(t.minute, 30);
    UnpackLogDateTime(t, 0x18A54BFF);
    EXPECT_EQ(t.minute, 255);
}

TEST(ByteConv, KeyFilters)
{
    struct TKey { char key; char decimal; char digit; char hex; };
    const TKey cases[] = {
        {'5', '5', '5', '5'},
        {'-', '-', 0, 0},
        {'f', 0, 0, 'F'},
        {'F', 0, 0, 'F'},
        {'g', 0, 0, 0},
        {'+', 0, 0, 0},
        {' ', ' ', ' ', ' '},
        {'\b', '\b', '\b', '\b'},
        {'\r', 0, 0, 0},
        {'\x7F', '\x7F', '\x7F', '\x7F'},
        {'\xE4', '\xE4', '\xE4', '\xE4'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterDecimalKey(c.key), c.decimal) << int(c.key);
        EXPECT_EQ(FilterDigitKey(c.key), c.digit) << int(c.key);
        EXPECT_EQ(FilterHexKey(c.key), c.hex) << int(c.key);
    }
}

// A whole text by a key filter: the characters the filter keeps as printable
// ones, rewritten as it rewrites them; what a key filter passes untouched (a
// blank, a control, a byte from 0x80 up) is no character of the field's.
TEST(ByteConv, KeyFilterTextTakesOnlyWhatTheFilterKeeps)
{
    const struct {
        char (*filter)(char);
        const char* text;
        const char* taken;  // nullptr: refused
    } cases[] = {
        {FilterDigitKey, "16372", "16372"},
        {FilterDigitKey, "", ""},
        {FilterDigitKey, "16372x!", nullptr},
        {FilterDigitKey, "12 3", nullptr},
        {FilterDigitKey, "\xEF\xBC\x91", nullptr},  // a full-width 1
        {FilterDecimalKey, "-3", "-3"},
        {FilterDecimalKey, "3x", nullptr},
        {FilterHexKey, "0a1B", "0A1B"},
        {FilterHexKey, "0G", nullptr},
        {FilterHexKey, "0A\r", nullptr},
        {FilterHexKey, "0A\x7F", nullptr},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(FilterKeyText(c.filter, text), c.taken != nullptr) << c.text;
        EXPECT_EQ(text, c.taken ? c.taken : c.text) << c.text;
    }
}

}  // namespace ByteConvTest
