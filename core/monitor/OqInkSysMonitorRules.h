// What the ink-system monitor of the OQ series shows, free of any widget: the
// window's widths for the model's unit count, and per ink unit the sub-tank
// sensors, the three-way valve, the float sensor and the pump, below them the
// sub-tank temperatures and the negative pressures. Colours are 0xRRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct sysrpt_binary_data;

constexpr int kOqUnits = 12;
constexpr int kOqUnitPitch = 50;
constexpr int kOqTitleWidth = 150;

// The window for a unit count given as decimal text: a text that is no number
// counts 0, a count above 12 counts 12. The client width leaves 10 pixels to
// the right of the last unit; the value panels end under it (never narrower
// than 0).
struct TOqInkSysLayout {
    int Count = 0;
    int ClientWidth = kOqTitleWidth;
    int PanelWidth = 0;
    bool operator==(const TOqInkSysLayout&) const = default;
};
TOqInkSysLayout OqInkSysLayoutOf(const std::string& unitCount);

// The left of a control centred in a parent, each half rounded down.
int CentredLeft(int outerWidth, int innerWidth);

// Lamps: the float sensor 0 green, 1 red, anything else grey (the sub-tank
// sensors use FlagLampRgb: 1 green, 0 white).
uint32_t FloatLampRgb(int32_t flag);
// The three-way valve: 1 "Pos", 0 "Neg"; the pump: 1 "ON", 0 "OFF"; else "-".
std::string ValveText(int32_t flag);
std::string PumpText(int32_t flag);
// A negative pressure in tenths of a kPa, with one decimal ("-2.5", "0.0");
// the byte 0xFF has no value: "-".
std::string NegativePressureText(int8_t tenths);

struct TOqUnitView {
    uint32_t SubHigh = 0, SubLow = 0, Float = 0;  // lamp colours
    std::string Valve, Pump;
    bool operator==(const TOqUnitView&) const = default;
};
struct TOqInkSysView {
    std::array<TOqUnitView, kOqUnits> Units;
    std::string SetTempC, SetTempF, TempC, TempF, TempAd;
    std::string SetNegPress, NegPress;
};
// Everything one display sets, all twelve units whether shown or not.
TOqInkSysView OqInkSysViewOf(const sysrpt_binary_data& record);
// What a showing puts up before any record: grey lamps, "-" captions, empty values.
TOqInkSysView OqInkSysBlankView();
