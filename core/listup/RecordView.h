// The readings every list-up builder makes of single parameter records, over
// one snapshot of a parameter set's record list taken when the listing starts.
// A record counts as found only when its ID is present (the first record of an
// ID wins) with exactly the size asked for, or with any size when the size
// asked for is 0; an absent record and a record of another size are the same
// case. No reading throws or reads past a record.
// The snapshot is indexed by ID, so a reading is a binary search whatever the
// set holds; copies of a view share one snapshot.
#pragma once

#include "listup/RecordFetch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TRecordView {
public:
    // A snapshot: the records are copied and indexed, so later changes to the
    // set are not seen.
    explicit TRecordView(const TParamRecordList& records);
    // Reads through another fetch (tests, or a fetch that already holds a copy).
    explicit TRecordView(TRecordFetch fetch);

    // The record's bytes when it is present with exactly size bytes; size 0
    // takes the record at its own size (an empty record gives no bytes), as the
    // main window's fetch does. An ID outside 0..65535 or a negative size is
    // never found.
    bool FetchParam(int id, int size, TBytes& out) const;
    bool Has(int id, int size) const;

    // The bytes, most significant first, as one unsigned number written in
    // decimal and read back as a 64-bit integer; its low 32 bits as a signed
    // value. 1- and 2-byte records read unsigned, 4-byte records signed.
    // Records over 8 bytes give the conversion error box and read 0.
    std::optional<int32_t> DecodeNumber(int id, int size) const;
    // The same decimal text read as a signed 32-bit number with the default 0:
    // a missing record reads 0, and so does a value of 2^31 or more.
    int32_t DecodeIntOrZero(int id, int size) const;
    // Four bytes from byteOffset (0 or 4 of an 8-byte record) taken most
    // significant first as a signed 32-bit number; none when the record is
    // missing or has no four bytes there.
    std::optional<int32_t> ReadBigEndianInt(int id, int size, int byteOffset = 0) const;
    // The record's text up to its first zero byte; none when the record is
    // missing. A record with a non-zero byte after a zero byte gives the
    // conversion error box and the empty text.
    std::optional<std::string> ReadText(int id, int size) const;
    // ReadText, or the empty text for a missing record.
    std::string TextOrEmpty(int id, int size) const;
    // "%02X" of every byte; none when the record is missing.
    std::optional<std::string> ReadHexText(int id, int size) const;

    // The main firmware number from record 400 (6 bytes): its text without the
    // 2nd character, then without the 4th character of what remains, read as a
    // decimal number ("1.14" gives 114, "2.04.1" gives 2041). 0 when the record
    // is missing or what remains is no number, so that every version gate
    // stays closed.
    int ReadFirmwareNumber() const;

    // The main window's record fetch over the snapshot (GetParamRecord's
    // results: 0 found, 1 no such ID, 2 another size).
    const TRecordFetch& Fetch() const { return fetch_; }

private:
    struct TIndexed;
    std::shared_ptr<const TIndexed> indexed_;
    TRecordFetch fetch_;
};

// How a listing takes its record snapshot of a parameter set. The list-up
// cores hold one (TakeRecordSnapshot unless replaced), so that tests and
// benchmarks can count the snapshots a listing takes and the records it reads.
using TRecordSnapshot = std::function<TRecordView(const TParamRecordList& records)>;
TRecordView TakeRecordSnapshot(const TParamRecordList& records);
