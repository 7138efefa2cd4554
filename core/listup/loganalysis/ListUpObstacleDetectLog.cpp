#include "listup/loganalysis/ListUpObstacleDetectLog.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/FixedTexts.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace ListUpObstacleDetectLogLocal {

constexpr uint16_t kObstacleRecord = 805;
constexpr size_t kRecordSize = 244;
constexpr int kSlots = 30;
constexpr size_t kSlotSize = 8;
constexpr size_t kFirstSlot = 4;
constexpr uint8_t kNoEvent = 0xFF;
// A slot that holds no event: 2018-01-01 00:00, all fields 0, last byte 0xFF.
constexpr uint8_t kFreeSlot[kSlotSize] = {0x12, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF};

struct obstacle_detect_logdata {
    std::string date_text;
    int8_t media_thickness = 0;  // tenths of a millimetre
    uint8_t correction = 0;      // tenths of a millimetre, 0 to 15
    uint8_t head_height_detect = 0;
    uint8_t cause = 0;           // 0 to 7; 0 to 3 have texts
};

// Tenths of a millimetre as "1.5mm"; a negative value carries one sign ("-1.5mm").
std::string Millimetres(int tenths)
{
    const int magnitude = std::abs(tenths);
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) + "mm";
}

std::string CauseText(uint8_t cause)
{
    return cause <= 3 ? GetMessageText(347 + cause) : std::string(kTextUnknown);
}

}  // namespace ListUpObstacleDetectLogLocal

int ListUpObstacleDetectLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool)
{
    using ListUpObstacleDetectLogLocal::kObstacleRecord;
    using ListUpObstacleDetectLogLocal::kRecordSize;
    using ListUpObstacleDetectLogLocal::kNoEvent;
    using ListUpObstacleDetectLogLocal::obstacle_detect_logdata;
    using ListUpObstacleDetectLogLocal::kSlots;
    using ListUpObstacleDetectLogLocal::kFirstSlot;
    using ListUpObstacleDetectLogLocal::kSlotSize;
    using ListUpObstacleDetectLogLocal::kFreeSlot;
    using ListUpObstacleDetectLogLocal::CauseText;
    using ListUpObstacleDetectLogLocal::Millimetres;
    TBytes record;
    if (records.Fetch()(kObstacleRecord, 0, record) != 0)
        return 1;
    if (record.size() != kRecordSize)
        return 2;
    const uint8_t ringIndex = record[0];
    if (ringIndex == kNoEvent)
        return 3;

    std::array<obstacle_detect_logdata, kSlots> slots;
    bool freeSeen = false;
    size_t used = 0;
    for (int k = 0; k < kSlots; ++k) {
        const uint8_t* s = record.data() + kFirstSlot + static_cast<size_t>(k) * kSlotSize;
        if (std::equal(s, s + kSlotSize, kFreeSlot))
            freeSeen = true;
        else
            ++used;
        obstacle_detect_logdata& e = slots[k];
        e.date_text = page.LogDateTimeText(2000 + s[0], s[1], s[2], s[3], s[4]);
        e.media_thickness = static_cast<int8_t>(s[5]);
        e.correction = s[6] >> 4;
        e.head_height_detect = (s[6] >> 3) & 1;
        e.cause = s[6] & 7;
    }
    // A full ring is read from the slot after the newest; a ring with free
    // slots (or an index past its end) in slot order.
    const int start = freeSeen || ringIndex >= kSlots - 1 ? 0 : ringIndex + 1;

    TLogCardList& list = page.Lists[OBD];
    list.Clear();
    for (size_t i = 0; i < used; ++i) {
        const obstacle_detect_logdata& e = slots[(static_cast<size_t>(start) + i) % kSlots];
        const bool detail = e.cause != 0;
        TLogCardRow row;
        row.SubItems = {std::to_string(i + 1),
                        e.date_text,
                        CauseText(e.cause),
                        detail ? Millimetres(e.media_thickness) : std::string(),
                        detail ? Millimetres(e.correction) : std::string(),
                        detail ? std::string(e.head_height_detect ? "ON" : "OFF") : std::string()};
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(OBD);
    page.CountLabels["LA_OdlCntLabel"] = std::to_string(used) + GetMessageText(308);
    return 0;
}
