#include "SampleRecords.h"

#include "common/BigEndian.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

// One record of a row of the tables: its ID, the row and which of the row's
// records it is.
struct TTableRecord {
    uint16_t Id;
    const TListUpRecord* Row;
    int K;
    bool Steps;  // of a run of the adjustment table: the alignment values of the columns and modes
    bool Fill;   // of the frames or the log table: held where no listing reads the ID
};

// Every record of the tables (adjustment, setup, log, second sizes) by ID,
// each ID's in table order; the data of a record is made when a sample
// printer takes it, most never are.
const std::vector<TTableRecord>& TableRecords()
{
    static const std::vector<TTableRecord> records = [] {
        std::vector<TTableRecord> all;
        const std::vector<TListUpRecord>* tables[] = {&AdjustListUpRecords(), &SetupListUpRecords(),
                                                      &LogListUpRecords(), &SecondSizeRecords()};
        for (const std::vector<TListUpRecord>* table : tables)
            for (const TListUpRecord& row : *table) {
                const bool adjust = table == tables[0];
                const bool fill = table == tables[2] || std::strcmp(row.Group, "frame") == 0;
                for (int k = 0; k < row.Count; ++k) {
                    const int id = row.Id + k * row.Step;
                    if (id >= 0 && id <= 0xFFFF)
                        all.push_back({static_cast<uint16_t>(id), &row, k, adjust && row.Count > 4, fill});
                }
            }
        std::stable_sort(all.begin(), all.end(),
                         [](const TTableRecord& a, const TTableRecord& b) { return a.Id < b.Id; });
        return all;
    }();
    return records;
}

// The records of one ID.
std::pair<std::vector<TTableRecord>::const_iterator, std::vector<TTableRecord>::const_iterator> RecordsOf(uint16_t id)
{
    const std::vector<TTableRecord>& all = TableRecords();
    return std::equal_range(all.begin(), all.end(), TTableRecord{id, nullptr, 0, false, false},
                            [](const TTableRecord& a, const TTableRecord& b) { return a.Id < b.Id; });
}

}  // namespace

TSampleRecords::TSampleRecords(const TSampleModel& model, std::vector<std::string> groups)
    : model_(model), groups_(std::move(groups))
{
}

size_t TSampleRecords::SizeOf(const TListUpRecord& row) const
{
    const int size = row.Size == kHeadRankSize ? model_.HeadRankSize : row.Size;
    return size > 0 ? static_cast<size_t>(size) : 0;
}

int TSampleRecords::RankOf(const TListUpRecord& row) const
{
    const auto own = std::find(groups_.begin(), groups_.end(), row.Group);
    if (own != groups_.end())
        return static_cast<int>(own - groups_.begin());
    return static_cast<int>(groups_.size()) + (std::strcmp(row.Group, "frame") == 0 ? 0 : 1);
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
    offered_[id].push_back(std::move(data));
}

int TSampleRecords::Read(uint16_t id, size_t size, TBytes& out)
{
    out.assign(size, 0);
    auto taken = taken_.find(id);
    if (taken == taken_.end()) {
        // The last record offered of the size, else the last of the rows of
        // the size that rank best.
        bool any = false;
        const std::vector<uint8_t>* offer = nullptr;
        if (const auto offers = offered_.find(id); offers != offered_.end())
            for (const std::vector<uint8_t>& data : offers->second) {
                any = true;
                if (size == 0 || data.size() == size)
                    offer = &data;
            }
        const TTableRecord* best = nullptr;
        int bestRank = 0;
        const auto [from, to] = RecordsOf(id);
        for (auto record = from; record != to && !offer; ++record) {
            const size_t rowSize = SizeOf(*record->Row);
            if (rowSize == 0)
                continue;
            any = true;
            if (size != 0 && rowSize != size)
                continue;
            const int rank = RankOf(*record->Row);
            if (!best || rank <= bestRank) {
                best = &*record;
                bestRank = rank;
            }
        }
        if (!any)
            return 1;
        if (!offer && !best)
            return 2;
        taken = taken_
                    .emplace(id, offer ? *offer
                                       : SampleData(model_, *best->Row, best->K, SizeOf(*best->Row), best->Steps))
                    .first;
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
    // Of the frames' and the log's rows of an ID no listing read, the last.
    const std::vector<TTableRecord>& table = TableRecords();
    for (auto record = table.begin(); record != table.end();) {
        const uint16_t id = record->Id;
        const TTableRecord* fill = nullptr;
        for (; record != table.end() && record->Id == id; ++record)
            if (record->Fill && SizeOf(*record->Row) != 0)
                fill = &*record;
        if (fill && !all.count(id))
            all.emplace(id, SampleData(model_, *fill->Row, fill->K, SizeOf(*fill->Row), fill->Steps));
    }
    TParamRecordList records;
    for (const auto& [id, data] : all)
        records.push_back({id, data});
    return records;
}
