// What the adjustment builders' tests share: records made from numbers and
// texts, model numbers made by hand or taken from the built-in table, and a
// page over a parameter set that lists through the dispatch or runs one of
// the frame's line kinds.
#pragma once

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustDispatch.h"
#include "listup/adjust/AdjustParamCore.h"

#include "common/BigEndian.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ModelData.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using TLines = std::vector<std::string>;

// A 4-byte record holding value, most significant byte first.
inline TParamRecord R(uint16_t id, int32_t value)
{
    return {id, Be32Bytes(static_cast<uint32_t>(value))};
}

// A record of these bytes.
inline TParamRecord Bytes(uint16_t id, TBytes bytes)
{
    return {id, std::move(bytes)};
}

// A 2-byte record holding value, most significant byte first.
inline TParamRecord R16(uint16_t id, int value)
{
    return {id, {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}};
}

// A text record of the given size, padded with zero bytes.
inline TParamRecord Text(uint16_t id, const std::string& text, size_t size)
{
    TBytes bytes(text.begin(), text.end());
    bytes.resize(size, 0);
    return {id, bytes};
}

// Model numbers by hand: serial record 5 (12 bytes), head-rank records from 10 (24 bytes).
inline TModelData Model(int code, const std::string& columns, const std::string& heads, const std::string& mask)
{
    TModelData m;
    m.ModelNumber = static_cast<int16_t>(code);
    m.SerialRecordId = "5";
    m.SerialRecordSize = "12";
    m.HeadChannelCount = columns;
    m.HeadCount = heads;
    m.HeadMask = mask;
    m.HeadRankId = "10";
    m.HeadRankSize = "24";
    return m;
}

// A model of the built-in table.
inline TModelData TableModel(const char* name)
{
    const TModelDefineRow* row = FindModelDefine(name);
    EXPECT_NE(row, nullptr) << name;
    return row ? TModelData::FromRow(*row) : TModelData{};
}

// The records with these first (the first record of an ID is the one read) and without the IDs.
inline TParamRecordList WithRecords(TParamRecordList records, const TParamRecordList& first,
                                    const std::vector<int>& without = {})
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const TParamRecord& r) {
                                     return std::find(without.begin(), without.end(), r.ID) != without.end();
                                 }),
                  records.end());
    records.insert(records.begin(), first.begin(), first.end());
    return records;
}

// The index of the first line that starts with prefix; the line count when none does.
inline size_t IndexOfLineStarting(const TLines& lines, const std::string& prefix)
{
    return static_cast<size_t>(std::find_if(lines.begin(), lines.end(),
                                            [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }) -
                               lines.begin());
}

// A line's label (up to its "= "), or the whole line when it has none.
inline TLines Labels(const TLines& lines)
{
    TLines labels;
    for (const std::string& line : lines) {
        const size_t at = line.find("= ");
        labels.push_back(at == std::string::npos ? line : line.substr(0, at + 2));
    }
    return labels;
}

// count lines from the first one that starts with prefix (fewer at the end of the listing).
inline TLines From(const TLines& lines, const std::string& prefix, size_t count)
{
    const size_t at = IndexOfLineStarting(lines, prefix);
    EXPECT_LT(at, lines.size()) << prefix;
    const auto first = lines.begin() + static_cast<ptrdiff_t>(at);
    return TLines(first, first + static_cast<ptrdiff_t>(std::min(count, lines.size() - at)));
}

// A case of one line: the first line that starts with prefix, listed from the records.
struct TAdjustLineCase {
    const char* what;
    TParamRecordList records;
    std::string prefix;
    std::string expected;
};

inline TLines Join(std::initializer_list<TLines> parts)
{
    TLines all;
    for (const TLines& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The lines from the first one that starts with first up to the next one that starts with end.
inline TLines Between(const TLines& lines, const std::string& first, const std::string& end)
{
    const TLines rest(lines.begin() + static_cast<ptrdiff_t>(IndexOfLineStarting(lines, first)), lines.end());
    return TLines(rest.begin(), rest.begin() + static_cast<ptrdiff_t>(IndexOfLineStarting(rest, end)));
}

struct TAdjustListFixture {
    TAdjustListFixture() : ini(store), page(ini, set) { ini.CurrentModel = TableModel("KX-7512"); }

    // The lines of one call of the frame's line kinds over the given records.
    TLines Lines(const TParamRecordList& records, const std::function<void(const TAdjustBuilderFrame&)>& kind)
    {
        set.Records = records;
        page.Memo.Clear();
        const auto frame = TAdjustBuilderFrame::Begin(page, ini.CurrentModel.ModelNumber, 5, 12);
        EXPECT_TRUE(frame.has_value());
        if (frame)
            kind(*frame);
        return page.Memo.Lines();
    }

    // The listing of the records with the model selected, through the dispatch by model code.
    TLines List(const TModelData& model, const TParamRecordList& records)
    {
        ini.CurrentModel = model;
        set.Records = records;
        page.Memo.Clear();
        listed = ListUpByModelCode(page, ADJUST_MODE_RECEIVED);
        return page.Memo.Lines();
    }
    TLines List(const char* tableModel, const TParamRecordList& records)
    {
        return List(TableModel(tableModel), records);
    }

    // The listing of data of dataModel through the series dispatch (its series from the table),
    // with `selected` (named selectedName) the selected model.
    TLines ListSeries(const TModelData& selected, const std::string& selectedName, const std::string& dataModel,
                      const TParamRecordList& records, int mode = ADJUST_MODE_RECEIVED)
    {
        ini.CurrentModel = selected;
        ini.CurrentModelName = selectedName;
        set.Records = records;
        page.ModelName = dataModel;
        page.Memo.Clear();
        listed = ListUpBySeries(page, TPrinterInfoRecord().GetSeriesCode(dataModel), mode);
        return page.Memo.Lines();
    }
    // The table model selected and named by the data.
    TLines ListSeries(const char* tableModel, const TParamRecordList& records, int mode = ADJUST_MODE_RECEIVED)
    {
        return ListSeries(TableModel(tableModel), tableModel, tableModel, records, mode);
    }

    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TZUFIniFile ini;
    TZUFParamData set;
    TAdjustParamCore page;
    bool listed = false;
};

// Each case over the base records (the case's records first) of the table model: the listing
// has lineCount lines and the first line that starts with the case's prefix is the expected one.
inline void ExpectLineCases(const char* tableModel, const TParamRecordList& base, std::span<const TAdjustLineCase> cases,
                            size_t lineCount)
{
    for (const TAdjustLineCase& c : cases) {
        TAdjustListFixture f;
        const TLines lines = f.List(tableModel, WithRecords(base, c.records));
        EXPECT_EQ(lines.size(), lineCount) << c.what;
        EXPECT_EQ(From(lines, c.prefix, 1), TLines{c.expected}) << c.what;
    }
}
