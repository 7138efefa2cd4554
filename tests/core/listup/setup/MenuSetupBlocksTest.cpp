#include "SetupPageFixture.h"
#include "listup/setup/MenuSetupBlocks.h"

#include <gtest/gtest.h>

#include <optional>

namespace MenuSetupBlocksTest {

using V = MenuSetupVariant;

// Record 10530 of size bytes holding the amounts at their offsets, the rest 0.
TParamRecord Amounts(size_t size, std::initializer_list<std::pair<size_t, uint64_t>> fields)
{
    TBytes bytes(size, 0);
    for (const auto& [offset, amount] : fields)
        for (size_t k = 0; k < 8; ++k)
            bytes[offset + k] = static_cast<uint8_t>(amount >> (56 - 8 * k));
    return {10530, bytes};
}

TParamRecord AllFF(uint16_t id, size_t size)
{
    return {id, TBytes(size, 0xFF)};
}

TParamRecord Firmware(const char* version)
{
    return Text(400, version, 6);
}

TParamRecord Address(uint16_t id, TBytes bytes)
{
    return {id, std::move(bytes)};
}

struct TBlockFixture : TSetupFixture {
    // The lines one block writes over these records.
    template <typename Block>
    TLines Lines(const std::vector<TParamRecord>& records, Block block)
    {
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

const std::string kSmartC = "     Smart/C           ";
const std::string kMax8000 = "     Max               8000ml";
const std::string kMax24000 = "     Max               24000ml";
const std::string kUnsupported = "     SmartChip         unsupported";

TEST(MenuSetupInkStatus, SupportRecordAndAmountsByFamily)
{
    // 2,000,000,000 and 1,000,000,000 millionths of a millilitre in the two slots.
    const TParamRecord three = Amounts(72, {{24, 2000000000}, {56, 1000000000}});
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
        TItemCounter running(14);
        EXPECT_EQ(f.Lines(c.records, [&](const TSetupBuilderFrame& frame) {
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
    EXPECT_EQ(running.Peek(), 16);
    f.Lines({}, [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family46, 46, running); });
    EXPECT_EQ(running.Peek(), 16);
    // The series-20 list has ink lines of its own.
    EXPECT_TRUE(f.Lines({Number(440, 1, 4)}, [&](const TSetupBuilderFrame& frame) {
                     ListUpInkStatus(frame, V::Series20, 98);
                 }).empty());
}

TEST(MenuSetupInkStatus, HugeAmountsShowTheirFullFigure)
{
    TBlockFixture f;
    // Sums wrap at 2^64 (the slots are unsigned); the figure of what remains is never cut to 32 bits.
    const TParamRecord wrap = Amounts(72, {{24, 0xFFFFFFFFFFFFFFFFull}, {56, 9000000000}});
    EXPECT_EQ(f.Lines({Number(440, 1, 4), wrap},
                      [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family46, 46); })[1],
              kSmartC + "112%");
    const TParamRecord huge = Amounts(72, {{24, 180000000000000000ull}});
    EXPECT_EQ(f.Lines({Number(440, 1, 4), huge},
                      [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family46, 46); })[1],
              kSmartC + "2250000000%");
    EXPECT_EQ(f.Lines({Number(440, 1, 4), huge},
                      [&](const TSetupBuilderFrame& frame) { ListUpInkStatus(frame, V::Family6, 80); })[1],
              kSmartC + "180000000L");
}

TEST(MenuSetupNetwork, FormByFamilyModelAndFirmware)
{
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
        for (uint16_t id : {30400, 30517, 30522})
            records.push_back(Address(id, address));
        if (c.firmware)
            records.push_back(Firmware(c.firmware));
        const TLines lines = f.Lines(records, [&](const TSetupBuilderFrame& frame) {
            ListUpNetworkItems(frame, c.variant, c.model);
        });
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
        int kind = -1;
        EXPECT_EQ(f.Lines(c.records,
                          [&](const TSetupBuilderFrame& frame) { kind = ListUpRollKind(frame, c.variant, c.model); }),
                  TLines{c.line});
        EXPECT_EQ(kind, c.kind) << c.line;
    }
    TBlockFixture f;
    EXPECT_TRUE(f.Lines({Number(30518, 1, 1)}, [&](const TSetupBuilderFrame& frame) {
                     EXPECT_EQ(ListUpRollKind(frame, V::Series20, 98), 0);
                 }).empty());
}

}  // namespace MenuSetupBlocksTest
