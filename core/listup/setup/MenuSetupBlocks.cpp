#include "listup/setup/MenuSetupBlocks.h"

#include "listup/setup/SetupItemTable.h"
#include "listup/setup/SetupValueTexts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace MenuSetupBlocks {

constexpr int kAnyModel = -1;

// The row of the variant for this model: its own row first, then the variant's.
template <typename Row, size_t N>
const Row* RowOf(const Row (&rows)[N], MenuSetupVariant variant, int model)
{
    const Row* any = nullptr;
    for (const Row& row : rows) {
        if (row.Variant != variant)
            continue;
        if (row.Model == model)
            return &row;
        if (row.Model == kAnyModel && !any)
            any = &row;
    }
    return any;
}

// ---- Ink status ----

constexpr int kSupportRecord = 440;

// The texts of the ink lines: the unsupported line and the label of the amount.
struct TInkLabels {
    TBiText Unsupported;
    const char* SmartChip;
};
const TInkLabels kNarrowInk{{"     SmartChip         unsupported", "     SmartChip         unsupported"},
                            "     Smart/C           "};
// The bilingual lists (families 9, 13, 15, 16 and 47): the values start in column 41.
const TInkLabels kWideInk{{"         スマートチップ                 unsupported",
                           "         SmartChip                      unsupported"},
                          "         Smart/C                        "};

// The chip's maximum: the capacity the amount is measured against, how the
// amount shows, where record 10530 keeps it, and the maximum line.
struct TInkLimit {
    uint64_t Millilitres;
    bool Litres;  // the amount in whole litres instead of a percentage
    int RecordSize;
    std::span<const int> Offsets;
    const char* MaxLine;  // nullptr: neither the amount nor a maximum line is shown
    TSmartChipSum Sum = TSmartChipSum::Wrapping;
};

const TInkLimit kLimit8000{8000, false, 72, kSmartChipTwoSlots, "     Max               8000ml"};
const TInkLimit kLimit24000{24000, false, 72, kSmartChipTwoSlots, "     Max               24000ml"};
const TInkLimit kLimit500000{500000, false, 72, kSmartChipTwoSlots, "     Max               500000ml"};
const TInkLimit kLimit100000{100000, false, 72, kSmartChipTwoSlots, "     Max               100000ml"};
// The bilingual lists show the share of any two amounts exactly; the older lists' sum wraps at
// 2^64 as they have always shown it.
const TInkLimit kLimitWide24000{24000, false, 72, kSmartChipTwoSlots, "         Max                            24000ml",
                                TSmartChipSum::Exact};
const TInkLimit kLimitLitres{96000, true, 72, kSmartChipTwoSlots, "     Max               96L"};
const TInkLimit kNoAmount{0, false, 72, kSmartChipTwoSlots, nullptr};
// Family 30: before firmware 104 two slots at 40 and 48; from 104 on six in
// the longer record (slots 2 to 5 at 24 + 32 x slot), and a maximum line one
// column further left.
constexpr int kFamily30ShortSlots[] = {40, 48};
constexpr int kFamily30LongSlots[] = {40, 48, 88, 120, 152, 184};
const TInkLimit kLimitFamily30Short{8000, false, 72, kFamily30ShortSlots, "     Max               8000ml"};
const TInkLimit kLimitFamily30Long{24000, false, 200, kFamily30LongSlots, "     Max              24000ml"};

// The limits take the frame, so that only those with a firmware gate read the firmware number.
const TInkLimit& Family30Limit(const TSetupBuilderFrame& frame, int, const std::string&)
{
    return frame.FirmwareNumber() >= 104 ? kLimitFamily30Long : kLimitFamily30Short;
}

const TInkLimit& Family2Limit(const TSetupBuilderFrame& frame, int model, const std::string&)
{
    return model == 2 || model == 50 || frame.FirmwareNumber() >= 104 ? kLimit24000 : kLimit8000;
}

const TInkLimit& Family6Limit(const TSetupBuilderFrame& frame, int model, const std::string& support)
{
    if (model == 80 || model == 82)
        return kLimitLitres;
    if (support == "3")
        return kLimit500000;
    return (model == 37 || model == 38) && frame.FirmwareNumber() <= 100 ? kLimit8000 : kLimit24000;
}

const TInkLimit& Limit8000(const TSetupBuilderFrame&, int, const std::string&)
{
    return kLimit8000;
}

const TInkLimit& Limit24000(const TSetupBuilderFrame&, int, const std::string&)
{
    return kLimit24000;
}

const TInkLimit& Family64Limit(const TSetupBuilderFrame&, int model, const std::string& support)
{
    if (model == 81)
        return kLimitLitres;
    if (model == 85)
        return kNoAmount;
    return support == "3" ? kLimit500000 : kLimit24000;
}

const TInkLimit& LimitWide24000(const TSetupBuilderFrame&, int, const std::string&)
{
    return kLimitWide24000;
}

const TInkLimit& Family1Limit(const TSetupBuilderFrame&, int, const std::string& support)
{
    return support == "3" ? kLimit100000 : kLimit24000;
}

struct TInkStatusRow {
    MenuSetupVariant Variant;
    int Model;           // kAnyModel, or the one model the row is for (tried first)
    const char* Header;  // nullptr: "[%d]: Ink Status" with the running item number; "": none
    // The support texts that go on to the amount; empty: the support record is not read.
    std::initializer_list<const char*> Supports;
    // Record 10530 without data leaves the support text as the value (else nothing).
    bool SupportWithoutAmount;
    const TInkLimit& (*LimitOf)(const TSetupBuilderFrame& frame, int model, const std::string& support);
    const TInkLabels& Labels = kNarrowInk;
};

const TInkStatusRow kInkStatusRows[] = {
    {MenuSetupVariant::Family30, kAnyModel, "[16]: Smart/C Status", {}, false, Family30Limit},
    {MenuSetupVariant::Family2, kAnyModel, "[16]: Ink Status", {"1"}, true, Family2Limit},
    {MenuSetupVariant::Family6, 59, "[13]: Ink Status", {"1", "3"}, false, Family6Limit},
    {MenuSetupVariant::Family6, kAnyModel, "[16]: Ink Status", {"1", "3"}, false, Family6Limit},
    {MenuSetupVariant::Family41, kAnyModel, nullptr, {"1"}, true, Limit8000},
    {MenuSetupVariant::Family46, kAnyModel, "[13]: Ink Status", {"1"}, true, Limit8000},
    {MenuSetupVariant::Family13Group, kAnyModel, "", {"1"}, false, LimitWide24000, kWideInk},
    {MenuSetupVariant::Family1, kAnyModel, "<Ink Status>", {"1", "3"}, false, Family1Limit},
    {MenuSetupVariant::Family60, kAnyModel, nullptr, {"1"}, false, Limit24000},
    {MenuSetupVariant::Family64, kAnyModel, "[ 1]: Remain Ink", {"1", "3"}, false, Family64Limit},
    {MenuSetupVariant::Default, kAnyModel, "[17]: Ink Status", {"1"}, false, Limit8000},
};

// ---- Network addresses ----

constexpr int kAlways = INT_MIN;
constexpr int kNever = INT_MAX;

struct TNetworkItem {
    const char* Prefix;
    const char* Label;  // nullptr: the label of the setup item
    int SetupItem;      // 0: Record is the item's record
    int Record;
};

using TNetworkItems = std::array<TNetworkItem, 3>;

// Families 2 and 6 (model 59 numbered three lower), and the "<< Initial >>" items of families 41 and 46.
const TNetworkItems kNumberedItems{{{"[23]: ", "IP Address     = ", 0, 30522},
                                    {"[24]: ", "Subnet Mask    = ", 0, 30523},
                                    {"[25]: ", "Gateway        = ", 0, 30524}}};
const TNetworkItems kModel59Items{{{"[20]: ", "IP Address     = ", 0, 30522},
                                   {"[21]: ", "Subnet Mask    = ", 0, 30523},
                                   {"[22]: ", "Gateway        = ", 0, 30524}}};
const TNetworkItems kInitialItems{{{"[ 3]: ", "IP Address     = ", 0, 30522},
                                   {"[ 4]: ", "Subnet Mask    = ", 0, 30523},
                                   {"[ 5]: ", "Gateway        = ", 0, 30524}}};
// Family 64's "<< Initial >>" items, after its temperature unit and header dump.
const TNetworkItems kInitialItemsFrom5{{{"[ 5]: ", "IP Address     = ", 0, 30522},
                                        {"[ 6]: ", "Subnet Mask    = ", 0, 30523},
                                        {"[ 7]: ", "Gateway        = ", 0, 30524}}};
// Family 30 takes its records and labels from setup items 22 to 24.
const TNetworkItems kSetupItemItems{{{"[22]: ", nullptr, 22, 0}, {"[23]: ", nullptr, 23, 0}, {"[24]: ", nullptr, 24, 0}}};
// The default list: setup items 22 to 24, numbered one higher.
const TNetworkItems kDefaultItems{{{"[23]: ", nullptr, 22, 0}, {"[24]: ", nullptr, 23, 0}, {"[25]: ", nullptr, 24, 0}}};
const TNetworkItems kSeries20Items{
    {{"", " IP Address  = ", 0, 30400}, {"", " Subnet      = ", 0, 30402}, {"", " Gateway     = ", 0, 30403}}};

struct TNetworkRow {
    MenuSetupVariant Variant;
    int Model;  // kAnyModel, or the one model the row is for (tried first)
    const TNetworkItems& Items;
    // Space-padded for these models and from this firmware number on, else zero-padded.
    std::initializer_list<int> SpacedModels;
    int SpacedFromFirmware;
};

const TNetworkRow kNetworkRows[] = {
    {MenuSetupVariant::Series20, kAnyModel, kSeries20Items, {}, kNever},
    {MenuSetupVariant::Family30, kAnyModel, kSetupItemItems, {}, kNever},
    {MenuSetupVariant::Family2, kAnyModel, kNumberedItems, {2, 50}, 203},
    {MenuSetupVariant::Family6, 59, kModel59Items, {}, kAlways},
    {MenuSetupVariant::Family6, kAnyModel, kNumberedItems, {6, 12, 59, 80, 86}, 204},
    {MenuSetupVariant::Family41, kAnyModel, kInitialItems, {}, kAlways},
    {MenuSetupVariant::Family46, kAnyModel, kInitialItems, {}, kAlways},
    {MenuSetupVariant::Family60, kAnyModel, kInitialItems, {}, kAlways},
    {MenuSetupVariant::Family64, kAnyModel, kInitialItemsFrom5, {}, kAlways},
    {MenuSetupVariant::Default, kAnyModel, kDefaultItems, {}, 300},
};

// ---- Roll kind ----

constexpr int kRollKindItem = 17;

const char* const kMediaSelect[] = {"Off", "Media1", "Media2", "Media3"};
const TOptionList MediaSelectNames{kMediaSelect};

// The lengths of the rolls of setup item 17 (family 30 and the default list).
constexpr TRollRecordRun kOtherRollLengths{33000, 4};

struct TRollKindRow {
    MenuSetupVariant Variant;
    int Model;  // kAnyModel, or the one model the row is for (tried first)
    const char* Prefix;  // nullptr: the running item number
    const char* Label;  // nullptr: the label of setup item 17
    int KindRecord;     // 0: the record of setup item 17
    TRollRecordRun Lengths;
    TOptionList Names;
    bool HalfUp = false;  // the metres rounded half up instead of cut
};

const TRollKindRow kRollKindRows[] = {
    {MenuSetupVariant::Family30, kAnyModel, "[17]: ", nullptr, 0, kOtherRollLengths, RollSelectNames},
    {MenuSetupVariant::Family2, kAnyModel, "[17]: ", nullptr, kRollSelectRecord, kRollLengths, RollSelectNames},
    {MenuSetupVariant::Family6, 59, "[14]: ", "Media Kind     = ", kRollSelectRecord, kRollLengths, MediaSelectNames},
    {MenuSetupVariant::Family6, kAnyModel, "[17]: ", nullptr, kRollSelectRecord, kRollLengths, RollSelectNames},
    {MenuSetupVariant::Family41, kAnyModel, "[11]: ", nullptr, kRollSelectRecord, kRollLengths, RollSelectNames},
    {MenuSetupVariant::Family46, kAnyModel, "[ 9]: ", nullptr, kRollSelectRecord, kRollLengths, RollSelectNames},
    {MenuSetupVariant::Family60, kAnyModel, nullptr, nullptr, kRollSelectRecord, kRollLengths, RollSelectNames},
    {MenuSetupVariant::Family64, kAnyModel, "[ 4]: ", nullptr, kRollSelectRecord, kRollLengths, RollSelectNames, true},
    {MenuSetupVariant::Family1, kAnyModel, "          [ 4]: ", "Roll Length = ", kRollSelectRecord, kRollLengths, RollSelectNames, true},
    {MenuSetupVariant::Default, 61, "[18]: ", nullptr, 0, kOtherRollLengths, RollSelectNames, true},
    {MenuSetupVariant::Default, 62, "[18]: ", nullptr, 0, kOtherRollLengths, RollSelectNames, true},
    {MenuSetupVariant::Default, kAnyModel, "[18]: ", nullptr, 0, kOtherRollLengths, RollSelectNames},
};


// ---- Usage counters ----

using V = MenuSetupVariant;

enum class TCounterKind : uint8_t {
    Heads,      // head counters of pairs First to Last (Last kHeadPairs: by the head count)
    Life,       // one 4-byte counter A, or the smaller figure of A and B, against Limit
    CPumpHalf,  // four bytes of the 8-byte counter A from byte offset B, against Limit
    Motor,      // counter A of Size bytes against Limit; with Total, the counts suffix
    Separator,  // the line Label
    Count,      // "%10scnt" of the 4-byte count A
};

constexpr int kHeadPairs = -1;

// The records and limit a row reads; Label, when set, replaces the row's.
struct TCounterPick {
    int A = 0;
    int B = 0;
    uint64_t Limit = 0;
    const char* Label = nullptr;
};
using TCounterSelect = TCounterPick (*)(const TSetupBuilderFrame& frame, int model);

struct TCounterRow {
    MenuSetupVariant Variant;
    const char* Label;
    TCounterKind Kind;
    int A = 0;
    int B = 0;
    uint64_t Limit = 0;
    TCounterSelect Select = nullptr;  // picks A, B and Limit by model and records
    std::initializer_list<int> Models = {};  // empty: every model
    std::initializer_list<int> Except = {};
    int Size = 4;
    int Total = 0;  // the motor's total-count record (8 bytes)
};

// A limit selector record: 0 and 1 pick the two short limits of the second
// pump kind; anything else, or no record, keeps the first kind's.
uint64_t SelectorLimit(const TSetupBuilderFrame& frame, int record, uint64_t otherwise)
{
    const auto value = frame.ReadMenuNumber(record, 4);
    if (value && *value == 0)
        return 34560;
    if (value && *value == 1)
        return 23040;
    return otherwise;
}

TCounterPick Family2Pump(const TSetupBuilderFrame& frame, int model)
{
    if (model != 2)
        return {10044, 10045, 60060000};
    const int fw = frame.FirmwareNumber();
    const auto kind = fw >= 201 ? frame.ReadMenuNumber(661, 4) : std::nullopt;
    if (kind && *kind == 1 && fw >= 204)
        return {10077, 10078, SelectorLimit(frame, 662, 558000)};
    return {10044, 10045, 558000};
}

// Family 6's two pumps: the second pump kind (record 661 = 1) behind two firmware gates per model.
bool Family6SecondPumpKind(const TSetupBuilderFrame& frame, int model)
{
    const int fw = frame.FirmwareNumber();
    const bool older = model == 6 || model == 12;
    const bool gate1 = (older && fw >= 201) || (model == 80 && fw >= 401) || model == 86;
    const bool gate2 = (older && fw >= 203) || (model == 80 && fw >= 403) || (model == 86 && fw >= 101);
    if (!gate1)
        return false;
    const auto kind = frame.ReadMenuNumber(661, 4);
    return kind && *kind == 1 && gate2;
}

TCounterPick Family6Pump1(const TSetupBuilderFrame& frame, int model)
{
    if (Family6SecondPumpKind(frame, model))
        return {10077, 0, SelectorLimit(frame, 662, 558000)};
    return {10044, 0, 558000};
}

TCounterPick Family6Pump2(const TSetupBuilderFrame& frame, int model)
{
    if (Family6SecondPumpKind(frame, model))
        return {10078, 0, SelectorLimit(frame, 663, 558000)};
    return {10045, 0, 558000};
}

// The pump kind byte (record 10086) = 1: the short-life pump.
TCounterPick PumpByKindByte(const TSetupBuilderFrame& frame, uint64_t shortLimit)
{
    const auto kind = frame.ReadMenuNumber(10086, 1);
    if (kind && *kind == 1)
        return {10078, 0, shortLimit};
    return {10045, 0, 1080000};
}

TCounterPick Family41Pump(const TSetupBuilderFrame& frame, int model)
{
    const int fw = frame.FirmwareNumber();
    if ((model == 41 && fw >= 110) || (model == 69 && fw >= 101))
        return PumpByKindByte(frame, 28800);
    if (model == 72)
        return {10078, 0, 28800};
    return {10045, 0, 1080000};
}

TCounterPick Family41CPump(const TSetupBuilderFrame& frame, int model)
{
    const int fw = frame.FirmwareNumber();
    const bool longLife = (model == 41 && fw < 111) || (model == 69 && fw < 102);
    return {10055, 0, longLife ? 1080000u : 42120u};
}

TCounterPick Family46Pump(const TSetupBuilderFrame& frame, int)
{
    if (frame.FirmwareNumber() >= 109)
        return PumpByKindByte(frame, 18000);
    return {10045, 0, 1080000};
}

TCounterPick Family46CPump(const TSetupBuilderFrame& frame, int)
{
    const auto kind = frame.FirmwareNumber() >= 106 ? frame.ReadMenuNumber(10079, 4) : std::nullopt;
    if (kind && *kind == 1)
        return {10055, 0, 200000, "     CPump(B)  :"};
    if (kind && *kind == 0)
        return {10055, 0, 104400, "     CPump(A)  :"};
    return {10055, 0, 104400};
}

// Family 60's CPumps: on models 60 and 70 from firmware 1.02 the kind in
// record 10079 names them, kind B with the longer life.
TCounterPick Family60CPump(const TSetupBuilderFrame& frame, int model, int record, const char* kindA,
                           const char* kindB)
{
    const auto kind = (model == 60 || model == 70) && frame.FirmwareNumber() >= 102 ? frame.ReadMenuNumber(10079, 4)
                                                                                      : std::nullopt;
    if (kind && *kind == 1)
        return {record, 0, 200000, kindB};
    if (kind && *kind == 0)
        return {record, 0, 104400, kindA};
    return {record, 0, 104400};
}

TCounterPick Family60CPump1(const TSetupBuilderFrame& frame, int model)
{
    return Family60CPump(frame, model, 10055, "     CPump1(A) :", "     CPump1(B) :");
}

TCounterPick Family60CPump2(const TSetupBuilderFrame& frame, int model)
{
    return Family60CPump(frame, model, 10070, "     CPump2(A) :", "     CPump2(B) :");
}

// Family 60's UV lamps: on models 68 and 71 the lamp kind in record 10085
// names them, kind A with the shorter life.
TCounterPick Family60UvLamp(const TSetupBuilderFrame& frame, int model, int record, const char* kindA,
                            const char* kindB)
{
    const auto kind = model == 68 || model == 71 ? frame.ReadMenuNumber(10085, 4) : std::nullopt;
    if (kind && *kind == 0)
        return {record, 0, 28800000, kindA};
    if (kind && *kind == 1)
        return {record, 0, 54000000, kindB};
    return {record, 0, 54000000};
}

TCounterPick Family60UvLampL(const TSetupBuilderFrame& frame, int model)
{
    return Family60UvLamp(frame, model, 10063, "     UVLampL(A):", "     UVLampL(B):");
}

TCounterPick Family60UvLampR(const TSetupBuilderFrame& frame, int model)
{
    return Family60UvLamp(frame, model, 10067, "     UVLampR(A):", "     UVLampR(B):");
}

constexpr const char* kCrLf = "\r\n";

// Per list, in output order.
const TCounterRow kCounterRows[] = {
    {V::Family30, "     Head1     :", TCounterKind::Heads, 0, 3},
    {V::Family30, "     Head2     :", TCounterKind::Heads, 4, 7},
    {V::Family30, "     Pump      :", TCounterKind::Life, 10044, 10045, 1116000},
    {.Variant = V::Family30, .Label = "     CR Motor  :", .Kind = TCounterKind::Motor, .A = 10023, .Limit = 4600000},
    {.Variant = V::Family30, .Label = "     PF Motor  :", .Kind = TCounterKind::Motor, .A = 10024, .Limit = 2100000000,
     .Size = 8},
    {V::Family30, kCrLf, TCounterKind::Separator},
    {V::Family30, "     Wiping    :", TCounterKind::Count, 11001},
    {V::Family30, "     Cleaning  :", TCounterKind::Count, 11003},

    {V::Family2, "     Head      :", TCounterKind::Heads, 0, kHeadPairs},
    {V::Family2, "     Pump      :", TCounterKind::Life, 0, 0, 0, Family2Pump},
    {.Variant = V::Family2, .Label = "     CR Motor  :", .Kind = TCounterKind::Motor, .A = 10023, .Limit = 4600000,
     .Total = 482},
    {.Variant = V::Family2, .Label = "     PF Motor  :", .Kind = TCounterKind::Motor, .A = 10024, .Limit = 2100000000,
     .Size = 8, .Total = 484},
    {V::Family2, "     CPump1    :", TCounterKind::CPumpHalf, 10055, 0, 133200, nullptr, {50}},
    {V::Family2, "     CPump2    :", TCounterKind::CPumpHalf, 10055, 4, 133200, nullptr, {50}},
    {V::Family2, kCrLf, TCounterKind::Separator},
    {V::Family2, "     Wiping    :", TCounterKind::Count, 11001},
    {V::Family2, "     Cleaning  :", TCounterKind::Count, 11003},

    {V::Family6, "     Head1     :", TCounterKind::Heads, 0, 3},
    {V::Family6, "     Head2     :", TCounterKind::Heads, 4, 7},
    {V::Family6, "     Pump1     :", TCounterKind::Life, 0, 0, 0, Family6Pump1, {6, 12, 80, 86}},
    {V::Family6, "     Pump2     :", TCounterKind::Life, 0, 0, 0, Family6Pump2, {6, 12, 80, 86}},
    {V::Family6, "     Pump      :", TCounterKind::Life, 10044, 10045, 1116000, nullptr, {}, {6, 12, 80, 86}},
    {V::Family6, "     CPump1    :", TCounterKind::Life, 10055, 0, 104400, nullptr, {86}},
    {V::Family6, "     CPump2    :", TCounterKind::Life, 10070, 0, 104400, nullptr, {86}},
    {.Variant = V::Family6, .Label = "     CR Motor  :", .Kind = TCounterKind::Motor, .A = 10023, .Limit = 4600000,
     .Total = 482},
    {.Variant = V::Family6, .Label = "     PF Motor  :", .Kind = TCounterKind::Motor, .A = 10024, .Limit = 2100000000,
     .Size = 8, .Total = 484},
    {V::Family6, kCrLf, TCounterKind::Separator},
    {V::Family6, "     Wiping    :", TCounterKind::Count, 11001},
    {V::Family6, "     Cleaning  :", TCounterKind::Count, 11003},

    {V::Family41, "     Head      :", TCounterKind::Heads, 0, kHeadPairs},
    {V::Family41, "     Pump      :", TCounterKind::Life, 0, 0, 0, Family41Pump},
    {.Variant = V::Family41, .Label = "     CR Motor  :", .Kind = TCounterKind::Motor, .A = 10023, .Limit = 4600000,
     .Total = 482},
    {.Variant = V::Family41, .Label = "     PF Motor  :", .Kind = TCounterKind::Motor, .A = 10024,
     .Limit = 2100000000, .Size = 8, .Total = 484},
    {V::Family41, "     CPump     :", TCounterKind::Life, 0, 0, 0, Family41CPump, {41, 69}},
    {V::Family41, "     CPump1    :", TCounterKind::Life, 10055, 0, 42120, nullptr, {72}},
    {V::Family41, "     CPump2    :", TCounterKind::Life, 10070, 0, 42120, nullptr, {72}},
    {V::Family41, "", TCounterKind::Separator},
    {V::Family41, "     Wiping    :", TCounterKind::Count, 11001},
    {V::Family41, "     Cleaning  :", TCounterKind::Count, 11003},

    {V::Family46, "     Head      :", TCounterKind::Heads, 0, kHeadPairs},
    {V::Family46, "     Pump      :", TCounterKind::Life, 0, 0, 0, Family46Pump},
    {.Variant = V::Family46, .Label = "     CR Motor  :", .Kind = TCounterKind::Motor, .A = 10023, .Limit = 4600000,
     .Total = 482},
    {.Variant = V::Family46, .Label = "     PF Motor  :", .Kind = TCounterKind::Motor, .A = 10024,
     .Limit = 2100000000, .Size = 8, .Total = 484},
    {V::Family46, "     CPump     :", TCounterKind::Life, 0, 0, 0, Family46CPump},
    {V::Family46, "     UV LED    :", TCounterKind::Life, 10063, 0, 54000000},
    {V::Family46, "", TCounterKind::Separator},
    {V::Family46, "     Wiping    :", TCounterKind::Count, 11001},
    {V::Family46, "     Cleaning  :", TCounterKind::Count, 11003},

    {V::Family60, "     Head1     :", TCounterKind::Heads, 0, 3},
    {V::Family60, "     Head2     :", TCounterKind::Heads, 4, 7},
    {V::Family60, "     Pump      :", TCounterKind::Life, 10077, 10078, 18000},
    {.Variant = V::Family60, .Label = "     CR Motor  :", .Kind = TCounterKind::Motor, .A = 10023, .Limit = 4600000,
     .Total = 482},
    {.Variant = V::Family60, .Label = "     PF Motor  :", .Kind = TCounterKind::Motor, .A = 10024,
     .Limit = 2100000000, .Size = 8, .Total = 484},
    {V::Family60, "     CPump1    :", TCounterKind::Life, 0, 0, 0, Family60CPump1},
    {V::Family60, "     CPump2    :", TCounterKind::Life, 0, 0, 0, Family60CPump2},
    {V::Family60, "     UV LampL  :", TCounterKind::Life, 0, 0, 0, Family60UvLampL},
    {V::Family60, "     UV LampR  :", TCounterKind::Life, 0, 0, 0, Family60UvLampR},
    {V::Family60, "", TCounterKind::Separator},
    {V::Family60, "     Wiping    :", TCounterKind::Count, 11001},
    {V::Family60, "     Cleaning  :", TCounterKind::Count, 11003},
};

bool CounterRowApplies(const TCounterRow& row, MenuSetupVariant variant, int model)
{
    const auto has = [model](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), model) != codes.end();
    };
    return row.Variant == variant && (row.Models.size() == 0 || has(row.Models)) && !has(row.Except);
}

// The value of a row; none when a counter it needs is missing.
std::optional<std::string> CounterValue(const TSetupBuilderFrame& frame, const TCounterRow& row,
                                        const TCounterPick& pick, int headCount)
{
    switch (row.Kind) {
    case TCounterKind::Heads: {
        const int last = pick.B == kHeadPairs ? headCount / 2 - 1 : pick.B;
        std::vector<int> ids;
        for (int i = pick.A; i <= last; ++i) {
            ids.push_back(11004 + 1000 * i);
            ids.push_back(11005 + 1000 * i);
        }
        const auto figure = HeadRemainingLife(frame.Records(), ids, 180);
        return figure ? std::optional(IndentedLifePercentText(*figure)) : std::nullopt;
    }
    case TCounterKind::Life: {
        const auto a = frame.ReadMenuNumber(pick.A, 4);
        const auto b = pick.B ? frame.ReadMenuNumber(pick.B, 4) : a;
        if (!a || !b)
            return std::nullopt;
        return IndentedLifePercentText(SmallerLife(RemainingLife(*a, pick.Limit), RemainingLife(*b, pick.Limit)));
    }
    case TCounterKind::CPumpHalf: {
        const auto counter = frame.ReadMenuNumber(pick.A, 8);
        if (!counter)
            return std::nullopt;
        const uint64_t half = (*counter >> (pick.B == 0 ? 32 : 0)) & 0xFFFFFFFFu;
        return IndentedLifePercentText(RemainingLife(half, pick.Limit));
    }
    case TCounterKind::Motor: {
        const auto count = frame.ReadMenuNumber(pick.A, row.Size);
        if (!count)
            return std::nullopt;
        std::string text = IndentedLifePercentText(RemainingLife(*count, pick.Limit));
        if (row.Total)
            text += frame.CountsSuffix(count, frame.ReadMenuNumber(row.Total, 8));
        return text;
    }
    case TCounterKind::Count: {
        const auto count = frame.ReadMenuDecimal(pick.A, 4);
        if (!count)
            return std::nullopt;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%10scnt", count->c_str());
        return std::string(buf);
    }
    case TCounterKind::Separator:
        break;
    }
    return std::string();
}

}  // namespace MenuSetupBlocks

void ListUpInkStatus(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode,
                     TItemCounter& runningItems)
{
    using namespace MenuSetupBlocks;
    const TInkStatusRow* row = RowOf(kInkStatusRows, variant, modelCode);
    if (!row)
        return;
    if (!row->Header)
        frame.AddSetupLine(runningItems.Next(0, TItemForm::Colon) + "Ink Status");
    else if (*row->Header)
        frame.AddSetupLine(row->Header);

    std::string support;
    if (row->Supports.size() != 0) {
        const auto text = frame.ReadMenuDecimal(kSupportRecord, 4);
        if (!text)
            return;
        support = *text;
        if (support == "0") {
            frame.AddSetupLine(frame.Text(row->Labels.Unsupported));
            return;
        }
        if (std::none_of(row->Supports.begin(), row->Supports.end(),
                         [&](const char* accepted) { return support == accepted; }))
            return;
    }

    const TInkLimit& limit = row->LimitOf(frame, modelCode, support);
    std::string value = row->SupportWithoutAmount ? support : std::string();
    if (!limit.MaxLine) {
        frame.AddSetupLine(row->Labels.SmartChip + value);
        return;
    }
    if (const auto sum = ReadSmartChipSum(frame.Records(), limit.RecordSize, limit.Offsets))
        value = limit.Litres ? SmartChipLitresText(static_cast<uint64_t>(*sum))
                             : SmartChipLevelText(*sum, limit.Millilitres, limit.Sum);
    frame.AddSetupLine(row->Labels.SmartChip + value);
    frame.AddSetupLine(limit.MaxLine);
}

void ListUpInkStatus(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode)
{
    TItemCounter unused;
    ListUpInkStatus(frame, variant, modelCode, unused);
}

void ListUpNetworkItems(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode)
{
    using namespace MenuSetupBlocks;
    const TNetworkRow* row = RowOf(kNetworkRows, variant, modelCode);
    if (!row)
        return;
    // A row that is spaced always or never reads no firmware number.
    const bool spaced =
        row->SpacedFromFirmware == kAlways ||
        (row->SpacedFromFirmware != kNever && frame.FirmwareNumber() >= row->SpacedFromFirmware) ||
        std::find(row->SpacedModels.begin(), row->SpacedModels.end(), modelCode) != row->SpacedModels.end();
    for (const TNetworkItem& item : row->Items) {
        uint32_t record = static_cast<uint32_t>(item.Record), size = 4;
        std::string label = item.Label ? item.Label : "";
        if (item.SetupItem != 0 && !GetSetupItem(static_cast<uint8_t>(item.SetupItem), record, size, label))
            continue;
        TBytes bytes;
        std::string value;
        if (size == 4 && frame.Records().FetchParam(static_cast<int>(record), 4, bytes))
            value = AddressText(bytes, !spaced);
        frame.AddSetupLine(item.Prefix, label, value);
    }
}

int ListUpRollKind(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode)
{
    TItemCounter unused;
    return ListUpRollKind(frame, variant, modelCode, unused);
}

int ListUpRollKind(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode,
                   TItemCounter& runningItems)
{
    using namespace MenuSetupBlocks;
    const TRollKindRow* row = RowOf(kRollKindRows, variant, modelCode);
    uint32_t itemRecord = 0, size = 0;
    std::string label;
    if (!row || !GetSetupItem(kRollKindItem, itemRecord, size, label))
        return 0;
    const int kindRecord = row->KindRecord ? row->KindRecord : static_cast<int>(itemRecord);
    int kind = 0;
    std::string value;
    if (const auto number = frame.ReadMenuNumber(kindRecord, static_cast<int>(size))) {
        kind = static_cast<int>(*number);
        value = GetOptionName(row->Names, *number);
    }
    // Only rolls 1 to 3 have a length record; a roll kind past them shows its number alone.
    if (kind >= 0)
        if (const auto millimetres = frame.ReadRollRecord(static_cast<uint64_t>(kind), row->Lengths))
            value += "(Length = " + std::to_string(row->HalfUp ? HalfUpMetres(*millimetres) : *millimetres / 1000) + "m)";
    const std::string prefix = row->Prefix ? std::string(row->Prefix) : runningItems.Next(0, TItemForm::Colon);
    frame.AddSetupLine(prefix, row->Label ? row->Label : label, value);
    return kind;
}

void ListUpUsageCounters(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode, int headCount)
{
    using namespace MenuSetupBlocks;
    for (const TCounterRow& row : kCounterRows) {
        if (!CounterRowApplies(row, variant, modelCode))
            continue;
        if (row.Kind == TCounterKind::Separator) {
            frame.AddSetupLine(row.Label);
            continue;
        }
        const TCounterPick pick = row.Select ? row.Select(frame, modelCode) : TCounterPick{row.A, row.B, row.Limit};
        const auto value = CounterValue(frame, row, pick, headCount);
        frame.AddSetupLine((pick.Label ? pick.Label : row.Label) + value.value_or("unknown"));
    }
}
