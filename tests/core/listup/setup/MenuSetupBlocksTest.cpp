/*
 * Checks the blocks of the menu setup list one at a time: ink status, network addresses, roll kind
 * and usage counters. Each case builds parameter records as raw bytes, runs one block through
 * TBlockFixture::Lines for a list variant and model, and compares the memo lines. Many cases sit
 * in pairs on both sides of a firmware version, a record size or a limit, since these decide which
 * record is read and which capacity or life it is measured against. Some records are decoys that
 * the chosen variant must leave unread.
 */
#include "SetupPageFixture.h"
#include "listup/setup/MenuSetupBlocks.h"

#include <gtest/gtest.h>

#include <optional>

namespace MenuSetupBlocksTest {

using V = MenuSetupVariant;

// Record 10530 of size bytes holding the amounts at their offsets, the rest 0.
TParamRecord Amounts(size_t size, std::initializer_list<std::pair<size_t, uint64_t>> fields)
{
    // Bytes not named by a field stay 0, so an unused slot adds nothing to a sum.
    TBytes bytes(size, 0);
    // Amounts are stored with the highest byte first: 2,000,000,000 is 0x77359400, so at offset 24
    // it fills bytes 28 to 31 with 77 35 94 00. The index is not checked, so an offset must leave
    // eight bytes before the end, at most 64 in a 72-byte record.
    for (const auto& [offset, amount] : fields)
        for (size_t k = 0; k < 8; ++k)
            bytes[offset + k] = static_cast<uint8_t>(amount >> (56 - 8 * k));
    return {10530, bytes};
}

TParamRecord AllFF(uint16_t id, size_t size)
{
    // Every byte 0xFF serves two purposes here: for the ink amounts it stands for an erased
    // record, for a plain counter it is the largest unsigned value and must be shown as such.
    return {id, TBytes(size, 0xFF)};
}

TParamRecord Firmware(const char* version)
{
    // The text is stored in a field of six bytes, longer than the four characters of a version
    // such as 1.03.
    return Text(400, version, 6);
}

TParamRecord Address(uint16_t id, TBytes bytes)
{
    // The length is left to the caller, because one case needs a 6-byte address that the block has
    // to reject.
    return {id, std::move(bytes)};
}

struct TBlockFixture : TSetupFixture {
    // The lines one block writes over these records.
    template <typename Block>
    TLines Lines(const std::vector<TParamRecord>& records, Block block)
    {
        // Replaces the whole record set and empties the memo, so one fixture can run several
        // blocks in a row without lines or records of an earlier run showing up in the result.
        set.Records = records;
        page.SetupMemo.Clear();
        const TSetupBuilderFrame frame(page);
        block(frame);
        return page.SetupMemo.Lines();
    }
};

// A block's lines for a list variant and model code over these records.
struct TBlockCase {
    V variant;
    int model;
    std::vector<TParamRecord> records;
    TLines lines;
};

// The ink value follows this label directly. The Max lines hold label and capacity together,
// because the capacity comes from variant, model and firmware and not from a record.
const std::string kSmartC = "     Smart/C           ";
const std::string kMax8000 = "     Max               8000ml";
const std::string kMax24000 = "     Max               24000ml";
const std::string kUnsupported = "     SmartChip         unsupported";

TEST(MenuSetupInkStatus, SupportRecordAndAmountsByFamily)
{
    // 2,000,000,000 and 1,000,000,000 millionths of a millilitre in the two slots.
    const TParamRecord three = Amounts(72, {{24, 2000000000}, {56, 1000000000}});
    // The slots add up to 3,000,000,000, or 3000 ml: 37.5 % of 8000 ml and 12.5 % of 24000 ml,
    // both cut to whole percent. That sum is already past the signed 32-bit range. Record 440
    // decides first: 0 reports the chip as unsupported, 2 leaves the title alone, 1 leads to the
    // amounts. Nothing is capped, so 10000 ml of 8000 shows 125 %. Models 80 and 82 show litres in
    // two columns, hence the space before 5L.
    const TBlockCase cases[] = {
        {V::Family2, 32, {}, {"[16]: Ink Status"}},
        {V::Family2, 32, {Number(440, 0, 4)}, {"[16]: Ink Status", kUnsupported}},
        {V::Family2, 32, {Number(440, 2, 4)}, {"[16]: Ink Status"}},
        {V::Family6, 42, {Number(440, 2, 4)}, {"[16]: Ink Status"}},
        {V::Family2, 32, {Number(440, 1, 4), three, Firmware("1.03")}, {"[16]: Ink Status", kSmartC + "37%", kMax8000}},
        // 12.5 % cut.
        {V::Family2, 32, {Number(440, 1, 4), three, Firmware("1.04")}, {"[16]: Ink Status", kSmartC + "12%", kMax24000}},
        {V::Family2, 2, {Number(440, 1, 4), three, Firmware("1.00")}, {"[16]: Ink Status", kSmartC + "12%", kMax24000}},
        {V::Family2, 50, {Number(440, 1, 4), three}, {"[16]: Ink Status", kSmartC + "12%", kMax24000}},
        // Erased or missing amounts: the support text stands as the value, but not in family 6.
        {V::Family2, 32, {Number(440, 1, 4), AllFF(10530, 72)}, {"[16]: Ink Status", kSmartC + "1", kMax8000}},
        {V::Family41, 41, {Number(440, 1, 4), AllFF(10530, 72)}, {"[14]: Ink Status", kSmartC + "1", kMax8000}},
        {V::Family46, 46, {Number(440, 1, 4)}, {"[13]: Ink Status", kSmartC + "1", kMax8000}},
        {V::Family6, 42, {Number(440, 1, 4), AllFF(10530, 72)}, {"[16]: Ink Status", kSmartC, kMax24000}},
        // A record 10530 of the other layout's size holds no amount.
        {V::Family2, 32, {Number(440, 1, 4), Amounts(200, {{24, 8000000000}})}, {"[16]: Ink Status", kSmartC + "1", kMax8000}},
        {V::Family46, 46, {Number(440, 1, 4), Amounts(72, {{24, 10000000000}})}, {"[13]: Ink Status", kSmartC + "125%", kMax8000}},
        {V::Family6, 80, {Number(440, 1, 4), Amounts(72, {{24, 90000000000}, {56, 6000000000}})},
         {"[16]: Ink Status", kSmartC + "96L", "     Max               96L"}},
        {V::Family6, 82, {Number(440, 3, 4), Amounts(72, {{56, 5000000000}})},
         {"[16]: Ink Status", kSmartC + " 5L", "     Max               96L"}},
        {V::Family6, 42, {Number(440, 3, 4), Amounts(72, {{24, 250000000000}})},
         {"[16]: Ink Status", kSmartC + "50%", "     Max               500000ml"}},
        {V::Family6, 59, {Number(440, 1, 4), three}, {"[13]: Ink Status", kSmartC + "12%", kMax24000}},
        {V::Family6, 37, {Number(440, 1, 4), three, Firmware("1.00")}, {"[16]: Ink Status", kSmartC + "37%", kMax8000}},
        {V::Family6, 37, {Number(440, 1, 4), three, Firmware("1.01")}, {"[16]: Ink Status", kSmartC + "12%", kMax24000}},
        // Family 30 reads no support record: the slots at 40 and 48 against 8000 ml below firmware 104, ...
        {V::Family30, 30, {Amounts(72, {{40, 2000000000}, {48, 1000000000}, {24, 9000000000}}), Firmware("1.03")},
         {"[16]: Smart/C Status", kSmartC + "37%", kMax8000}},
        {V::Family30, 31, {Amounts(72, {{40, 2000000000}, {48, 1000000000}})}, {"[16]: Smart/C Status", kSmartC + "37%", kMax8000}},
        // ... from 104 on six slots of the 200-byte record against 24000 ml, "Max" one column left.
        {V::Family30, 30,
         {Amounts(200, {{40, 1000000000}, {48, 1000000000}, {88, 1000000000}, {120, 1000000000}, {152, 1000000000},
                        {184, 1000000000}, {24, 9000000000}}),
          Firmware("1.04")},
         {"[16]: Smart/C Status", kSmartC + "25%", "     Max              24000ml"}},
        {V::Family30, 30, {Amounts(72, {{40, 2000000000}}), Firmware("1.04")},
         {"[16]: Smart/C Status", kSmartC, "     Max              24000ml"}},
        {V::Family30, 30, {AllFF(10530, 200), Number(440, 0, 4), Firmware("1.04")},
         {"[16]: Smart/C Status", kSmartC, "     Max              24000ml"}},
    };
    for (const TBlockCase& c : cases) {
        TBlockFixture f;
        // A new counter at 14 for each case: the family 41 title takes its number from here, while
        // the other titles expect fixed numbers such as 16 or 13 whatever the counter holds.
        TItemCounter running(14);
        EXPECT_EQ(f.Lines(c.records, [&](const TSetupBuilderFrame& frame) {
            // The counter is captured by reference, since the block may advance it.
            ListUpInkStatus(frame, c.variant, c.model, running);
        }),
                  c.lines)
            << static_cast<int>(c.variant) << " model " << c.model << " " << (c.lines.size() > 1 ? c.lines[1] : "");
    }
}

TEST(MenuSetupInkStatus, OnlyFamily41TakesTheRunningNumber)
{
    TBlockFixture f;
    TItemCounter running(15);
    EXPECT_EQ(f.Lines({}, [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family41, 69, running); }),
              TLines{"[15]: Ink Status"});
    // Peek gives the number the next item would take, so 16 shows that exactly one was used up.
    EXPECT_EQ(running.Peek(), 16);
    // The lines are dropped on purpose; only the effect on the counter matters. Family 46 prints
    // its fixed 13, and had it taken a number, the counter would stand at 17.
    f.Lines({}, [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family46, 46, running); });
    EXPECT_EQ(running.Peek(), 16);
    // The series-20 list has ink lines of its own.
    EXPECT_TRUE(f.Lines({Number(440, 1, 4)}, [&](const TSetupBuilderFrame& frame) {
                     // Record 440 holds 1, which makes the other variants go on to the amounts, so
                     // the empty result comes from the variant and not from missing support.
                     ListUpInkStatus(frame, V::Series20, 98);
                 }).empty());
}

TEST(MenuSetupInkStatus, HugeAmountsShowTheirFullFigure)
{
    TBlockFixture f;
    // Sums wrap at 2^64 (the slots are unsigned); the figure of what remains is never cut to 32 bits.
    const TParamRecord wrap = Amounts(72, {{24, 0xFFFFFFFFFFFFFFFFull}, {56, 9000000000}});
    // The sum is 2^64 - 1 + 9,000,000,000, which wraps to 8,999,999,999, or 8999 ml; of 8000 ml
    // that is 112 %. Index 1 picks the ink line that follows the title.
    EXPECT_EQ(f.Lines({Number(440, 1, 4), wrap},
                      [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family46, 46); })[1],
              kSmartC + "112%");
    // This is 180,000,000,000 ml, and its 2,250,000,000 % of 8000 ml is just past the largest
    // signed 32-bit value, so a narrowed percentage would come out negative.
    const TParamRecord huge = Amounts(72, {{24, 180000000000000000ull}});
    EXPECT_EQ(f.Lines({Number(440, 1, 4), huge},
                      [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family46, 46); })[1],
              kSmartC + "2250000000%");
    // One litre is 1,000,000,000 units, so the same amount gives 180,000,000 L. The bilingual case
    // below keeps the full sum of the wrapping record instead: 18,446,744,082,709 ml of 24000 ml
    // is 76,861,433,677 %.
    EXPECT_EQ(f.Lines({Number(440, 1, 4), huge},
                      [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family6, 80); })[1],
              kSmartC + "180000000L");
    // The bilingual lists sum the amounts exactly: no wrap past 64 bits.
    EXPECT_EQ(f.Lines({Number(440, 1, 4), wrap},
                      [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family13Group, 13); }),
              (TLines{"         Smart/C                        76861433677%",
                      "         Max                            24000ml"}));
}

TEST(MenuSetupNetwork, FormByFamilyModelAndFirmware)
{
    // The last two parts have a single digit, so the two ways of filling a part to three columns,
    // spaces or zeros, can be told apart.
    const TBytes address{192, 168, 0, 5};
    const std::string spaced = "192.168.  0.  5";
    const std::string zeroed = "192.168.000.005";
    struct TCase {
        V variant;
        int model;
        const char* firmware;  // nullptr: record 400 missing
        const char* firstLabel;
        std::string value;
    };
    // Model 32 changes from zeros to spaces at firmware 2.03 and model 42 at 2.04, each shown by
    // the version on either side. A missing firmware record counts as old for model 32, yet models
    // 2, 86, 59, 41 and 46 use spaces without one. Families 30 and 20 still fill with zeros at
    // 3.00.
    const TCase cases[] = {
        {V::Family2, 2, nullptr, "[23]: IP Address     = ", spaced},
        {V::Family2, 50, "1.00", "[23]: IP Address     = ", spaced},
        {V::Family2, 32, "2.02", "[23]: IP Address     = ", zeroed},
        {V::Family2, 32, "2.03", "[23]: IP Address     = ", spaced},
        {V::Family2, 32, nullptr, "[23]: IP Address     = ", zeroed},
        {V::Family6, 42, "2.03", "[23]: IP Address     = ", zeroed},
        {V::Family6, 42, "2.04", "[23]: IP Address     = ", spaced},
        {V::Family6, 86, nullptr, "[23]: IP Address     = ", spaced},
        {V::Family6, 59, nullptr, "[20]: IP Address     = ", spaced},
        {V::Family41, 41, nullptr, "[ 3]: IP Address     = ", spaced},
        {V::Family46, 46, nullptr, "[ 3]: IP Address     = ", spaced},
        {V::Family30, 30, "3.00", "[22]: IP Address     = ", zeroed},
        {V::Series20, 98, "3.00", " IP Address  = ", zeroed},
    };
    for (const TCase& c : cases) {
        TBlockFixture f;
        std::vector<TParamRecord> records;
        // The same address is stored under each of the three IDs, so a case finds it whichever
        // record its variant reads, and only the form of the text is under test.
        for (uint16_t id : {30400, 30517, 30522})
            records.push_back(Address(id, address));
        // A null version adds no record 400 at all, which is a case of its own and not the same as
        // an empty text.
        if (c.firmware)
            records.push_back(Firmware(c.firmware));
        const TLines lines = f.Lines(records, [&](const TSetupBuilderFrame& frame) {
            ListUpNetworkItems(frame, c.variant, c.model);
        });
        // This has to stop the test on failure, because lines[0] is read next. Mask and gateway
        // have no records here, but their labels are written all the same, which makes three
        // lines.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.firstLabel + c.value) << static_cast<int>(c.variant) << " model " << c.model;
    }
}

TEST(MenuSetupNetwork, LabelsRecordsAndMissingAddresses)
{
    const TBlockCase cases[] = {
        // A missing subnet and a 6-byte gateway leave their labels alone.
        {V::Family2,
         32,
         {Address(30522, {10, 0, 0, 1}), Address(30524, {10, 0, 0, 254, 0, 0})},
         {"[23]: IP Address     = 010.000.000.001", "[24]: Subnet Mask    = ", "[25]: Gateway        = "}},
        {V::Family41,
         72,
         {Address(30522, {10, 0, 0, 1}), Address(30523, {255, 255, 255, 0}), Address(30524, {192, 168, 0, 254})},
         {"[ 3]: IP Address     =  10.  0.  0.  1", "[ 4]: Subnet Mask    = 255.255.255.  0",
          "[ 5]: Gateway        = 192.168.  0.254"}},
        {V::Family6,
         59,
         {Address(30523, {255, 255, 0, 0})},
         {"[20]: IP Address     = ", "[21]: Subnet Mask    = 255.255.  0.  0", "[22]: Gateway        = "}},
        {V::Family30,
         31,
         {Address(30517, {10, 0, 0, 1}), Address(30518, {255, 0, 0, 0}), Address(30519, {10, 0, 0, 2}),
          Address(30522, {1, 1, 1, 1})},
         {"[22]: IP Address     = 010.000.000.001", "[23]: Subnet Mask    = 255.000.000.000",
          "[24]: Gateway        = 010.000.000.002"}},
        {V::Series20,
         91,
         {Address(30400, {192, 168, 1, 5}), Address(30401, {1, 1, 1, 1}), Address(30403, {192, 168, 1, 1})},
         {" IP Address  = 192.168.001.005", " Subnet      = ", " Gateway     = 192.168.001.001"}},
    };
    for (const TBlockCase& c : cases) {
        TBlockFixture f;
        EXPECT_EQ(f.Lines(c.records, [&](const TSetupBuilderFrame& frame) {
            ListUpNetworkItems(frame, c.variant, c.model);
        }),
                  c.lines)
            << static_cast<int>(c.variant);
    }
}

TEST(MenuSetupRollKind, NameLengthAndRollKind)
{
    struct TCase {
        V variant;
        int model;
        std::vector<TParamRecord> records;
        std::string line;
        int kind;
    };
    // Lengths are in thousandths of a metre and cut down: 999 gives 0m, 1000 gives 1m, 45678 gives
    // 45m. They are unsigned, so four bytes of 0xFF give 4294967m. Outside family 30, roll n has
    // its length in record 30518 + n, for n from 1 to 3 only; kind 4 must not read 30522. A record
    // of the wrong size counts as missing, be it the kind or the length.
    const TCase cases[] = {
        {V::Family2, 32, {Number(30518, 0, 1), Number(30519, 5000, 4)}, "[17]: RollKind       = Off", 0},
        {V::Family2, 32, {Number(30518, 2, 1), Number(30520, 45678, 4)}, "[17]: RollKind       = Roll2(Length = 45m)", 2},
        {V::Family6, 42, {Number(30518, 1, 1), Number(30519, 999, 4)}, "[17]: RollKind       = Roll1(Length = 0m)", 1},
        {V::Family6, 42, {Number(30518, 1, 1), Number(30519, 1000, 4)}, "[17]: RollKind       = Roll1(Length = 1m)", 1},
        {V::Family2, 33, {Number(30518, 3, 1), AllFF(30521, 4)}, "[17]: RollKind       = Roll3(Length = 4294967m)", 3},
        // Family 30 reads the setup item's record and its own length records.
        {V::Family30,
         30,
         {Number(30516, 1, 1), Number(33000, 120000, 4), Number(30518, 2, 1), Number(30519, 7000, 4)},
         "[17]: RollKind       = Roll1(Length = 120m)",
         1},
        {V::Family6, 59, {Number(30518, 3, 1), Number(30521, 2500, 4)}, "[14]: Media Kind     = Media3(Length = 2m)", 3},
        {V::Family46, 46, {Number(30518, 2, 1), Number(30520, 45678, 4)}, "[ 9]: RollKind       = Roll2(Length = 45m)", 2},
        {V::Family41, 41, {Number(30518, 1, 1), Number(30519, 120000, 4)}, "[11]: RollKind       = Roll1(Length = 120m)", 1},
        // No roll kind: the label alone, kind 0; a kind past the rolls: its number, no length.
        {V::Family2, 32, {Number(30519, 5000, 4)}, "[17]: RollKind       = ", 0},
        {V::Family2, 32, {Number(30518, 2, 2), Number(30520, 5000, 4)}, "[17]: RollKind       = ", 0},
        {V::Family2, 32, {Number(30518, 4, 1), Number(30522, 5000, 4)}, "[17]: RollKind       = 4", 4},
        {V::Family6, 59, {Number(30518, 9, 1)}, "[14]: Media Kind     = 9", 9},
        // A roll without its length record: the name alone.
        {V::Family2, 32, {Number(30518, 1, 1), Number(30519, 5000, 2)}, "[17]: RollKind       = Roll1", 1},
    };
    for (const TCase& c : cases) {
        TBlockFixture f;
        // The expected kinds start at 0, so -1 can only remain if the block never ran.
        int kind = -1;
        EXPECT_EQ(f.Lines(c.records,
                          [&](const TSetupBuilderFrame& frame) { kind = ListUpRollKind(frame, c.variant, c.model); }),
                  TLines{c.line});
        // The caller gets 0 both for a roll kind of Off and for a missing record; only the written
        // line tells the two apart.
        EXPECT_EQ(kind, c.kind) << c.line;
    }
    TBlockFixture f;
    // The series-20 list writes no roll line even though a valid kind is recorded, and it reports
    // kind 0.
    EXPECT_TRUE(f.Lines({Number(30518, 1, 1)}, [&](const TSetupBuilderFrame& frame) {
                     EXPECT_EQ(ListUpRollKind(frame, V::Series20, 98), 0);
                 }).empty());
}

// ---- Usage counters ----

struct TCounterFixture : TBlockFixture {
    // The default of 8 heads serves the tests that look at other rows; without head counters their
    // head row simply reads unknown.
    TLines Counters(const std::vector<TParamRecord>& records, V variant, int model, int heads = 8)
    {
        return Lines(records, [&](const TSetupBuilderFrame& frame) {
            ListUpUsageCounters(frame, variant, model, heads);
        });
    }
};

// The text after the label on the first line that begins with it ("<no row>" when none).
std::string RowValue(const TLines& lines, const std::string& label)
{
    // Searching from the end with start position 0 can match only at the start of the line, so
    // this is a prefix test. A label with its colon picks exactly one row; a shorter one such as
    // CPump without the colon matches CPump1 and CPump2 as well, which suits a check that no such
    // row exists.
    for (const std::string& line : lines)
        if (line.rfind(label, 0) == 0)
            return line.substr(label.size());
    return "<no row>";
}

// Head counters i = first to last, both of each pair, holding value.
std::vector<TParamRecord> HeadCounters(int first, int last, uint64_t value)
{
    // Pair i owns the IDs 11004 + 1000 * i and the one after it, so pair 7 ends at 18005. Two
    // records are added per pair, lower ID first, which callers may rely on when they replace one
    // by index. Values above the signed range, up to UINT64_MAX, keep their 64 bits through the
    // cast.
    std::vector<TParamRecord> records;
    for (int i = first; i <= last; ++i)
        for (int id : {11004 + 1000 * i, 11005 + 1000 * i})
            records.push_back(Number(static_cast<uint16_t>(id), static_cast<int64_t>(value), 8));
    return records;
}

TEST(MenuSetupUsageCounters, WholeBlocksOfFamilies30And2)
{
    TCounterFixture f;
    // Head 2's largest counter: 25 % used.
    std::vector<TParamRecord> records = HeadCounters(0, 7, 0);
    // With two records per pair, index 11 is the second counter of pair 5, ID 16005. Replacing it
    // in place keeps a single record for that ID. One high counter is enough to pull the whole row
    // of head 2 down to 75 %, since 270,000,000,000 is a quarter of 1,080,000,000,000.
    records[11] = Number(16005, 270000000000, 8);
    for (const TParamRecord& r : {Number(10044, 279000, 4), Number(10045, 0, 4), Number(10023, 460000, 4),
                                  Number(482, 1234567, 8), Number(10024, 1050000000, 8), Number(484, 2100000000, 8),
                                  Number(11001, 1234, 4), Number(11003, 56, 4), Number(10055, 0x0000820800000000, 8)})
        records.push_back(r);
    // Family 30 gets a head count of 0 and still writes both head rows. The pump figure shows that
    // its limit differs too: 279,000 is 25 % used here but rounds to 0 % on model 50 below. The
    // totals in records 482 and 484 are not printed in this family.
    EXPECT_EQ(f.Counters(records, V::Family30, 30, 0),
              (TLines{"     Head1     :       100%", "     Head2     :        75%", "     Pump      :        75%",
                      "     CR Motor  :        90%", "     PF Motor  :        50%", "", "",
                      "     Wiping    :      1234cnt", "     Cleaning  :        56cnt"}));
    // Family 2 halves the head count into pairs: 8 heads read pairs 0 to 3 (records 11004 to 14005).
    EXPECT_EQ(f.Counters(records, V::Family2, 50, 8),
              (TLines{"     Head      :       100%", "     Pump      :       100%",
                      "     CR Motor  :        90% (Now : 460,000 / Total : 1,234,567)",
                      "     PF Motor  :        50% (Now : 1,050,000,000 / Total : 2,100,000,000)",
                      "     CPump1    :        76%", "     CPump2    :       100%", "", "",
                      "     Wiping    :      1234cnt", "     Cleaning  :        56cnt"}));
    // The other family-2 models have no CPump rows; families 41 and 46 separate with one empty line.
    EXPECT_EQ(RowValue(f.Counters(records, V::Family2, 32), "     CPump"), "<no row>");
    const TLines family41 = f.Counters(records, V::Family41, 41);
    // Five rows, one empty line and two counts make eight. The size must hold before the indexed
    // checks below may read the lines.
    ASSERT_EQ(family41.size(), 8u);
    EXPECT_EQ(family41[5], "");
    EXPECT_EQ(family41[6], "     Wiping    :      1234cnt");
}

TEST(MenuSetupUsageCounters, HeadRows)
{
    struct TCase {
        const char* what;
        V variant;
        int heads;
        std::vector<TParamRecord> records;
        const char* label;
        std::string value;
    };
    // The head life is 1,080,000,000,000, so a counter of three times that is 300 % used and shows
    // -200 %. The suffix keeps the product in 64 bits.
    constexpr uint64_t kLimit = 180ull * 6000000000ull;
    // Zero or one head gives no pair, so nothing is read and the row shows 100 %, while a needed
    // counter that is missing or of another size makes the row unknown. The largest 64-bit counter
    // gives -1708031758 %, which can only come out right if the counter is read as unsigned.
    const TCase cases[] = {
        {"no heads read nothing", V::Family2, 0, {}, "     Head      :", "       100%"},
        {"one head: no pair", V::Family41, 1, {}, "     Head      :", "       100%"},
        {"at the limit", V::Family46, 8, HeadCounters(0, 3, kLimit), "     Head      :", "         0%"},
        {"one below: the division by 180 first", V::Family46, 8, HeadCounters(0, 3, kLimit - 1),
         "     Head      :", "         1%"},
        {"past the limit", V::Family2, 2, HeadCounters(0, 0, kLimit * 3), "     Head      :", "       -200%"},
        // 8 heads read pairs 0 to 3 only: pair 4's counters are not needed.
        {"pair 3 missing", V::Family2, 8, HeadCounters(0, 2, 0), "     Head      :", "unknown"},
        {"pair 4 not read", V::Family2, 8, HeadCounters(0, 3, 0), "     Head      :", "       100%"},
        {"one counter of another size", V::Family41, 2, {Number(11004, 0, 8), Number(11005, 0, 4)},
         "     Head      :", "unknown"},
        // Family 6: one missing record makes only its head's row unknown.
        {"head 1 of family 6", V::Family6, 0, HeadCounters(1, 7, 0), "     Head1     :", "unknown"},
        {"head 2 of family 6", V::Family6, 0, HeadCounters(1, 7, 0), "     Head2     :", "       100%"},
        {"the largest counter of u64", V::Family30, 0, HeadCounters(0, 3, UINT64_MAX), "     Head1     :",
         "       -1708031758%"},
    };
    for (const TCase& c : cases) {
        TCounterFixture f;
        EXPECT_EQ(RowValue(f.Counters(c.records, c.variant, 6, c.heads), c.label), c.value) << c.what;
    }
}

TEST(MenuSetupUsageCounters, PumpAndMotorFigures)
{
    struct TCase {
        const char* what;
        V variant;
        int model;
        std::vector<TParamRecord> records;
        const char* label;
        std::string value;
    };
    // Against 558,000 a count of 600,000 is 107 % used and 100,000 is 17 %, giving -7 and 83, of
    // which 83 is shown; with 669,600 as the second count both are negative and the lower, -20, is
    // shown. A motor row needs only its counter: a missing total prints none, a recorded 0 prints
    // 0. Unlike a missing counter of the head, pump or motor rows, which gives unknown, a huge one
    // is still printed in full.
    const TCase cases[] = {
        // Two pumps against 558,000: the smaller figure, save that one of 0 or more beats a negative one.
        {"50 and 100", V::Family2, 2, {Number(10044, 279000, 4), Number(10045, 0, 4)}, "     Pump      :",
         "        50%"},
        {"-7 and 83", V::Family2, 2, {Number(10044, 600000, 4), Number(10045, 100000, 4)}, "     Pump      :",
         "        83%"},
        {"-7 and -20", V::Family2, 2, {Number(10044, 600000, 4), Number(10045, 669600, 4)}, "     Pump      :",
         "       -20%"},
        {"one pump missing", V::Family2, 2, {Number(10044, 0, 4)}, "     Pump      :", "unknown"},
        // A counter of 2^31 or more counts on, unsigned (60,060,000 on the other models).
        {"pump counters of 2^31", V::Family2, 32, {Number(10044, 2147483648, 4), Number(10045, 2147483648, 4)},
         "     Pump      :", "       -3475%"},
        {"CR missing", V::Family2, 2, {Number(482, 5, 8)}, "     CR Motor  :", "unknown"},
        {"CR total missing", V::Family6, 42, {Number(10023, 460000, 4)}, "     CR Motor  :",
         "        90% (Now : 460,000 / Total : none)"},
        // Past 42,949,672 the product no longer wraps at 32 bits.
        {"CR far past its life", V::Family41, 41, {Number(10023, 50000000, 4), Number(482, 0, 8)},
         "     CR Motor  :", "       -986% (Now : 50,000,000 / Total : 0)"},
        {"CR of 2^32 - 1", V::Family30, 30, {AllFF(10023, 4)}, "     CR Motor  :", "       -93268%"},
        {"PF missing", V::Family46, 46, {Number(484, 1, 8)}, "     PF Motor  :", "unknown"},
        {"PF of 4 bytes", V::Family46, 46, {Number(10024, 0, 4)}, "     PF Motor  :", "unknown"},
        {"CPump missing on model 50", V::Family2, 50, {}, "     CPump2    :", "unknown"},
        {"UV LED", V::Family46, 46, {Number(10063, 13500000, 4)}, "     UV LED    :", "        75%"},
        {"wiping missing", V::Family6, 6, {}, "     Wiping    :", "unknown"},
        {"cleaning of 2^32 - 1", V::Family6, 6, {AllFF(11003, 4)}, "     Cleaning  :", "4294967295cnt"},
    };
    for (const TCase& c : cases) {
        TCounterFixture f;
        // Only the named row is compared, so a case need not supply records for the rest of the
        // block.
        EXPECT_EQ(RowValue(f.Counters(c.records, c.variant, c.model), c.label), c.value) << c.what;
    }
}

TEST(MenuSetupUsageCounters, PumpAndCPumpSelections)
{
    // 10044/10045 at 0 show 100 against any limit; 10077/10078 at 11,520 show
    // 98 against 558,000, 67 against 34,560 and 50 against 23,040.
    const std::vector<TParamRecord> pumps2 = {Number(10044, 0, 4), Number(10045, 0, 4), Number(10077, 11520, 4),
                                              Number(10078, 11520, 4)};
    // 10045 at 10,800 shows 99 against 1,080,000; 10078 at 14,400 shows 50
    // against 28,800 and 20 against 18,000.
    const std::vector<TParamRecord> pumps41 = {Number(10045, 10800, 4), Number(10078, 14400, 4)};
    struct TCase {
        const char* what;
        V variant;
        int model;
        // Each case has to give a version, because the loop below always adds a firmware record.
        const char* firmware;
        std::vector<TParamRecord> records;  // over the pumps
        const char* label;
        std::string value;
    };
    // Once the firmware is new enough, record 661 at 1 moves the pump rows from 10044/10045 to
    // 10077/10078, and a selector picks the limit: 1 takes 23,040, 0 takes 34,560, none stays at
    // 558,000. Model 12 shows that Pump2 has its own selector in 663, since 662 would have given
    // 50 % instead of 67 %. The version that opens this differs by model: 2.04 for model 2, 2.03
    // for 12, 1.01 for 86.
    const TCase cases[] = {
        {"model 2 at 2.03: first pumps", V::Family2, 2, "2.03", {Number(661, 1, 4), Number(662, 1, 4)},
         "     Pump      :", "       100%"},
        {"model 2 at 2.04, selector 1", V::Family2, 2, "2.04", {Number(661, 1, 4), Number(662, 1, 4)},
         "     Pump      :", "        50%"},
        {"model 2 at 2.04, selector 0", V::Family2, 2, "2.04", {Number(661, 1, 4), Number(662, 0, 4)},
         "     Pump      :", "        67%"},
        {"model 2 at 2.04, no selector", V::Family2, 2, "2.04", {Number(661, 1, 4)}, "     Pump      :",
         "        98%"},
        {"model 2, pump kind 0", V::Family2, 2, "2.04", {Number(661, 0, 4), Number(662, 1, 4)},
         "     Pump      :", "       100%"},
        {"model 12 at 2.02: gate 2 closed", V::Family6, 12, "2.02", {Number(661, 1, 4), Number(662, 1, 4)},
         "     Pump1     :", "       100%"},
        {"model 12 at 2.03: selectors per pump", V::Family6, 12, "2.03",
         {Number(661, 1, 4), Number(662, 1, 4), Number(663, 0, 4)}, "     Pump2     :", "        67%"},
        {"model 86 at 1.00", V::Family6, 86, "1.00", {Number(661, 1, 4), Number(662, 1, 4)}, "     Pump1     :",
         "       100%"},
        {"model 86 at 1.01", V::Family6, 86, "1.01", {Number(661, 1, 4), Number(662, 1, 4)}, "     Pump1     :",
         "        50%"},
        {"model 80 below 4.03", V::Family6, 80, "4.02", {Number(661, 1, 4), Number(662, 1, 4)}, "     Pump1     :",
         "       100%"},
        {"model 37: one pump row", V::Family6, 37, "3.00", {Number(10044, 558000, 4)}, "     Pump      :",
         "        50%"},
        {"model 37 has no Pump1", V::Family6, 37, "3.00", {}, "     Pump1     :", "<no row>"},
        {"model 41 at 1.09", V::Family41, 41, "1.09", {Number(10086, 1, 1)}, "     Pump      :", "        99%"},
        {"model 41 at 1.10, kind 1", V::Family41, 41, "1.10", {Number(10086, 1, 1)}, "     Pump      :",
         "        50%"},
        {"model 41 at 1.10, kind 2", V::Family41, 41, "1.10", {Number(10086, 2, 1)}, "     Pump      :",
         "        99%"},
        {"model 72 whatever its kind", V::Family41, 72, "1.00", {Number(10086, 0, 1)}, "     Pump      :",
         "        50%"},
        {"model 46 at 1.08", V::Family46, 46, "1.08", {Number(10086, 1, 1)}, "     Pump      :", "        99%"},
        {"model 46 at 1.09", V::Family46, 46, "1.09", {Number(10086, 1, 1)}, "     Pump      :", "        20%"},
        // CPumps: 10055 at 21,060 shows 99 against 1,080,000 and 50 against 42,120.
        {"model 41 CPump at 1.10", V::Family41, 41, "1.10", {Number(10055, 21060, 4)}, "     CPump     :",
         "        99%"},
        {"model 41 CPump at 1.11", V::Family41, 41, "1.11", {Number(10055, 21060, 4)}, "     CPump     :",
         "        50%"},
        {"model 69 CPump at 1.02", V::Family41, 69, "1.02", {Number(10055, 21060, 4)}, "     CPump     :",
         "        50%"},
        {"model 72 CPump2", V::Family41, 72, "1.00", {Number(10070, 21060, 4)}, "     CPump2    :", "        50%"},
        {"model 72 has no CPump", V::Family41, 72, "1.00", {}, "     CPump     :", "<no row>"},
        {"model 86 CPump1", V::Family6, 86, "1.00", {Number(10055, 52200, 4)}, "     CPump1    :", "        50%"},
        // Family 46: the CPump kind names the row from 1.06 on.
        {"model 46 CPump kind 2", V::Family46, 46, "1.06", {Number(10079, 2, 4), Number(10055, 52200, 4)},
         "     CPump     :", "        50%"},
        {"model 46 CPump kind 1", V::Family46, 46, "1.06", {Number(10079, 1, 4), Number(10055, 100000, 4)},
         "     CPump(B)  :", "        50%"},
        {"model 46 CPump kind 0", V::Family46, 46, "1.06", {Number(10079, 0, 4), Number(10055, 52200, 4)},
         "     CPump(A)  :", "        50%"},
        {"model 46 CPump kind 1 at 1.05", V::Family46, 46, "1.05", {Number(10079, 1, 4), Number(10055, 52200, 4)},
         "     CPump     :", "        50%"},
    };
    for (const TCase& c : cases) {
        TCounterFixture f;
        // Families 41 and 46 are tested on the second pump of each set, 10045 and 10078, so they
        // start from other records than families 2 and 6.
        std::vector<TParamRecord> records = c.variant == V::Family41 || c.variant == V::Family46 ? pumps41 : pumps2;
        records.push_back(Firmware(c.firmware));
        for (const TParamRecord& r : c.records) {
            // A case record replaces the starting record of the same ID instead of joining it.
            // Model 37 depends on this: its 558,000 takes the place of the 0 in 10044 and shows 50
            // %, with no second record left to compete.
            std::erase_if(records, [&](const TParamRecord& old) { return old.ID == r.ID; });
            records.push_back(r);
        }
        // The figure alone tells which path was taken: for model 41 a pump at 99 % means 10045
        // against 1,080,000 and 50 % means 10078 against 28,800, while model 46 shows 20 % because
        // it measures the same 14,400 against 18,000.
        EXPECT_EQ(RowValue(f.Counters(records, c.variant, c.model), c.label), c.value) << c.what;
    }
}

}  // namespace MenuSetupBlocksTest
