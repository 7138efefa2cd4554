#include "monitor/ChipSlotView.h"

#include "monitor/MonitorCodeTables.h"
#include "monitor/SysRptDecoder.h"
#include "SysRptBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ChipSlotViewTest {

std::string YearFirst(int y, int m, int d)
{
    return std::to_string(y) + "/" + std::to_string(m) + "/" + std::to_string(d);
}

using TRecord = std::unique_ptr<sysrpt_binary_data>;

// A decoded report of one fill byte.
TRecord Decoded(uint8_t fill)
{
    auto r = std::make_unique<sysrpt_binary_data>();
    EXPECT_EQ(DecodeSysRpt(*r, TSysRptBuilder(fill).Bytes()), 0);
    return r;
}

// Slot 3 (index 2) read, every other value of the report missing.
TRecord ReadChip()
{
    TRecord r = Decoded(0xFF);
    r->chip_info[3].chip_read_flag = 1;
    return r;
}

TChipSlotView View(const sysrpt_binary_data& r, bool analysis, int model = 24, size_t slot = 2)
{
    return ChipSlotViewOf(r, slot, model, analysis, YearFirst);
}

int32_t ChipDateWord(int year, int month, int day) { return (year << 20) | (month << 16) | (day << 11); }

TEST(ChipSlotView, AllMissingValuesOfAReadChip)
{
    const TRecord r = ReadChip();
    const TChipSlotView v = View(*r, false);
    EXPECT_EQ(v[ChipResult].Text, "OK");
    EXPECT_EQ(v.ErrStatusText, "-");
    EXPECT_EQ(v.ErrStatusLamp, kChipGrey);
    EXPECT_EQ(v[ChipColor], (TChipText{"-", kChipBlack}));
    EXPECT_EQ(v.ColorMark, kChipGrey);
    for (TChipRow row : {ChipFormat, ChipType, ChipKind, ChipExKind, ChipCapa, ChipCnsm, ChipCpny, ChipSeri, ChipCnt,
                         ChipStts, ChipVrbPscDate, ChipDateType, ChipFcaCap, ChipConsRt, ChipLknFlg, ChipFrdFlg})
        EXPECT_EQ(v[row], TChipText{}) << row;
    EXPECT_EQ(v[ChipIpd].Text, "S/C unsupported");
    EXPECT_EQ(v[ChipIed].Text, "S/C unsupported");
    EXPECT_EQ(v.SlotLamp, kChipGrey);
    // Analysis mode shows the stored words where a rule says so.
    const TChipSlotView a = View(*r, true);
    EXPECT_EQ(a[ChipResult].Text, "1");
    EXPECT_EQ(a[ChipFormat].Text, "-1");
    EXPECT_EQ(a[ChipStts].Text, "4294967295");
    EXPECT_EQ(a[ChipColor].Text, "-");
    EXPECT_EQ(a[ChipCapa].Text, "-");
}

TEST(ChipSlotView, AllZeroReportIsAFailedReadOfEverySlot)
{
    const TRecord r = Decoded(0x00);
    for (size_t slot = 0; slot < 12; ++slot) {
        const TChipSlotView v = View(*r, false, 24, slot);
        EXPECT_EQ(v[ChipResult].Text, "NG");
        EXPECT_EQ(v.ErrStatusText, "-");
        EXPECT_EQ(v.ErrStatusLamp, kChipGrey);
        EXPECT_EQ(v[ChipCapa], TChipText{});
        EXPECT_EQ(v[ChipLknFlg], TChipText{});
    }
    // An all-0xFF report reads nothing: no result, a white lamp without text.
    const TRecord none = Decoded(0xFF);
    const TChipSlotView v = View(*none, false, 24, 11);
    EXPECT_EQ(v[ChipResult].Text, "-");
    EXPECT_EQ(v.ErrStatusText, "");
    EXPECT_EQ(v.ErrStatusLamp, kChipWhite);
}

TEST(ChipSlotView, ErrorStatusByPathAndCode)
{
    struct Case {
        int32_t read, code;
        bool analysis;
        const char* text;
        uint32_t lamp;
        TChipRow highlighted;  // ChipRows: none
        const char* result;
    };
    const Case cases[] = {
        {1, 0, false, "", kChipGreen, ChipRows, "OK"},
        {0, 0, false, "-", kChipGrey, ChipRows, "NG"},
        {0, 0, true, "-", kChipGrey, ChipRows, "0"},
        {1, -1, false, "-", kChipGrey, ChipRows, "OK"},
        {1, 3, false, "Broken Chip 3", kChipRed, ChipRows, "OK"},
        {1, 3, true, "3", kChipRed, ChipRows, "1"},
        {1, 40, false, "40", kChipRed, ChipRows, "OK"},
        {1, 51, false, "Col. Err", kChipYellow, ChipColorErr, "OK"},
        {1, 52, false, "Ink Err", kChipYellow, ChipKind, "OK"},
        {0, 52, false, "Ink Err", kChipYellow, ChipKind, "NG"},
        {1, 53, true, "53", kChipYellow, ChipCpny, "1"},
        {0, 58, false, "Size Err", kChipYellow, ChipCapa, "NG"},
        {1, 54, false, "Ink End", kChipYellow, ChipRows, "OK"},
        {1, int32_t(0xFFFFFFFE), false, "4294967294", kChipYellow, ChipRows, "OK"},
        {2, 52, false, "", kChipWhite, ChipRows, "-"},
        {-1, 3, true, "", kChipWhite, ChipRows, "-"},
    };
    for (const Case& k : cases) {
        TRecord r = ReadChip();
        r->chip_info[3].chip_read_flag = k.read;
        r->err_status[2] = k.code;
        const TChipSlotView v = View(*r, k.analysis);
        SCOPED_TRACE(std::to_string(k.read) + " " + std::to_string(k.code));
        EXPECT_EQ(v.ErrStatusText, k.text);
        EXPECT_EQ(v.ErrStatusLamp, k.lamp);
        EXPECT_EQ(v[ChipResult].Text, k.result);
        for (int row = 0; row < ChipRows; ++row)
            EXPECT_EQ(v.Rows[size_t(row)].Back, row == k.highlighted ? kChipYellow : kChipGrey) << row;
    }
}

TEST(ChipSlotView, NamedCodesInBothModes)
{
    struct Case {
        const char* what;
        std::function<void(chip_info_record&)> set;
        TChipRow row;
        TChipText plain, analysis;
    };
    const Case cases[] = {
        {"format 0", [](chip_info_record& c) { c.chip_format_code = 0; }, ChipFormat, {"YQ"}, {"0"}},
        {"format 1", [](chip_info_record& c) { c.chip_format_code = 1; }, ChipFormat, {"YRZ"}, {"1"}},
        {"format 2", [](chip_info_record& c) { c.chip_format_code = 2; }, ChipFormat, {"-"}, {"2"}},
        {"colour", [](chip_info_record& c) { c.ink_color_code = 4; }, ChipColor, {"Y", 0x000000}, {"4", 0x000000}},
        {"colour low byte", [](chip_info_record& c) { c.ink_color_code = 0x101; }, ChipColor, {"K", 0xFFFFFF},
         {"257", 0xFFFFFF}},
        {"colour unknown", [](chip_info_record& c) { c.ink_color_code = 99; }, ChipColor, {"99", kChipRed},
         {"99", kChipRed}},
        {"type", [](chip_info_record& c) { c.ink_type_code = 2; }, ChipType, {"GV28R"}, {"2"}},
        {"type unknown", [](chip_info_record& c) { c.ink_type_code = 77; }, ChipType, {"77", kChipRed}, {"77"}},
        {"type negative", [](chip_info_record& c) { c.ink_type_code = -2; }, ChipType, {"4294967294", kChipRed},
         {"4294967294"}},
        {"kind", [](chip_info_record& c) { c.ink_kind_code = 24; }, ChipKind, {"ZORE"}, {"24"}},
        {"kind unknown", [](chip_info_record& c) { c.ink_kind_code = 200; }, ChipKind, {"200", kChipRed}, {"200"}},
        {"company", [](chip_info_record& c) { c.company_code = 1; }, ChipCpny, {"ORVIK"}, {"1"}},
        {"company unknown", [](chip_info_record& c) { c.company_code = 2; }, ChipCpny, {"2", kChipRed}, {"2"}},
        {"serial", [](chip_info_record& c) { c.chip_serial_number = int32_t(0x80000000); }, ChipSeri,
         {"2147483648"}, {"2147483648"}},
        {"counter", [](chip_info_record& c) { c.insertion_count = 0; }, ChipCnt, {"0"}, {"0"}},
        {"ink end on", [](chip_info_record& c) { c.ink_empty_flag = 1; }, ChipStts, {"ON"}, {"1"}},
        {"ink end off", [](chip_info_record& c) { c.ink_empty_flag = 0; }, ChipStts, {"OFF"}, {"0"}},
    };
    for (const Case& k : cases) {
        TRecord r = ReadChip();
        k.set(r->chip_info[3]);
        EXPECT_EQ(View(*r, false)[k.row], k.plain) << k.what;
        EXPECT_EQ(View(*r, true)[k.row], k.analysis) << k.what;
    }
    TRecord r = ReadChip();
    r->chip_info[3].ink_color_code = 4;
    EXPECT_EQ(View(*r, true).ColorMark, 0x33EEFFu);
    r->chip_info[3].ink_color_code = 99;
    EXPECT_EQ(View(*r, false).ColorMark, kChipGrey);
}

TEST(ChipSlotView, ExtendedKind)
{
    struct Case {
        uint8_t byte;
        const char *plain, *analysis;
    };
    for (const Case& k : {Case{'A', "A", "65"}, Case{0xB1, "ｱ", "177"}, Case{0x00, "", "0"}, Case{0xFF, "-", "-"}}) {
        TRecord r = ReadChip();
        r->extended_ink_kind[2] = k.byte;
        EXPECT_EQ(View(*r, false)[ChipExKind].Text, k.plain) << int(k.byte);
        EXPECT_EQ(View(*r, true)[ChipExKind].Text, k.analysis) << int(k.byte);
    }
}

TEST(ChipSlotView, CapacityAndConsumption)
{
    constexpr uint64_t none = ~uint64_t{0};
    struct Case {
        uint32_t capacity, consumption;
        uint64_t wideCapacity, wideConsumption;
        const char *capa, *cnsm, *rawCapa, *rawCnsm;
    };
    const Case cases[] = {
        {500000000, 123456789, 7, 7, "500 ml", "123 ml", "500000000", "123456789"},
        {100000001, 0, 7, 7, "100 ml", "0 ml", "100000001", "0"},
        {100000000, 5, 200000000, 1000000, "200 ml", "1 ml", "200000000", "1000000"},
        {50000000, 1, 1500000000000, none, "1500000 ml", "unsupported", "1500000000000", "1"},
        {0, 0, none, 0, "unsupported", "0 ml", "0", "0"},
        // No capacity: the consumption keeps its own 32-bit word.
        {0xFFFFFFFF, 3000000, 7, 7, "-", "3 ml", "-", "3000000"},
        {50000000, 0xFFFFFFFF, 7, 7, "0 ml", "-", "7", "-"},
    };
    for (const Case& k : cases) {
        TRecord r = ReadChip();
        r->chip_info[3].ink_capacity = k.capacity;
        r->chip_info[3].ink_consumption = k.consumption;
        r->ink_volume[2] = {k.wideCapacity, k.wideConsumption};
        const TChipSlotView v = View(*r, false), a = View(*r, true);
        SCOPED_TRACE(k.capacity);
        EXPECT_EQ(v[ChipCapa].Text, k.capa);
        EXPECT_EQ(v[ChipCnsm].Text, k.cnsm);
        EXPECT_EQ(a[ChipCapa].Text, k.rawCapa);
        EXPECT_EQ(a[ChipCnsm].Text, k.rawCnsm);
    }
}

TEST(ChipSlotView, CapacityFromReportBytes)
{
    // The wide words follow the report's big-endian bytes.
    TSysRptBuilder report(0xFF);
    report.Set(SysRptLayout().chip_info[3].chip_read_flag, 1)
        .SetBytes(SysRptLayout().chip_info[3].ink_capacity, {0x05, 0xF5, 0xE1, 0x00})
        .SetBytes(SysRptLayout().ink_volume[2].capacity_nl, {0, 0, 0, 0, 0x0B, 0xEB, 0xC2, 0x00});
    auto r = std::make_unique<sysrpt_binary_data>();
    ASSERT_EQ(DecodeSysRpt(*r, report.Bytes()), 0);
    EXPECT_EQ(View(*r, false)[ChipCapa].Text, "200 ml");
    report.SetBytes(SysRptLayout().chip_info[3].ink_capacity, {0x05, 0xF5, 0xE1, 0x01});
    ASSERT_EQ(DecodeSysRpt(*r, report.Bytes()), 0);
    EXPECT_EQ(View(*r, false)[ChipCapa].Text, "100 ml");
}

TEST(ChipSlotView, ProductionAndExpiryDates)
{
    struct Case {
        int32_t inkType, word;
        TChipText text;
    };
    const Case cases[] = {
        {6, ChipDateWord(2021, 10, 10), {"2021/10/10"}},
        {6, ChipDateWord(2024, 2, 29), {"2024/02/29"}},
        {6, ChipDateWord(2021, 1, 5), {"2021/01/05"}},
        {6, ChipDateWord(2021, 13, 10), {"Cnv. err", kChipRed}},
        {6, ChipDateWord(2021, 2, 31), {"Cnv. err", kChipRed}},
        {6, ChipDateWord(2023, 2, 29), {"Cnv. err", kChipRed}},
        {6, ChipDateWord(0, 1, 1), {"Cnv. err", kChipRed}},
        {6, ChipDateWord(2021, 0, 1), {"Cnv. err", kChipRed}},
        {6, ChipDateWord(2021, 1, 0), {"Cnv. err", kChipRed}},
        {6, int32_t(0x80000000), {"unregistered"}},
        {6, -2, {"unregistered"}},
        {6, -1, {"F/W unsupported"}},
        {1, ChipDateWord(2021, 10, 10), {"S/C unsupported"}},
        {-1, -1, {"S/C unsupported"}},
    };
    for (const Case& k : cases) {
        TRecord r = ReadChip();
        r->chip_info[3].ink_type_code = k.inkType;
        r->chip_dates[2].words[7] = k.word;
        r->chip_dates[2].words[1] = k.word;
        const TChipSlotView v = View(*r, false);
        EXPECT_EQ(v[ChipIpd], k.text) << k.word;
        EXPECT_EQ(v[ChipIed], k.text) << k.word;
        EXPECT_EQ(View(*r, true)[ChipIpd], k.text) << k.word;
    }
    // Report bytes 7E 5C F8 00: 31 December 2021.
    TRecord r = ReadChip();
    r->chip_info[3].ink_type_code = 6;
    r->chip_dates[2].words[1] = 0x7E5CF800;
    EXPECT_EQ(View(*r, false)[ChipIed].Text, "2021/12/31");
}

TEST(ChipSlotView, DatesFollowThePcShortDateFormat)
{
    TRecord r = ReadChip();
    r->chip_info[3].ink_type_code = 6;
    r->chip_dates[2].words[7] = ChipDateWord(2021, 3, 4);
    const auto monthFirst = [](int y, int m, int d) {
        return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y % 100);
    };
    EXPECT_EQ(ChipSlotViewOf(*r, 2, 24, false, monthFirst)[ChipIpd].Text, "03/04/21");
    const auto dotted = [](int y, int m, int d) {
        return std::to_string(d) + "." + std::to_string(m) + "." + std::to_string(y);
    };
    EXPECT_EQ(ChipSlotViewOf(*r, 2, 24, false, dotted)[ChipIpd].Text, "04.03.2021");
}

TEST(ChipSlotView, ExpiryMarksOfModels17And89)
{
    struct Case {
        int model;
        uint32_t warning, alert;
        int32_t word;
        uint32_t back, font;
    };
    const int32_t date = ChipDateWord(2025, 6, 30);
    const uint32_t slot3 = 1u << 2;
    const Case cases[] = {
        {17, slot3, 0, date, kChipYellow, kChipText},
        {89, 0, slot3, date, kChipRed, kChipWhite},
        {17, slot3, slot3, date, kChipRed, kChipWhite},
        {17, 1u << 3, 1u << 1, date, kChipGrey, kChipText},
        {24, slot3, slot3, date, kChipGrey, kChipText},
        // Marks only follow a date that is shown.
        {17, slot3, slot3, ChipDateWord(2025, 2, 30), kChipGrey, kChipRed},
        {89, slot3, slot3, -1, kChipGrey, kChipText},
    };
    for (const Case& k : cases) {
        TRecord r = ReadChip();
        r->chip_info[3].ink_type_code = 6;
        r->chip_dates[2].words[1] = k.word;
        r->chip_dates[2].words[7] = date;
        r->ink_expiry_warning_slots = k.warning;
        r->ink_expiry_alert_slots = k.alert;
        const TChipSlotView v = View(*r, false, k.model);
        SCOPED_TRACE(k.model);
        EXPECT_EQ(v[ChipIed].Back, k.back);
        EXPECT_EQ(v[ChipIed].Font, k.font);
        EXPECT_EQ(v[ChipIpd].Back, kChipGrey);
    }
}

TEST(ChipSlotView, WriteDateAndWriter)
{
    struct Case {
        int32_t word;
        TChipText date;
        const char* writer;
    };
    const auto word = [](int kind, int y, int m, int d) { return (kind << 28) | (y << 16) | (m << 8) | d; };
    const Case cases[] = {
        {word(1, 2021, 13, 10), {"Cnv. err", kChipRed}, "カードライター"},
        {word(0, 2021, 10, 10), {"2021/10/10"}, "無効"},
        {word(2, 2021, 2, 30), {"Cnv. err", kChipRed}, "生技治具"},
        {word(3, 2021, 12, 31), {"2021/12/31"}, "-"},
        {0x17E50C1F, {"2021/12/31"}, "カードライター"},
        {-1, {"-"}, "-"},
    };
    for (const Case& k : cases) {
        TRecord r = ReadChip();
        r->vrb_psc_date[2] = k.word;
        for (bool analysis : {false, true}) {
            const TChipSlotView v = View(*r, analysis);
            EXPECT_EQ(v[ChipVrbPscDate], k.date) << k.word;
            EXPECT_EQ(v[ChipDateType].Text, k.writer) << k.word;
        }
    }
}

TEST(ChipSlotView, UsageRows)
{
    struct Case {
        uint16_t fca;
        std::array<uint8_t, 5> marks;
        std::array<uint8_t, 3> lock;
        uint8_t tamper;
        const char *fcaText, *rate, *lockText, *tamperText;
    };
    const auto disabled = kChipLockDisabledPattern;
    const Case cases[] = {
        {300, {'O', 'R', 0, 0, 0}, {0xFF, 0xFF, 0xFF}, 0xFF, "300", "20/40/-/-/-", "-", "-"},
        {1, {'O', 'R', 'V', 'I', 'K'}, disabled, 1, "1", "20/40/60/80/100", "ロック無効", "改竄検出"},
        {0, {'R', 'O', 'V', 'I', 'K'}, {1, 2, 3}, 0, "0", "-/-/60/80/100", "不明", "不明"},
        {2, {0, 0, 0, 0, 0}, {0xFF, 0xFF, 0}, 2, "2", "-/-/-/-/-", "不明", "不明"},
        {0xFFFF, {'O', 'R', 'V', 'I', 'K'}, disabled, 1, "-", "-", "-", "-"},
    };
    for (const Case& k : cases) {
        TRecord r = ReadChip();
        chip_usage_record& u = r->chip_usage[2];
        u.fca_capacity = k.fca;
        u.consumption_stage_marks = k.marks;
        u.state_code = k.lock;
        u.state_flag = k.tamper;
        const TChipSlotView v = View(*r, true);
        SCOPED_TRACE(k.fca);
        EXPECT_EQ(v[ChipFcaCap].Text, k.fcaText);
        EXPECT_EQ(v[ChipConsRt].Text, k.rate);
        EXPECT_EQ(v[ChipLknFlg].Text, k.lockText);
        EXPECT_EQ(v[ChipFrdFlg].Text, k.tamperText);
    }
}

TEST(ChipSlotView, SlotLampOnEveryPath)
{
    for (int32_t read : {1, 0, -1}) {
        TRecord r = ReadChip();
        r->chip_info[3].chip_read_flag = read;
        for (auto [status, lamp] : {std::pair{1, kChipYellow}, {2, kChipRed}, {0, kChipGrey}, {-1, kChipGrey}}) {
            r->rcv_status[2] = status;
            EXPECT_EQ(View(*r, false).SlotLamp, lamp) << read << " " << status;
        }
    }
}

TEST(ChipSlotView, FailedAndEmptyPathsShowNoChipData)
{
    for (int32_t read : {0, -1}) {
        TRecord r = Decoded(0x00);
        r->chip_info[3].chip_read_flag = read;
        r->chip_info[3].ink_color_code = 1;
        r->chip_info[3].ink_capacity = 500000000;
        r->chip_usage[2].fca_capacity = 5;
        const TChipSlotView v = View(*r, false);
        for (TChipRow row : {ChipColor, ChipCapa, ChipFcaCap, ChipIpd})
            EXPECT_EQ(v[row], TChipText{}) << read << " " << row;
        EXPECT_EQ(v.ColorMark, kChipGrey);
    }
}

}  // namespace ChipSlotViewTest
