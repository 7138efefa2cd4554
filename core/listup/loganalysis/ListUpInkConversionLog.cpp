#include "listup/loganalysis/ListUpInkConversionLog.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/FixedTexts.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/LogSlotRecords.h"
#include "monitor/MonitorCodeTables.h"

#include <array>

namespace ListUpInkConversionLogLocal {

constexpr uint16_t kFirstRecord = 740;
constexpr int kSlots = 10;
constexpr size_t kRecordSize = 8;

// One decoded switch; a switching count of 0 is an empty entry.
struct ink_conversion_logdata {
    uint8_t switch_count = 0;
    uint8_t ink_type_code = 0;
    uint8_t operation_flag = 0;
    uint8_t operation_detail_flag = 0;
    uint8_t ink_color_code = 0;
    uint8_t ink_color_mark = 0;
    uint8_t white_ink_flag = 0;
    uint8_t ignore_flag = 0;
    std::string date_text;
};

ink_conversion_logdata Decode(const TLogCardFrame& page, const TBytes& r)
{
    ink_conversion_logdata e;
    e.switch_count = r[0];
    e.ink_type_code = r[1];
    e.operation_flag = (r[2] >> 7) & 1;
    e.ignore_flag = (r[2] >> 6) & 1;
    e.white_ink_flag = (r[2] >> 5) & 1;
    e.ink_color_mark = (r[2] >> 4) & 1;
    e.operation_detail_flag = (r[2] >> 3) & 1;
    e.ink_color_code = r[2] & 7;
    e.date_text = page.LogDateTimeText(2000 + r[3], r[4], r[5], r[6], r[7]);
    return e;
}

// The operation: head cleaning, ink change, or (KX-7533NK) long-term storage,
// then how it was started, except on the KX-533NF.
std::string OperationText(const ink_conversion_logdata& e, const std::string& model)
{
    std::string text;
    if (e.operation_flag == 0)
        text = GetMessageText(model == "KX-7533NK" && e.operation_detail_flag == 1 ? 322 : 320);
    else
        text = GetMessageText(321);
    if (model != "KX-533NF")
        text += GetMessageText(e.operation_detail_flag == 0 ? 323 : 324);
    return text;
}

std::string ColourText(const ink_conversion_logdata& e, const std::string& model)
{
    std::string text = e.ink_color_code == 0 ? std::string(kTextUnknown) : GetMessageText(324 + e.ink_color_code);
    if (e.ink_color_mark == 1) {
        text.insert(0, "*");
        if (model == "KX-533NF" && e.operation_detail_flag == 0 && e.ink_color_code == 4)
            text += "2";
    }
    return text;
}

}  // namespace ListUpInkConversionLogLocal

int ListUpInkConversionLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records, bool)
{
    using ListUpInkConversionLogLocal::kFirstRecord;
    using ListUpInkConversionLogLocal::kSlots;
    using ListUpInkConversionLogLocal::kRecordSize;
    using ListUpInkConversionLogLocal::ink_conversion_logdata;
    using ListUpInkConversionLogLocal::Decode;
    using ListUpInkConversionLogLocal::OperationText;
    using ListUpInkConversionLogLocal::ColourText;
    std::vector<TBytes> raw;
    if (const int result = FetchLogSlotRecords(records, kFirstRecord, kSlots, kRecordSize, raw))
        return result;

    std::array<ink_conversion_logdata, kSlots> slots;
    for (size_t k = 0; k < kSlots; ++k)
        if (!AllBytesEqual(raw[k], 0))
            slots[k] = Decode(page, raw[k]);
    // Entries are read in turn from the oldest, one for each slot with a
    // count, so that an entry behind an empty slot of a ring not yet full stays out.
    const int start = OldestRingSlot(raw);
    std::array<ink_conversion_logdata, kSlots> shown;
    for (int i = 0, read = start; i < kSlots; ++i)
        if (slots[i].switch_count != 0) {
            shown[i] = slots[read];
            read = (read + 1) % kSlots;
        }

    TLogCardList& list = page.Lists[ICV];
    list.Clear();
    int64_t number = 1;
    for (const ink_conversion_logdata& e : shown) {
        if (e.switch_count == 0)
            continue;
        std::string inkName;
        GetInkKindName(e.ink_type_code, inkName);
        TLogCardRow row;
        row.Data = number++;
        row.SubItems = {std::to_string(e.switch_count),
                        e.date_text,
                        inkName,
                        OperationText(e, modelName),
                        ColourText(e, modelName),
                        GetMessageText(e.white_ink_flag == 0 ? 332 : 333),
                        GetMessageText(e.ignore_flag == 0 ? 334 : 335)};
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(ICV);
    page.CountLabels["LA_IclCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(301);
    return 0;
}
