#include "headrank/HeadRankRegistration.h"

#include "common/ByteConv.h"
#include "headrank/HeadRankMessages.h"
#include "headrank/HeadValueReset.h"
#include "headrank/RankCodeCheck.h"
#include "headrank/RankEntryText.h"
#include "headrank/RankHistory.h"
#include "services/ServiceContext.h"
#include "settings/ModelData.h"

#include <algorithm>

namespace {

constexpr int kFullLength = 60;
constexpr int kFullLengthType2 = 40;
constexpr size_t kIdCodeAt = 39;       // characters 40-41
constexpr int kDependentOffset = 900;  // records removed with a changed rank
constexpr int kHistoryDependentOffset = 218;

bool DropsDependents(int codeType)
{
    return codeType >= 8 && codeType <= 12;
}

TParamRecord* FindRecord(TParamRecordList& records, int id)
{
    auto it = std::find_if(records.begin(), records.end(), [id](const TParamRecord& r) { return r.ID == id; });
    return it == records.end() ? nullptr : &*it;
}

void RemoveFirst(TParamRecordList& records, int id)
{
    auto it = std::find_if(records.begin(), records.end(), [id](const TParamRecord& r) { return r.ID == id; });
    if (it != records.end())
        records.erase(it);
}

// The row a head slot's rank record takes its code from.
int SourceRow(const THeadRankModel& model, int slot)
{
    if (model.HeadCount == 1)
        return 0;
    if (model.HeadCount == 2 && model.HeadMask == 17)
        return slot < 4 ? 0 : 4;
    return model.Shown(slot) ? slot : -1;
}

// The number a row's head goes by in the dialog: its place among the shown
// heads, from 1 (a row that is not shown goes by its own number).
int HeadNumber(const THeadRankModel& model, int row)
{
    if (!model.Shown(row))
        return row + 1;
    int k = 0;
    for (int i = 0; i <= row; ++i)
        k += model.Shown(i) ? 1 : 0;
    return k;
}

void PutHistoryEntry(TParamRecordList& set2, TParamRecordList& set3, int result, int target, const TBytes& entry,
                     int& set3Count)
{
    if (result == RANK_HISTORY_NO_RING) {
        set3.push_back({static_cast<uint16_t>(kRankHistoryFirstId + set3Count), entry});
        ++set3Count;
    } else if (target >= 0) {
        StoreHistoryRecord(set2, static_cast<uint16_t>(target), entry);
    }
}

bool HistoryUsable(int result)
{
    return result == RANK_HISTORY_COMPLETE || result == RANK_HISTORY_NO_RING;
}

}  // namespace

THeadRankModel THeadRankModel::From(const TModelData& model)
{
    THeadRankModel m;
    m.HeadCount = static_cast<int>(ModelNumberText(model.HeadCount));
    m.HeadMask = static_cast<int>(ModelNumberText(model.HeadMask));
    m.HeadSlotCount = static_cast<int>(ModelNumberText(model.HeadSlotCount));
    m.BaseId = static_cast<int>(ModelNumberText(model.HeadRankId));
    m.RankSize = static_cast<int>(ModelNumberText(model.HeadRankSize));
    m.RankCodeType = static_cast<int>(ModelNumberText(model.HeadKind));
    m.HistoryCount = model.HistoryCount;
    m.HistoryKind = model.HistoryKind;
    m.ResetMode = model.ResetMode;
    m.ModelNumber = model.ModelNumber;
    return m;
}

bool THeadRankModel::Shown(int slot) const
{
    return slot >= 0 && slot < std::min(HeadSlotCount, kRankRows) && (HeadMask >> slot & 1);
}

int RankCodeTypeForDigits(int digits)
{
    return digits == 24 ? 1 : digits == 40 ? 4 : 0;
}

TRankRowsCheck CheckRankRows(const THeadRankModel& model, const THeadRankRows& rows, int rankLength,
                             const THeadRankDigits& digits, int& rankCodeType)
{
    TRankRowsCheck check;
    const size_t full = model.RankCodeType == 2 ? kFullLengthType2 : kFullLength;
    const int type = digits.DigitSelect ? digits.SelectedCodeType : model.RankCodeType;
    const bool fits = rankLength > 0 && rankLength <= model.RankSize;
    int k = 0;
    bool anyChanged = false;
    for (int i = 0; i < kRankRows; ++i) {
        if (!model.Shown(i))
            continue;
        ++k;
        const std::string& t = rows.Texts[static_cast<size_t>(i)];
        auto refuse = [&](int id) {
            check.MessageId = id;
            check.Row = k;
            return check;
        };
        if (t.empty())
            return refuse(MSGBOX_HRNKENT_NOT_INPUT_EDIT);
        if (!fits || (t.size() != static_cast<size_t>(rankLength) && t.size() != full))
            return refuse(MSGBOX_HRNKENT_UNJUST_INPUT_SIZE);
        // A row holds only what its rule lets in, whatever set its text.
        if (!TextHeldByRule(t, RankTextAllowed) ||
            !CheckRankCode(std::string_view(t).substr(0, static_cast<size_t>(rankLength)), type, rankCodeType))
            return refuse(MSGBOX_HRNKENT_UNJUST_FORMAT);
        if (t.size() == full && type >= 8 && type <= 11) {
            const std::string idCode = t.substr(kIdCodeAt, 2);
            if (idCode != (type == 8 || type == 11 ? "A1" : "E1"))
                return refuse(MSGBOX_HRNKENT_MISMCH_IDCODE);
        }
        check.Changed[static_cast<size_t>(i)] = t != rows.Received[static_cast<size_t>(i)];
        anyChanged = anyChanged || check.Changed[static_cast<size_t>(i)];
    }
    if (!anyChanged)
        check.MessageId = MSGBOX_HRNKENT_NOTCHANGE;
    return check;
}

TRankWriteResult WriteRankRecords(TParamRecordList& records, const THeadRankModel& model, const THeadRankRows& rows,
                                  const TRankRowsCheck& check, int rankLength, const THeadRankDigits& digits)
{
    const int slots = model.HeadMask > 0 ? std::min(model.HeadSlotCount, kRankRows) : 0;
    auto codeOf = [&](int row) {
        return rows.Texts[static_cast<size_t>(row)].substr(0, static_cast<size_t>(rankLength));
    };
    for (int i = 0; i < slots; ++i) {
        const int row = SourceRow(model, i);
        if (row < 0)
            continue;
        const TParamRecord* record = FindRecord(records, model.BaseId + i);
        if (!record)
            return {MSGBOX_HRNKENT_NOT_FOUND_PARAM, 0};
        if (codeOf(row).size() > record->Data.size())
            return {MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, HeadNumber(model, row)};
    }

    if (digits.DigitSelect) {
        TParamRecord* record = FindRecord(records, kRankDigitRecordId);
        if (!record) {
            records.push_back({kRankDigitRecordId, TBytes(4, 0)});
            record = &records.back();
        }
        record->Data.assign(4, 0);
        DecTextToBytes(record->Data.begin(), std::to_string(digits.SelectedDigits), 4);
    }
    const bool layoutByRow = model.HeadCount != 1 && !(model.HeadCount == 2 && model.HeadMask == 17);
    for (int i = 0; i < slots; ++i) {
        const int row = SourceRow(model, i);
        if (row < 0)
            continue;
        TParamRecord* record = FindRecord(records, model.BaseId + i);
        TextToBytes(record->Data.begin(), codeOf(row), static_cast<int>(record->Data.size()));
        if (layoutByRow && DropsDependents(model.RankCodeType) && check.Changed[static_cast<size_t>(i)])
            RemoveFirst(records, model.BaseId + kDependentOffset + i);
    }
    return {};
}

void WriteRankHistories(TParamRecordList& set2, TParamRecordList& set3, const THeadRankModel& model,
                        const THeadRankRows& rows, const TRankRowsCheck& check, int rankLength,
                        const THeadRankDigits& digits, const TSystemTime& now)
{
    int newest = kRankHistoryFirstId;
    int set3Count = 0;
    int h = -1;
    for (int i = 0; i < kRankRows; ++i) {
        if (!model.Shown(i))
            continue;
        ++h;
        if (!check.Changed[static_cast<size_t>(i)])
            continue;
        const std::string& old = rows.Received[static_cast<size_t>(i)];
        if (model.HistoryKind == 0) {
            rank_history_short_data state{};
            const TParamRecordList copy = set2;
            const int r = ReadRankHistoryShort(0, model.HistoryCount, newest, state, copy);
            if (HistoryUsable(r) && state[RankHistoryShortAt::Counter] != kRankHistoryLastCounter) {
                TBytes entry;
                BuildShortHistoryRecord(entry, old, r == RANK_HISTORY_COMPLETE ? 1 : 2, state, now);
                const int target = r == RANK_HISTORY_COMPLETE
                                       ? NextHistoryRingId(newest, state[RankHistoryShortAt::Counter], model.HistoryCount)
                                       : -1;
                PutHistoryEntry(set2, set3, r, target, entry, set3Count);
            }
        } else if (model.HistoryKind >= 1 && model.HistoryKind <= 20) {
            rank_history_data state{};
            const TParamRecordList copy = set2;
            const int r = ReadRankHistory(static_cast<uint8_t>(model.HistoryKind), model.HistoryCount, newest, state,
                                          h, copy, digits.SecondRankLayout);
            if (HistoryUsable(r) && state[RankHistoryAt::Counter] != kRankHistoryLastCounter) {
                TBytes entry;
                BuildHistoryRecord(entry, rankLength, old, r == RANK_HISTORY_COMPLETE ? 1 : 2,
                                   static_cast<uint8_t>(h), state, now);
                const int target = r == RANK_HISTORY_COMPLETE
                                       ? NextHistoryRingId(newest, state[RankHistoryAt::Counter], model.HistoryCount)
                                       : -1;
                PutHistoryEntry(set2, set3, r, target, entry, set3Count);
                if (target >= 0 && DropsDependents(model.RankCodeType))
                    RemoveFirst(set2, target + kHistoryDependentOffset);
            }
        }
        ResetHeadValueRecords(static_cast<uint8_t>(model.ResetMode), h, set2, digits.SecondRankLayout);
    }
}
