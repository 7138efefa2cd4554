// The logs kept one entry per record in a run of records (ink switching, ink
// type switching): the checked fetch of the run and the oldest entry of the ring.
#pragma once

#include "listup/RecordView.h"

#include <cstdint>
#include <vector>

// Fetches the records first, first + 1, ... (count of them) in ID order into
// out, each of exactly size bytes: 0, or at the first failure 1 (a record
// missing), 2 (another size) or 3 (the first record all zero).
int FetchLogSlotRecords(const TRecordView& records, uint16_t first, int count, size_t size,
                        std::vector<TBytes>& out);

// Where the ring of such records starts, byte 0 of each being its running
// count and an all-zero record an empty slot: when no slot is empty, the first
// slot after slot 0 whose count is below slot 0's (unsigned); else slot 0.
int OldestRingSlot(const std::vector<TBytes>& records);
