// The records the list-up builders read, at their real sizes: one table each
// for the adjustment, setup and log-analysis builders, one row per record (or
// per run of records), grouped by the builder that reads them. The list-up
// benchmarks build their images and fuzz seeds from them (bench/BenchImage.h),
// and the simulator's sample printer its parameter image (SamplePrinter.h). A
// builder adds its rows under its own heading in its table.
#pragma once

#include "SampleDay.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A record size that is the listed model's head-rank record size.
constexpr int kHeadRankSize = -1;

// What the sample printer's values depend on: the facts of its model that the
// builders name values by (its code, head count, ink slots and ink) and the
// head ranks' size and rank code type; and the printer's present, which the
// other pages show and its logs end in: the colours of its colour
// configuration, the firmware it runs and its main board, and its own date,
// which its history ends on (SampleHistory.h).
struct TSampleModel {
    int ModelCode = 0;
    int HeadCount = 1;
    int HeadMask = 1;      // bit i: head slot i fitted, the heads in slot order
    int InkSlots = 4;
    uint8_t InkCode = 0;   // the model's ink (SamplePrinter.cpp)
    int HeadRankSize = 0;  // kHeadRankSize's size
    int RankCodeType = 0;  // the model's head type, whose rank code check its head ranks pass
    int Colours = 4;       // the colour count its information panel names ("4C", "8C(PWQ)")
    // The versions it runs ("1.14"), as the information panels show them:
    // the main firmware, the sub-controller's (H-Cnt) and its RX210 board's;
    // "" where it has none.
    std::string MainVersion = "1.14";
    std::string SubVersion;
    std::string BoardVersion;
    uint32_t ModuleId = 0;              // its main board's module ID
    std::vector<uint8_t> BoardId;       // its main board's MAC address (BoardDependent, 6 bytes)
    // The ink colour code of the smart chip in each ink slot of its status
    // report (0: none), the ink kind of its chips (GetInkKindName), the ink
    // that InkCode names, and whether its ink-kind switching log names ink
    // products (by their InkCode) rather than kinds.
    std::vector<int32_t> ChipColours;
    uint8_t ChipInkKind = 0;
    bool InkProducts = false;
    TCivilDate Today = kFixedSampleDay;
};

// What the sample printer of a model holds in a row's record id, the row's
// record k (from 0), of size bytes.
using TSampleFill = std::vector<uint8_t> (*)(const TSampleModel& model, int id, int k, size_t size);

// A text as a record of size bytes: cut to size, or zero-filled to it.
inline std::vector<uint8_t> ZeroFilledText(const std::string& text, size_t size)
{
    std::vector<uint8_t> data(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(size, text.size())));
    data.resize(size, 0);
    return data;
}

// A temperature-unit record (30051, 35001) of the sample printer: Celsius.
inline std::vector<uint8_t> Celsius(const TSampleModel&, int, int, size_t)
{
    return {0};
}

struct TListUpRecord {
    const char* Group;   // who reads it ("frame", "family47", "FVU", ...); a seed takes one group's rows
    int Id;
    int Size;            // bytes, or kHeadRankSize
    int Count = 1;       // the records Id, Id + Step, ... (per head, per user type, per column)
    int Step = 1;
    const char* Text = nullptr;  // the data's text, zero-filled to Size; else seeded bytes (small numbers in the sample)
    // The sample printer's data where neither the text nor small numbers are what a
    // printer holds (dates and entries of a log, names, voltages, settings in their
    // units, counters of wearing parts); the benchmarks do not read it (SampleRecords.h).
    TSampleFill Sample = nullptr;
};

const std::vector<TListUpRecord>& AdjustListUpRecords();
const std::vector<TListUpRecord>& SetupListUpRecords();
const std::vector<TListUpRecord>& LogListUpRecords();
