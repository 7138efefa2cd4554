// The setup-information page below its widgets over a parameter set of chosen
// records, for the dispatch and builder tests.
#pragma once

#include "common/BigEndian.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupInfoCore.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using TLines = std::vector<std::string>;

inline const std::string kRule(56, '-');

inline TModelData Model(int code, int userTypes)
{
    TModelData m;
    m.ModelNumber = static_cast<int16_t>(code);
    m.SerialRecordId = "5";
    m.SerialRecordSize = "12";
    m.MediaNameCount = static_cast<uint8_t>(userTypes);
    return m;
}

// A text record, zero-filled to its size.
inline TParamRecord Text(uint16_t id, const std::string& text, size_t size)
{
    TBytes bytes(text.begin(), text.end());
    bytes.resize(size, 0);
    return {id, bytes};
}

// A number record of size bytes, most significant first (a negative value as two's complement).
inline TParamRecord Number(uint16_t id, int64_t value, size_t size)
{
    TBytes bytes(size);
    WriteBigEndian(bytes.data(), static_cast<uint64_t>(value), size);
    return {id, bytes};
}

// The Initial Settings and Initialization of the bilingual menu-setup lists
// (English), with no value.
inline const TLines kBilingualInitialSettings = {
    "    [ 3] Initial Settings",
    "        [ 1] Language                   = ",
    "        [ 2] Length                     = ",
    "        [ 3] Remain Ink                 = ",
    "        [ 4] IP Address                 = ",
    "        [ 5] Subnet Mask                = ",
    "        [ 6] Gateway                    = ",
    "        [ 7] Alert Buzzer               = ",
    "",
    "    [ 4] Initialization",
    "",
};

// The lines from the first one equal to from up to the next one equal to to
// (not included); none without from.
inline TLines LinesBetween(const TLines& lines, const std::string& from, const std::string& to)
{
    const auto begin = std::find(lines.begin(), lines.end(), from);
    return TLines(begin, begin == lines.end() ? begin : std::find(begin + 1, lines.end(), to));
}

inline bool HasLine(const TLines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of the parts, one after another.
inline TLines Join(std::initializer_list<TLines> parts)
{
    TLines out;
    for (const TLines& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct TSetupFixture {
    TSetupFixture() : ini(store), page(ini, set, rotary) {}

    // Puts the record in the set in place of one of its ID.
    void Set(const TParamRecord& record)
    {
        Drop(record.ID);
        set.Records.push_back(record);
    }
    void Drop(uint16_t id)
    {
        std::erase_if(set.Records, [id](const TParamRecord& r) { return r.ID == id; });
    }
    void Edit(const std::vector<TParamRecord>& put, const std::vector<uint16_t>& dropped)
    {
        for (const TParamRecord& record : put)
            Set(record);
        for (uint16_t id : dropped)
            Drop(id);
    }

    // The model code of a row of the built-in model table.
    int CodeOf(const std::string& modelName) const { return ini.ModelMap.at(modelName).ModelNumber; }

    // The menu setup of the current model as the page lists it after an open.
    TLines ListMenuSetup()
    {
        page.SetupMemo.Clear();
        page.UserTypeMemo.Clear();
        page.ListUpMenuSetup(SETUP_MODE_OPENED);
        return page.SetupMemo.Lines();
    }

    // One user type's block as the dispatch writes it.
    TLines Block(int code, int index, bool rotary = false)
    {
        page.UserTypeMemo.Clear();
        page.ListUpUserType(code, index, page.UserTypeMemo, rotary);
        return page.UserTypeMemo.Lines();
    }
    // Its body: the lines between the header's rules and the closing empty line.
    TLines Body(int code, int index = 0, bool rotary = false)
    {
        const TLines block = Block(code, index, rotary);
        return block.size() < 4 ? TLines{} : TLines(block.begin() + 3, block.end() - 1);
    }

    // The header lines of the user-type memo: a block begins with a rule
    // (first, or after the empty line that ends the block before), the
    // header and a rule.
    TLines Headers() const
    {
        TLines out;
        const TLines& lines = page.UserTypeMemo.Lines();
        for (size_t p = 0; p + 2 < lines.size(); ++p)
            if (lines[p] == kRule && (p == 0 || lines[p - 1].empty()) && lines[p + 2] == kRule)
                out.push_back(lines[p + 1]);
        return out;
    }

    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TZUFIniFile ini;
    TZUFParamData set;
    uint8_t rotary = 0;
    TSetupInfoCore page;
};

// Checks that the lines hold the line, or (present false) that no line begins with it.
inline void ExpectListedLine(const TLines& lines, const std::string& line, bool present, const std::string& what)
{
    if (present)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << what << ": " << line;
    else
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.rfind(line, 0) == 0; }))
            << what << ": " << line;
}

// One line of a user type's body: the records put over the set and those
// dropped from it, the line's place in the body and what it then reads.
struct TBodyLineCase {
    std::string what;
    std::vector<TParamRecord> set;
    std::vector<uint16_t> dropped;
    size_t line;
    const char* text;
};

// Fills a fresh set with fill, edits it as the case says and checks the
// case's line of the body of (code, index), a rotary user type's with rotary;
// a body of another size than size (0: any size that holds the line) fails
// the case.
template <class TFill>
void ExpectBodyLine(const TBodyLineCase& c, TFill fill, int code, int index = 0, size_t size = 0, bool rotary = false)
{
    TSetupFixture f;
    fill(f);
    f.Edit(c.set, c.dropped);
    const TLines body = f.Body(code, index, rotary);
    if (size != 0)
        ASSERT_EQ(body.size(), size) << c.what;
    else
        ASSERT_GT(body.size(), c.line) << c.what;
    EXPECT_EQ(body[c.line], c.text) << c.what;
}

// The listing of a family's builder for a model code on a real model row over
// the records, in English or Japanese.
struct TFamilyListFixture : TSetupFixture {
    TFamilyListFixture(TMenuSetupBuilder build, int code, const std::string& model, const char* language)
        : build(build), code(code)
    {
        ini.CurrentModel = ini.ModelMap.at(model);
        ini.Language = language;
        page.CountSeparator = ",";
    }
    const TLines& List()
    {
        page.SetupMemo.Clear();
        build(page, code, 5, 12, SETUP_MODE_RECEIVED);
        return page.SetupMemo.Lines();
    }
    TLines Between(const std::string& from, const std::string& to) const
    {
        return LinesBetween(page.SetupMemo.Lines(), from, to);
    }
    bool Has(const std::string& line) const { return HasLine(page.SetupMemo.Lines(), line); }
    // The first line that begins with the text ("" when none).
    std::string Line(const std::string& begin) const
    {
        const TLines& lines = page.SetupMemo.Lines();
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(begin, 0) == 0; });
        return it == lines.end() ? std::string() : *it;
    }
    // The lines after the first line that is the text, up to the next empty line.
    TLines After(const std::string& heading) const
    {
        const TLines& lines = page.SetupMemo.Lines();
        const auto from = std::find(lines.begin(), lines.end(), heading);
        if (from == lines.end())
            return {};
        return TLines(from + 1, std::find(from + 1, lines.end(), ""));
    }

    TMenuSetupBuilder build;
    int code;
};

// A real model row made the current model, whose user types a family's
// builder lists.
struct TRealRowFixture : TSetupFixture {
    TRealRowFixture(const std::string& model, TUserTypeBuilder userTypes) : userTypes(userTypes)
    {
        ini.CurrentModel = ini.ModelMap.at(model);
        page.ModelName = model;
        page.CountSeparator = ",";
    }

    // The lines the user-type builder writes for user type 0 of the code.
    TLines UserTypeLines(int code)
    {
        TSetupLineSink sink;
        userTypes(page, code, 0, sink);
        return sink.Lines();
    }

    TUserTypeBuilder userTypes;
};

// A line of the listing of a model at a firmware: the records put over the set
// and those dropped from it, and the line listed (present) or no line that
// begins with it.
struct TModelLineCase {
    const char* what;
    int model;
    const char* firmware;
    std::vector<TParamRecord> put;
    std::vector<uint16_t> dropped;
    std::string line;
    bool present = true;  // false: no line begins with line
};

// Checks each case on a fresh fixture of the case's model and firmware.
template <class TFixture>
void ExpectModelLines(std::span<const TModelLineCase> cases)
{
    for (const TModelLineCase& c : cases) {
        TFixture f(c.model, c.firmware);
        f.Edit(c.put, c.dropped);
        ExpectListedLine(f.ListMenuSetup(), c.line, c.present, c.what);
    }
}
