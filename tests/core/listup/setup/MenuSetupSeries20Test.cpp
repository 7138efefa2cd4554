/*
 * Runs the setup listing with series number 21 and compares the text left in the memos with
 * expected lines. The fixture picks a model row and stores a serial number; a test then sets
 * records, calls List, and reads the setup memo back through Line, Count or Section, so the
 * records must be in place before List. One test compares a whole listing, while others vary a few
 * records to reach single lines, a section or a refusal. The condition and interlace mappers are
 * also called directly, and one test checks part of the listing against the user-type builder's
 * own output.
 */
#include "SetupPageFixture.h"
#include "listup/setup/MenuSetupSeries20.h"
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace MenuSetupSeries20Test {

// Section takes this line as the end of a section, so it has to equal the listing's separator
// exactly: 40 dashes and nothing else.
const std::string kRule40(40, '-');

// The text right-aligned in 20 places after a life label.
std::string Life(const std::string& label, const std::string& figure)
{
    // The size is tested first because the lengths are unsigned: 20 minus a longer figure would
    // wrap to a huge count. 123456 gets 14 blanks, while the 20 digits of 23058430092136939520 get
    // none.
    return label + std::string(figure.size() < 20 ? 20 - figure.size() : 0, ' ') + figure;
}

struct TSeries20Fixture : TSetupFixture {
    // A real model row made the current model, with its serial number.
    explicit TSeries20Fixture(const std::string& model = "CZ-8519CG", const std::string& serial = "XKC123456")
    {
        ini.CurrentModel = ini.ModelMap.at(model);
        page.ModelName = model;
        // Record 5 is written with 12 bytes because the listing depends on that size: the same
        // serial stored with 10 makes List return false.
        Set(Text(5, serial, 12));
    }

    bool List()
    {
        // Both memos are emptied first so that the helpers see the lines of this run alone. A test
        // that lists twice on one fixture, or expects empty memos after a refusal, relies on it.
        page.SetupMemo.Clear();
        page.UserTypeMemo.Clear();
        return ListUpSetupBySeries(page, 21, SETUP_MODE_OPENED);
    }

    // The first line of the setup memo that begins with the label ("" when none).
    std::string Line(const std::string& label) const
    {
        // rfind with position 0 can match only at the start of a line, so this is a prefix test. A
        // label should carry its padding and '=', since a bare " Mode" would fit " ModePrint" as
        // well.
        for (const std::string& line : page.SetupMemo.Lines())
            if (line.rfind(label, 0) == 0)
                return line;
        return {};
    }
    size_t Count(const std::string& line) const
    {
        // Binding the list once makes begin and end belong to the same container, whether Lines
        // hands out a reference or a copy.
        const TLines& lines = page.SetupMemo.Lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    // The lines after the section name, up to the next rule.
    TLines Section(const std::string& name) const
    {
        const TLines& lines = page.SetupMemo.Lines();
        auto from = std::find(lines.begin(), lines.end(), name);
        // An absent section gives an empty list, just like a section without lines. The ink-status
        // test uses this for serials that get no such section.
        if (from == lines.end())
            return {};
        // The search starts after the name. When no rule follows, it stops at the end of the memo
        // and the rest of the lines count as the section.
        auto to = std::find(from + 1, lines.end(), kRule40);
        return TLines(from + 1, to);
    }
};

TEST(MenuSetupSeries20, WholeListOnARealRow)
{
    TSeries20Fixture f;
    // Records 36030 and 36060 are decoys: if they were read, the listing would show 4pass and
    // Quality instead of the 2pass and Speed that come from 36031 and 36061. Record 404 has 4
    // bytes where the other ink records have 8, and so leaves the " m:" line without a figure.
    f.Edit({Number(36907, 1234, 4),
            // Print mode 1: its records at base + 1; print mode 0's are not read.
            Number(36000, 1, 1), Number(36030, 7, 1), Number(36060, 0, 1), Number(36041, 1, 1), Number(36071, 32, 1),
            Number(36031, 4, 1), Number(36061, 1, 1), Number(36051, -1, 1), Number(36091, 3, 1),
            Number(36101, -5, 1), Number(36111, 8, 1),
            Number(36506, 5, 1), Number(36507, 300, 2), Number(36814, 1, 1), Number(36815, 10, 1),
            Number(36905, 0, 1), Number(36901, 3, 1), Number(36200, 2, 1), Number(36212, 50500, 4),
            Number(30300, 1, 1), Number(30400, 0xC0A80105, 4), Number(30403, 0xC0A8, 6),
            Number(30504, 1, 1), Number(30500, 0, 1), Number(30505, 1, 1), Number(30513, 2, 1),
            Number(30507, 1, 1), Number(30508, 0, 1), Number(30509, 12, 1), Number(30512, 1, 1),
            Number(30516, 0, 1),
            // Picolitres in millilitres, in full.
            Number(400, 1500000000000, 8), Number(401, 999999999, 8), Number(403, 4611686018427387904, 8),
            Number(404, 7, 4), Number(405, 20000000000, 8),
            Number(10023, 123456, 4), Number(10024, -1, 4),
            // Five counters of 2^62 sum past 2^64.
            Number(10504, 4611686018427387904, 8), Number(10505, 4611686018427387904, 8),
            Number(10506, 4611686018427387904, 8), Number(10507, 4611686018427387904, 8),
            Number(10508, 4611686018427387904, 8), Number(11004, 100, 8), Number(11006, 23, 8)},
           {});
    ASSERT_TRUE(f.List());
    // Ink figures are divided by 10^9 and padded to four digits: 1500000000000 gives 1500,
    // 999999999 gives 0000 and 20000000000 gives 0020. The black head life is 5 * 2^62 =
    // 23058430092136939520; a sum kept in 64 bits would wrap to 4611686018427387904. Cyan adds 100
    // and 23. A label with nothing after it stands for a record that is absent or has another
    // size.
    EXPECT_EQ(f.page.SetupMemo.Lines(),
              (TLines{kRule40,
                      "[Origin Setup]",
                      " PF(Length)  = 001234mm",
                      " CR(Width)   = ",
                      kRule40,
                      // No current user type (record 32000): no media-setup lines.
                      kRule40,
                      "[Print Mode]",
                      " PrintMode   = PrintMode2",
                      " Condition   = 360x270",
                      " InterLace   = 2pass",
                      " Priority    = Speed",
                      " Direction   = -1",
                      " RepeatPrn",
                      "  Count      = 3",
                      "  Int.Time   = -0.5sec",
                      " Effect      = Fine&W1",
                      kRule40,
                      "[Command Setup]",
                      " ImageReso.  = 720dpi",
                      " OnlineTimer = 300sec",
                      kRule40,
                      "[Layout Setup]",
                      " Joint       = On",
                      " JointMargin = 10mm",
                      kRule40,
                      "[Function]",
                      " CMY->BLACK  = No",
                      " Mirror      = XY On",
                      kRule40,
                      "[RollSet]",
                      " Roll2",
                      " Length      = 50m",
                      kRule40,
                      "[Centronics]",
                      " Mode        = Bi Centro",
                      kRule40,
                      "[Network]",
                      " IP Address  = 192.168.001.005",
                      " Subnet      = ",
                      " Gateway     = ",
                      kRule40,
                      "[FileMng.]",
                      " WriteMode   = Write･Prn",
                      kRule40,
                      "[Utility]",
                      " ErrorDisplay= Off",
                      " PaperDet.   = Off",
                      " Flushing    = Both",
                      " TakeUpUnit  = Outside",
                      " LoadUnit    = Inside",
                      " NegPress    = 1.2kpa",
                      " PaperSlant  = On",
                      " ModePrint   = Off",
                      kRule40,
                      "[InkStatus]",
                      " K:1500ml",
                      " C:0000ml",
                      " c:",
                      " M:4611686018ml",
                      " m:",
                      " Y:0020ml",
                      kRule40,
                      "[Maintenance]",
                      Life(" CR Motor Life       :  ", "123456"),
                      Life(" PF Motor Life       :  ", "-1"),
                      " Lever Motor Life    :  ",
                      " HeadU/D Motor Life  :  ",
                      " Takeup Motor Life   :  ",
                      " Send Motor Life     :  ",
                      Life(" Black Head Life     :  ", "23058430092136939520"),
                      Life(" Cyan Head Life      :  ", "123"),
                      Life(" L.Cyan Head Life    :  ", "0"),
                      Life(" Magenta Head Life   :  ", "0"),
                      Life(" L.Magenta Head Life :  ", "0"),
                      Life(" Yellow Head Life    :  ", "0"),
                      kRule40}));
    // Every user type of the model (16) follows in the user-type memo.
    TLines headers;
    // The type number takes two places, so a blank goes before 1 to 9 and none before 10 to 16.
    for (int i = 1; i <= 16; ++i)
        headers.push_back((i < 10 ? "Media Type: " : "Media Type:") + std::to_string(i));
    EXPECT_EQ(f.Headers(), headers);
}

TEST(MenuSetupSeries20, NothingWithoutSerialRecordOrListedModel)
{
    // A record other than the serial is set after the drop, so the refusal is shown for a set that
    // is not empty. The second call shows that the right text in the wrong size is refused too.
    TSeries20Fixture f;
    f.Drop(5);
    f.Set(Number(32000, 0, 1));
    EXPECT_FALSE(f.List());
    f.Set(Text(5, "XKC123456", 10));  // of another size
    EXPECT_FALSE(f.List());
    EXPECT_TRUE(f.page.SetupMemo.Empty());
    EXPECT_TRUE(f.page.UserTypeMemo.Empty());

    // A generic current model whose data names no known model.
    TSeries20Fixture generic;
    // With this current model the row has to come from the page's model name, and "-" leads to
    // none. The next test uses the same Model(110, 0) with a real name and gets a listing.
    generic.ini.CurrentModel = Model(110, 0);
    generic.page.ModelName = "-";
    EXPECT_FALSE(generic.List());
    EXPECT_TRUE(generic.page.SetupMemo.Empty());
}

TEST(MenuSetupSeries20, GenericCurrentModelListsWithTheNamedModel)
{
    TSeries20Fixture f("OQ-8560ZR", "XQ7123456");
    f.ini.CurrentModel = Model(110, 0);
    // The serial still sits in record 5, and the listing finds it there although the current
    // model's own serial record id is "0".
    f.ini.CurrentModel.SerialRecordId = "0";
    ASSERT_TRUE(f.List());
    // The named model's head count (4) and user types (16).
    EXPECT_EQ(f.Section("[Maintenance]").size(), 6u + 4u);
    EXPECT_EQ(f.Headers().size(), 16u);
}

TEST(MenuSetupSeries20, CurrentUserTypeBetweenOriginAndPrintMode)
{
    TSeries20Fixture f;
    f.Edit({Number(32000, 2, 1), Text(37002, "PAPER", 7)}, {});
    ASSERT_TRUE(f.List());
    TSetupLineSink body;
    // The builder writes the same user type into a separate sink, which gives the expected block
    // without spelling it out here. Its argument 2 matches the value of record 32000, and the
    // PAPER line checked below shows that record 37002 was used.
    ListUpUserTypeSeries20(f.page, 98, 2, body);
    ASSERT_GT(body.Lines().size(), 2u);
    EXPECT_EQ(body.Lines()[1], " Media       = PAPER");
    const TLines& lines = f.page.SetupMemo.Lines();
    // Five lines come before the block: a rule, the section name, PF, CR and another rule. The
    // block therefore starts at index 5, with a rule after it and "[Print Mode]" at 6 plus its
    // size. This check has to come first, or the iterators and indexes below could run past the
    // end.
    ASSERT_GT(lines.size(), 6 + body.Lines().size());
    EXPECT_EQ(TLines(lines.begin() + 5, lines.begin() + 5 + static_cast<long>(body.Lines().size())), body.Lines());
    EXPECT_EQ(lines[5 + body.Lines().size()], kRule40);
    EXPECT_EQ(lines[6 + body.Lines().size()], "[Print Mode]");
}

TEST(MenuSetupSeries20, PrintModeValues)
{
    struct TCase {
        std::vector<TParamRecord> records;  // print mode 0 unless record 36000 says otherwise
        std::string line;
    };
    // One-byte figures are signed: 0xE7 is 231 - 256 = -25 and lists as -2.5sec, and 0xFB keeps
    // its sign in -0.5sec although the whole part is zero. A code past the end of its list appears
    // as a number, as with effect 14. Print mode 9 reads its priority from 36060 + 9 = 36069. The
    // sign of a width takes one of its six places, hence -00005mm.
    const TCase cases[] = {
        {{}, " PrintMode   = "},
        {{Number(36060, 1, 1)}, " Priority    = Speed"},
        {{Number(36000, 9, 1), Number(36069, 0, 1)}, " PrintMode   = 9"},
        {{Number(36000, 9, 1), Number(36069, 0, 1)}, " Priority    = Quality"},
        {{Number(36040, 1, 1), Number(36070, 32, 1)}, " Condition   = 360x270"},
        {{Number(36040, 1, 1), Number(36070, 33, 1)}, " Condition   = 360x540"},
        {{Number(36040, 6, 1), Number(36070, 3, 1)}, " Condition   = 2160x2160"},
        {{Number(36040, 9, 1), Number(36070, 2, 1)}, " Condition   = 360x720"},
        {{Number(36040, 9, 1), Number(36070, 32, 1)}, " Condition   = 360x360"},
        {{Number(36040, 0, 1), Number(36070, 200, 1)}, " Condition   = 180x180"},
        {{Number(36040, 0, 1)}, " Condition   = "},
        {{Number(36030, 4, 1)}, " InterLace   = 2pass"},
        {{Number(36030, 5, 1)}, " InterLace   = Off"},
        {{Number(36030, 7, 1)}, " InterLace   = 4pass"},
        {{Number(36100, 25, 1)}, "  Int.Time   = 2.5sec"},
        {{Number(36100, 0, 1)}, "  Int.Time   = 0.0sec"},
        {{Number(36100, 0xE7, 1)}, "  Int.Time   = -2.5sec"},
        {{Number(36100, 0xFB, 1)}, "  Int.Time   = -0.5sec"},
        {{Number(36090, 0x80, 1)}, "  Count      = -128"},
        {{Number(36110, 13, 1)}, " Effect      = nozzle B"},
        {{Number(36110, 14, 1)}, " Effect      = 14"},
        {{Number(36506, 0xFE, 1)}, " ImageReso.  = -2"},
        {{Number(30509, 12, 1)}, " NegPress    = 1.2kpa"},
        {{Number(30509, 0xF1, 1)}, " NegPress    = -1.5kpa"},
        {{Number(36908, -5, 4)}, " CR(Width)   = -00005mm"},
        {{Number(30505, 2, 1)}, " PaperDet.   = 2"},
    };
    for (const TCase& c : cases) {
        TSeries20Fixture f;
        f.Edit(c.records, {});
        ASSERT_TRUE(f.List());
        // The label runs up to and including '=', so Line finds the row whatever its value and a
        // mismatch shows the listed text. An expected line must contain '=': without it, npos + 1
        // is 0 and the empty label would match the first memo line.
        const std::string label = c.line.substr(0, c.line.find('=') + 1);
        EXPECT_EQ(f.Line(label), c.line);
    }
}

// The sweep covers 65536 pairs, so that no pair of bytes can give an index past the names. The
// counters are int because a uint8_t would go from 255 back to 0 and never end the loop.
TEST(MenuSetupSeries20, ConditionAndInterlaceMappers)
{
    // Every pair of codes maps into the 28 names.
    for (int resolution = 0; resolution < 256; ++resolution)
        for (int layout = 0; layout < 256; ++layout)
            ASSERT_LT(GetConditionIndexSeries20(static_cast<uint8_t>(resolution), static_cast<uint8_t>(layout)), 28);
    // Each entry is resolution, layout, expected index. Both codes matter: resolution 5 gives 25
    // with layout 2 but 19 with layout 32.
    const std::tuple<int, int, int> conditions[] = {{0, 2, 10}, {2, 3, 14}, {3, 1, 16}, {4, 0, 15},
                                                    {5, 2, 25}, {7, 0, 27}, {1, 4, 4},  {5, 32, 19}};
    for (const auto& [resolution, layout, index] : conditions)
        EXPECT_EQ(GetConditionIndexSeries20(static_cast<uint8_t>(resolution), static_cast<uint8_t>(layout)), index)
            << resolution << "," << layout;
    // The second argument shifts the result for the same first one: 4 gives 3 with 2, and 2 with
    // 1.
    EXPECT_EQ(GetInterlaceIndexSeries20(4, 2), 3);
    EXPECT_EQ(GetInterlaceIndexSeries20(7, 2), 5);
    EXPECT_EQ(GetInterlaceIndexSeries20(4, 1), 2);
    EXPECT_EQ(GetInterlaceIndexSeries20(5, 2), 0);
}

TEST(MenuSetupSeries20, RollSet)
{
    struct TCase {
        std::vector<TParamRecord> records;
        TLines lines;
    };
    // The value of record 36200 picks the roll, and the length comes from 36210 plus that value,
    // in thousandths with the remainder dropped: 50500 gives 50m and 999 gives 0m. A disabled roll
    // ignores its length. A chosen roll without a length leaves an empty line, and so does a
    // missing 36200 even if a length is stored.
    const TCase cases[] = {
        {{Number(36200, 0, 1), Number(36210, 9000, 4)}, {" Disable"}},
        {{Number(36200, 2, 1), Number(36212, 50500, 4)}, {" Roll2", " Length      = 50m"}},
        {{Number(36200, 3, 1), Number(36213, 999, 4)}, {" Roll3", " Length      = 0m"}},
        // A remaining length of 2^31 or more reads unsigned.
        {{Number(36200, 1, 1), Number(36211, 0xFFFFFFFF, 4)}, {" Roll1", " Length      = 4294967m"}},
        {{Number(36200, 1, 1)}, {" Roll1", ""}},
        {{Number(36211, 50500, 4)}, {""}},
    };
    for (const TCase& c : cases) {
        TSeries20Fixture f;
        f.Edit(c.records, {});
        ASSERT_TRUE(f.List());
        EXPECT_EQ(f.Section("[RollSet]"), c.lines);
        EXPECT_EQ(f.Line(" Mode        ="), " Mode        = ");  // the listing goes on
    }
}

TEST(MenuSetupSeries20, InkStatusOnlyForTheSeries21Tags)
{
    // The section depends on the first three characters, XKC, XL3 or XYF here, in upper case. XYF9
    // shows that a short serial will do, while XK stops before the tag is complete.
    const std::pair<const char*, bool> serials[] = {
        {"XKC123456", true}, {"XL3000001", true}, {"XYF9", true}, {"XQ7123456", false},
        {"XK", false},       {"xkc123456", false}, {"", false},
    };
    for (const auto& [serial, listed] : serials) {
        TSeries20Fixture f("OQ-8368ZR", serial);
        f.Set(Number(400, 2000000000000, 8));
        ASSERT_TRUE(f.List());
        const TLines ink = listed ? TLines{" K:2000ml", " C:", " c:", " M:", " m:", " Y:"} : TLines{};
        EXPECT_EQ(f.Section("[InkStatus]"), ink) << serial;
        // The section stands between the utility rule and the maintenance lines.
        const TLines& lines = f.page.SetupMemo.Lines();
        const auto maintenance = std::find(lines.begin(), lines.end(), "[Maintenance]");
        ASSERT_NE(maintenance, lines.end());
        // Without ink status, one rule separates the last utility line from the maintenance
        // section, so leaving the section out must not leave a second rule behind.
        EXPECT_EQ(*(maintenance - 1), kRule40);
        EXPECT_EQ(*(maintenance - 2), listed ? " Y:" : " ModePrint   = ");
    }
}

TEST(MenuSetupSeries20, SerialTextWithByteAfterItsEndListsWithoutInkStatus)
{
    TSeries20Fixture f;
    // The 12 bytes keep the size that the listing needs, but a '1' follows the first zero byte.
    // The text begins with XKC, so the missing ink section comes from that stray byte and not from
    // the tag.
    TBytes serial{'X', 'K', 'C', 0, '1', 0, 0, 0, 0, 0, 0, 0};
    f.Set({5, serial});
    f.Set(Number(400, 2000000000000, 8));
    ASSERT_TRUE(f.List());
    // The odd serial causes one prompt text, and the listing still carries on to its end.
    EXPECT_EQ(f.prompt.Texts().size(), 1u);
    EXPECT_EQ(f.Count("[InkStatus]"), 0u);
    EXPECT_EQ(f.Count("[Maintenance]"), 1u);
}

TEST(MenuSetupSeries20, HeadLivesByHeadCount)
{
    struct TCase {
        const char* model;
        TLines heads;
    };
    const TCase cases[] = {
        {"OQ-8560ZR",
         {Life(" Black Head Life     :  ", "0"), Life(" Cyan Head Life      :  ", "15"),
          Life(" Magenta Head Life   :  ", "0"), Life(" Yellow Head Life    :  ", "0")}},
        {"OQ-8368ZR",
         {Life(" Black Head Life     :  ", "0"), Life(" Cyan Head Life      :  ", "15"),
          Life(" L.Cyan Head Life    :  ", "0"), Life(" Magenta Head Life   :  ", "0"),
          Life(" L.Magenta Head Life :  ", "0"), Life(" Yellow Head Life    :  ", "0")}},
        {"LX-8319", {}},
    };
    for (const TCase& c : cases) {
        TSeries20Fixture f(c.model, "XQ7123456");
        // 11504 is cyan of four heads and light cyan of six; 11508 the last of its five.
        f.Edit({Number(11504, 5, 8), Number(11508, 10, 8), Number(11509, 1000, 8), Number(11505, 7, 4)}, {});
        // With six heads, 5 and 10 move to 11004 and 11008, and zeros replace the earlier values
        // that would now count as light cyan. Both models then show 5 + 10 = 15 for cyan. A result
        // of 1015 would mean that 11509 was counted, and 22 that the four-byte 11505 was.
        if (std::string(c.model) == "OQ-8368ZR")
            f.Edit({Number(11004, 5, 8), Number(11008, 10, 8), Number(11504, 0, 8), Number(11508, 0, 8)}, {});
        ASSERT_TRUE(f.List());
        const TLines section = f.Section("[Maintenance]");
        // Six motor lines come before the head lines on each of these models, so LX-8319 must have
        // exactly six. The size is settled before the slice below is taken.
        ASSERT_EQ(section.size(), 6 + c.heads.size()) << c.model;
        EXPECT_EQ(TLines(section.begin() + 6, section.end()), c.heads) << c.model;
    }
}

}  // namespace MenuSetupSeries20Test
