#include "wizard/RepLog.h"

#include <algorithm>

namespace {

bool IsRepLogId(uint16_t id)
{
    return static_cast<uint16_t>(id - kRepLogFirstId) < kRepLogSlots;
}

void EraseFirst(TParamRecordList& list, uint16_t id)
{
    const auto it = std::find_if(list.begin(), list.end(), [id](const TParamRecord& r) { return r.ID == id; });
    if (it != list.end())
        list.erase(it);
}

}  // namespace

int FindNewestRepLogEntry(const TParamRecordList& list, uint32_t& newestId, uint8_t& newestCounter)
{
    newestId = kRepLogFirstId;
    newestCounter = 0;
    uint8_t best = 0;
    int found = 0;
    for (const TParamRecord& record : list) {
        if (!IsRepLogId(record.ID))
            continue;
        if (record.Data.size() != kRepLogSize)
            return kRepLogBadSize;
        const uint8_t counter = record.Data[0];
        if (counter > best) {
            newestId = record.ID;
            newestCounter = counter;
            best = counter;
        }
        ++found;
    }
    if (found == 0)
        return kRepLogNone;
    return found == kRepLogSlots ? kRepLogComplete : kRepLogIncomplete;
}

void BuildRepLogEntry(std::vector<uint8_t>& record, uint8_t counter, TRepLog repLog)
{
    record.resize(kRepLogSize, 0);
    record[0] = counter;
    std::copy(repLog.begin() + 1, repLog.begin() + 50, record.begin() + 1);
}

void CarryOnRepLog(const TParamRecordList* source, TParamRecordList& target, const TRepLog& repLog)
{
    uint32_t newestId = kRepLogFirstId;
    uint8_t newest = 0;
    const int scan = source ? FindNewestRepLogEntry(*source, newestId, newest) : kRepLogNone;
    const bool inPlace = source == &target;
    std::vector<uint8_t> entry;
    if (scan != kRepLogComplete || newest == 0) {
        if (inPlace)
            for (uint16_t id = kRepLogFirstId; id < kRepLogFirstId + kRepLogSlots; ++id)
                EraseFirst(target, id);
        BuildRepLogEntry(entry, 1, repLog);
        target.push_back({kRepLogFirstId, entry});
        for (uint16_t id = kRepLogFirstId + 1; id < kRepLogFirstId + kRepLogSlots; ++id)
            target.push_back({id, std::vector<uint8_t>(kRepLogSize, 0)});
        return;
    }
    if (newest == kRepLogLastCounter)
        return;
    if (!inPlace)
        for (uint16_t id = kRepLogFirstId; id < kRepLogFirstId + kRepLogSlots; ++id) {
            std::vector<uint8_t> data;
            GetParamRecord(id, kRepLogSize, data, *source);
            target.push_back({id, data});
        }
    const uint16_t next = newestId == kRepLogFirstId + kRepLogSlots - 1 ? kRepLogFirstId
                                                                         : static_cast<uint16_t>(newestId + 1);
    EraseFirst(target, next);
    BuildRepLogEntry(entry, static_cast<uint8_t>(newest + 1), repLog);
    target.push_back({next, entry});
}

void PutRepLogStartTime(TRepLog& log, const TSystemTime& time)
{
    log[kRepLogStartTime] = static_cast<uint8_t>(time.year >> 8);
    log[kRepLogStartTime + 1] = static_cast<uint8_t>(time.year & 0xFF);
    log[kRepLogStartTime + 2] = static_cast<uint8_t>(time.month);
    log[kRepLogStartTime + 3] = static_cast<uint8_t>(time.day);
    log[kRepLogStartTime + 4] = static_cast<uint8_t>(time.hour);
    log[kRepLogStartTime + 5] = static_cast<uint8_t>(time.minute);
}

void PutRepLogBytes(TRepLog& log, size_t offset, const std::vector<uint8_t>& bytes, size_t width)
{
    for (size_t i = 0; i < width && offset + i < log.size(); ++i)
        log[offset + i] = i < bytes.size() ? bytes[i] : 0;
}

void PutRepLogText(TRepLog& log, size_t offset, const std::string& text)
{
    PutRepLogBytes(log, offset, std::vector<uint8_t>(text.begin(), text.end()), kRepLogTextWidth);
}
