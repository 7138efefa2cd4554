#include "SampleRecords.h"

#include "common/BigEndian.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

TSampleRecords::TSampleRecords(const TSampleModel& model, std::vector<std::string> groups)
    : model_(model), groups_(std::move(groups))
{
    AddRows(AdjustListUpRecords(), TTable::Adjust);
    AddRows(SetupListUpRecords(), TTable::Setup);
    AddRows(LogListUpRecords(), TTable::Log);
    AddRows(SecondSizeRecords(), TTable::SecondSize);
}

void TSampleRecords::AddRows(const std::vector<TListUpRecord>& rows, TTable table)
{
    for (const TListUpRecord& row : rows) {
        const int size = row.Size == kHeadRankSize ? model_.HeadRankSize : row.Size;
        if (size <= 0)
            continue;
        const bool frame = std::strcmp(row.Group, "frame") == 0;
        const auto own = std::find(groups_.begin(), groups_.end(), row.Group);
        const int rank = own != groups_.end() ? static_cast<int>(own - groups_.begin())
                         : frame              ? static_cast<int>(groups_.size())
                                              : static_cast<int>(groups_.size()) + 1;
        for (int k = 0; k < row.Count; ++k) {
            const int id = row.Id + k * row.Step;
            if (id < 0 || id > 0xFFFF)
                continue;
            // The runs of the adjustment table are the alignment values of the columns and modes.
            const bool steps = table == TTable::Adjust && row.Count > 4;
            std::vector<uint8_t> data = SampleData(model_, row, k, static_cast<size_t>(size), steps);
            if (table == TTable::Log || frame)
                fill_[static_cast<uint16_t>(id)] = data;
            rows_[static_cast<uint16_t>(id)].push_back({rank, std::move(data)});
        }
    }
}

std::vector<uint8_t> TSampleRecords::SampleData(const TSampleModel& model, const TListUpRecord& row, int k, size_t size,
                                                bool steps)
{
    if (row.Sample) {
        std::vector<uint8_t> data = row.Sample(model, row.Id + k * row.Step, k, size);
        data.resize(size, 0);
        return data;
    }
    if (row.Text)
        return ZeroFilledText(row.Text, size);
    std::vector<uint8_t> data(size, 0);
    // Single bytes 0 or 1 (an option's first or second choice), wider numbers
    // 0 to 3, or with steps 0 to 160 (2 bytes) and 320 (4 and 8 bytes) in steps
    // of 40 (the alignment lines show fortieths); the same in every run.
    const size_t width = size % 8 == 0 ? 8 : size % 4 == 0 ? 4 : size % 2 == 0 ? 2 : 1;
    for (size_t at = 0; at + width <= size; at += width) {
        const uint32_t id = static_cast<uint32_t>(row.Id + k * row.Step);
        const uint32_t pick = (id * 2654435761u + static_cast<uint32_t>(at) * 40503u) >> 16;
        const uint32_t value = width == 1 ? pick % 2 : !steps ? pick % 4 : 40 * (pick % (width == 2 ? 5 : 9));
        WriteBigEndian(data.data() + at, value, width);
    }
    return data;
}

void TSampleRecords::Hold(uint16_t id, std::vector<uint8_t> data)
{
    taken_[id] = std::move(data);
}

void TSampleRecords::Offer(uint16_t id, std::vector<uint8_t> data)
{
    rows_[id].push_back({-1, std::move(data)});
}

int TSampleRecords::Read(uint16_t id, size_t size, TBytes& out)
{
    out.assign(size, 0);
    auto taken = taken_.find(id);
    if (taken == taken_.end()) {
        const auto rows = rows_.find(id);
        if (rows == rows_.end())
            return 1;
        const TRow* best = nullptr;
        for (const TRow& row : rows->second)
            if ((size == 0 || row.Data.size() == size) && (!best || row.Rank <= best->Rank))
                best = &row;
        if (!best)
            return 2;
        taken = taken_.emplace(id, best->Data).first;
    }
    if (size != 0 && size != taken->second.size())
        return 2;
    out = taken->second;
    return 0;
}

TRecordFetch TSampleRecords::Fetch()
{
    return [this](uint16_t id, size_t size, TBytes& out) { return Read(id, size, out); };
}

TRecordSnapshot TSampleRecords::Snapshot()
{
    return [this](const TParamRecordList&) { return TRecordView(Fetch()); };
}

TParamRecordList TSampleRecords::Records() const
{
    std::map<uint16_t, std::vector<uint8_t>> all = taken_;
    all.insert(fill_.begin(), fill_.end());
    TParamRecordList records;
    for (const auto& [id, data] : all)
        records.push_back({id, data});
    return records;
}
