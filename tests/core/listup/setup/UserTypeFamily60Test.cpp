/*
 * Checks the user type listing of four related model codes, whose bodies share their opening lines
 * and then differ in rows and numbering. The same records are rendered in two ways: as a block of
 * the full listing, and through a direct builder call that appends two more menu entries. The byte
 * size of the thickness record and the colour count in record 10064 decide what some models show,
 * so the setup takes the first as a parameter and tests add the second.
 */
#include "SetupPageFixture.h"

#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

namespace UserTypeFamily60Test {

// User type 1 (index 0): the thickness of models 60 and 70 (4 bytes) and of 68 and 71 (2 bytes) by choice.
void SetUserType1(TSetupFixture& f, size_t thicknessSize)
{
    // The size selects the unit as well as the width: 150 in 4 bytes is hundredths of a millimetre
    // and prints as 1.5mm, while 300 in 2 bytes prints as 300um. Elsewhere 20 becomes 2.0, 5
    // becomes 0.05% and -30 becomes -0.3mm.
    f.set.Records = {
        Text(31000, "RIGID", 11),  Number(31050, 4, 1),     Number(31100, 0, 1),     Number(31200, 20, 2),
        Number(31150, 1000, 2),    Number(31250, 5, 2),     Number(31450, 3, 1),     Number(31550, -30, 4),
        Number(31600, 0, 1),       Number(31650, 2, 1),     Number(31700, 2500, 4),  Number(31750, 3, 1),
        Number(31800, 0, 1),       Number(32200, 100, 2),   Number(32300, 1, 1),     Number(32350, 1, 1),
        Number(31500, thicknessSize == 4 ? 150 : 300, thicknessSize),
    };
}

// Ten lines common to the models tested here, at indexes 0 to 9. The thickness therefore sits at
// index 10 in the value cases, and numbering starts to differ by model after entry 5.
const TLines kLead = {
    "User                 = RIGID",
    "[ 1]: Print Mode     = Graphics 1(Effect = None)",
    "[ 2]: Adjust Print",
    "[ 3]: PF Adjust",
    "     [ 1]: Initial Adj.Print",
    "     [ 2]: Initial Adjust = 2.0/1000mm",
    "     [ 3]: Confirm Adj.Print",
    "     [ 4]: Micro Adj.Print",
    "     [ 5]: Micro Adjust   = 0.05%",
    "[ 4]: Vacuum Fan     = Off",
};

TLines MenuBody(TSetupFixture& f, int code)
{
    // The tests call this on a fixture that has already produced a listing, so the memo is emptied
    // first; otherwise earlier lines could end up in the comparison.
    f.page.SetupMemo.Clear();
    ListUpUserTypeFamily60(f.page, code, 0, 0, f.page.SetupMemo);
    return f.page.SetupMemo.Lines();
}

TEST(UserTypeFamily60, ModelSixtyInBothListsOnARealRow)
{
    TSetupFixture f;
    SetUserType1(f, 4);
    const int code = f.CodeOf("KX-7552HK");
    const TLines body = Join({kLead, {"[ 5]: Thickness      = 1.5mm",
                                      "[ 6]: Thick Adjust   = -0.3mm",
                                      "[ 7]: Media Initial",
                                      "     [ 1]: Height         = Off",
                                      "     [ 2]: Media          = Width",
                                      "[ 8]: Media Width    = 2500mm",
                                      "[ 9]: Pass Wait      = 0.3sec",
                                      "[10]: Rigid/Roll     = Rigid",
                                      "[11]: Show Edges     = Step",
                                      "[12]: Low Speed      = Off",
                                      "[13]: Add Y Layer    = On"}});
    EXPECT_EQ(f.Block(code, 0), Join({{kRule, "User Type: 1", kRule}, body, {"", ""}}));
    // The menu form continues the numbering of the body with the two extra entries and ends in one
    // blank line, where the block above ends in two.
    EXPECT_EQ(MenuBody(f, code), Join({body, {"[14]: User Copy", "[15]: Initial", ""}}));
}

TEST(UserTypeFamily60, ModelsSixtyEightAndSeventyOneByColours)
{
    struct TCase {
        int code;
        int colours;  // record 10064; -1 missing
        bool addYLayer;
        const char* userCopy;
        const char* initial;
    };
    // Record 32350 is On in the base set, yet the Add Y Layer row is expected for 6 colours and
    // not for 5 or for a missing record. When the row appears it takes number 9, which moves User
    // Copy from 9 to 10 and Initial from 10 to 11.
    const TCase cases[] = {
        {68, 5, false, "[ 9]: User Copy", "[10]: Initial"},
        {68, -1, false, "[ 9]: User Copy", "[10]: Initial"},
        {68, 6, true, "[10]: User Copy", "[11]: Initial"},
        {71, 6, true, "[10]: User Copy", "[11]: Initial"},
    };
    for (const TCase& c : cases) {
        TSetupFixture f;
        SetUserType1(f, 2);
        // For -1 the record is left out altogether, so the missing case is tested rather than a
        // stored negative count.
        if (c.colours >= 0)
            f.Set(Number(10064, c.colours, 4));
        TLines expected = Join({kLead, {"[ 5]: Thickness      = 300um", "[ 6]: Media Initial  = Width",
                                        "[ 7]: Media Width    = 2500mm", "[ 8]: Pass Wait      = 0.3sec"}});
        if (c.addYLayer)
            expected.push_back("[ 9]: Add Y Layer    = On");
        EXPECT_EQ(f.Body(c.code), Join({expected, {""}})) << c.code << " " << c.colours;
        EXPECT_EQ(MenuBody(f, c.code), Join({expected, {c.userCopy, c.initial, ""}})) << c.code << " " << c.colours;
    }
}

TEST(UserTypeFamily60, ValuesByRecord)
{
    struct TCase {
        const char* what;
        int code;
        size_t thicknessSize;
        std::vector<TParamRecord> set;
        size_t line;
        const char* text;
    };
    // A thickness record of the wrong size for the model leaves the value empty instead of being
    // converted: model 71 expects 2 bytes, model 70 expects 4. Low speed prints Off for the base
    // value 100 and a percentage for 50 and even -10. Choices past their list, such as 3 for the
    // media or the edges, print as the plain number.
    const TCase cases[] = {
        {"a 2-byte thickness", 71, 2, {}, 10, "[ 5]: Thickness      = 300um"},
        {"a 4-byte thickness for model 71", 71, 4, {}, 10, "[ 5]: Thickness      = "},
        {"model 70 in hundredths", 70, 4, {}, 10, "[ 5]: Thickness      = 1.5mm"},
        {"a 2-byte thickness for model 70", 70, 2, {}, 10, "[ 5]: Thickness      = "},
        {"thickness adjustment", 60, 4, {}, 11, "[ 6]: Thick Adjust   = -0.3mm"},
        {"low speed 50", 60, 4, {Number(32200, 50, 2)}, 19, "[12]: Low Speed      = 50%"},
        {"low speed below zero", 60, 4, {Number(32200, -10, 2)}, 19, "[12]: Low Speed      = -10%"},
        {"media past the list", 60, 4, {Number(31650, 3, 1)}, 14, "     [ 2]: Media          = 3"},
        {"edges past the list", 70, 4, {Number(32300, 3, 1)}, 18, "[11]: Show Edges     = 3"},
    };
    // The lambda binds the thickness size of the current case, since the setup callback receives
    // just the fixture. The records of a case must win over the base ones, as with 32200, which
    // the base sets to 100.
    for (const TCase& c : cases)
        ExpectBodyLine({c.what, c.set, {}, c.line, c.text},
                       [&c](TSetupFixture& f) { SetUserType1(f, c.thicknessSize); }, c.code);
}

}  // namespace UserTypeFamily60Test
