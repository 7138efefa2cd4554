// The ink-slot columns of the monitors that show one column per slot or ink
// unit (ink-system, smart-chip and sensor monitors): which of the twelve
// positions show, where they stand, how they are numbered and how wide the
// window becomes. Free of any widget; the windows only apply the result.
//
// Rules:
// - A position is shown when the model is the "unknown" entry (110) and the
//   position lies below the model's slot count, or, for every other model,
//   when its slot code is not 0.
// - Shown columns are packed from Start in position order, Pitch apart, with
//   no gap for an empty position.
// - On a model whose origin is on the right the shown columns are mirrored:
//   the first shown position takes the place of the last shown one and so on.
//   Places are exchanged only within the shown columns.
// - Numbers: "unknown" numbers every position 1 to 12 by its place; other
//   models number the shown positions 1, 2, 3 ... in position order, whatever
//   their place after mirroring; empty positions have no number.
// - RowWidth = Pitch x shown - Gap (the width the shown columns cover, -Gap
//   when none shows); ClientWidth = RowWidth + Margin.
#pragma once

#include "common/ByteConv.h"

#include <array>
#include <span>
#include <string>

struct TModelData;

constexpr int kSlotColumns = 12;

struct TSlotColumnParams {
    int Start = 110;   // Left of the first shown column
    int Pitch = 50;    // column width plus the gap between columns
    int Gap = 10;      // the gap, not counted after the last column
    int Margin = 120;  // client width beyond the columns' width
    // Model numbers whose origin is on the right (each monitor has its own list).
    std::span<const int> OriginRightModels;
    // True: every model is laid out from the right (the list is not read).
    bool AllOriginRight = false;
};

struct TSlotColumnLayout {
    std::array<bool, kSlotColumns> Shown{};
    std::array<int, kSlotColumns> Left{};  // of the shown columns; -1 for hidden ones
    std::array<std::string, kSlotColumns> Number;  // "" for no number
    int ShownCount = 0;
    bool OriginRight = false;  // the guide's right arrow shows, its left arrow and spacer hide
    int RowWidth = 0;
    int ClientWidth = 0;
};

// The columns of a model (its model number and slot count; a count outside
// 0 to 12 is taken as the nearer bound) with its twelve slot codes.
TSlotColumnLayout ArrangeSlotColumns(const TSlotColumnParams& params, int modelNumber, int slotCount,
                                     const TSlotLayout& codes);

// The slot codes of a model-map entry, from its slot layout code. A missing
// entry, and a code that is short or holds a character other than '0'-'9'
// and 'A'-'Z', give twelve empty slots (code 0): the window still shows.
TSlotLayout ModelSlotCodes(const TModelData* model);

// The slot codes a monitor lays its columns out by at showing: the model's
// codes, or none for a model whose machine type hides its slots.
TSlotLayout ShownSlotCodes(const TModelData* model, long long machineType);

// The codes of the printer's ink set: for a model that GetInkSlotLayout
// lists, its layout for the record's ink-set code, the printer's ink-type
// parameter and serial number; other models keep the codes they have.
void ApplyPrinterInkLayout(TSlotLayout& codes, int modelNumber, int32_t inkSetCode, int inkType,
                           const std::string& serial);

// Models 27 with machine type 3 and 28 with machine type 2 (parameter record
// 54 of the printer) carry no ink slots the monitors can show.
bool MachineTypeHidesSlots(int modelNumber, long long machineType);
