#include "listup/loganalysis/ListUpOptionLog.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/LogSlotRecords.h"

#include <algorithm>
#include <array>

namespace ListUpOptionLogLocal {

constexpr uint16_t kOptionRecord = 840;
constexpr int kEntries = 30;
constexpr size_t kEntrySize = 11;
constexpr size_t kRecordSize = kEntries * kEntrySize;

enum : uint8_t { ACTION_POWER = 1, ACTION_PRINT = 2, ACTION_ERROR = 3, ACTION_OPTION = 4 };

// One decoded entry. The stored year, month, day, hour and minute order the
// entries in time, compared as stored (the ring start needs no calendar date).
struct option_logdata {
    std::array<uint8_t, 5> date_value{};
    std::string date_text;
    uint8_t action = 0;
    std::array<uint8_t, 5> detail{};
};

struct TPrintModeName {
    uint8_t code;
    const char* name;
};
constexpr TPrintModeName kPrintModes[] = {
    {0, "Quality1"},   {1, "Quality2"},   {2, "Quality3"},   {3, "Quality4"},   {100, "Graphics1"},
    {101, "Graphics2"}, {102, "Graphics3"}, {103, "Graphics4"}, {200, "Banner1"},  {201, "Banner2"},
    {202, "Banner3"},  {203, "Banner4"},  {240, "Fast"},      {241, "Balanced"}, {242, "Fine"},
    {250, "Fast"},     {251, "Fine"},     {252, "SuperFine"}, {255, "Custom"},
};

// The text of message firstId + value for the values 0 to count - 1, else the value in decimal.
std::string CodeText(uint8_t value, int firstId, int count)
{
    return value < count ? GetMessageText(firstId + value) : std::to_string(value);
}

std::string PrintModeText(uint8_t code)
{
    const auto row = std::find_if(std::begin(kPrintModes), std::end(kPrintModes),
                                  [code](const TPrintModeName& m) { return m.code == code; });
    return row != std::end(kPrintModes) ? row->name : std::to_string(code);
}

// "120cm x 50m": the first size in centimetres, the second in metres when its bit 15 is set.
std::string PrintSizeText(uint8_t first, uint8_t high, uint8_t low)
{
    const unsigned second = (static_cast<unsigned>(high) << 8) | low;
    return std::to_string(first) + "cm x " + std::to_string(second & 0x7FFF) + ((second & 0x8000) ? "m" : "cm");
}

// The action cell and the three contents cells of an entry.
std::array<std::string, 4> ActionCells(const option_logdata& e, const std::string& modelName)
{
    const std::array<uint8_t, 5>& d = e.detail;
    switch (e.action) {
    case ACTION_POWER:
        return {GetMessageText(351), CodeText(d[0], 352, 4), "", ""};
    case ACTION_PRINT: {
        std::string job;
        if (d[4] == 0)
            job = modelName == "IWL-272HY" ? GetMessageText(357) : std::string();
        else if (d[4] <= 2)
            job = GetMessageText(357 + d[4]);
        else
            job = std::to_string(d[4]);
        return {GetMessageText(356), PrintSizeText(d[0], d[1], d[2]), PrintModeText(d[3]), job};
    }
    case ACTION_ERROR: {
        const unsigned kind = (static_cast<unsigned>(d[0]) << 8) | d[1];
        if (kind == 1)
            return {GetMessageText(360), GetMessageText(361), CodeText(d[2], 362, 4),
                    std::to_string(static_cast<int8_t>(d[3])) + GetMessageText(366)};
        if (kind == 2)
            return {GetMessageText(360), GetMessageText(367), "", ""};
        return {GetMessageText(360), "", "", ""};
    }
    case ACTION_OPTION:
        return {GetMessageText(368), CodeText(d[0], 369, 2), "", ""};
    default:
        return {};
    }
}

}  // namespace ListUpOptionLogLocal

int ListUpOptionLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records, bool)
{
    using ListUpOptionLogLocal::kOptionRecord;
    using ListUpOptionLogLocal::kRecordSize;
    using ListUpOptionLogLocal::option_logdata;
    using ListUpOptionLogLocal::kEntries;
    using ListUpOptionLogLocal::kEntrySize;
    using ListUpOptionLogLocal::ActionCells;
    TBytes record;
    if (records.Fetch()(kOptionRecord, 0, record) != 0)
        return 1;
    if (record.size() != kRecordSize)
        return 2;
    if (record[0] == 0xFF)
        return 3;

    // Entries up to the first unset one (all 0xFF); a log without one is a full ring.
    std::array<option_logdata, kEntries> entries;
    size_t count = 0;
    for (; count < kEntries; ++count) {
        const auto at = record.begin() + static_cast<std::ptrdiff_t>(count * kEntrySize);
        const TBytes bytes(at, at + kEntrySize);
        if (AllBytesEqual(bytes, 0xFF))
            break;
        option_logdata& e = entries[count];
        std::copy_n(bytes.begin(), 5, e.date_value.begin());
        e.date_text = page.LogDateTimeText(2000 + bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]);
        e.action = bytes[5];
        std::copy_n(bytes.begin() + 6, 5, e.detail.begin());
    }
    // A full ring starts after its first step back in time.
    const size_t start =
        count == kEntries ? RingStartAfterStepBack(entries, kEntries, [](const auto& e) { return e.date_value; }) : 0;

    TLogCardList& list = page.Lists[OPT];
    list.Clear();
    for (size_t j = 0; j < count; ++j) {
        const option_logdata& e = entries[(start + j) % kEntries];
        const std::array<std::string, 4> cells = ActionCells(e, modelName);
        TLogCardRow row;
        row.SubItems = {std::to_string(j + 1), e.date_text, cells[0], cells[1], cells[2], cells[3]};
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(OPT);
    page.CountLabels["LA_OplCntLabel"] = std::to_string(count) + GetMessageText(310);
    return 0;
}
