// What the sensor monitor shows, free of any widget: the lamp rows, printer
// bars and slot columns of the window for the monitored model, and what each
// chip, lamp and bar shows of a record. Colours are 0xRRGGBB.
#pragma once

#include "common/ByteConv.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

struct sysrpt_binary_data;
struct TModelData;

constexpr int kSensorSlots = 12;

// The printer bars a model has below the slot columns.
enum class TSensorBars { AllFour, CoverOnly, CoverAndMaintenance };
TSensorBars SensorBarsOf(int modelNumber);
// The models whose origin is on the right (slot 1 shows rightmost).
std::span<const int> SensorOriginRightModels();

// The lamp rows of a model's ink supply type: ink bags (5) show their S/C
// card lamps in the near-end row; type 3 captions the near-end row as the
// S/C card row. Tops are on the form (captions) and in the column (lamps).
struct TSensorLampRows {
    int CtrgCaption = 0;  // message of the cartridge row's caption
    int NearCaption = 0;  // message of the near-end row's caption
    bool NearShown = true;
    bool CardShown = false;
    bool operator==(const TSensorLampRows&) const = default;
};
TSensorLampRows SensorLampRowsOf(int inkSupplyType);
constexpr int kSensorColumnHeight = 240;
constexpr int kSensorMiddleLampTop = 140;
constexpr int kSensorMiddleCaptionTop = 160;
constexpr int kSensorReadLampTop = 190;
constexpr int kSensorReadCaptionTop = 210;

// The printer bars' captions and bars by row: cover, left and right
// maintenance cover, PF origin. A hidden row keeps no place.
enum TSensorBarRow { CoverBar, MainteLBar, MainteRBar, PfOriginBar, SensorBarRows };
struct TSensorBarLayout {
    std::array<bool, SensorBarRows> Shown{};
    std::array<int, SensorBarRows> Top{};
    int ButtonTop = 0;
    int ClientHeight = 0;
    bool operator==(const TSensorBarLayout&) const = default;
};
TSensorBarLayout SensorBarLayoutOf(TSensorBars bars);

// What one display shows of a slot: the ink-colour chip and the four lamps
// (cartridge, near end, S/C card, S/C read).
struct TSensorSlotView {
    std::string ChipName;
    uint32_t ChipText = 0, ChipBack = 0;
    uint32_t Ctrg = 0, Near = 0, Card = 0, Read = 0;
    bool operator==(const TSensorSlotView&) const = default;
};
struct TSensorBarView {
    std::string Caption;
    uint32_t Font = 0, Brush = 0;
    bool operator==(const TSensorBarView&) const = default;
};
struct TSensorView {
    std::array<TSensorSlotView, kSensorSlots> Slots;
    std::array<TSensorBarView, SensorBarRows> Bars;
};
// All twelve slots and all four bars, shown or not. A slot code outside the
// colour table shows the empty chip.
TSensorView SensorViewOf(const sysrpt_binary_data& record, const TSlotLayout& slotCodes);
// The bars before any record: "-" in dark on grey.
TSensorBarView SensorBlankBar();
