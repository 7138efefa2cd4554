// The editor's rules without a window: layouts, record IDs, the key filter,
// padding and default names, record data, the changed test, the session
// counter and the read-back check.
#include "medianame/MediaNameRules.h"

#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace MediaNameRulesTest {

// A reply unit as the printer sends it.
std::vector<uint8_t> Reply(uint16_t id, const std::vector<uint8_t>& data, uint8_t marker = 0xFF)
{
    std::vector<uint8_t> u = {marker, 0, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 0,
                              static_cast<uint8_t>(data.size())};
    u.insert(u.end(), data.begin(), data.end());
    uint8_t sum = 0;
    for (size_t i = 2; i < u.size(); ++i)
        if (i != 4)
            sum = static_cast<uint8_t>(sum + u[i]);
    u[4] = sum;
    return u;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(MediaNameRules, GroupsCoverEveryFieldOnceInIndexOrder)
{
    int next = 0;
    for (const TMediaNameGroup& g : MediaNameGroups()) {
        EXPECT_EQ(g.FirstEdit, next) << g.NameCount;
        next += g.NameCount;
        EXPECT_EQ(FindMediaNameGroup(g.NameCount), &g);
        EXPECT_EQ(static_cast<int>(DefaultName(g, 0).size()), g.DesignLength) << g.NameCount;
    }
    EXPECT_EQ(next, kMediaNameEditCount);
    for (int count : {0, 9, 12, 31})
        EXPECT_EQ(FindMediaNameGroup(count), nullptr) << count;
}

TEST(MediaNameRules, DefaultNamesAndPadding)
{
    EXPECT_EQ(DefaultName(*FindMediaNameGroup(30), 0), "    Type 1");
    EXPECT_EQ(DefaultName(*FindMediaNameGroup(30), 29), "    Type30");
    EXPECT_EQ(DefaultName(*FindMediaNameGroup(16), 15), "   Type16");
    struct TCase {
        std::string name;
        int max;
        std::string padded;
    };
    for (const TCase& c : std::vector<TCase>{{"AB", 10, "AB        "},
                                             {"", 3, "   "},
                                             {"ABCDE", 5, "ABCDE"},
                                             {"ABCDEF", 5, "ABCDEF"},
                                             {"", 0, ""}})
        EXPECT_EQ(PadName(c.name, c.max), c.padded) << c.name << c.max;
}

TEST(MediaNameRules, RecordIdsAndRotaryModels)
{
    EXPECT_EQ(FirstNameRecordId(0x0300, 0), 0x0300);
    EXPECT_EQ(FirstNameRecordId(0x0300, 1), 0x030A);
    EXPECT_EQ(FirstNameRecordId(0x0300, 2), 0x0300);
    struct TCase {
        int count, model;
        bool reads;
    };
    for (const TCase& c : std::vector<TCase>{{10, 14, true}, {10, 66, true}, {10, 15, false}, {8, 14, false}})
        EXPECT_EQ(ReadsRotaryFlag(c.count, c.model), c.reads) << c.count << " " << c.model;
}

TEST(MediaNameRules, KeyFilter)
{
    struct TCase {
        char32_t c;
        TNameKey action;
    };
    for (const TCase& c : std::vector<TCase>{{0x18, TNameKey::Discard},
                                             {0x16, TNameKey::Discard},
                                             {U'\\', TNameKey::Discard},
                                             {U'~', TNameKey::Discard},
                                             {0x08, TNameKey::PassOn},
                                             {0x03, TNameKey::PassOn},
                                             {0x7F, TNameKey::PassOn},
                                             {0xE9, TNameKey::PassOn},
                                             {U' ', TNameKey::Overtype},
                                             {U'A', TNameKey::Overtype},
                                             {U'}', TNameKey::Overtype}})
        EXPECT_EQ(NameKeyAction(c.c), c.action) << static_cast<int>(c.c);
}

TEST(MediaNameRules, NameToRecordDataKeepsTheLastByte)
{
    struct TCase {
        std::string name;
        std::vector<uint8_t> data;
        bool fits;
        std::vector<uint8_t> after;
    };
    const std::vector<TCase> cases = {
        {"AB", {'x', 'y', 'z', 'w', 9}, true, {'A', 'B', 0, 0, 9}},
        {"ABCD", {0, 0, 0, 0, 9}, true, {'A', 'B', 'C', 'D', 9}},
        {"ABCDE", {1, 1, 1, 1, 9}, false, {1, 1, 1, 1, 9}},
        {"", {7}, true, {7}},
        {"A", {}, false, {}},
        {"", {}, true, {}},
    };
    for (const TCase& c : cases) {
        std::vector<uint8_t> d = c.data;
        EXPECT_EQ(NameToRecordData(c.name, d), c.fits) << c.name;
        EXPECT_EQ(d, c.after) << c.name;
    }
}

TEST(MediaNameRules, RecordDataToNameStopsAtTheFirstZero)
{
    TMessageIds ids;
    TScriptedPrompt prompt;
    std::string name;
    EXPECT_TRUE(RecordDataToName({'A', 'B', 0, 0}, name));
    EXPECT_EQ(name, "AB");
    EXPECT_TRUE(RecordDataToName({'A', 'B', 'C'}, name));
    EXPECT_EQ(name, "ABC");
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_FALSE(RecordDataToName({'A', 0, 'C', 0}, name));
    EXPECT_EQ(name, "A");
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"#1623"}));
}

TEST(MediaNameRules, ChangedTestComparesFromTheIdOn)
{
    const std::vector<uint8_t> replies =
        Join({Reply(0x0200, {'A', 0, 0}), {0xFF, 0x00, 0xFF}, Reply(0x0201, {'B', 0, 0}), Reply(0x0203, {})});
    EXPECT_EQ(FindPidUnit(replies, 0x0201), Reply(0x0201, {'B', 0, 0}));
    EXPECT_EQ(FindPidUnit(replies, 0x0203), Reply(0x0203, {}));
    EXPECT_TRUE(FindPidUnit(replies, 0x0202).empty());
    // A write unit starts 01 00 where a reply starts FF xx: not a change.
    EXPECT_FALSE(UnitChanged(Reply(0x0201, {'B', 0, 0}, 0x01), FindPidUnit(replies, 0x0201)));
    EXPECT_TRUE(UnitChanged(Reply(0x0201, {'C', 0, 0}, 0x01), FindPidUnit(replies, 0x0201)));
    EXPECT_TRUE(UnitChanged(Reply(0x0201, {'B', 0, 0, 0}, 0x01), FindPidUnit(replies, 0x0201)));
    EXPECT_TRUE(UnitChanged(Reply(0x0202, {'B', 0, 0}, 0x01), {}));
}

TEST(MediaNameRules, SessionCheckBeforeTheFirstNameAndAfterEverySeventhWrite)
{
    // Every name changed: checks before names 1, 8, 15, 22 and 29.
    TWriteSessionCounter all;
    std::vector<int> checks;
    for (int k = 1; k <= 30; ++k) {
        if (all.CheckDue())
            checks.push_back(k);
        all.Written();
    }
    EXPECT_EQ(checks, (std::vector<int>{1, 8, 15, 22, 29}));
    // Nothing changed: one check.
    TWriteSessionCounter none;
    int count = 0;
    for (int k = 1; k <= 30; ++k)
        count += none.CheckDue() ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST(MediaNameRules, ReadBackCheck)
{
    const std::vector<uint8_t> data = {'A', 'B', 0, 0};
    struct TCase {
        const char* what;
        int kind;
        std::string language;
        std::vector<uint8_t> image;
        int caption, format;
        std::vector<long long> args;
    };
    const std::vector<TCase> cases = {
        {"same", 0, "English", Reply(0x0210, data), 0, 0, {}},
        {"spare byte differs", 0, "English", [&] { auto r = Reply(0x0210, data); r[1] = 0x55; return r; }(), 0, 0, {}},
        {"longer", 0, "English", Reply(0x0210, {'A', 'B', 0, 0, 0}), 1743, 1728, {3, 10, 11}},
        {"longer, types", 1, "English", Reply(0x0210, {'A', 'B', 0, 0, 0}), 1743, 1735, {3, 10, 11}},
        {"byte", 0, "English", Reply(0x0210, {'A', 'C', 0, 0}), 1394, 1729, {7, 3}},
        {"byte, Japanese", 1, "Japanese", Reply(0x0210, {'A', 'C', 0, 0}), 1394, 1736, {3, 7}},
        {"other ID", 0, "English", Reply(0x0211, data), 1394, 1729, {2, 3}},
        {"not parsed", 0, "English", {0xFF, 0x00, 0x02}, 1744, 1730, {}},
        {"bad sum", 1, "English", [&] { auto r = Reply(0x0210, data); r[4] ^= 1; return r; }(), 1744, 1737, {}},
    };
    for (const TCase& c : cases) {
        const TReadBackVerdict v = CheckReadBack(c.kind, c.language, 3, 0x0210, data, c.image);
        EXPECT_EQ(v.Caption, c.caption) << c.what;
        EXPECT_EQ(v.Format, c.format) << c.what;
        std::vector<long long> args;
        for (const TFormatArg& a : v.Args)
            args.push_back(std::get<long long>(a.Value()));
        EXPECT_EQ(args, c.args) << c.what;
    }
}

}  // namespace MediaNameRulesTest
