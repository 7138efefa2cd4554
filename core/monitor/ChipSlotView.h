// What the smart-chip monitor shows in one slot column, worked out from the
// monitoring record alone: every row's text, font colour and background, the
// colour mark of the chip's ink, the error-status lamp and the slot lamp. The
// window only applies it. Colours are 0x00BBGGRR values.
//
// A slot takes one of three paths by its chip's read flag: read (1: every
// row), failed (0: "NG" and the error status) and empty (anything else).
// Analysis mode shows the stored codes and raw amounts in place of names and
// millilitres; the six rows that only analysis mode shows are worked out in
// both modes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct sysrpt_binary_data;

constexpr uint32_t kChipGrey = 0xF0F0F0;     // the window's background: no value
constexpr uint32_t kChipText = 0x303030;     // normal text
constexpr uint32_t kChipBlack = 0x000000;
constexpr uint32_t kChipWhite = 0xFFFFFF;
constexpr uint32_t kChipRed = 0x0000FF;
constexpr uint32_t kChipYellow = 0x00FFFF;
constexpr uint32_t kChipGreen = 0x00FF00;

// The value rows of a slot column, top to bottom.
enum TChipRow {
    ChipResult, ChipFormat, ChipColor, ChipColorErr, ChipType, ChipKind, ChipExKind, ChipCapa, ChipCnsm,
    ChipCpny, ChipSeri, ChipCnt, ChipStts, ChipIpd, ChipIed,
    // Shown in analysis mode only.
    ChipVrbPscDate, ChipDateType, ChipFcaCap, ChipConsRt, ChipLknFlg, ChipFrdFlg,
    ChipRows
};

struct TChipText {
    std::string Text = "-";
    uint32_t Font = kChipText;
    uint32_t Back = kChipGrey;

    bool operator==(const TChipText&) const = default;
};

struct TChipSlotView {
    std::array<TChipText, ChipRows> Rows{};
    std::string ErrStatusText;          // over the error-status lamp
    uint32_t ErrStatusLamp = kChipWhite;
    uint32_t ColorMark = kChipGrey;     // the small mark beside the colour name
    uint32_t SlotLamp = kChipGrey;

    const TChipText& operator[](TChipRow row) const { return Rows[row]; }
};

// The PC's short date of a calendar date (the caller checked it).
using TShortDateFormat = std::function<std::string(int year, int month, int day)>;

// Slot index 0 to 11. modelNumber decides the expiry-date warning marks;
// shortDate writes the dates (its text is then padded by NormalizeDateText).
TChipSlotView ChipSlotViewOf(const sysrpt_binary_data& record, size_t slot, int modelNumber, bool analysis,
                             const TShortDateFormat& shortDate);

// The date text of a chip date, or "Cnv. err" (with its red colour) when the
// year, month and day are no calendar date (year 0 included).
TChipText ChipDateText(int year, int month, int day, const TShortDateFormat& shortDate);
