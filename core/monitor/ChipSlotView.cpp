#include "monitor/ChipSlotView.h"

#include "common/Cp932.h"
#include "functions/CalendarDate.h"
#include "listup/DateText.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/SysRptBinaryData.h"
#include "monitor/SysRptWords.h"

namespace ChipSlotView {

constexpr uint32_t kNone32 = 0xFFFFFFFF;
constexpr uint64_t kNone64 = ~uint64_t{0};
constexpr uint16_t kNone16 = 0xFFFF;
constexpr uint8_t kNone8 = 0xFF;
// Up to this 32-bit capacity the chip's amounts are read from the wide words.
constexpr uint32_t kWideCapacityLimit = 100000000;
constexpr uint64_t kNanolitresPerMl = 1000000;
// The only ink type whose chip carries production and expiry dates.
constexpr int32_t kDatedInkType = 6;
// Codes from here up (compared unsigned) are read faults: a yellow lamp.
constexpr uint32_t kReadFaultCodes = 50;
// Models whose expiry date carries the printer's warning marks.
constexpr int kExpiryMarkModels[] = {17, 89};
// The mark letters of the consumption stages 20 % to 100 %.
constexpr char kStageMarks[] = "ORVIK";
constexpr const char* kStageTexts[] = {"20", "40", "60", "80", "100"};

// Year 0 is no date of the calendar the PC writes.
bool IsChipCalendarDate(int year, int month, int day) { return IsCalendarDate(year, month, day, 1, 9999); }

std::string Unsigned(uint64_t value) { return std::to_string(value); }
std::string Unsigned(int32_t value) { return std::to_string(static_cast<uint32_t>(value)); }
std::string Signed(int32_t value) { return std::to_string(value); }

std::string Millilitres(uint64_t nanolitres) { return std::to_string(nanolitres / kNanolitresPerMl) + " ml"; }

// The error-status text: the chip state's name, or its number (always its
// number in analysis mode).
std::string ErrStatusName(int32_t code, bool analysis)
{
    if (analysis)
        return Unsigned(code);
    std::string name;
    GetChipStatusName(code, name);
    return name == "-" ? Unsigned(code) : name;
}

// The error status of a read (or failed) chip, with the highlight of the row
// a read fault names.
void PaintErrStatus(TChipSlotView& v, int32_t code, bool read, bool analysis)
{
    if (code == -1) {
        v.ErrStatusText = "-";
        v.ErrStatusLamp = kChipGrey;
        return;
    }
    if (code == 0) {
        v.ErrStatusText = read ? "" : "-";
        v.ErrStatusLamp = read ? kChipGreen : kChipGrey;
        return;
    }
    v.ErrStatusText = ErrStatusName(code, analysis);
    if (static_cast<uint32_t>(code) < kReadFaultCodes) {
        v.ErrStatusLamp = kChipRed;
        return;
    }
    v.ErrStatusLamp = kChipYellow;
    static const struct {
        int32_t code;
        TChipRow row;
    } kHighlights[] = {{51, ChipColorErr}, {52, ChipKind}, {53, ChipCpny}, {58, ChipCapa}};
    for (const auto& h : kHighlights)
        if (h.code == code)
            v.Rows[h.row].Back = kChipYellow;
}

// Type, kind and company: the table's name, or the code in red when the
// table lacks it; the code in analysis mode.
void PaintNamedCode(TChipText& row, int32_t code, bool analysis, void (*lookUp)(int, std::string&))
{
    row.Font = kChipText;
    if (code == -1) {
        row.Text = "-";
        return;
    }
    if (analysis) {
        row.Text = Unsigned(code);
        return;
    }
    lookUp(code, row.Text);
    if (row.Text == "-") {
        row.Font = kChipRed;
        row.Text = Unsigned(code);
    }
}

// Capacity and consumption: whole millilitres of the 32-bit amount, or of the
// wide amount when the capacity is small enough for the wide words.
std::string AmountText(uint32_t narrow, uint64_t wide, bool useWide, bool analysis)
{
    if (narrow == kNone32)
        return "-";
    if (!useWide)
        return analysis ? Unsigned(uint64_t{narrow}) : Millilitres(narrow);
    if (wide == kNone64)
        return analysis ? Unsigned(uint64_t{narrow}) : "unsupported";
    return analysis ? Unsigned(wide) : Millilitres(wide);
}

std::string ExtendedKindText(uint8_t kind, bool analysis)
{
    if (kind == kNone8)
        return "-";
    if (analysis)
        return std::to_string(kind);
    std::string text;
    if (kind < 0x20 || kind == 0x7F || !Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(&kind), 1), text))
        return "";
    return text;
}

// A production or expiry date word of a chip of the dated ink type; dated
// tells whether it showed a date.
TChipText ChipDateWordText(int32_t word, int32_t inkType, const TShortDateFormat& shortDate, bool& dated)
{
    dated = false;
    if (inkType != kDatedInkType)
        return {"S/C unsupported"};
    if (word == -1)
        return {"F/W unsupported"};
    if (word < 0)
        return {"unregistered"};
    const TChipDate d = UnpackChipDate(word);
    dated = IsChipCalendarDate(d.year, d.month, d.day);
    return ChipDateText(d.year, d.month, d.day, shortDate);
}

bool ShowsExpiryMarks(int modelNumber)
{
    for (int m : kExpiryMarkModels)
        if (m == modelNumber)
            return true;
    return false;
}

std::string StageMarksText(const std::array<uint8_t, 5>& marks)
{
    std::string text;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (i > 0)
            text += "/";
        text += marks[i] == static_cast<uint8_t>(kStageMarks[i]) ? kStageTexts[i] : "-";
    }
    return text;
}

std::string LockStateText(const std::array<uint8_t, 3>& state)
{
    if (state[0] == kNone8 && state[1] == kNone8 && state[2] == kNone8)
        return "-";
    return state == kChipLockDisabledPattern ? "ロック無効" : "不明";
}

std::string TamperText(uint8_t flag)
{
    if (flag == kNone8)
        return "-";
    return flag == 1 ? "改竄検出" : "不明";
}

void PaintWriteDate(TChipSlotView& v, int32_t word, const TShortDateFormat& shortDate)
{
    if (word == -1)
        return;  // both rows keep "-"
    const TChipWriteDate d = UnpackChipWriteDate(word);
    v.Rows[ChipVrbPscDate] = ChipDateText(d.year, d.month, d.day, shortDate);
    static const char* const kWriters[] = {"無効", "カードライター", "生技治具"};
    if (d.kind >= 0 && d.kind < 3)
        v.Rows[ChipDateType].Text = kWriters[d.kind];
}

void PaintUsage(TChipSlotView& v, const chip_usage_record& usage)
{
    if (usage.fca_capacity == kNone16)
        return;  // the four rows keep "-"
    v.Rows[ChipFcaCap].Text = std::to_string(usage.fca_capacity);
    v.Rows[ChipConsRt].Text = StageMarksText(usage.consumption_stage_marks);
    v.Rows[ChipLknFlg].Text = LockStateText(usage.state_code);
    v.Rows[ChipFrdFlg].Text = TamperText(usage.state_flag);
}

void PaintReadChip(TChipSlotView& v, const sysrpt_binary_data& record, size_t slot, int modelNumber, bool analysis,
                   const TShortDateFormat& shortDate)
{
    const chip_info_record& chip = record.chip_info[slot + 1];
    auto& rows = v.Rows;
    rows[ChipResult].Text = analysis ? Signed(chip.chip_read_flag) : "OK";
    PaintErrStatus(v, record.err_status[slot], true, analysis);

    if (analysis)
        rows[ChipFormat].Text = Signed(chip.chip_format_code);
    else if (chip.chip_format_code == 0 || chip.chip_format_code == 1)
        rows[ChipFormat].Text = chip.chip_format_code == 0 ? "YQ" : "YRZ";

    if (chip.ink_color_code == -1) {
        rows[ChipColor].Font = kChipBlack;
    } else {
        ink_color_data colour{};
        GetInkColor(static_cast<uint8_t>(chip.ink_color_code & 0xFF), colour);
        const std::string name = colour.name;
        rows[ChipColor].Text = analysis || name == "-" ? Unsigned(chip.ink_color_code) : name;
        rows[ChipColor].Font = colour.text_color;
        v.ColorMark = colour.back_color;
    }

    PaintNamedCode(rows[ChipType], chip.ink_type_code, analysis, GetHeadTypeName);
    PaintNamedCode(rows[ChipKind], chip.ink_kind_code, analysis, GetInkKindName);
    rows[ChipExKind].Text = ExtendedKindText(record.extended_ink_kind[slot], analysis);

    // The capacity decides for both amounts whether the wide words hold them.
    const bool useWide = chip.ink_capacity <= kWideCapacityLimit;
    const ink_volume_record& volume = record.ink_volume[slot];
    rows[ChipCapa].Text = AmountText(chip.ink_capacity, volume.capacity_nl, useWide, analysis);
    rows[ChipCnsm].Text = AmountText(chip.ink_consumption, volume.consumption_nl, useWide, analysis);

    PaintNamedCode(rows[ChipCpny], chip.company_code, analysis, GetCompanyName);
    if (chip.chip_serial_number != -1)
        rows[ChipSeri].Text = Unsigned(chip.chip_serial_number);
    if (chip.insertion_count != -1)
        rows[ChipCnt].Text = Unsigned(chip.insertion_count);
    if (analysis)
        rows[ChipStts].Text = Unsigned(chip.ink_empty_flag);
    else if (chip.ink_empty_flag == 0 || chip.ink_empty_flag == 1)
        rows[ChipStts].Text = chip.ink_empty_flag == 1 ? "ON" : "OFF";

    const chip_date_record& dates = record.chip_dates[slot];
    bool dated = false;
    rows[ChipIpd] = ChipDateWordText(dates.words[7], chip.ink_type_code, shortDate, dated);
    rows[ChipIed] = ChipDateWordText(dates.words[1], chip.ink_type_code, shortDate, dated);
    if (dated && ShowsExpiryMarks(modelNumber)) {
        const uint32_t bit = 1u << slot;
        if (record.ink_expiry_warning_slots & bit)
            rows[ChipIed].Back = kChipYellow;
        if (record.ink_expiry_alert_slots & bit) {
            rows[ChipIed].Back = kChipRed;
            rows[ChipIed].Font = kChipWhite;
        }
    }

    PaintWriteDate(v, record.vrb_psc_date[slot], shortDate);
    PaintUsage(v, record.chip_usage[slot]);
}

}  // namespace ChipSlotView

TChipText ChipDateText(int year, int month, int day, const TShortDateFormat& shortDate)
{
    if (!ChipSlotView::IsChipCalendarDate(year, month, day))
        return {"Cnv. err", kChipRed};
    return {NormalizeDateText(shortDate(year, month, day)), kChipText};
}

TChipSlotView ChipSlotViewOf(const sysrpt_binary_data& record, size_t slot, int modelNumber, bool analysis,
                             const TShortDateFormat& shortDate)
{
    TChipSlotView v;
    if (slot >= record.err_status.size())
        return v;
    switch (record.rcv_status[slot]) {
    case 1: v.SlotLamp = kChipYellow; break;
    case 2: v.SlotLamp = kChipRed; break;
    default: break;
    }
    const int32_t read = record.chip_info[slot + 1].chip_read_flag;
    if (read == 1) {
        ChipSlotView::PaintReadChip(v, record, slot, modelNumber, analysis, shortDate);
    } else if (read == 0) {
        v.Rows[ChipResult].Text = analysis ? "0" : "NG";
        ChipSlotView::PaintErrStatus(v, record.err_status[slot], false, analysis);
    }
    return v;
}
