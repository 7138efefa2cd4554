#include "listup/loganalysis/ListUpSoakCleaningLog.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace ListUpSoakCleaningLogLocal {

constexpr uint16_t kSoakCleaningRecord = 773;
constexpr size_t kRecordSize = 44;
constexpr size_t kHeaderSize = 4;
constexpr size_t kSlots = 10;
constexpr size_t kSlotSize = 4;
// A slot that holds no entry: 1 January, time slot 0, run time 0.
constexpr uint8_t kUnsetSlot[kSlotSize] = {0x01, 0x01, 0x00, 0x00};

struct soak_cleaning_logdata {
    int year = 0;  // minus 2000, worked back from the header's
    uint8_t month = 0;
    uint8_t day = 0;
    int8_t time_slot = 0;
    uint8_t run_time = 0;  // minutes
};

const uint8_t* Slot(const TBytes& record, size_t s)
{
    return record.data() + kHeaderSize + s * kSlotSize;
}

bool IsUnset(const TBytes& record, size_t s)
{
    return std::equal(kUnsetSlot, kUnsetSlot + kSlotSize, Slot(record, s));
}

// The order of entries within a year: month, day and time slot, each signed.
std::tuple<int8_t, int8_t, int8_t> Key(const soak_cleaning_logdata& e)
{
    return {static_cast<int8_t>(e.month), static_cast<int8_t>(e.day), e.time_slot};
}

}  // namespace ListUpSoakCleaningLogLocal

int ListUpSoakCleaningLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool)
{
    using ListUpSoakCleaningLogLocal::kSoakCleaningRecord;
    using ListUpSoakCleaningLogLocal::kRecordSize;
    using ListUpSoakCleaningLogLocal::kSlots;
    using ListUpSoakCleaningLogLocal::IsUnset;
    using ListUpSoakCleaningLogLocal::soak_cleaning_logdata;
    using ListUpSoakCleaningLogLocal::Slot;
    using ListUpSoakCleaningLogLocal::Key;
    TBytes record;
    if (records.Fetch()(kSoakCleaningRecord, 0, record) != 0)
        return 1;
    if (record.size() != kRecordSize)
        return 2;
    bool allUnset = true;
    for (size_t s = 0; s < kSlots; ++s)
        allUnset = allUnset && IsUnset(record, s);
    if (record[1] == 0 && record[2] == 0 && record[3] == 0 && allUnset)
        return 3;

    // A full ring (slot 9 used) starts after the newest slot; else slots 0 to
    // the newest are listed, and never more than the ten slots.
    const size_t newest = record[1];
    const bool full = !IsUnset(record, kSlots - 1);
    const size_t count = full ? kSlots : std::min(newest + 1, kSlots);
    const size_t start = full && newest + 1 < kSlots ? newest + 1 : 0;
    std::array<soak_cleaning_logdata, kSlots> entries;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = Slot(record, (start + i) % kSlots);
        entries[i] = {0, s[0], s[1], static_cast<int8_t>(s[2]), s[3]};
    }
    // The header's year is the newest entry's; an entry later in the year
    // than the one after it lies in the year before.
    int year = static_cast<int8_t>(record[0]);
    entries[count - 1].year = year;
    for (size_t i = count - 1; i > 0; --i) {
        if (Key(entries[i]) < Key(entries[i - 1]))
            --year;
        entries[i - 1].year = year;
    }

    TLogCardList& list = page.Lists[SKC];
    list.Clear();
    const std::string timeSlot = GetMessageText(345);
    const std::string minutes = GetMessageText(346);
    for (size_t i = 0; i < count; ++i) {
        const soak_cleaning_logdata& e = entries[i];
        TLogCardRow row;
        row.Caption = std::to_string(i + 1);
        row.SubItems = {row.Caption, page.LogDateText(2000 + e.year, e.month, e.day),
                        FormatText(timeSlot, {static_cast<int>(e.time_slot)}),
                        std::to_string(e.run_time) + minutes};
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(SKC);
    page.CountLabels["LA_SkcCntLabel"] = std::to_string(count) + GetMessageText(316);
    return 0;
}
