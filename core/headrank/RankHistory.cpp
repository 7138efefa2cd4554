#include "headrank/RankHistory.h"

#include "common/BigEndian.h"

#include <algorithm>
#include <iterator>

namespace RankHistory {

constexpr uint16_t kValueBase = 11004;        // head value pairs 11004/11005 .. 18004/18005
constexpr uint16_t kSecondValueBase = 15004;  // second head of the two-head kinds
constexpr uint16_t kFourSecondBase = 13004;   // second head of kind 13
constexpr uint16_t kValueBlockBase = 19000;   // 64-byte value blocks of heads 0..3 (kind 7)
constexpr uint16_t kShareRecord = 10580;
constexpr size_t kSlotSize = 8;
constexpr size_t kSlotCount = 8;
constexpr size_t kShareSize = 4;

// Where byte 2 of the state comes from.
enum class TSourceA : uint8_t { NoSource, Record97, Record10064, Record30535 };
// Which part of record 10580 goes to bytes 60..63.
enum class TShare : uint8_t {
    NoShare,
    Whole,   // the record's first four bytes, or all of a shorter record
    First4,  // bytes 0..3; a shorter record is invalid
    Half,    // the head's half
    Quarter, // the head's quarter
};
// Which records fill the eight slots.
enum class TSlots : uint8_t {
    Pairs,        // pairs from 11004, every head
    PairsByHead,  // head 0: pairs from 11004; head 1: pairs from 15004
    Four,         // four from 11004, every head
    FourByHead,   // head 0: four from 11004; head 1: four from 13004
    Block,        // record 19000 + head, bytes 8s..8s+7 into slot s
    SixHeads,     // records 11004 + 1000h and 11005 + 1000h into slots 0 and 1 (h = 0..5)
    Alternating,  // 1004, 2005, ..., 8005 (second layout) or 11004, 12005, ..., 18005
};

using enum TSourceA;
using enum TShare;
using enum TSlots;

struct THistoryKindRow {
    uint16_t lastRingId;    // ring IDs 700..lastRingId; 0: no ring
    TSourceA sourceA;
    uint8_t preset;         // byte 2 before any source record
    bool sourceB;           // byte 3 from record 30526
    TShare share;
    TSlots slots;
    uint8_t slotsRequired;  // 0: not counted
};

// Indexed by history kind 1..20 (row 0 unused: kind 0 reads nothing here).
constexpr THistoryKindRow kKinds[] = {
    {0, NoSource, 0, false, NoShare, Pairs, 0},
    {704, Record97, 0, true, Whole, Pairs, 8},              // 1
    {704, Record97, 0, true, Whole, Pairs, 8},              // 2
    {704, NoSource, 4, true, Whole, Pairs, 8},                  // 3
    {704, Record10064, 0, true, Whole, Pairs, 8},           // 4
    {709, Record97, 0, true, Half, PairsByHead, 8},         // 5
    {709, Record10064, 0, true, Half, PairsByHead, 8},      // 6
    {719, Record97, 0, true, Quarter, Block, 8},            // 7
    {709, Record97, 0, true, Half, PairsByHead, 8},         // 8
    {709, Record97, 0, true, First4, Pairs, 8},             // 9
    {704, Record97, 0, true, First4, Four, 4},              // 10
    {709, Record97, 0, true, First4, Four, 4},              // 11
    {704, Record97, 0, true, Whole, Four, 4},               // 12
    {709, Record97, 0, true, Half, FourByHead, 4},          // 13
    {0, Record10064, 4, true, NoShare, Pairs, 0},      // 14
    {0, Record10064, 1, true, NoShare, Pairs, 0},      // 15
    {0, NoSource, 6, false, NoShare, SixHeads, 0},         // 16
    {0, NoSource, 0, false, NoShare, PairsByHead, 0},      // 17
    {0, Record30535, 0, false, NoShare, PairsByHead, 0},  // 18
    {0, Record10064, 0, true, NoShare, Pairs, 0},      // 19
    {0, NoSource, 0, false, NoShare, Alternating, 0},      // 20
};

// One ring record: false when its size is not the ring's; else it counts and
// becomes the newest when its counter (the same byte as in the state) beats
// the highest so far.
bool TakeRingRecord(const TParamRecord& record, size_t size, uint8_t& highest, int& count, int& newest)
{
    const size_t counterAt = size == kRankHistorySize ? RankHistoryAt::Counter : RankHistoryShortAt::Counter;
    if (record.Data.size() != size)
        return false;
    ++count;
    if (record.Data[counterAt] > highest) {
        highest = record.Data[counterAt];
        newest = record.ID;
    }
    return true;
}

uint16_t SourceAId(TSourceA source)
{
    switch (source) {
    case Record97:
        return 97;
    case Record10064:
        return 10064;
    case Record30535:
        return 30535;
    case NoSource:
        break;
    }
    return 0;
}

// Which byte of the source record goes to byte 2: byte 3 of records 97 and
// 10064, byte 0 of record 30535.
size_t SourceAByte(TSourceA source)
{
    return source == Record30535 ? 0 : 3;
}

// The slot of a value record among pairs (count 8) or four (count 4) from base,
// or -1.
int SlotFrom(uint16_t base, int count, uint16_t id)
{
    if (id < base)
        return -1;
    const int offset = id - base;
    const int thousand = offset / 1000;
    const int rest = offset % 1000;
    if (rest > 1 || thousand >= count / 2)
        return -1;
    return 2 * thousand + rest;
}

// The slot of a head value record for the kind and head, or -1. Record 19000 +
// head (kind 7) is handled apart.
int SlotOf(const THistoryKindRow& row, int head, uint16_t id, uint8_t secondRankLayout)
{
    switch (row.slots) {
    case Pairs:
        return SlotFrom(kValueBase, 8, id);
    case PairsByHead:
        return head == 0 ? SlotFrom(kValueBase, 8, id) : head == 1 ? SlotFrom(kSecondValueBase, 8, id) : -1;
    case Four:
        return SlotFrom(kValueBase, 4, id);
    case FourByHead:
        return head == 0 ? SlotFrom(kValueBase, 4, id) : head == 1 ? SlotFrom(kFourSecondBase, 4, id) : -1;
    case SixHeads:
        return head >= 0 && head <= 5 ? SlotFrom(static_cast<uint16_t>(kValueBase + 1000 * head), 2, id) : -1;
    case Alternating: {
        // Thousands 1..8 (or 11..18): the odd ones take record 4, the even ones record 5.
        const int low = secondRankLayout ? 1 : 11;
        const int thousand = id / 1000;
        if (thousand < low || thousand > low + 7)
            return -1;
        const int wanted = (thousand - low) % 2 == 0 ? 4 : 5;
        return id % 1000 == wanted ? thousand - low : -1;
    }
    case Block:
        break;
    }
    return -1;
}

// Start of the head's 4-byte share of record 10580, or -1 when the record is
// too short for the kind or the head lies beyond its shares. Whole copies
// min(size, 4) bytes from 0.
int ShareStart(TShare share, int head, size_t size)
{
    int parts = 1;
    switch (share) {
    case NoShare:
        return -1;
    case Whole:
        return 0;
    case First4:
        break;
    case Half:
        parts = 2;
        break;
    case Quarter:
        parts = 4;
        break;
    }
    if (share != First4 && (head < 0 || head >= parts))
        return -1;
    const size_t start = share == First4 ? 0 : static_cast<size_t>(head) * (size / parts);
    return start + kShareSize <= size ? static_cast<int>(start) : -1;
}

}  // namespace RankHistory

int ReadRankHistory(uint8_t historyKind, int historyCount, int& newestRingId, rank_history_data& state, int head,
                    const TParamRecordList& records, uint8_t secondRankLayout)
{
    using namespace RankHistoryAt;
    state.fill(0);
    if (historyKind == 0 || historyKind >= std::size(RankHistory::kKinds))
        return RANK_HISTORY_NO_RING;
    const RankHistory::THistoryKindRow& row = RankHistory::kKinds[historyKind];
    state[SourceA] = row.preset;

    int newest = newestRingId;
    int ringCount = 0;
    int slotCount = 0;
    for (const TParamRecord& record : records) {
        const uint16_t id = record.ID;
        const TBytes& data = record.Data;
        if (row.lastRingId != 0 && id >= kRankHistoryFirstId && id <= row.lastRingId) {
            if (!RankHistory::TakeRingRecord(record, kRankHistorySize, state[Counter], ringCount, newest))
                return RANK_HISTORY_INVALID;
        } else if (row.sourceA != RankHistory::NoSource && id == RankHistory::SourceAId(row.sourceA)) {
            const size_t at = RankHistory::SourceAByte(row.sourceA);
            if (data.size() <= at)
                return RANK_HISTORY_INVALID;
            state[SourceA] = data[at];
        } else if (row.sourceB && id == 30526) {
            if (data.empty())
                return RANK_HISTORY_INVALID;
            state[SourceB] = data[0];
        } else if (row.share != RankHistory::NoShare && id == RankHistory::kShareRecord) {
            const int start = RankHistory::ShareStart(row.share, head, data.size());
            if (start < 0)
                return RANK_HISTORY_INVALID;
            const size_t n = std::min(RankHistory::kShareSize, data.size() - start);
            std::fill_n(state.begin() + Share, RankHistory::kShareSize, uint8_t{0});
            std::copy_n(data.begin() + start, n, state.begin() + Share);
        } else if (row.slots == RankHistory::Block) {
            if (head < 0 || head > 3 || id != RankHistory::kValueBlockBase + head)
                continue;
            if (data.size() < RankHistory::kSlotSize * RankHistory::kSlotCount)
                return RANK_HISTORY_INVALID;
            std::copy_n(data.begin(), RankHistory::kSlotSize * RankHistory::kSlotCount, state.begin() + Slots);
            slotCount += RankHistory::kSlotCount;
        } else {
            const int slot = RankHistory::SlotOf(row, head, id, secondRankLayout);
            // A value record of another size fills no slot: it counts as missing.
            if (slot < 0 || data.size() != RankHistory::kSlotSize)
                continue;
            std::copy_n(data.begin(), RankHistory::kSlotSize, state.begin() + Slots + RankHistory::kSlotSize * slot);
            ++slotCount;
        }
    }
    newestRingId = newest;
    if (row.slotsRequired != 0 && slotCount != row.slotsRequired)
        return RANK_HISTORY_SLOT_COUNT;
    if (ringCount == 0)
        return RANK_HISTORY_NO_RING;
    if (ringCount != historyCount)
        return RANK_HISTORY_RING_COUNT;
    return RANK_HISTORY_COMPLETE;
}

namespace RankHistory {

// Copies the text's first size characters to at, NUL-filling the rest.
void PutRankText(TBytes& out, size_t at, size_t size, const std::string& text)
{
    const size_t n = std::min(size, text.size());
    std::copy_n(text.begin(), n, out.begin() + at);
}

}  // namespace RankHistory

void BuildHistoryRecord(TBytes& out, int rankLength, const std::string& rankText, uint8_t mode, uint8_t head,
                        const rank_history_data& previous, const TSystemTime& localTime)
{
    using namespace RankHistoryAt;
    out.assign(kRankHistorySize, 0);
    out[Head] = head;
    out[Counter] = mode == 1 ? static_cast<uint8_t>(previous[Counter] + 1) : 0;
    out[SourceA] = previous[SourceA];
    out[SourceB] = previous[SourceB];
    out[RankLength] = static_cast<uint8_t>(rankLength);
    std::fill(out.begin() + Mode, out.begin() + RankCode, uint8_t{0xFF});
    out[Mode] = mode;
    RankHistory::PutRankText(out, RankCode, RankCodeSize, rankText);
    WriteBe16(&out[Year], localTime.year);
    out[Year + 2] = static_cast<uint8_t>(localTime.month);
    out[Year + 3] = static_cast<uint8_t>(localTime.day);
    out[Year + 4] = static_cast<uint8_t>(localTime.hour);
    out[Year + 5] = static_cast<uint8_t>(localTime.minute);
    out[Year + 6] = static_cast<uint8_t>(localTime.second);
    std::copy(previous.begin() + Share, previous.end(), out.begin() + Share);
}

void BuildShortHistoryRecord(TBytes& out, const std::string& rankText, uint8_t mode,
                             const rank_history_short_data& previous, const TSystemTime& localTime)
{
    using namespace RankHistoryShortAt;
    out.assign(kRankHistoryShortSize, 0);
    out[Counter] = mode == 1 ? static_cast<uint8_t>(previous[Counter] + 1) : 0;
    out[Source] = previous[Source];
    WriteBe16(&out[Year], localTime.year);
    out[Year + 2] = static_cast<uint8_t>(localTime.month);
    out[Year + 3] = static_cast<uint8_t>(localTime.day);
    out[Year + 4] = static_cast<uint8_t>(localTime.hour);
    out[Year + 5] = static_cast<uint8_t>(localTime.minute);
    RankHistory::PutRankText(out, RankCode, RankCodeSize, rankText);
    std::copy_n(previous.begin() + Share, 4, out.begin() + Share);
    std::fill(out.begin() + Mode, out.begin() + Slots, uint8_t{0xFF});
    out[Mode] = mode;
    std::copy(previous.begin() + Slots, previous.end(), out.begin() + Slots);
}

int NextHistoryRingId(int newestRingId, uint8_t newestCounter, int historyCount)
{
    if (newestCounter == kRankHistoryLastCounter)
        return -1;
    const int next = newestRingId + 1;
    if (newestCounter == 0 || next >= kRankHistoryFirstId + historyCount || next < kRankHistoryFirstId)
        return kRankHistoryFirstId;
    return next;
}

int StoreHistoryRecord(TParamRecordList& records, uint16_t id, const TBytes& data)
{
    int stored = 0;
    for (TParamRecord& record : records) {
        if (record.ID == id) {
            record.Data = data;
            ++stored;
        }
    }
    return stored;
}

int ReadRankHistoryShort(int historyKind, int historyCount, int& newestRingId, rank_history_short_data& state,
                         const TParamRecordList& records)
{
    using namespace RankHistoryShortAt;
    constexpr uint16_t kSourceRecord = 158;
    constexpr size_t kSourceByte = 3;
    constexpr uint16_t kShortRingLast = kRankHistoryFirstId + 2;
    state.fill(0);
    if (historyKind != 0)
        return RANK_HISTORY_SLOT_COUNT;
    int newest = newestRingId;
    int ringCount = 0;
    int slotCount = 0;
    bool shareSeen = false;
    for (const TParamRecord& record : records) {
        const uint16_t id = record.ID;
        const TBytes& data = record.Data;
        if (id == kSourceRecord) {
            if (data.size() <= kSourceByte)
                return RANK_HISTORY_INVALID;
            state[Source] = data[kSourceByte];
        } else if (id >= kRankHistoryFirstId && id <= kShortRingLast) {
            if (!RankHistory::TakeRingRecord(record, kRankHistoryShortSize, state[Counter], ringCount, newest))
                return RANK_HISTORY_INVALID;
        } else if (id == RankHistory::kShareRecord) {
            std::copy_n(data.begin(), std::min(data.size(), RankHistory::kShareSize), state.begin() + Share);
            shareSeen = true;
        } else if (id >= RankHistory::kValueBase && id <= 14005 && (id - RankHistory::kValueBase) % 1000 <= 1) {
            const size_t slot = (id - RankHistory::kValueBase) / 1000 * 2 + (id - RankHistory::kValueBase) % 1000;
            std::copy_n(data.begin(), std::min(data.size(), RankHistory::kSlotSize),
                        state.begin() + Slots + slot * RankHistory::kSlotSize);
            ++slotCount;
        }
    }
    newestRingId = newest;
    if (!shareSeen || slotCount != static_cast<int>(RankHistory::kSlotCount))
        return RANK_HISTORY_SLOT_COUNT;
    if (ringCount == 0)
        return RANK_HISTORY_NO_RING;
    if (ringCount != historyCount)
        return RANK_HISTORY_RING_COUNT;
    return RANK_HISTORY_COMPLETE;
}
