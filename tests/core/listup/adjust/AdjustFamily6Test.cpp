// The adjustment listing of the two-head family of codes 6, 12, 37, 38, 42, 44,
// 45, 49, 52, 58, 59, 63, 80 and 82 to 84 through the dispatch by model code,
// on the built-in model rows: opening lines, the UniD, BiD and Ccw tables,
// margins, modes and servo gains.
#include "AdjustListFixture.h"

#include "listup/RecordFetch.h"
#include "listup/adjust/AdjustDispatch.h"

#include <algorithm>
#include <set>

namespace AdjustFamily6Test {

const std::string kIndent(23, ' ');

// The lines between the one that starts with `from` and the one that starts with `to`.
TLines Between(const TLines& lines, const std::string& from, const std::string& to)
{
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(from, 0) == 0; });
    const auto last = std::find_if(first, lines.end(), [&](const std::string& l) { return l.rfind(to, 0) == 0; });
    return TLines(first, last);
}

struct TFamily6 : TAdjustListFixture {
    TFamily6()
    {
        page.Snapshot = [this](const TParamRecordList& records) {
            TRecordFetch fetch = RecordFetchOf(records);
            return TRecordView([this, fetch](uint16_t id, size_t size, TBytes& out) {
                read.insert(id);
                return fetch(id, size, out);
            });
        };
    }
    // The listing of a model of the table.
    TLines ListTable(const char* name, const TParamRecordList& records)
    {
        read.clear();
        return List(name, records);
    }
    std::set<int> read;
};

TEST(AdjustFamily6, OpeningLines)
{
    TFamily6 f;
    const TParamRecordList records = {
        R(83, 0x002A000C), R(86, 2), Text(10, "R10", 24), Text(11, "R11", 24), Text(12, "R12", 24),
        Text(13, "R13", 24), Text(14, "R14", 24), {289, {0x00, 0x00, 0x00, 0x7D, 0x00, 0x00, 0x01, 0x5E}}};
    const TLines opening = {
        "Rear VR               =  12     GAIN =   L",
        "Edge VR               =  42     GAIN =   H",
        "Head Rank1            = R10",
        "Head Rank2            = R14",
    };
    const TLines eccentric = {"Eccentricity Ofst/Adj = 1.2mm / 0.35mm"};

    // Code 58: no eccentricity line; the UniD head line follows the head ranks.
    TLines lines = f.ListTable("KX-8552R", records);
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + 4), opening);
    EXPECT_EQ(lines[4].substr(0, 28), kIndent + " [A] ");
    for (int id : {11, 12, 13})
        EXPECT_EQ(f.read.count(id), 0u) << id;

    // Code 59 lists the eccentricity.
    lines = f.ListTable("KX-8352BR", records);
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + 5), Join({opening, eccentric}));

    // The model "unknown" with a code-59 printer's set: the listed model's code.
    f.page.ModelName = "KX-8352BR";
    lines = f.List(*f.ini.FindModel("unknown"), records);
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + 5), Join({opening, eccentric}));

    // Without the gain record neither VR line; missing ranks and eccentricity leave their labels.
    lines = f.ListTable("KX-8352BR", {R(83, 0x002A000C)});
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + 3),
              (TLines{"Head Rank1            = ", "Head Rank2            = ", "Eccentricity Ofst/Adj = "}));
}

// The records of the UniD example: H1 and H2 of 320 VSD1 row -#1-, and a record at column [C].
TParamRecordList UniDRecords()
{
    return {R(1100, 24),   R(1103, 7),    R(2103, 36),  R(3100, -25), R(3103, 120), R(4100, -12),
            R(4103, 11),   R(1112, 60),   {1127, {0xFE}}, R(5100, 12),  R(6103, 0),   R(7100, -100),
            R(7103, 300),  R(8100, 8640), R(8103, -11), R(2100, 1200), R(6100, 1200),
            // 320 VSD3 row -#1-: 12 and -12, a 2-byte offset; row -#2- and -#3- offsets 7F and 80.
            R(1000, 12), R(1003, -12), R(1012, -11), {1027, {0x00, 0x05}}, {1128, {0x7F}}, {1129, {0x80}}};
}

TEST(AdjustFamily6, UniDTableWithAndWithoutOffsets)
{
    TFamily6 f;
    // Codes 6, 12 and 80 carry the offset column.
    for (const char* name : {"IWL-7593CG", "IWL-7593DG", "IWL-7593DGN"}) {
        const TLines lines = f.ListTable(name, UniDRecords());
        EXPECT_EQ(From(lines, kIndent, 3),
                  (TLines{
                      "                        [A]    [B]    [D]    [E]    [F]    [G]    [H]    Adj1  [Ofs]",
                      "UniD 320 VSD1 H1 -#1- =    2      0      3     -2     10     -1      0      5     -2",
                      "UniD 320 VSD1 H2 -#1- =    1   ????      0     -8     25    720      0    --    --",
                  }))
            << name;
        EXPECT_EQ(From(lines, "UniD 320 VSD3 H1 -#1-", 1)[0],
                  "UniD 320 VSD3 H1 -#1- =    1     -1   ????   ????   ????   ????   ????      0   ")
            << name;
        EXPECT_EQ(From(lines, "UniD 320 VSD1 H1 -#2-", 1)[0].substr(73), "???? 127") << name;
        EXPECT_EQ(From(lines, "UniD 320 VSD1 H1 -#3-", 1)[0].substr(73), "????" "-128") << name;
        EXPECT_EQ(f.read.count(1127), 1u) << name;
    }

    // Code 37: no offset head or column, and no offset record read.
    const TLines lines = f.ListTable("KX-7552", UniDRecords());
    EXPECT_EQ(From(lines, kIndent, 3),
              (TLines{
                  "                        [A]    [B]    [D]    [E]    [F]    [G]    [H]    Adj1",
                  "UniD 320 VSD1 H1 -#1- =    2      0      3     -2     10     -1      0      5   ",
                  "UniD 320 VSD1 H2 -#1- =    1   ????      0     -8     25    720      0    -- ",
              }));
    for (int id : {1127, 1027, 1128, 2100, 6100})
        EXPECT_EQ(f.read.count(id), 0u) << id;
}

TEST(AdjustFamily6, UniDLineOrderAndSecondSpeedLabel)
{
    TFamily6 f;
    TLines expected;
    for (const char* speed : {"460", "240"}) {
        expected.clear();
        for (const char* row : {"-#1-", "-#2-", "-#3-"})
            for (const char* s : {"320", speed})
                for (const char* mode : {"VSD1", "VSD3", "VSD4"})
                    for (const char* head : {"H1", "H2"})
                        expected.push_back(std::string("UniD ") + s + " " + mode + " " + head + " " + row + " = ");
        const TParamRecordList records = {R(81, speed[0] == '2' ? 3 : 4)};
        for (const char* name : {"IWL-7593CG", "KX-7552D"})
            EXPECT_EQ(Labels(From(f.ListTable(name, records), "UniD", 36)), expected) << name << speed;
    }
    // An empty set with the offset switch on.
    const TLines lines = f.ListTable("IWL-7593DG", {});
    std::string cells;
    for (int i = 0; i < 7; ++i)
        cells += "????   ";
    EXPECT_EQ(From(lines, "UniD 460 VSD4 H1 -#3-", 2),
              (TLines{"UniD 460 VSD4 H1 -#3- = " + cells + "????", "UniD 460 VSD4 H2 -#3- = " + cells + " --    --"}));
}

TEST(AdjustFamily6, BiDTable)
{
    TFamily6 f;
    const TParamRecordList records = {
        R(1130, 48),  R(2130, -24), {1124, {0xFE}}, {2124, {0x05}},           // 320 VSD1 -#1-
        R(1030, -23), R(2030, -47), {1024, {0x7F}}, {2024, {0x80}},           // 320 VSD3 -#1-
        R(1080, 23),  R(2080, 1000), {1074, {0xFF}}, {2074, {0x00, 0x01}},    // 320 VSD4 -#1-
        {1730, {0x00, 0x30}}, R(2730, 240000),                                // 460 VSD1 -#1-
        {1525, {0x03}},                                                       // 460 VSD3 -#2-
    };
    TLines lines = f.ListTable("IWL-7593DGN", records);
    EXPECT_EQ(From(lines, kBiDOffsetHeadLine, 5),
              (TLines{
                  "                        [1]    [2]  [Ofs1] [Ofs2]",
                  "BiD  320 VSD1    -#1- =    2     -1     -2      5",
                  "BiD  320 VSD3    -#1- =    0     -1    127   -128",
                  "BiD  320 VSD4    -#1- =    0     41     -1  ",
                  "BiD  460 VSD1    -#1- = ****   10000    ",
              }));
    EXPECT_EQ(From(lines, "BiD  460 VSD3    -#2-", 1)[0], "BiD  460 VSD3    -#2- = ****   ****      3  ");
    EXPECT_EQ(From(lines, "BiD  460 VSD4    -#3-", 1)[0].size(), 39u);
    EXPECT_EQ(From(lines, "BiD  460 VSD4    -#3-", 2)[1].substr(0, 23), kIndent);  // the Ccw head line follows

    // Code 37: no head line, no offsets; record 81 holding 3 labels the second speed 240.
    lines = f.ListTable("KX-7552", WithRecords(records, {R(81, 3)}));
    const TLines bid = From(lines, "BiD", 18);
    EXPECT_EQ(From(lines, "UniD 240 VSD4 H2 -#3-", 2)[1], bid[0]);
    EXPECT_EQ(TLines(bid.begin(), bid.begin() + 4),
              (TLines{"BiD  320 VSD1    -#1- =    2     -1  ", "BiD  320 VSD3    -#1- =    0     -1  ",
                      "BiD  320 VSD4    -#1- =    0     41  ", "BiD  240 VSD1    -#1- = ****   10000  "}));
    TLines labels;
    for (const char* row : {"-#1-", "-#2-", "-#3-"})
        for (const char* s : {"320", "240"})
            for (const char* mode : {"VSD1", "VSD3", "VSD4"})
                labels.push_back(std::string("BiD  ") + s + " " + mode + "    " + row + " = ");
    EXPECT_EQ(Labels(bid), labels);
    EXPECT_EQ(bid[17], "BiD  240 VSD4    -#3- = ****   ****  ");
    for (int id : {1124, 2124, 1024})
        EXPECT_EQ(f.read.count(id), 0u) << id;
}

TEST(AdjustFamily6, CcwTable)
{
    TFamily6 f;
    const TParamRecordList records = {R(1115, 120), R(1118, -30), R(3115, 0),    R(3118, 12),  R(4115, -13),
                                      R(4118, 1000), R(2115, 1200), R(6115, 1200), R(5567, 11), R(8570, 120000),
                                      {5570, {0x00, 0x0C}}};
    TLines lines = f.ListTable("KX-7552", records);
    const TLines ccw = From(lines, "Ccw", 36);
    EXPECT_EQ(*(std::find(lines.begin(), lines.end(), ccw[0]) - 1),
              "                        [A]    [B]    [D]    [E]    [F]    [G]    [H]   ");
    EXPECT_EQ(ccw[0], "Ccw  320 VSD1 H1 -#1- =   10     -2   ????      0      1     -1     83   ");
    EXPECT_EQ(ccw[35], "Ccw  460 VSD4 H2 -#3- =    0   ????   ????   ????   ????   ????   10000   ");
    EXPECT_EQ(ccw[6].substr(0, 24), "Ccw  320 VSD1 H1 -#2- = ");
    for (int id : {1115, 1118, 2118, 3115, 3118, 4115, 4118, 5567, 5570, 6570, 7567, 7570, 8567, 8570})
        EXPECT_EQ(f.read.count(id), 1u) << id;
    EXPECT_EQ(f.read.count(2115), 0u);
    EXPECT_EQ(f.read.count(6115), 0u);
    // The speed 320 for rows -#1- to -#3-, then the second speed.
    TLines labels;
    for (const char* s : {"320", "460"})
        for (const char* row : {"-#1-", "-#2-", "-#3-"})
            for (const char* mode : {"VSD1", "VSD3", "VSD4"})
                for (const char* head : {"H1", "H2"})
                    labels.push_back(std::string("Ccw  ") + s + " " + mode + " " + head + " " + row + " = ");
    EXPECT_EQ(Labels(ccw), labels);

    // Codes 6, 12 and 80 interleave the speeds row by row; every record missing.
    lines = f.ListTable("IWL-7593CG", {R(81, 3)});
    const TLines interleaved = From(lines, "Ccw", 36);
    EXPECT_EQ(interleaved[6], "Ccw  240 VSD1 H1 -#1- = ????   ????   ????   ????   ????   ????   ????   ");
    EXPECT_EQ(interleaved[6].size(), 73u);
    EXPECT_EQ(interleaved[12].substr(0, 24), "Ccw  320 VSD1 H1 -#2- = ");
    EXPECT_EQ(interleaved[35].substr(0, 24), "Ccw  240 VSD4 H2 -#3- = ");
}

TEST(AdjustFamily6, ColumnCounts)
{
    TFamily6 f;
    const TParamRecordList records = {R(1115, 120), R(1118, -30), R(2118, 24), R(2115, 36), R(1100, 12),
                                      R(1112, 24)};
    struct TCase {
        const char* columns;
        const char* ccwHead;
        const char* ccwLine;
        const char* unidLine;
    };
    const TCase cases[] = {
        {"4", " [A]    [B]    [D]   ", "  10     -2      2   ", "   1   ????   ????      2   "},
        {"2", " [A]    [B]   ", "  10     -2   ", "   1   ????      2   "},
        // Past the eight column heads the count stops at eight.
        {"12", " [A]    [B]    [D]    [E]    [F]    [G]    [H]   ", "  10     -2      2   ????   ????   ????   ????   ",
         "   1   ????   ????   ????   ????   ????   ????      2   "},
        // One head more than values: the label table's end alone is guarded.
        {"1", " [A]   ", "", "   2   "},
        {"0", "", "", "   2   "},
        {"-3", "", "", "   2   "},
        {"x", "", "", "   2   "},
    };
    for (const TCase& c : cases) {
        const TLines lines = f.List(Model(37, c.columns, "2", "17"), records);
        const TLines ccw = From(lines, "Ccw", 1);
        ASSERT_FALSE(ccw.empty()) << c.columns;
        EXPECT_EQ(*(std::find(lines.begin(), lines.end(), ccw[0]) - 1), kIndent + c.ccwHead) << c.columns;
        EXPECT_EQ(ccw[0], std::string("Ccw  320 VSD1 H1 -#1- = ") + c.ccwLine) << c.columns;
        EXPECT_EQ(From(lines, "UniD", 1)[0], std::string("UniD 320 VSD1 H1 -#1- = ") + c.unidLine) << c.columns;
    }
}

TEST(AdjustFamily6, MarginsModesAndServoGains)
{
    TFamily6 f;
    const TParamRecordList records = {
        R(19, 0), R(20, 12345), R(22, 999), R(89, 1), R(100, 0), {521, {2}}, {200, {0x00, 0x00, 0xCB, 0x20}},
        {201, {0x01, 0xA2}}, {204, {0x00, 0x78}}, {205, {0x03, 0xE8}}, R(206, -1), {207, {0xAB, 0xCD}},
        R(203, 7)};
    const TLines servo320 = {
        "                          gp      gi     glpf   scale     wc",
        "Servo 320 Cw          = 0x01a2  0x0000     120    1000    52000",
        "Servo 320 Ccw         = 0xabcd  0x0000       0       0       0",
    };
    const TLines closing = Join({{"Top Margin            = 25.00mm", "Bottom Margin         = 12.34mm",
                                  "Side Margin           = 0.99mm", "Company Code          = under construction"},
                                 {"Nozzle Check Mode     = Simple", "Periodic Clean        = Off",
                                  "Cleaning Type         = Type B"},
                                 servo320,
                                 {"Servo 460 Cw          = 0x0000  0x0000       0       0       0",
                                  "Servo 460 Ccw         = 0x0000  0x0000       0       0       0"}});
    const TLines lines = f.ListTable("KX-7552D", WithRecords(records, {Text(400, "2.07", 6)}));
    EXPECT_EQ(From(lines, "Top Margin", 20), closing);

    // Code 38's mode lines by firmware.
    struct TCase {
        const char* version;
        size_t modes;
    };
    for (const TCase& c : {TCase{"2.03", 0}, TCase{"2.04", 1}, TCase{"2.05", 2}, TCase{"2.07", 3}, TCase{"", 0}}) {
        const TParamRecordList set = c.version[0] ? WithRecords(records, {Text(400, c.version, 6)}) : records;
        const TLines got = Between(f.ListTable("KX-7552D", set), "Company Code", kIndent);
        EXPECT_EQ(TLines(got.begin() + 1, got.end()), TLines(closing.begin() + 4, closing.begin() + 4 + static_cast<ptrdiff_t>(c.modes)))
            << c.version;
    }

    // Code 59: no top or bottom margin, every mode line without a firmware record; record 81
    // holding 3 labels the second speed's rows 240; 521 holding 3 is unknown.
    const TLines coded = f.ListTable("KX-8352BR", WithRecords(records, {R(81, 3), {521, {3}}}));
    EXPECT_EQ(From(coded, "Side Margin", 12),
              Join({{"Side Margin           = 0.99mm", "Company Code          = under construction",
                     "Nozzle Check Mode     = Simple", "Periodic Clean        = Off", "Cleaning Type         = unknown"},
                    servo320,
                    {"Servo 240 Cw          = 0x0000  0x0000       0       0       0",
                     "Servo 240 Ccw         = 0x0000  0x0000       0       0       0"}}));
    EXPECT_EQ(std::count_if(coded.begin(), coded.end(), [](const std::string& l) { return l.rfind("Top", 0) == 0; }), 0);
}

TEST(AdjustFamily6, EveryCodeListsTheWholeTable)
{
    TFamily6 f;
    const TParamRecordList records = {R(83, 0x002A000C), R(86, 2), Text(400, "1.00", 6)};
    struct TCase {
        int code;
        size_t lines;  // VR 2, ranks 2, eccentricity, UniD 37, BiD 18 (+ head), Ccw 37, margins, company, modes, servo 5
    };
    const std::vector<TCase> cases = {{6, 109}, {12, 109}, {37, 105}, {38, 105}, {42, 105}, {44, 105},
                                      {45, 105}, {49, 105}, {52, 105}, {58, 105}, {59, 107}, {63, 105},
                                      {80, 109}, {82, 105}, {83, 105}, {84, 105}};
    for (const TCase& c : cases) {
        for (const bool received : {true, false}) {
            f.ini.CurrentModel = Model(c.code, "8", "2", "17");
            f.set.Records = records;
            f.page.Memo.Clear();
            EXPECT_TRUE(ListUpByModelCode(f.page, received ? ADJUST_MODE_RECEIVED : ADJUST_MODE_OPENED)) << c.code;
            const TLines& lines = f.page.Memo.Lines();
            EXPECT_EQ(lines.size(), c.lines) << c.code;
            EXPECT_EQ(lines.back(), "Servo 460 Ccw         = 0x0000  0x0000       0       0       0") << c.code;
        }
    }
}

}  // namespace AdjustFamily6Test
