/*
 * Feeds fixed parameter records to the menu setup list of the two family 30 models and compares
 * the text lines that come out. The fixture makes a real model row current and fills the records;
 * a test may then edit or drop some of them before ListMenuSetup turns the rest into lines. One
 * test pins the whole list, the others look at single lines or at the ink set name tables. Item 1
 * is written by the user-type builder, so the expected text borrows that builder's lines and
 * spells out the rest.
 */
#include "SetupPageFixture.h"
#include "listup/setup/MenuSetupFamily30.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MenuSetupFamily30Test {

// Built as a local object in each test and for each case, so an edit can't leak from one case into
// the next.
struct TFamily30Fixture : TRealRowFixture {
    explicit TFamily30Fixture(const std::string& model = "KX-7533BQ")
        : TRealRowFixture(model, ListUpUserTypeFamily30)
    {
        // Ids have a meaning only within a family: 30533 picks roll or cut sheet here, while
        // family 41 keeps a print stop in it. The firmware in 400 decides which ink names and ink
        // items are listed, so changing 1.05 changes the expected lines below.
        set.Records = {
            Text(400, "1.05", 6), Number(30052, 1, 1), Number(30500, 0, 1), Text(31950, "GLOSSY", 11),
            Number(30531, 4, 1), Number(30527, 1, 1), Number(30529, 150, 4), Number(30510, 5, 4),
            Number(30533, 0, 1), Number(30522, 1, 1), Number(30523, 1600, 4), Number(30520, 2, 1),
            Number(30503, 1, 1), Number(30505, 1, 1), Number(30506, 2, 2), Number(30507, 7, 2),
            Number(30524, 0, 1), Number(34006, 0, 2), Number(34007, 30, 2), Number(34004, 1, 1),
            Number(30516, 1, 1), Number(33000, 120000, 4), Number(10023, 460000, 4), Number(482, 9, 8),
            {30517, {192, 168, 1, 10}}, Number(30050, 1, 1), Number(30051, 0, 1), Number(30535, 3, 1),
            Number(33502, 3, 1), Number(34500, 3, 1)};
    }

    // The lines the user-type builder writes for user type 0 into the menu setup.
    TLines UserTypeLines() { return TRealRowFixture::UserTypeLines(30); }
};

// The comparison covers item numbers, padding and the two empty lines inside the life times. One
// expected list serves both models, which works only as long as their user-type lines agree too.
TEST(MenuSetupFamily30, WholeList)
{
    TFamily30Fixture f;
    const TLines userType = f.UserTypeLines();
    // An empty block would vanish from the expected and the listed text alike and still compare
    // equal, and front() needs an element, so the test stops here if the builder wrote nothing.
    ASSERT_FALSE(userType.empty());
    EXPECT_EQ(userType.front(), "[ 1]: MediaType      = GLOSSY");
    // Traced from the fixture: 30507 = 7 is in tenths and prints 0.7sec, 33000 = 120000 prints
    // 120m, and address bytes are padded with zeros to three digits, 10 becoming 010.
    const TLines expected = Join({{"Cleaning Mode  : Normal", ""},
                                  userType,
                                  {"[ 2]: Effect         = Fine1",
                                   "[ 3]: Spitting       = On Media(Pass Count   = 150cnt)",
                                   "[ 4]: SideMargin     = 5mm",
                                   "[ 5]: Media Set      = Roll(Media Initial  = Top&Width)",
                                   "[ 6]: Media Width    = 1600mm",
                                   "[ 7]: Take-up        = Face-in",
                                   "[ 8]: Feed             ",
                                   "[ 9]: Origin           ",
                                   "[10]: Prevent Stick  = On",
                                   "[11]: Head Travel    = Machine",
                                   "[12]: Multi Strike   = 2cnt",
                                   "[13]: Strike Wait    = 0.7sec",
                                   "[14]: Media Slant    = Off",
                                   "[15]: Auto Cleaning    ",
                                   "     WaitingTime     = Off",
                                   "     PrintingTime    = 30min",
                                   "     Before Print    = On",
                                   "[16]: Smart/C Status",
                                   "     Smart/C           ",
                                   "     Max              24000ml",
                                   "[17]: RollKind       = Roll1(Length = 120m)",
                                   "[18]: Longstore        ",
                                   "[19]: CR Maintenance   ",
                                   "[20]: Initialization   ",
                                   "[21]: Life Times       ",
                                   "     Head1     :unknown",
                                   "     Head2     :unknown",
                                   "     Pump      :unknown",
                                   "     CR Motor  :        90%",
                                   "     PF Motor  :unknown",
                                   "",
                                   "",
                                   "     Wiping    :unknown",
                                   "     Cleaning  :unknown",
                                   "[22]: IP Address     = 192.168.001.010",
                                   "[23]: Subnet Mask    = ",
                                   "[24]: Gateway        = ",
                                   "[25]: Language       = English",
                                   "[26]: Temperature    = Celsius[C]",
                                   "[27]: Ink Set        = Dummy",
                                   "[28]: Ink Type       = Head1 = GV-WTINK",
                                   "                     = Head2 = ",
                                   "      SleepModeTimer =  9h"}});
    EXPECT_EQ(f.ListMenuSetup(), expected);
    // Model 31 lists alike.
    TFamily30Fixture g("KX-8533BQ");
    EXPECT_EQ(g.ListMenuSetup(), expected);
}

TEST(MenuSetupFamily30, LinesByRecordsAndFirmware)
{
    struct TCase {
        const char* what;
        std::vector<TParamRecord> put;
        std::vector<uint16_t> dropped;
        std::string line;
        bool present = true;  // false: no line begins with line
    };
    // Missing and unlisted values differ: media set 7 is past the names and prints as 7, a missing
    // 30533 prints nothing, and spitting 1 without its pass count falls back to the bare 1. Ink
    // set 3 is Dummy at 1.05 but 4colorHead2 at 1.04 or without firmware. The ink status has
    // another limit: 1.04 still shows 24000ml, no firmware 8000ml.
    const TCase cases[] = {
        {"spitting 0", {Number(30527, 0, 1)}, {}, "[ 3]: Spitting       = Origin"},
        {"spitting without its pass count", {}, {30529}, "[ 3]: Spitting       = 1"},
        {"pass count signed", {Number(30529, -2, 4)}, {}, "[ 3]: Spitting       = On Media(Pass Count   = -2cnt)"},
        {"cut sheet", {Number(30533, 1, 1), Number(30534, 2, 1)}, {}, "[ 5]: Media Set      = Cut(Media Initial  = Horizon.)"},
        {"cut sheet without its initial", {Number(30533, 1, 1)}, {}, "[ 5]: Media Set      = Cut(Media Initial  = )"},
        {"media set past the list", {Number(30533, 7, 1)}, {}, "[ 5]: Media Set      = 7(Media Initial  = )"},
        {"no media set", {}, {30533}, "[ 5]: Media Set      = "},
        {"strike wait 12.0", {Number(30507, 120, 2)}, {}, "[13]: Strike Wait    = 12.0sec"},
        {"waiting 30", {Number(34006, 30, 2)}, {}, "     WaitingTime     = 30min"},
        {"ink set 4 from 1.05", {Number(30535, 4, 1), Number(33504, 5, 1)}, {}, "[28]: Ink Type       = GV27RR"},
        {"ink set 4 from 1.05, its name", {Number(30535, 4, 1)}, {}, "[27]: Ink Set        = 4colorDouble"},
        {"ink set 0 without its ink type", {Number(30535, 0, 1)}, {}, "[28]: Ink Type       = "},
        {"no ink set", {}, {30535}, "[28]: Ink Type       = "},
        {"1.04: earlier ink sets", {Text(400, "1.04", 6)}, {}, "[27]: Ink Set        = 4colorHead2"},
        {"1.04: no ink type", {Text(400, "1.04", 6)}, {}, "[28]", false},
        {"1.04: the ink status still listed", {Text(400, "1.04", 6)}, {}, "     Max              24000ml"},
        {"1.04 with ink set 4", {Text(400, "1.04", 6), Number(30535, 4, 1)}, {}, "[27]: Ink Set        = "},
        {"no firmware: earlier ink sets", {}, {400}, "[27]: Ink Set        = 4colorHead2"},
        {"no firmware: no ink type", {}, {400}, "[28]", false},
        {"no firmware: the short ink status", {}, {400}, "     Max               8000ml"},
        {"no cleaning mode", {}, {30052}, "Cleaning Mode  : unknown"},
    };
    for (const TCase& c : cases) {
        TFamily30Fixture f;
        // Edit has to win over the fixture's record of the same id: 30527 = 0 must replace the 1
        // already there for the line to read Origin.
        f.Edit(c.put, c.dropped);
        ExpectListedLine(f.ListMenuSetup(), c.line, c.present, c.what);
    }
}

// Dropping 30500 removes the whole block that begins with item 1, yet the next item keeps its
// number 2 instead of moving up.
TEST(MenuSetupFamily30, WithoutACurrentUserTypeItem2FollowsTheEmptyLine)
{
    TFamily30Fixture f;
    f.Drop(30500);
    const TLines lines = f.ListMenuSetup();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "[ 2]: Effect         = Fine1");
}

// The record value is an index into these tables, so their order counts as much as their text.
// Index 4 is empty in the early table, which is why ink set 4 at 1.04 prints no name.
TEST(MenuSetupFamily30, InkSetNamesOfBothFirmwares)
{
    const auto texts = [](TOptionList list) { return std::vector<std::string>(list.begin(), list.end()); };
    EXPECT_EQ(texts(EarlyInkSetNames), (std::vector<std::string>{"8color", "6color", "4colorHead1", "4colorHead2", ""}));
    EXPECT_EQ(texts(InkSetNames), (std::vector<std::string>{"8color", "6color", "4colorSingle", "Dummy", "4colorDouble"}));
}

}  // namespace MenuSetupFamily30Test
