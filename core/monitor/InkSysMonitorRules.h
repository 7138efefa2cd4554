// What the two ink-system monitors (one sub-tank per ink unit, and one
// sub-tank per pair of units) show of a status record and how their rows
// stack, free of any widget. Colours are 0xRRGGBB.
#pragma once

#include "common/ByteConv.h"
#include "monitor/SlotColumnLayout.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

struct sysrpt_binary_data;

constexpr uint32_t kInkLampGreen = 0x00FF00;
constexpr uint32_t kInkLampWhite = 0xFFFFFF;
constexpr uint32_t kInkLampRed = 0xFF0000;
constexpr uint32_t kInkLampGrey = 0xF0F0F0;  // the window's background: no value

// Models whose units the plain monitor lays out from the right.
extern const std::span<const int> kInkSysOriginRightModels;
// The unit columns of both monitors: 40 wide, 50 apart from Left 110.
TSlotColumnParams InkSysColumnParams();
TSlotColumnParams PairedInkSysColumnParams();  // every model from the right
// Model numbers whose valve state the plain monitor does not show (the valve
// captions read "-", the valve row caption is greyed).
bool ValveUnshown(int modelNumber);
// The model number that opens the paired monitor (with series code 6).
constexpr int kPairedSubTankModel = 8;

// The look of one unit's valve: 0 open (green, bold), 1 close (white), any
// other value "-" (grey).
struct TValveView {
    uint32_t Rgb = kInkLampGrey;
    std::string Text = "-";
    bool Bold = false;
    bool operator==(const TValveView&) const = default;
};
TValveView ValveViewOf(int32_t closedFlag);

// The lamps of the cartridge (1 green, 0 red), near-end (0 green, 1 red)
// sensors and of a card bit (clear green, set red); grey for other values.
uint32_t CartridgeLampRgb(int32_t flag);
uint32_t NearEndLampRgb(int32_t flag);
uint32_t CardLampRgb(uint32_t cardBits, int unit);  // unit 0 to 11

struct TInkUnitView {
    uint32_t SubL = kInkLampGrey, SubH = kInkLampGrey;  // 1 green, 0 white
    bool ValveKept = false;  // only the valve caption changes, to "-"
    TValveView Valve;
    uint32_t Cartridge = kInkLampGrey, NearEnd = kInkLampGrey, Card = kInkLampGrey;
};

struct TInkSysView {
    std::array<TInkUnitView, kSlotColumns> Units;
    // Celsius and Fahrenheit of heads 1 to 4; "-" for 255.
    std::array<std::string, 4> HeadC, HeadF;
    // The sub-tank row and the valve row show when unit 1 reports 0 or 1.
    bool SubTankRow = false, ValveRow = false;
};
// The view of a record. On the paired monitor units 1 to 6 of the sub-tank
// flags are the six pairs.
TInkSysView InkSysViewOf(const sysrpt_binary_data& record, int modelNumber);

// The slot layout of the paired monitor's model by the record's ink-set code;
// "000000000000" for a code it does not list (-1 among them).
std::string PairedInkSetLayout(int32_t inkSetCode);

// The paired monitor's six sub-tank panels, each under its two units: the
// Left of the leftmost shown unit of the pair, -1 when neither shows.
constexpr int kInkPairs = 6;
std::array<int, kInkPairs> PairPanelLefts(const TSlotColumnLayout& columns);

// ---- window layout ----
constexpr int kInkNumPanelHeight = 64;
constexpr int kInkSubPanelHeight = 50;
constexpr int kInkRowPanelHeight = 25;
constexpr int kInkUnitTop = 10;
constexpr int kInkHeadLineHeight = 25;
constexpr int kInkButtonHeight = 30;
constexpr int kInkBasePanelWidth = 140;
constexpr int kInkPairPanelTop = 70;

enum TInkRow { InkSubRow, InkValveRow, InkCtrgRow, InkNearRow, InkCardRow, InkRows };

// Which rows and head lines show.
struct TInkRowsShown {
    std::array<bool, InkRows> Rows{};
    std::array<bool, 4> HeadLines{};
};
// Where they stand: row panels' Tops within a unit column, their captions'
// Tops on the window (-1 for a hidden row; on the paired monitor the
// sub-tank captions follow the pair panels), the column height, the head
// lines' Tops, the close button's Top and the client height.
struct TInkRowsLayout {
    std::array<int, InkRows> PanelTop{-1, -1, -1, -1, -1};
    std::array<int, InkRows> CaptionTop{-1, -1, -1, -1, -1};
    int SubLCaptionTop = -1;
    int UnitHeight = 0;
    std::array<int, 4> HeadTop{-1, -1, -1, -1};
    int ButtonTop = 0;
    int ClientHeight = 0;
};
TInkRowsLayout StackInkRows(const TInkRowsShown& shown, bool paired);

// Which rows a model shows: ink bags (supply type 5) show the S/C card row in
// place of the near-end row; the sub-tank and valve rows as given.
// Head lines: 2 heads show lines 1 and 2, 4 heads (not on the paired monitor)
// lines 1 to 4, any other count line 1.
TInkRowsShown InkRowsFor(int inkSupplyType, int headCount, bool paired, bool subTankRow, bool valveRow);
// The message of the head 1 line's caption: "Head temp." for one line, "Head 1" otherwise.
int HeadLineOneMessage(const TInkRowsShown& shown);

// Messages of the window's captions.
enum : int {
    ISMON_LABEL_CTRGE_CAP = 952,
    ISMON_LABEL_INKBAG_CAP = 953,
    ISMON_LABEL_NEAR_E_CAP = 954,
    ISMON_LABEL_SC_CARD_CAP = 955,
    ISMON_LABEL_HD_TEMP_CAP = 956,
    ISMON_LABEL_HD1_TEMP_CAP = 957,
};
int CartridgeCaptionMessage(int inkSupplyType);
int NearEndCaptionMessage(int inkSupplyType);

// Head lines: their width (the columns' width, never below 0) and the Left
// of the values' base panel within it.
int HeadLineWidth(int rowWidth);
int HeadBasePanelLeft(int rowWidth);
