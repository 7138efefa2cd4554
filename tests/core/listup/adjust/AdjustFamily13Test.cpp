// The adjustment listing of model codes 13, 14, 47, 48, 51, 53, 65, 66 and 88
// through the dispatch by model code, on the built-in model rows (eight
// columns, 39-byte head ranks): the A/B layout of codes 47 and 48 up to
// firmware 1.01 and the Low/High layout, each code group's lines, the speed
// selector, the firmware gates and the servo tables of both layouts.
#include "AdjustListFixture.h"

namespace AdjustFamily13Test {

// Header of the servo table in the A/B layout, where glpf, scale and wc take eight characters
// each. It is one string with the padding included, and the listings are compared as whole lines,
// so a changed space fails the test as surely as a changed digit.
const std::string kServoHead = "                          gp      gi     glpf   scale     wc";
// The Low/High layout's servo header. Its last three columns are 6, 7 and 4 characters wide, so a
// value row of one layout never matches the other's.
const std::string kNarrowServoHead = "      Spd Dir              gp      gi    glpf  scale  wc";
// A servo row whose records are all missing is listed as zeros in this form, while a missing
// margin or blower duty leaves its value empty.
const std::string kServoZero = "0x0000  0x0000       0       0       0";
const std::string kNarrowServoZero = "0x0000  0x0000     0      0   0";

// Joins the lists in argument order and keeps duplicates: an ID present in two parts ends up in
// the result twice, so the parts given here use distinct IDs.
TParamRecordList Concat(std::initializer_list<TParamRecordList> parts)
{
    TParamRecordList all;
    for (const TParamRecordList& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Every alignment record from 1000 to 4999 holds 12 times its ID: a UniD cell shows the ID, a BiD
// cell half of it.
TParamRecordList AllRecords()
{
    TParamRecordList records;
    // Twelve raw units make one UniD step and twenty-four one BiD step, so record 1103 shows as
    // 1103 in a UniD line and record 1120 as 560 in a BiD line. A wrong record lookup therefore
    // shows the ID it read. In whole numbers 1270 and 1271 both halve to 635, so a BiD cell cannot
    // tell such neighbours apart.
    for (int id = 1000; id < 5000; ++id)
        records.push_back(R(static_cast<uint16_t>(id), 12 * id));
    return records;
}

// The servo gains of one group: gp 256, gi 16, glpf 40, scale 100, wc 3.
TParamRecordList ServoGroup(uint16_t base)
{
    // The record order differs from the column order: wc sits at the base ID but is printed last,
    // and base + 3 is not filled. Base 212 feeds the row "240 Cw" and base 272 the row "400 Cw".
    // The five values differ from each other, so swapped columns would show.
    return {R(base, 3), R16(base + 1, 256), R16(base + 2, 16), R16(base + 4, 40), R16(base + 5, 100)};
}

TEST(AdjustFamily13, Code47ABLayout)
{
    // Only a few alignment records are present, so most lines test the missing case. The IDs
    // follow a pattern: 1100 is 320 VSD1, line B adds 3, -#2- adds 1 and each further head group
    // adds 1000. Record 1654 is thus 1650 + 3 + 1, the first cell of "240 VSD1 B -#2-".
    const TParamRecordList records = Concat({
        {Text(5, "JV5C000001", 12), Text(400, "1.01", 6), R(81, 3), R(83, 0x00070005), R(86, 1), Text(10, "R10", 39),
         // Line A -#1-: head group 1 blank, head group 2 missing; line B -#1- whole.
         R(1100, 288), R(2100, 0), R(4100, -144), R(1103, 288), R(2103, -144), R(3103, 0), R(4103, 8640),
         R(1654, 12), R(1120, 480), R(1271, -480), R(19, 1500), R(20, 0), R(100, 1)},
        ServoGroup(212),
    });
    // Worked values: 288 / 12 = 24 and -144 / 12 = -12 in the UniD cells, 480 / 24 = 20 in the BiD
    // cell. A missing UniD record prints no cell, so later cells move left, while a missing BiD
    // record prints "****". The "--" belongs to the position and not to the value: 3103 also holds
    // 0 and prints 0. Record 83 carries Rear VR 5 in its low half and Edge VR 7 in its high half.
    // Top margin 1500 is 1.50 mm on top of 25 mm, giving 26.50.
    const TLines expected = {
        "Rear VR               =   5     GAIN =   H",
        "Edge VR               =   7     GAIN =   L",
        "Head Rank             = R10",
        "                        [1]    [2]    [3]    [4]   ",
        "UniD 320 VSD1 A  -#1- =   24     --    -12   ",
        "UniD 320 VSD1 B  -#1- =   24    -12      0    720   ",
        "UniD 320 VSD1 A  -#2- = ",
        "UniD 320 VSD1 B  -#2- = ",
        "UniD 320 VSD3 A  -#1- = ",
        "UniD 320 VSD3 B  -#1- = ",
        "UniD 320 VSD3 A  -#2- = ",
        "UniD 320 VSD3 B  -#2- = ",
        "UniD 320 VSD4 A  -#1- = ",
        "UniD 320 VSD4 B  -#1- = ",
        "UniD 320 VSD4 A  -#2- = ",
        "UniD 320 VSD4 B  -#2- = ",
        "UniD 240 VSD1 A  -#1- = ",
        "UniD 240 VSD1 B  -#1- = ",
        "UniD 240 VSD1 A  -#2- = ",
        "UniD 240 VSD1 B  -#2- =    1   ",
        "UniD 240 VSD3 A  -#1- = ",
        "UniD 240 VSD3 B  -#1- = ",
        "UniD 240 VSD3 A  -#2- = ",
        "UniD 240 VSD3 B  -#2- = ",
        "UniD 240 VSD4 A  -#1- = ",
        "UniD 240 VSD4 B  -#1- = ",
        "UniD 240 VSD4 A  -#2- = ",
        "UniD 240 VSD4 B  -#2- = ",
        "BiD  320 VSD1    -#1- =   20  ",
        "BiD  320 VSD1    -#2- = ****  ",
        "BiD  320 VSD3    -#1- = ****  ",
        "BiD  320 VSD3    -#2- = ****  ",
        "BiD  320 VSD4    -#1- = ****  ",
        "BiD  320 VSD4    -#2- = ****  ",
        "BiD  240 VSD1    -#1- = ****  ",
        "BiD  240 VSD1    -#2- = ****  ",
        "BiD  240 VSD3    -#1- = ****  ",
        "BiD  240 VSD3    -#2- = ****  ",
        "BiD  240 VSD4    -#1- = ****  ",
        "BiD  240 VSD4    -#2- =  -20  ",
        "Top Margin            = 26.50mm",
        "Bottom Margin         = 0.00mm",
        "Side Margin           = ",
        "Company Code          = under construction",
        "Periodic Clean        = Auto",
        kServoHead,
        "Servo 320 Cw          = " + kServoZero,
        "Servo 320 Ccw         = " + kServoZero,
        "Servo 240 Cw          = 0x0100  0x0010      40     100       3",
        "Servo 240 Ccw         = " + kServoZero,
    };
    TAdjustListFixture f;
    // The whole listing is compared, so an additional, absent or reordered line fails as well as a
    // wrong cell.
    EXPECT_EQ(f.List("KX-533", records), expected);
    EXPECT_TRUE(f.listed);
    // Without the firmware record the A/B layout too.
    EXPECT_EQ(f.List("KX-533", WithRecords(records, {}, {400})), expected);
    // A/B line A -#1- with record 2100 missing: three cells and no blank.
    EXPECT_EQ(From(f.List("KX-533", WithRecords(AllRecords(), {Text(400, "1.01", 6)}, {2100})), "UniD", 2),
              (TLines{"UniD 320 VSD1 A  -#1- = 1100   3100   4100   ",
                      "UniD 320 VSD1 B  -#1- = 1103   2103   3103   4103   "}));
}

// Code 65 (always the Low/High layout): record 81 missing names the second speed 240 in the
// tables and lists the servo gains of 400; a line whose left-out column is missing is dropped.
const TParamRecordList kCode65Records = WithRecords(
    AllRecords(),
    Concat({{Text(5, "VA5C000001", 12), Text(400, "1.00", 6), R(83, 0x00070005), R(86, 2), Text(10, "R10", 39),
           R(19, 0), R(20, 12345), R(22, 999), R(100, 2), R(89, 0), R(149, 35), Bytes(148, {255}),
           Bytes(200, {0x80, 0, 0, 0}), R16(201, 0xFFFF)},
          ServoGroup(272)}),
    {1100});

// This constant is built from the servo strings above at program start, in order of definition, so
// it has to stay below them. Column [A] is left out, and as record 1100 is missing the line "Low
// (#1) 320 VSD2" is absent although its printed columns exist; its BiD line, read from another
// record, stays. Margins are cut, not rounded: 999 gives 0.99 and 12345 gives 12.34. The top
// margin at 0 shows the 25 mm that is added to it. Periodic Clean 2 has no name and lists as
// unknown.
const TLines kCode65Listing = {
    "Rear VR                =   5     GAIN =   L",
    "Edge VR                =   7     GAIN =   H",
    "Head Rank              = R10",
    std::string(26, ' ') + "[B]    [C]    [D]    [E]    [F]    [G]    [H]   ",
    "UniD Low (#1) 320 VSD3 = 1003   2000   2003   3000   3003   4000   4003   ",
    "UniD Low (#1) 320 VSD4 = 1053   2050   2053   3050   3053   4050   4053   ",
    "UniD Low (#1) 240 VSD2 = 1653   2650   2653   3650   3653   4650   4653   ",
    "UniD Low (#1) 240 VSD3 = 1203   2200   2203   3200   3203   4200   4203   ",
    "UniD Low (#1) 240 VSD4 = 1253   2250   2253   3250   3253   4250   4253   ",
    "UniD High(#2) 320 VSD2 = 1104   2101   2104   3101   3104   4101   4104   ",
    "UniD High(#2) 320 VSD3 = 1004   2001   2004   3001   3004   4001   4004   ",
    "UniD High(#2) 320 VSD4 = 1054   2051   2054   3051   3054   4051   4054   ",
    "UniD High(#2) 240 VSD2 = 1654   2651   2654   3651   3654   4651   4654   ",
    "UniD High(#2) 240 VSD3 = 1204   2201   2204   3201   3204   4201   4204   ",
    "UniD High(#2) 240 VSD4 = 1254   2251   2254   3251   3254   4251   4254   ",
    "BiD  Low (#1) 320 VSD2 =  560  ",
    "BiD  Low (#1) 320 VSD3 =  510  ",
    "BiD  Low (#1) 320 VSD4 =  535  ",
    "BiD  Low (#1) 240 VSD2 =  835  ",
    "BiD  Low (#1) 240 VSD3 =  610  ",
    "BiD  Low (#1) 240 VSD4 =  635  ",
    "BiD  High(#2) 320 VSD2 =  560  ",
    "BiD  High(#2) 320 VSD3 =  510  ",
    "BiD  High(#2) 320 VSD4 =  535  ",
    "BiD  High(#2) 240 VSD2 =  835  ",
    "BiD  High(#2) 240 VSD3 =  610  ",
    "BiD  High(#2) 240 VSD4 =  635  ",
    "Top Margin             = 25.00mm",
    "Bottom Margin          = 12.34mm",
    "Side Margin            = 0.99mm",
    "Company Code           = under construction",
    "Periodic Clean         = unknown",
    "Nozzle Check Mode      = Normal",
    "Blower Heat Duty       = 35%",
    "Blower Fan  Duty       = 255%",
    kNarrowServoHead,
    "Servo 320 Cw           = 0xffff  0x0000     0      0   0",
    "Servo 320 Ccw          = " + kNarrowServoZero,
    "Servo 400 Cw           = 0x0100  0x0010    40    100   3",
    "Servo 400 Ccw          = " + kNarrowServoZero,
};

TEST(AdjustFamily13, Code65Listing)
{
    TAdjustListFixture f;
    EXPECT_EQ(f.List("KX-533NF", kCode65Records), kCode65Listing);
    // The model "unknown" selected with a code-65 printer's data lists the same.
    f.page.ModelName = "KX-533NF";
    EXPECT_EQ(f.List(*f.ini.FindModel("unknown"), kCode65Records), kCode65Listing);

    // Record 81 holding 3: the servo gains of 240; the tables keep their 240.
    const TLines selected = f.List("KX-533NF", WithRecords(kCode65Records, Concat({{R(81, 3)}, ServoGroup(212)})));
    // The last four lines are the servo rows, two per speed. Everything before them must be
    // untouched by record 81, the servo header included.
    EXPECT_EQ(TLines(selected.begin(), selected.end() - 4), TLines(kCode65Listing.begin(), kCode65Listing.end() - 4));
    // The records now hold gains for both 240 and 400, so seeing the 240 row filled shows that
    // record 81 made the choice and not the mere presence of data.
    EXPECT_EQ(TLines(selected.end() - 2, selected.end()),
              (TLines{"Servo 240 Cw           = 0x0100  0x0010    40    100   3",
                      "Servo 240 Ccw          = " + kNarrowServoZero}));

    // The blower duties at 0, and missing.
    EXPECT_EQ(From(f.List("KX-533NF", WithRecords(kCode65Records, {R(149, 0), Bytes(148, {0})})), "Blower", 2),
              (TLines{"Blower Heat Duty       = 0%", "Blower Fan  Duty       = 0%"}));
    // Record 148 counts only as a single byte. Written here as a larger record it is treated as
    // missing, so the value stays empty instead of showing 7%. The single byte 255 in the full
    // listing gives 255%, so it is read as unsigned.
    EXPECT_EQ(From(f.List("KX-533NF", WithRecords(kCode65Records, {R(148, 7)}, {149})), "Blower", 2),
              (TLines{"Blower Heat Duty       = ", "Blower Fan  Duty       = "}));
}

// Codes 13, 14, 48 and 66 after their gates: no VR, no bottom margin, the LED pointer and the
// UV system, the speed 320 alone.
TEST(AdjustFamily13, Code13Listing)
{
    // The records for VR (83, 86), the speed selector (81) and the bottom margin (20) are put in
    // on purpose: their lines must be absent because of the model code, not for lack of data.
    // Record 207 is the gp of "320 Ccw", one above that group's base 206.
    const TParamRecordList records = WithRecords(
        AllRecords(), {R(83, 0x00070005), R(86, 2), R(81, 3), Text(10, "R10", 39), R(19, 1500), R(20, 1000),
                       R(22, -20), R(291, -1234), R(292, -50), Bytes(30566, {2}), R(100, 0), R16(207, 0x1234)});
    // Column [E] is left out here, so each UniD line goes from 3103 - 1000 = 2103 straight to 3103
    // without 3100. The top margin has no 25 mm added: 1500 lists as 1.50mm. Small negative values
    // keep their sign when the whole part is 0, as -20 gives -0.02mm.
    const TLines expected = {
        "Head Rank              = R10",
        std::string(26, ' ') + "[A]    [B]    [C]    [D]    [F]    [G]    [H]   ",
        "UniD Low (#1) 320 VSD2 = 1100   1103   2100   2103   3103   4100   4103   ",
        "UniD Low (#1) 320 VSD3 = 1000   1003   2000   2003   3003   4000   4003   ",
        "UniD Low (#1) 320 VSD4 = 1050   1053   2050   2053   3053   4050   4053   ",
        "BiD  Low (#1) 320 VSD2 =  560  ",
        "BiD  Low (#1) 320 VSD3 =  510  ",
        "BiD  Low (#1) 320 VSD4 =  535  ",
        "Top Margin             = 1.50mm",
        "Side Margin            = -0.02mm",
        "LED Pointer(X)         = -1.23mm",
        "LED Pointer(Y)         = -0.05mm",
        "Company Code           = under construction",
        "Periodic Clean         = Off",
        "UV system              = unknown",
        kNarrowServoHead,
        "Servo 320 Cw           = " + kNarrowServoZero,
        "Servo 320 Ccw          = 0x1234  0x0000     0      0   0",
    };
    TAdjustListFixture f;
    EXPECT_EQ(f.List("IWL-272HY", records), expected);
    EXPECT_EQ(f.List("IWL-572HY", records), expected);
    // These two models need a firmware record to reach the same listing: with an older version, or
    // none, the top margin line is absent.
    EXPECT_EQ(f.List("KX-235HY", WithRecords(records, {Text(400, "1.06", 6)})), expected);
    EXPECT_EQ(f.List("KX-535HY", WithRecords(records, {Text(400, "1.02", 6)})), expected);
    EXPECT_EQ(From(f.List("IWL-272HY", WithRecords(records, {Bytes(30566, {1})})), "UV", 1),
              TLines{"UV system              = On"});

    // Code 48 up to firmware 1.01: the A/B layout with head group 2 blank in the A lines, no top margin.
    const TLines ab = f.List("KX-235HY", WithRecords(records, {Text(400, "1.01", 6)}));
    // The A lines blank head group 2 although record 3100 is present with a value, where code 47
    // blanks head group 1. Labels in this layout are padded one character shorter than in the
    // Low/High layout, except "UV system", which keeps the longer padding in both.
    EXPECT_EQ(ab, Join({{"Head Rank             = R10", "                        [1]    [2]    [3]    [4]   ",
                         "UniD 320 VSD2 A  -#1- = 1100   2100     --   4100   ",
                         "UniD 320 VSD2 B  -#1- = 1103   2103   3103   4103   ",
                         "UniD 320 VSD3 A  -#1- = 1000   2000     --   4000   ",
                         "UniD 320 VSD3 B  -#1- = 1003   2003   3003   4003   ",
                         "UniD 320 VSD4 A  -#1- = 1050   2050     --   4050   ",
                         "UniD 320 VSD4 B  -#1- = 1053   2053   3053   4053   ",
                         "BiD  320 VSD2    -#1- =  560  ", "BiD  320 VSD3    -#1- =  510  ",
                         "BiD  320 VSD4    -#1- =  535  ", "Side Margin           = -0.02mm",
                         "LED Pointer(X)        = -1.23mm", "LED Pointer(Y)        = -0.05mm",
                         "Company Code          = under construction", "Periodic Clean        = Off",
                         "UV system              = unknown", kServoHead, "Servo 320 Cw          = " + kServoZero,
                         "Servo 320 Ccw         = 0x1234  0x0000       0       0       0"}}));
}

// Layout and top margin are gated separately. KX-235HY passes through three states: A/B without
// top margin at 1.01, Low/High without it at 1.04, and Low/High with it at 1.06. A missing
// firmware record is handled like an old version, yet KX-535HY still gets the Low/High layout
// then.
TEST(AdjustFamily13, LayoutAndTopMarginByFirmware)
{
    struct TCase {
        const char* model;
        const char* version;  // nullptr: no firmware record
        bool ab;
        bool topMargin;
    };
    const TCase cases[] = {
        {"KX-533", "1.01", true, true},    {"KX-533", "1.02", false, true},   {"KX-533", nullptr, true, true},
        {"KX-235HY", "1.01", true, false}, {"KX-235HY", "1.04", false, false}, {"KX-235HY", "1.06", false, true},
        {"KX-235HY", nullptr, true, false}, {"KX-535HY", "1.01", false, false}, {"KX-535HY", "1.02", false, true},
        {"KX-535HY", nullptr, false, false}, {"KX-533R", "0.90", false, true}, {"KX-533_C", "1.01", false, true},
        {"IWB-131", "0.90", false, true},  {"IWL-272HY", nullptr, false, true}, {"KX-533NF", "1.01", false, true},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TParamRecordList records =
            c.version ? WithRecords(AllRecords(), {Text(400, c.version, 6)}) : AllRecords();
        const TLines lines = f.List(c.model, records);
        // The layout is recognised by label padding alone: 22 characters before the equals sign
        // for A/B, 23 for Low/High. Neither string is a prefix of the other, so a search for one
        // cannot hit the other layout.
        const std::string rank = c.ab ? "Head Rank             = " : "Head Rank              = ";
        EXPECT_LT(IndexOfLineStarting(lines, rank), lines.size()) << c.model << " " << (c.version ? c.version : "-");
        // A search without a hit returns the number of lines, so comparing with the size turns it
        // into found or not found, which must equal the expected flag in both directions.
        EXPECT_EQ(IndexOfLineStarting(lines, "Top Margin") < lines.size(), c.topMargin)
            << c.model << " " << (c.version ? c.version : "-");
    }
}

// Code group 47 in the Low/High layout: the speed selector names the second speed, and a line
// whose left-out column is missing is dropped.
TEST(AdjustFamily13, Code51SpeedSelectorAndDroppedLines)
{
    // The two groups are made distinguishable: 240 has full gains, 400 has only its wc of 4. The
    // servo row alone then tells which group was read.
    const TParamRecordList records = WithRecords(AllRecords(), Concat({ServoGroup(212), {R(272, 4)}}));
    struct TCase {
        const char* what;
        TParamRecordList put;
        const char* speed;
        std::string servo;
    };
    // Only the value 3 in a record of the right size selects 240. The 2-byte record also holds 3
    // but counts as missing, so the speed falls back to 400.
    const TCase cases[] = {
        {"selector 3", {R(81, 3)}, "240", "Servo 240 Cw           = 0x0100  0x0010    40    100   3"},
        {"selector 4", {R(81, 4)}, "400", "Servo 400 Cw           = 0x0000  0x0000     0      0   4"},
        {"selector missing", {}, "400", "Servo 400 Cw           = 0x0000  0x0000     0      0   4"},
        {"selector of 2 bytes", {R16(81, 3)}, "400", "Servo 400 Cw           = 0x0000  0x0000     0      0   4"},
    };
    TAdjustListFixture f;
    for (const TCase& c : cases) {
        const TLines lines = f.List("KX-533R", WithRecords(records, c.put));
        const std::string speed = c.speed;
        EXPECT_EQ(Labels(From(lines, "UniD", 12)),
                  (TLines{"UniD Low (#1) 320 VSD1 = ", "UniD Low (#1) 320 VSD3 = ", "UniD Low (#1) 320 VSD4 = ",
                          "UniD Low (#1) " + speed + " VSD1 = ", "UniD Low (#1) " + speed + " VSD3 = ",
                          "UniD Low (#1) " + speed + " VSD4 = ", "UniD High(#2) 320 VSD1 = ",
                          "UniD High(#2) 320 VSD3 = ", "UniD High(#2) 320 VSD4 = ",
                          "UniD High(#2) " + speed + " VSD1 = ", "UniD High(#2) " + speed + " VSD3 = ",
                          "UniD High(#2) " + speed + " VSD4 = "}))
            << c.what;
        // The alignment IDs stay the same whatever name the second speed gets: 1650 and its
        // companions are listed under 240 as well as 400. The absent third value, 2650, is the
        // left-out column [C].
        EXPECT_EQ(From(lines, "UniD Low (#1) " + speed + " VSD1", 1)[0],
                  "UniD Low (#1) " + speed + " VSD1 = 1650   1653   2653   3650   3653   4650   4653   ")
            << c.what;
        EXPECT_EQ(From(lines, "BiD  High(#2) " + speed + " VSD4", 1)[0], "BiD  High(#2) " + speed + " VSD4 =  635  ")
            << c.what;
        // The final two lines are Cw and Ccw of the second speed, so the one before last is its Cw
        // row.
        EXPECT_EQ(lines[lines.size() - 2], c.servo) << c.what;
        // The 36 lines are head rank, column header, 12 UniD, 12 BiD, three margins, company code,
        // periodic clean, servo header and four servo rows. The count catches a line that the
        // checks above do not look at.
        EXPECT_EQ(lines.size(), 36u) << c.what;  // no VR record
    }

    // Only record 2100 missing, the left-out column of line 1: the line is dropped.
    const TLines dropped = f.List("KX-533R", WithRecords(records, {}, {2100}));
    // One line fewer than the 36 above: a Low/High line needs all eight of its records, even the
    // one it does not print. The A/B layout differs, as there a missing record only costs its own
    // cell.
    EXPECT_EQ(dropped.size(), 35u);
    EXPECT_EQ(From(dropped, "UniD", 1)[0].substr(0, 25), "UniD Low (#1) 320 VSD3 = ");
    // A record of another size is missing all the same; the BiD line stays.
    const TLines shortRecord = f.List("KX-533R", WithRecords(records, {R16(4103, 1)}));
    // Record 4103 is a printed column, so this covers the other way to lose the line. The first
    // UniD line is then VSD3, as VSD1 is gone.
    EXPECT_EQ(From(shortRecord, "UniD", 1)[0].substr(0, 25), "UniD Low (#1) 320 VSD3 = ");
    EXPECT_EQ(From(shortRecord, "BiD", 1)[0], "BiD  Low (#1) 320 VSD1 =  560  ");
}

}  // namespace AdjustFamily13Test
