#include "listup/setup/MenuSetupBlocks.h"

#include "listup/setup/SetupItemTable.h"
#include "listup/setup/SetupValueTexts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>
#include <span>
#include <string>

namespace {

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
constexpr const char* kUnsupportedLine = "     SmartChip         unsupported";
constexpr const char* kSmartChipLabel = "     Smart/C           ";

// The chip's maximum: the capacity the amount is measured against, how the
// amount shows, where record 10530 keeps it, and the maximum line.
struct TInkLimit {
    uint64_t Millilitres;
    bool Litres;  // the amount in whole litres instead of a percentage
    int RecordSize;
    std::span<const int> Offsets;
    const char* MaxLine;
};

const TInkLimit kLimit8000{8000, false, 72, kSmartChipTwoSlots, "     Max               8000ml"};
const TInkLimit kLimit24000{24000, false, 72, kSmartChipTwoSlots, "     Max               24000ml"};
const TInkLimit kLimit500000{500000, false, 72, kSmartChipTwoSlots, "     Max               500000ml"};
const TInkLimit kLimitLitres{96000, true, 72, kSmartChipTwoSlots, "     Max               96L"};
// Family 30: before firmware 104 two slots at 40 and 48; from 104 on six in
// the longer record (slots 2 to 5 at 24 + 32 x slot), and a maximum line one
// column further left.
constexpr int kFamily30ShortSlots[] = {40, 48};
constexpr int kFamily30LongSlots[] = {40, 48, 88, 120, 152, 184};
const TInkLimit kLimitFamily30Short{8000, false, 72, kFamily30ShortSlots, "     Max               8000ml"};
const TInkLimit kLimitFamily30Long{24000, false, 200, kFamily30LongSlots, "     Max              24000ml"};

const TInkLimit& Family30Limit(int, int firmware, const std::string&)
{
    return firmware >= 104 ? kLimitFamily30Long : kLimitFamily30Short;
}

const TInkLimit& Family2Limit(int model, int firmware, const std::string&)
{
    return model == 2 || model == 50 || firmware >= 104 ? kLimit24000 : kLimit8000;
}

const TInkLimit& Family6Limit(int model, int firmware, const std::string& support)
{
    if (model == 80 || model == 82)
        return kLimitLitres;
    if (support == "3")
        return kLimit500000;
    return (model == 37 || model == 38) && firmware <= 100 ? kLimit8000 : kLimit24000;
}

const TInkLimit& Limit8000(int, int, const std::string&)
{
    return kLimit8000;
}

struct TInkStatusRow {
    MenuSetupVariant Variant;
    int Model;           // kAnyModel, or the one model the row is for (tried first)
    const char* Header;  // nullptr: "[%d]: Ink Status" with the running item number
    // The support texts that go on to the amount; empty: the support record is not read.
    std::initializer_list<const char*> Supports;
    // Record 10530 without data leaves the support text as the value (else nothing).
    bool SupportWithoutAmount;
    const TInkLimit& (*LimitOf)(int model, int firmware, const std::string& support);
};

const TInkStatusRow kInkStatusRows[] = {
    {MenuSetupVariant::Family30, kAnyModel, "[16]: Smart/C Status", {}, false, Family30Limit},
    {MenuSetupVariant::Family2, kAnyModel, "[16]: Ink Status", {"1"}, true, Family2Limit},
    {MenuSetupVariant::Family6, 59, "[13]: Ink Status", {"1", "3"}, false, Family6Limit},
    {MenuSetupVariant::Family6, kAnyModel, "[16]: Ink Status", {"1", "3"}, false, Family6Limit},
    {MenuSetupVariant::Family41, kAnyModel, nullptr, {"1"}, true, Limit8000},
    {MenuSetupVariant::Family46, kAnyModel, "[13]: Ink Status", {"1"}, true, Limit8000},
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
// Family 30 takes its records and labels from setup items 22 to 24.
const TNetworkItems kSetupItemItems{{{"[22]: ", nullptr, 22, 0}, {"[23]: ", nullptr, 23, 0}, {"[24]: ", nullptr, 24, 0}}};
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
};

// ---- Roll kind ----

constexpr int kRollKindItem = 17;

const char* const kMediaSelect[] = {"Off", "Media1", "Media2", "Media3"};
const TOptionList MediaSelectNames{kMediaSelect};

struct TRollKindRow {
    MenuSetupVariant Variant;
    int Model;  // kAnyModel, or the one model the row is for (tried first)
    const char* Prefix;
    const char* Label;  // nullptr: the label of setup item 17
    int KindRecord;     // 0: the record of setup item 17
    int FirstLengthRecord;  // roll k's length is this record + k - 1
    TOptionList Names;
};

const TRollKindRow kRollKindRows[] = {
    {MenuSetupVariant::Family30, kAnyModel, "[17]: ", nullptr, 0, 33000, RollSelectNames},
    {MenuSetupVariant::Family2, kAnyModel, "[17]: ", nullptr, 30518, 30519, RollSelectNames},
    {MenuSetupVariant::Family6, 59, "[14]: ", "Media Kind     = ", 30518, 30519, MediaSelectNames},
    {MenuSetupVariant::Family6, kAnyModel, "[17]: ", nullptr, 30518, 30519, RollSelectNames},
    {MenuSetupVariant::Family41, kAnyModel, "[11]: ", nullptr, 30518, 30519, RollSelectNames},
    {MenuSetupVariant::Family46, kAnyModel, "[ 9]: ", nullptr, 30518, 30519, RollSelectNames},
};

}  // namespace

void ListUpInkStatus(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode,
                     TItemCounter& runningItems)
{
    const TInkStatusRow* row = RowOf(kInkStatusRows, variant, modelCode);
    if (!row)
        return;
    frame.AddSetupLine(row->Header ? row->Header : runningItems.Next(0, true) + "Ink Status");

    std::string support;
    if (row->Supports.size() != 0) {
        const auto text = frame.ReadMenuDecimal(kSupportRecord, 4);
        if (!text)
            return;
        support = *text;
        if (support == "0") {
            frame.AddSetupLine(kUnsupportedLine);
            return;
        }
        if (std::none_of(row->Supports.begin(), row->Supports.end(),
                         [&](const char* accepted) { return support == accepted; }))
            return;
    }

    const TInkLimit& limit = row->LimitOf(modelCode, frame.FirmwareNumber(), support);
    std::string value = row->SupportWithoutAmount ? support : std::string();
    if (const auto total = ReadSmartChipTotal(frame.Records(), limit.RecordSize, limit.Offsets))
        value = limit.Litres ? SmartChipLitresText(*total) : SmartChipLevelText(*total, limit.Millilitres);
    frame.AddSetupLine(kSmartChipLabel + value);
    frame.AddSetupLine(limit.MaxLine);
}

void ListUpInkStatus(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode)
{
    TItemCounter unused;
    ListUpInkStatus(frame, variant, modelCode, unused);
}

void ListUpNetworkItems(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode)
{
    const TNetworkRow* row = RowOf(kNetworkRows, variant, modelCode);
    if (!row)
        return;
    const bool spaced =
        frame.FirmwareNumber() >= row->SpacedFromFirmware ||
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
    if (kind >= 1 && kind <= 3)
        if (const auto millimetres = frame.ReadMenuNumber(row->FirstLengthRecord + kind - 1, 4))
            value += "(Length = " + std::to_string(*millimetres / 1000) + "m)";
    frame.AddSetupLine(row->Prefix, row->Label ? row->Label : label, value);
    return kind;
}
