#include "listup/RecordView.h"

#include "common/BigEndian.h"
#include "common/IntegerText.h"
#include "pages/ParamFileOpen.h"

#include <algorithm>
#include <cstddef>

// The copied records: their bytes in one block, and one entry per record
// sorted by ID, records of one ID in list order so that the first comes
// first; a look-up is a binary search.
struct TRecordView::TIndexed {
    struct TEntry {
        uint16_t Id;
        uint32_t Offset;
        uint32_t Size;
    };
    static bool ById(const TEntry& a, const TEntry& b) { return a.Id < b.Id; }

    explicit TIndexed(const TParamRecordList& list)
    {
        size_t total = 0;
        for (const TParamRecord& r : list)
            total += r.Data.size();
        Bytes.reserve(total);
        Entries.reserve(list.size());
        for (const TParamRecord& r : list) {
            Entries.push_back({r.ID, static_cast<uint32_t>(Bytes.size()), static_cast<uint32_t>(r.Data.size())});
            Bytes.insert(Bytes.end(), r.Data.begin(), r.Data.end());
        }
        // A parameter image holds its records in ID order: most lists need no sort.
        if (!std::is_sorted(Entries.begin(), Entries.end(), ById))
            std::stable_sort(Entries.begin(), Entries.end(), ById);
    }
    const TEntry* Find(uint16_t id) const
    {
        const auto it = std::lower_bound(Entries.begin(), Entries.end(), TEntry{id, 0, 0}, ById);
        return it == Entries.end() || it->Id != id ? nullptr : &*it;
    }
    void Copy(const TEntry& entry, TBytes& out) const
    {
        const auto first = Bytes.begin() + entry.Offset;
        out.assign(first, first + entry.Size);
    }

    std::vector<uint8_t> Bytes;
    std::vector<TEntry> Entries;
};

TRecordView::TRecordView(const TParamRecordList& records) : indexed_(std::make_shared<const TIndexed>(records))
{
    std::shared_ptr<const TIndexed> held = indexed_;
    fetch_ = [held](uint16_t id, size_t size, TBytes& out) {
        out.assign(size, 0);
        const TIndexed::TEntry* entry = held->Find(id);
        if (!entry)
            return 1;
        if (size != 0 && size != entry->Size)
            return 2;
        held->Copy(*entry, out);
        return 0;
    };
}

TRecordView::TRecordView(TRecordFetch fetch) : fetch_(std::move(fetch)) {}

TRecordView TakeRecordSnapshot(const TParamRecordList& records)
{
    return TRecordView(records);
}

bool TRecordView::FetchParam(int id, int size, TBytes& out) const
{
    if (id < 0 || id > 0xFFFF || size < 0)
        return false;
    if (indexed_) {
        const TIndexed::TEntry* entry = indexed_->Find(static_cast<uint16_t>(id));
        if (!entry || (size != 0 && entry->Size != static_cast<size_t>(size)))
            return false;
        indexed_->Copy(*entry, out);
        return true;
    }
    if (!fetch_)
        return false;
    TBytes bytes;
    if (fetch_(static_cast<uint16_t>(id), static_cast<size_t>(size), bytes) != 0 ||
        (size != 0 && bytes.size() != static_cast<size_t>(size)))
        return false;
    out = std::move(bytes);
    return true;
}

bool TRecordView::Has(int id, int size) const
{
    TBytes bytes;
    return FetchParam(id, size, bytes);
}

namespace RecordView {

constexpr int kFirmwareVersionSize = 6;  // the version text's record size

// The decimal text of the bytes; empty when the conversion refuses them.
std::string DecimalTextOf(const TBytes& bytes)
{
    std::string text;
    BytesToDecText(text, bytes);
    return text;
}

}  // namespace RecordView

std::optional<int32_t> TRecordView::DecodeNumber(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return std::nullopt;
    int64_t value = 0;
    if (!TryReadInteger(RecordView::DecimalTextOf(bytes), 64, value))
        value = 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

int32_t TRecordView::DecodeIntOrZero(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return 0;
    int64_t value = 0;
    if (!TryReadInteger(RecordView::DecimalTextOf(bytes), 32, value))
        return 0;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> TRecordView::ReadBigEndianInt(int id, int size, int byteOffset) const
{
    TBytes bytes;
    if (byteOffset < 0 || !FetchParam(id, size, bytes) || bytes.size() < static_cast<size_t>(byteOffset) + 4)
        return std::nullopt;
    return static_cast<int32_t>(ReadBe32(bytes.data() + byteOffset));
}

std::optional<std::string> TRecordView::ReadText(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return std::nullopt;
    std::string text;
    BytesToText(text, bytes);
    return TextUpToNul(text);
}

std::string TRecordView::TextOrEmpty(int id, int size) const
{
    return ReadText(id, size).value_or(std::string());
}

std::optional<std::string> TRecordView::ReadHexText(int id, int size) const
{
    TBytes bytes;
    if (!FetchParam(id, size, bytes))
        return std::nullopt;
    std::string text;
    BytesToHexText(text, bytes);
    return text;
}

int TRecordView::ReadFirmwareNumber() const
{
    const std::optional<std::string> text = ReadText(REC_MAIN_FW_VERSION, RecordView::kFirmwareVersionSize);
    if (!text)
        return 0;
    std::string digits = *text;
    if (digits.size() > 1)
        digits.erase(1, 1);
    if (digits.size() > 3)
        digits.erase(3, 1);
    int64_t value = 0;
    if (digits.empty() || !TryReadInteger(digits, 32, value))
        return 0;
    return static_cast<int>(value);
}
