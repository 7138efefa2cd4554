#include "listup/loganalysis/ListUpHeadReplacementLog.h"

#include "common/BigEndian.h"
#include "lang/MessageText.h"
#include "listup/DateText.h"
#include "listup/FixedTexts.h"
#include "listup/InkTables.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/LogSlotRecords.h"
#include "models/PrinterInfoRecord.h"
#include "param/IntText.h"
#include "settings/ZufIniFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace ListUpHeadReplacementLogLocal {

constexpr uint16_t kFirstRecord = 700;
constexpr int kMaxRecords = 20;
constexpr size_t kOldSize = 104;
constexpr size_t kNewSize = 128;
constexpr int kGenericKind = 255;
constexpr int kInkColumn = 10;
constexpr int kFirstRowColumn = 11;
constexpr int kRowColumns = 8;
// The first twelve bytes of a record the printer has not written.
constexpr uint8_t kOldUnset[12] = {0x00, 0xFF, 0x07, 0xDF, 0x01, 0x01, 0x00, 0x00, 0x20, 0x20, 0x20, 0x20};
constexpr uint8_t kNewUnset[12] = {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// One decoded entry of either format (the old one has no head number,
// colour or rank digits).
struct head_replacement_logdata {
    bool set = false;
    uint8_t head_no = 0;
    uint8_t replacement_no = 0;
    uint8_t colour_code = 0;
    uint8_t waveform_code = 0;
    uint8_t rank_digits = 0;
    uint8_t storage_method = 0;
    std::string head_rank;
    std::string date_text;
    uint32_t ink_consumption = 0;
    std::array<uint64_t, kRowColumns> row_shots{};
};

// The head rank field up to its first zero byte.
std::string RankText(const uint8_t* p, size_t width)
{
    const uint8_t* end = std::find(p, p + width, uint8_t{0});
    return std::string(p, end);
}

uint64_t ReadBe64(const uint8_t* p)
{
    return (static_cast<uint64_t>(ReadBe32(p)) << 32) | ReadBe32(p + 4);
}

head_replacement_logdata Decode(const TLogCardFrame& page, const TBytes& r, bool newFormat)
{
    head_replacement_logdata e;
    e.set = true;
    const uint8_t* p = r.data();
    const uint8_t* date = p + (newFormat ? 46 : 2);
    e.date_text = page.LogDateTimeText(ReadBe16(date), date[2], date[3], date[4], date[5]);
    if (newFormat) {
        e.head_no = p[0];
        e.replacement_no = p[1];
        e.colour_code = p[2];
        e.waveform_code = p[3];
        e.rank_digits = p[4];
        e.storage_method = p[5];
        e.head_rank = RankText(p + 6, 40);
        e.ink_consumption = ReadBe32(p + 52);
    } else {
        e.replacement_no = p[0];
        e.waveform_code = p[1];
        e.head_rank = RankText(p + 8, 24);
        e.ink_consumption = ReadBe32(p + 32);
        e.storage_method = p[36];
    }
    const uint8_t* shots = p + (newFormat ? 56 : 40);
    for (size_t k = 0; k < e.row_shots.size(); ++k)
        e.row_shots[k] = ReadBe64(shots + 8 * k);
    return e;
}

// What a run reads of the model and the boxes.
struct THeadCard {
    int Kind;        // the head log kind K (0: the old format)
    int Rows;        // nozzle rows shown in normal mode
    int PerRow;      // nozzles per row: normal mode shows shots per nozzle
    int InkTable;
    bool Analysis;
    bool Separators;
    bool NewFormat;
};

std::string Grouped(const THeadCard& card, std::string digits)
{
    return card.Separators ? InsertThousandsSeparators(digits) : digits;
}

std::string StorageText(uint8_t method)
{
    switch (method) {
    case 255:
        return GetMessageText(371);
    case 1:
        return GetMessageText(372);
    case 2:
        return GetMessageText(373);
    default:
        return kTextUnknown;
    }
}

std::string ColourText(int kind, uint8_t code)
{
    switch (kind) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 8:
    case 14:
    case 15:
    case 16:
    case 19:
        return std::to_string(code) + GetMessageText(374);
    case 5:
    case 7: {
        static const int ids[] = {375, 376, 380, 381};
        return code < 4 ? GetMessageText(ids[code]) : kTextUnknown;
    }
    case 18: {
        static const int ids[] = {381, 379, 377, -1, 378};
        return code < 5 && ids[code] > 0 ? GetMessageText(ids[code]) : kTextUnknown;
    }
    default:
        return kTextUnknown;
    }
}

// Millionths as the whole units and three decimals, truncated ("1.234").
std::string ThreeDecimals(uint32_t v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%u.%03u", v / 1000000, (v % 1000000) / 1000);
    return buf;
}

std::vector<std::string> Cells(const THeadCard& card, const head_replacement_logdata& e, int rowNumber)
{
    const bool a = card.Analysis;
    const bool n = card.NewFormat;
    const bool noWaveform = n && (card.Kind == 14 || card.Kind == 15 || card.Kind == 16 || card.Kind == 17 ||
                                  card.Kind == 18 || card.Kind == 20);
    const bool noInk = n && card.Kind >= 14 && card.Kind <= 20;
    std::string rank = e.head_rank;
    if (n && !a)
        rank = rank.substr(0, std::min<size_t>(rank.size(), e.rank_digits));
    std::vector<std::string> cells = {
        std::to_string(rowNumber),
        a ? std::to_string(e.storage_method) : StorageText(e.storage_method),
        std::to_string(e.replacement_no),
        e.date_text,
        n ? "#" + std::to_string(e.head_no + 1) : std::string(),
        !n ? std::string() : a ? std::to_string(e.colour_code) : ColourText(card.Kind, e.colour_code),
        a ? std::to_string(e.waveform_code)
          : noWaveform ? std::string(kTextUnsupported) : LookupInkName(e.waveform_code, card.InkTable),
        n ? std::to_string(e.rank_digits) : std::string(),
        rank,
        a ? Grouped(card, std::to_string(static_cast<int32_t>(e.ink_consumption)))
          : noInk ? std::string(kTextUnsupported) : ThreeDecimals(e.ink_consumption),
    };
    for (uint64_t shots : e.row_shots)
        cells.push_back(Grouped(card, std::to_string(a ? shots : shots / static_cast<uint64_t>(card.PerRow))));
    return cells;
}

// A row of an unset record of a report's image: its number and replacement number 0.
std::vector<std::string> UnsetCells(int rowNumber)
{
    std::vector<std::string> cells(kRowColumns + 10);
    cells[0] = std::to_string(rowNumber);
    cells[2] = "0";
    return cells;
}

// Columns 10 to 18: the captions of the mode; in analysis mode all eight
// nozzle rows are shown 120 wide, else the head's rows 100 wide.
void SetShotColumns(TLogCardList& list, const THeadCard& card)
{
    list.Columns[kInkColumn].Caption = GetMessageText(card.Analysis ? 224 : 223);
    for (int k = 0; k < kRowColumns; ++k) {
        TLogCardColumn& column = list.Columns[static_cast<size_t>(kFirstRowColumn + k)];
        column.Caption = GetMessageText((card.Analysis ? 233 : 225) + k);
        column.Hidden = !card.Analysis && k >= card.Rows;
        column.Width = column.Hidden ? 0 : card.Analysis ? 120 : 100;
    }
}

// Counts records 700 on, up to 20, all of one size of 104 or 128 bytes:
// 0 with their number and size, or 1 or 2.
int ProbeRecords(const TRecordView& records, int& count, size_t& size)
{
    count = 0;
    TBytes r;
    for (int i = 0; i < kMaxRecords; ++i) {
        if (records.Fetch()(static_cast<uint16_t>(kFirstRecord + i), 0, r) != 0)
            break;
        if ((r.size() != kOldSize && r.size() != kNewSize) || (i > 0 && r.size() != size))
            return 2;
        size = r.size();
        ++count;
    }
    return count == 0 ? 1 : 0;
}

}  // namespace ListUpHeadReplacementLogLocal

int ListUpHeadReplacementLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool fromReport)
{
    using ListUpHeadReplacementLogLocal::THeadCard;
    using ListUpHeadReplacementLogLocal::ProbeRecords;
    using ListUpHeadReplacementLogLocal::kGenericKind;
    using ListUpHeadReplacementLogLocal::kRowColumns;
    using ListUpHeadReplacementLogLocal::SetShotColumns;
    using ListUpHeadReplacementLogLocal::kOldSize;
    using ListUpHeadReplacementLogLocal::kMaxRecords;
    using ListUpHeadReplacementLogLocal::kNewSize;
    using ListUpHeadReplacementLogLocal::kNewUnset;
    using ListUpHeadReplacementLogLocal::kOldUnset;
    using ListUpHeadReplacementLogLocal::kFirstRecord;
    using ListUpHeadReplacementLogLocal::head_replacement_logdata;
    using ListUpHeadReplacementLogLocal::Decode;
    using ListUpHeadReplacementLogLocal::Cells;
    using ListUpHeadReplacementLogLocal::UnsetCells;
    const TModelData& model = page.Settings().CurrentModel;
    int32_t headKind = 0;
    if (!TryStrToInt(model.HeadKind, headKind))
        headKind = 0;
    THeadCard card{};
    card.Kind = model.HistoryKind;
    card.InkTable = static_cast<uint8_t>(model.InkTableNo);
    TPrinterInfoRecord().GetHeadNozzleLayout(headKind, card.PerRow, card.Rows);
    card.Analysis = page.HrlAnalysisMode;
    card.Separators = page.HrlThousandsSeparator;
    int count = model.HistoryCount;

    const bool generic = model.ModelNumber == kModelNumberUnknown || model.ModelNumber == kModelNumberDisconnect;
    size_t probedSize = 0;
    if (generic || fromReport) {
        if (const int code = ProbeRecords(records, count, probedSize))
            return code;
    }
    if (generic) {
        card.Kind = kGenericKind;
        card.Rows = kRowColumns;
        card.Analysis = true;
        page.HrlAnalysisMode = true;
    }
    TLogCardList& list = page.Lists[HDR];
    SetShotColumns(list, card);
    card.NewFormat = card.Kind != 0 && probedSize != kOldSize;
    count = std::min(count, kMaxRecords);

    const size_t size = card.NewFormat ? kNewSize : kOldSize;
    const uint8_t* unset = card.NewFormat ? kNewUnset : kOldUnset;
    std::vector<TBytes> raw(static_cast<size_t>(count));
    bool anySet = false;
    for (int i = 0; i < count; ++i) {
        TBytes& r = raw[static_cast<size_t>(i)];
        if (records.Fetch()(static_cast<uint16_t>(kFirstRecord + i), 0, r) != 0)
            return 1;
        if (r.size() != size)
            return 2;
        anySet = anySet || !std::equal(unset, unset + 12, r.begin());
    }
    if (!anySet)
        return 3;

    std::vector<head_replacement_logdata> decoded(raw.size());
    std::vector<std::optional<uint64_t>> numbers(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        if (!std::equal(unset, unset + 12, raw[i].begin())) {
            decoded[i] = Decode(page, raw[i], card.NewFormat);
            numbers[i] = decoded[i].replacement_no;
        }
    // A full ring starts at its oldest entry, by the replacement numbers.
    const size_t start = OldestRingEntry(numbers);

    list.Clear();
    for (size_t i = 0; i < decoded.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        TLogCardRow row;
        row.Data = number;
        if (fromReport) {
            row.SubItems = decoded[i].set ? Cells(card, decoded[i], number) : UnsetCells(number);
        } else {
            // The test looks at the entry's own place, the row takes the ring's.
            const head_replacement_logdata& shown = decoded[(start + i) % decoded.size()];
            if (decoded[i].replacement_no == 0 || shown.replacement_no == 0)
                break;
            row.SubItems = Cells(card, shown, number);
        }
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(HDR);
    page.CountLabels["LA_HrlCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(311);
    return 0;
}
