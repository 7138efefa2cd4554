// What the two state monitors (heater, blower and UV lamp; head voltage and
// temperature) show of the record's values and how the state monitor lays
// itself out for a model, free of any widget.
#pragma once

#include "common/Fahrenheit.h"
#include "monitor/TempMonitorRules.h"

#include <array>
#include <cstdint>
#include <string>

// A value box of the state monitor: its text, and whether the value was the
// field's no-data value (the box is then marked grey until the next showing).
struct TStateBox {
    std::string Text;
    bool NoData = false;
    bool operator==(const TStateBox&) const = default;
};
// A 16-bit value (temperature, AD value, time-out); 0xFFFF no data.
TStateBox StateBox16(uint16_t value);
// Fahrenheit of a 16-bit Celsius value, kept to 16 bits as the box shows it.
TStateBox StateFahrenheitBox16(uint16_t celsius);
// A 32-bit AD value, unsigned; 0xFFFFFFFF no data.
TStateBox StateBox32(uint32_t value);
// The UV lamp temperature: signed, empty for -1 (the box is not marked).
std::string StateUvText(int32_t value);

// The lamp of a flag as 0xRRGGBB: 1 lime, 0 white, anything else light grey.
uint32_t FlagLampRgb(int32_t flag);

// The blower word: its two state texts and, per indicator row (temperature,
// fan, warm-up signal, switch), the lit cell (0 or 1) or -1 for none.
struct TBlowerView {
    std::string ControlText, ErrorText;
    std::array<int, 4> LitCell{-1, -1, -1, -1};
};
constexpr std::array<int, 4> kBlowerIndicatorBits = {3, 2, 1, 0};
TBlowerView BlowerViewOf(uint32_t status);

// ---- head voltage and temperature monitor ----
// 8-bit values (voltage, temperatures): "-" for 0xFF.
std::string HeadValueText(uint8_t value);
std::string HeadFahrenheitText(uint8_t celsius);
// The AD value: "-" for 0xFFFF.
std::string HeadAdText(uint16_t value);
// Reads a head colour layout code into the heads' colour codes: the entries
// up to the first character that is no base-36 digit (or the end of a
// shorter code) are rewritten, the rest keep what they held.
void ReadHeadColorCodes(std::array<int32_t, 12>& codes, const std::string& layoutCode);
// Client width for a head column count: 50 per column and 150 for the titles.
int HeadVoltMonitorWidth(int columns);

// ---- layout of the heater, blower and UV-lamp state monitor ----
constexpr int kStateRows = 3;         // Pre, Pla, Aft
constexpr int kStateColumnRows = 4;   // the title row, then Pre, Pla, Aft
constexpr int kStateBoxHeights[4] = {0, 110, 169, 70};  // air knife, blower, UV lamp (heater computed)
enum TStateBoxKind { StateHeaterBox, StateAirknifeBox, StateBlowerBox, StateUvBox, StateBoxKinds };

struct THeaterStateLayout {
    std::array<std::string, kStateRows> RowTitles;
    std::array<bool, kStateRows> RowVisible{};
    // Per row, the thermistors from this index on are blanked (4: none).
    std::array<int, kStateRows> BlankFrom{4, 4, 4};
    int Columns = 0;  // thermistor columns of the heater box
    // Left of each column panel in its row's thermistor part, -1 hidden;
    // [title row, Pre, Pla, Aft][thermistor 1 to 4].
    std::array<std::array<int, 4>, kStateColumnRows> ColumnLeft{};
    int RowWidth = 0;        // the title row, the heater rows and the lamp row
    int LampPanelWidth = 0;  // each half of the lamp row
    std::array<int, kStateRows> RowTop{-1, -1, -1};
    int LampRowTop = 0;
    std::array<bool, StateBoxKinds> BoxVisible{};
    std::array<TMonitorRect, StateBoxKinds> Boxes{};  // visible ones placed
    int ButtonLeft = 0, ButtonTop = 0;
    int ClientWidth = 0, ClientHeight = 0;
};
// The window for a model's series code, heater-thermistor layout code and
// model number (0, 0, 0 for a model the map lacks: the heater box alone with
// its lamp row).
THeaterStateLayout ArrangeHeaterStateLayout(int seriesCode, int layoutCode, int modelNumber, int buttonWidth);
