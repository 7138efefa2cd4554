#include "listup/loganalysis/ListUpInkKindConversionLog.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/LogSlotRecords.h"
#include "monitor/MonitorCodeTables.h"

#include <algorithm>
#include <array>

namespace ListUpInkKindConversionLogLocal {

constexpr uint16_t kFirstRecord = 790;
constexpr int kSlots = 10;
constexpr size_t kRecordSize = 8;

// The ink products of the models that log them, by code.
constexpr code_name_data IklInkProductTable[] = {
    {1, "GV-WT"}, {5, "GV27RQ7"}, {6, "GV27RR"}, {7, "KX-ZORE7"}, {9, "VU37"},     {11, "RV37"},
    {12, "RB48"}, {13, "VZ62"},   {14, "NVZ"},   {18, "GV-WT4"},  {19, "KX-BQR"}, {20, "KX-BQL"},
};
constexpr const char* kProductModels[] = {"IWL-7563CG", "IWL-7593CG", "IWL-7593DG", "IWL-7593DGN", "IWL-7593Q"};

struct inkkind_conversion_logdata {
    uint8_t switch_count = 0;
    uint8_t ink_before = 0;
    uint8_t ink_after = 0;
    std::string date_text;
};

// The name of an ink type code for the model: the ink product of the five
// models that log products ("-" for a code they lack), else the ink kind.
std::string IklInkTypeText(uint8_t code, const std::string& modelName)
{
    if (std::find(std::begin(kProductModels), std::end(kProductModels), modelName) != std::end(kProductModels)) {
        const auto row = std::find_if(std::begin(IklInkProductTable), std::end(IklInkProductTable),
                                      [code](const code_name_data& r) { return r.code == code; });
        return row != std::end(IklInkProductTable) ? row->name : "-";
    }
    std::string name;
    GetInkKindName(code, name);
    return name;
}

}  // namespace ListUpInkKindConversionLogLocal

int ListUpInkKindConversionLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records,
                               bool)
{
    using ListUpInkKindConversionLogLocal::kFirstRecord;
    using ListUpInkKindConversionLogLocal::kSlots;
    using ListUpInkKindConversionLogLocal::kRecordSize;
    using ListUpInkKindConversionLogLocal::inkkind_conversion_logdata;
    using ListUpInkKindConversionLogLocal::IklInkTypeText;
    std::vector<TBytes> raw;
    if (const int result = FetchLogSlotRecords(records, kFirstRecord, kSlots, kRecordSize, raw))
        return result;

    std::array<inkkind_conversion_logdata, kSlots> slots;
    for (size_t i = 0; i < kSlots; ++i)
        if (const TBytes& r = raw[i]; !AllBytesEqual(r, 0))
            slots[i] = {r[0], r[1], r[2], page.LogDateTimeText(2000 + r[3], r[4], r[5], r[6], r[7])};
    const int start = OldestRingSlot(raw);

    TLogCardList& list = page.Lists[IKC];
    list.Clear();
    for (int i = 0; i < kSlots; ++i) {
        const inkkind_conversion_logdata& e = slots[(start + i) % kSlots];
        // The log ends at the first entry without a count.
        if (slots[i].switch_count == 0 || e.switch_count == 0)
            break;
        TLogCardRow row;
        row.Data = static_cast<int64_t>(list.Rows.size()) + 1;
        row.SubItems = {std::to_string(e.switch_count), e.date_text, IklInkTypeText(e.ink_before, modelName),
                        IklInkTypeText(e.ink_after, modelName)};
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(IKC);
    page.CountLabels["LA_IklCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(309);
    return 0;
}
