// The logs kept one entry per record in a run of records (ink switching, ink
// type switching): the checked fetch of the run; and where the rings of the
// logs start, by the entries' running numbers or by their time order.
#pragma once

#include "listup/RecordView.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Fetches the records first, first + 1, ... (count of them) in ID order into
// out, each of exactly size bytes: 0, or at the first failure 1 (a record
// missing), 2 (another size) or 3 (the first record all zero).
int FetchLogSlotRecords(const TRecordView& records, uint16_t first, int count, size_t size,
                        std::vector<TBytes>& out);

// The oldest entry of a ring of logged entries, each given by its running
// number (none: an empty slot): when no slot is empty, the first entry after
// entry 0 whose number is below entry 0's (unsigned); else entry 0.
size_t OldestRingEntry(const std::vector<std::optional<uint64_t>>& numbers);

// The oldest entry of a full ring whose entries are logged in time order: the
// one after the first entry whose key(entry) is below that of the entry
// before it; entry 0 when no entry steps back. The first count entries count.
template <typename TEntries, typename TKey>
size_t RingStartAfterStepBack(const TEntries& entries, size_t count, TKey key)
{
    for (size_t i = 0; i + 1 < count; ++i)
        if (key(entries[i + 1]) < key(entries[i]))
            return i + 1;
    return 0;
}

// Where the ring of such records starts, byte 0 of each being its running
// count and an all-zero record an empty slot (OldestRingEntry).
int OldestRingSlot(const std::vector<TBytes>& records);
