#include "wizard/SerialKeyFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SerialKeyFilterTest {

struct Key {
    char ch;
    bool del = false;
};

struct Case {
    const char* name;
    TSerialFieldKind kind;
    int maxLength;
    const char* start;
    int caret;
    std::vector<Key> keys;
    const char* text;
    int endCaret;
};

TEST(SerialKeyFilter, KeySequencesOverTypeAndNeverShorten)
{
    using K = TSerialFieldKind;
    const std::vector<Case> cases = {
        {"digits over the placeholders", K::Digits, 6, "******", 0, {{'1'}, {'2'}, {'3'}}, "123***", 3},
        {"letters refused in the number", K::Digits, 6, "******", 0, {{'a'}, {'Z'}, {'-'}}, "******", 0},
        {"lower case shows upper", K::Letters, 1, "*", 0, {{'w'}}, "W", 1},
        {"digit refused in the letter", K::Letters, 1, "*", 0, {{'7'}}, "*", 0},
        {"backspace, ctrl+x and delete do nothing", K::Digits, 6, "123456", 3, {{8}, {24}, {0, true}}, "123456", 3},
        {"enter and other controls dropped", K::Letters, 1, "*", 0, {{13}, {27}, {9}}, "*", 0},
        {"the limit stops at the end", K::Digits, 6, "123456", 6, {{'7'}}, "123456", 6},
        {"appended below the limit", K::LettersOrDigits, 3, "Q", 1, {{'u'}, {'2'}, {'x'}}, "QU2", 3},
        {"header takes both", K::LettersOrDigits, 3, "***", 0, {{'q'}, {'U'}, {'2'}}, "QU2", 3},
        {"header refuses signs", K::LettersOrDigits, 3, "***", 0, {{'*'}, {' '}}, "***", 0},
    };
    for (const Case& c : cases) {
        std::string text = c.start;
        int caret = c.caret;
        for (const Key& k : c.keys)
            EXPECT_TRUE(ApplySerialKey(c.kind, c.maxLength, k.ch, k.del, text, caret)) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(caret, c.endCaret) << c.name;
    }
}

TEST(SerialKeyFilter, MovingKeysPassToTheField)
{
    std::string text = "123";
    int caret = 1;
    EXPECT_FALSE(ApplySerialKey(TSerialFieldKind::Digits, 6, 0, false, text, caret));
    EXPECT_EQ(text, "123");
    EXPECT_EQ(caret, 1);
}

// The texts a paste, a drop or a middle-click may give a field: those the
// key rule could make, upper case.
TEST(SerialKeyFilter, AFieldHoldsOnlyTextsTheRuleMakes)
{
    using K = TSerialFieldKind;
    struct Text {
        K kind;
        int minLength, maxLength;
        const char* text;
        const char* held;  // nullptr: refused
    };
    const Text texts[] = {
        {K::Digits, 6, 6, "654321", "654321"},
        {K::Digits, 6, 6, "12****", "12****"},
        {K::Digits, 6, 6, "Z!z12*", nullptr},
        {K::Digits, 6, 6, "1234", nullptr},
        {K::Digits, 6, 6, "1234567", nullptr},
        {K::Digits, 6, 6, "12 456", nullptr},
        {K::Letters, 1, 1, "w", "W"},
        {K::Letters, 1, 1, "7", nullptr},
        {K::Letters, 1, 1, "", nullptr},
        {K::LettersOrDigits, 1, 3, "qu2", "QU2"},
        {K::LettersOrDigits, 1, 3, "a", "A"},
        {K::LettersOrDigits, 1, 3, "", nullptr},
        {K::LettersOrDigits, 1, 3, "A-2", nullptr},
        {K::LettersOrDigits, 1, 3, "QU2C", nullptr},
    };
    for (const Text& t : texts) {
        std::string text = t.text;
        EXPECT_EQ(SerialTextAllowed(t.kind, t.minLength, t.maxLength, text), t.held != nullptr) << t.text;
        EXPECT_EQ(text, t.held ? t.held : t.text) << t.text;
    }
}

}  // namespace SerialKeyFilterTest
