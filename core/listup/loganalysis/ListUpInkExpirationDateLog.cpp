#include "listup/loganalysis/ListUpInkExpirationDateLog.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/LogSlotRecords.h"
#include "monitor/MonitorCodeTables.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

namespace ListUpInkExpirationDateLogLocal {

constexpr uint16_t kRecord = 850;
constexpr size_t kEntrySize = 24;

struct ink_expiration_date_logdata {
    std::tuple<int, int, int> detection_day;  // year, month, day as stored: the ring's order
    std::string detection_text;
    uint8_t slot_index = 0;
    uint8_t use_state = 0;
    uint8_t card_type = 0;
    uint8_t ink_color = 0;
    uint8_t ink_kind = 0;
    uint16_t capacity = 0;
    uint16_t consumption = 0;
    uint32_t serial_no = 0;
    uint32_t production_date = 0;
    uint32_t use_by_date = 0;
};

ink_expiration_date_logdata Decode(const TLogCardFrame& page, const uint8_t* p)
{
    TLogDateTime detected;
    UnpackLogDateTime(detected, ReadBe32(p));
    ink_expiration_date_logdata e;
    const int year = 2000 + detected.year;
    e.detection_day = {year, detected.month, detected.day};
    e.detection_text = page.LogDateTimeText(year, detected.month, detected.day, detected.hour, detected.minute);
    e.slot_index = static_cast<uint8_t>(p[4] >> 4);
    e.use_state = static_cast<uint8_t>((p[4] >> 2) & 3);
    e.card_type = static_cast<uint8_t>(p[4] & 3);
    e.ink_color = p[6];
    e.ink_kind = p[7];
    e.capacity = ReadBe16(p + 8);
    e.consumption = ReadBe16(p + 10);
    e.serial_no = ReadBe32(p + 12);
    e.production_date = ReadBe32(p + 16);
    e.use_by_date = ReadBe32(p + 20);
    return e;
}

// A packed ink date: the full year in bits 31-20, month 19-16, day 15-11.
std::string InkDateText(uint32_t packed)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04u/%02u/%02u", packed >> 20, (packed >> 16) & 0xF, (packed >> 11) & 0x1F);
    return buf;
}

std::string StateText(uint8_t value, int firstId)
{
    return value <= 1 ? GetMessageText(firstId + value) : std::string();
}

std::vector<std::string> Cells(const ink_expiration_date_logdata& e, size_t rowNumber)
{
    ink_color_data color{};
    GetInkColor(e.ink_color, color);
    std::string kind;
    GetInkKindName(e.ink_kind, kind);
    return {std::to_string(rowNumber),
            e.detection_text,
            std::to_string(e.slot_index + 1),
            StateText(e.use_state, 385),
            StateText(e.card_type, 387),
            color.name,
            kind,
            std::to_string(e.capacity) + "ml",
            std::to_string(e.consumption) + "ml",
            std::to_string(e.serial_no),
            InkDateText(e.production_date),
            InkDateText(e.use_by_date)};
}

}  // namespace ListUpInkExpirationDateLogLocal

int ListUpInkExpirationDateLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool)
{
    using ListUpInkExpirationDateLogLocal::kRecord;
    using ListUpInkExpirationDateLogLocal::kEntrySize;
    using ListUpInkExpirationDateLogLocal::ink_expiration_date_logdata;
    using ListUpInkExpirationDateLogLocal::Decode;
    using ListUpInkExpirationDateLogLocal::Cells;
    TBytes record;
    if (records.Fetch()(kRecord, 0, record) != 0)
        return 1;
    if (record.size() % kEntrySize != 0)
        return 2;
    if (record.empty() || record[0] == 0)
        return 3;

    std::vector<ink_expiration_date_logdata> entries;
    bool full = true;
    for (size_t at = 0; at < record.size(); at += kEntrySize) {
        const uint8_t* p = record.data() + at;
        if (std::all_of(p, p + kEntrySize, [](uint8_t b) { return b == 0; })) {
            full = false;
            break;
        }
        entries.push_back(Decode(page, p));
    }
    // A full ring starts after the first step back of the detection day.
    const size_t start =
        full ? RingStartAfterStepBack(entries, entries.size(), [](const auto& e) { return e.detection_day; }) : 0;

    TLogCardList& list = page.Lists[IED];
    list.Clear();
    for (size_t d = 0; d < entries.size(); ++d) {
        TLogCardRow row;
        row.SubItems = Cells(entries[(start + d) % entries.size()], d + 1);
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(IED);
    page.CountLabels["LA_IedCntLabel"] = std::to_string(entries.size()) + GetMessageText(318);
    return 0;
}
