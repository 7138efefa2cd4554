// The menu-setup list of model family 47 (model codes 47, 48, 51, 53, 65, 66
// and 88), in Japanese or English: the head lines, then the panel's menu tree
// - "[ 1] " Setup with the current user type, its Advanced Settings (one item
// table for codes 47, 51, 53, 65 and 88, one for 48 and 66), Initial Settings
// and the Initialization heading; "[ 2] " Test Print; "[ 3] " Maintenance in
// one of five layouts by model and firmware; "[ 4] " Printer Status with the
// ink, the remaining lives and the counts; the option, sleep-mode and
// ink-agitation entries. Item lines take running numbers; an item its gate
// leaves out takes none. A missing record (absent, or of another size) leaves
// its value empty unless its row says otherwise.
#include "listup/setup/SetupBuilders.h"

#include "common/BigEndian.h"
#include "listup/AdjustModelNumbers.h"
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MaintenanceCounterLines.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"
#include "settings/ModelData.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

namespace MenuSetupFamily47 {

// ---- Option lists (Japanese / English) ----

const char* const kOffAutoJa[] = {"オフ", "オート"};
// Both languages are indexed by the same stored value, so the two arrays of a pair need the same
// order and length.
const char* const kOffAutoEn[] = {"Off", "Auto"};
// Here 0 means automatic and 1 means on, so this list cannot be swapped for the off/auto one
// above, where 0 means off.
const char* const kAutoOnJa[] = {"オート", "オン"};
const char* const kAutoOnEn[] = {"Auto", "On"};
// The index is the roll number itself, with 0 for no roll; ValueText uses the same number to look
// up the roll's length.
const char* const kRollJa[] = {"Off", "ロール紙1", "ロール紙2", "ロール紙3"};

// Serves both the front interlace of code 65 and the emergency mode among the Initial Settings.
const TBilingualList kOffAuto{kOffAutoJa, kOffAutoEn};
const TBilingualList kAutoOn{kAutoOnJa, kAutoOnEn};
const TBilingualList kRoll{kRollJa, RollSelectNames};

// ---- Machine types (record 10064) ----

constexpr uint32_t kMachine6 = 6;
// The names carry the record's value in hexadecimal, so a gate can be checked directly against a
// dump of record 10064.
constexpr uint32_t kMachine01000004 = 0x01000004;
constexpr uint32_t kMachine02010005 = 0x02010005;
constexpr uint32_t kMachine03000006 = 0x03000006;
constexpr uint32_t kMachine05000007 = 0x05000007;
constexpr uint32_t kMachine06010007 = 0x06010007;
constexpr uint32_t kMachine08010008 = 0x08010008;

// Taking int64_t lets the same helper compare the signed model codes and the unsigned machine
// types without a change of value.
bool IsOneOf(int64_t value, std::initializer_list<int64_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// ---- The listing ----

// What every section of one listing reads: the frame, the model code, the
// machine type, the firmware number, the model's ink-slot count and the item
// counter of the item lines.
struct TFamily47Listing {
    // Frame is built in the initializer list because every read in the body goes through it. The
    // values are read once here, so all sections of a listing decide by the same model, machine
    // type and firmware.
    TFamily47Listing(TSetupListFrame& page, int modelCode) : Frame(page), Model(modelCode)
    {
        // Without a listed model the slot count stays 0, and that is what the head-life line is
        // then built from.
        if (const TModelData* listed = page.ListedModel())
            InkSlots = AdjustModelNumbersOf(*listed).InkSlotCount;
        // Codes 47 and 53 are left at machine type 0. A missing record gives 0 as well, which
        // equals none of the machine constants, so gates that ask for a certain type then fail.
        if (IsOneOf(Model, {48, 51, 65, 66, 88}))
            MachineType = static_cast<uint32_t>(Frame.ReadMenuNumber(10064, 4).value_or(0));
        Version = Frame.FirmwareNumber();
    }

    const char* Text(const TBiText& text) const { return Frame.Text(text); }
    std::string CountUnit() const { return Frame.Text(CountUnitJapanese, CountUnitEnglish); }
    // Reads the flag on the page at each call, not a copy. WriteHeadLines sets it, so an answer
    // before that function has run would be left over from earlier use of the page.
    bool Rotary() const { return Frame.Page().RotaryFlag != 0; }
    void Add(const std::string& line) const { Frame.AddSetupLine(line); }
    // Picks the label's language but takes the value as finished text, so callers have to
    // translate values themselves. Headings leave the value out.
    void Add(const std::string& prefix, const TBiText& label, const std::string& value = {}) const
    {
        Frame.AddSetupLine(prefix, Text(label), value);
    }

    // Comes first because members are initialized in the order of declaration and the constructor
    // body reads through it.
    TSetupBuilderFrame Frame;
    int Model;
    uint32_t MachineType = 0;
    int Version = 0;
    int InkSlots = 0;
    // Shared by the sections: Advanced Settings restarts it at 1 and Initial Settings at 7, so a
    // new user of it has to restart it too.
    TItemCounter Items;
};

// Ordinary items are set 8 blanks in and the layer lines under them 12, which keeps the two levels
// of numbers apart.
constexpr int kItemIndent = 8;
constexpr int kSubItemIndent = 12;
const std::string kSubValueIndent(13, ' ');
const std::string kSectionIndent(4, ' ');

// Each call uses up a number, so it belongs after the decision that the line will be written; a
// call for a skipped item would leave a gap.
std::string Numbered(TFamily47Listing& l)
{
    return l.Items.Next(kItemIndent, TItemForm::Plain);
}

// ---- Head lines and the Setup section ----

void WriteHeadLines(TFamily47Listing& l)
{
    // Codes 48 and 66 have no such line. For the others a missing record and a value above 1 both
    // show "unknown", so the line itself is never left out.
    if (IsOneOf(l.Model, {47, 51, 53, 65, 88})) {
        const auto height = l.Frame.ReadMenuNumber(10057, 4);
        const char* text = !height ? "unknown" : *height == 0 ? "Low" : *height == 1 ? "High" : "unknown";
        l.Add(std::string("Head Height    : ") + text);
    }
    const auto cleaning = l.Frame.ReadMenuNumber(30100, 1);
    l.Add("Cleaning Mode  : " + (cleaning ? GetOptionName(HeadCleaningModeNames, *cleaning) : std::string("unknown")));
    TSetupListFrame& page = l.Frame.Page();
    // The flag is cleared before the record is read, because the page outlives this listing and a
    // missing record would otherwise keep the state of an earlier one.
    page.RotaryFlag = 0;
    if (const auto rotary = l.Frame.ReadMenuNumber(30574, 1)) {
        l.Add("Rotary Mode    : " + GetOptionName(OffOnNames, *rotary));
        // Only the value 1 turns the rotary state on. The flag then selects the user-type record
        // and builder and removes items from the code 66 tables, so this has to happen before
        // those sections are written.
        if (*rotary == 1)
            page.RotaryFlag = 1;
    }
    l.Add("");
    l.Add("");
}

// The user-type builder writes between the two headings. If its record is missing, both headings
// still appear with nothing but the empty line between them.
void WriteSetupSection(TFamily47Listing& l)
{
    l.Add("[ 1] ", {"設定", "Setup"});
    TSetupListFrame& page = l.Frame.Page();
    // One flag chooses both the record and the builder. They must change together, as the number
    // stored in 30584 is meant for the rotary builder and the one in 30500 for the other.
    const bool rotary = l.Rotary();
    if (const auto userType = l.Frame.ReadMenuNumber(rotary ? 30584 : 30500, 1)) {
        const auto builder = rotary ? ListUpUserTypeFamily47Rotary : ListUpUserTypeFamily47;
        builder(page, l.Model, static_cast<int>(*userType), page.SetupMemo);
    }
    l.Add("");
    l.Add(kSectionIndent + "[ 2] ", {"詳細設定", "Advanced Settings"});
}

// ---- Advanced Settings ----

enum class TForm : uint8_t {
    Numbered,  // the item counter's number
    Heading,   // a group heading under an item, no value
    // The three layer forms must stay adjacent and in this order, because WriteAdvancedLines
    // computes the shown number from the distance to Layer1: Layer3 is two further on and gives 3.
    Layer1,    // the layer lines, fixed numbers
    Layer2,
    Layer3,
    SubValue,  // 13 blanks, no number
    Empty,
};

// Selects the branch of ValueText that turns the row's record into text. A new kind needs a branch
// there, or its value stays empty.
enum class TValue : uint8_t {
    None,
    Count,         // the number and the count unit
    LayerCount,    // the same; a missing record shows the unit alone
    Tenths,        // tenths of a second: "2.5sec"
    Option,        // the list's text
    Spitting,      // the list's text, "(Pass Count = <n>cnt)" when not off
    Minutes,       // "Off" for 0, else "<n>min"
    Hours,         // "Off", "1h" to "4h", else "unknown"
    OutputMode,    // mode, "-" width for take-up, "(InkDryTimer = <timer>)"
    CutMethod,     // method, "(CutPressure = <pressure>)"
    StandbyHeat,   // "Off", "<n>min" or "<n>hour", "(Fan Mode = <mode>)"
    Roll,          // roll, "(Length = <m>m)", and the print-stop line
    StartFeed,     // signed tenths of a millimetre: "-0.1mm"
    SheetoffFeed,  // signed tenths of a millimetre, whole millimetres: "-1mm"
};

using TGate = bool (*)(const TFamily47Listing&);

// One row of the Advanced Settings. Label, record and gate sit together so that WriteAdvancedLines
// can run through either table without knowing the items.
struct TAdvancedLine {
    TForm Form;
    TBiText Label;
    TValue Value = TValue::None;
    // Stays 0 on rows without a value; ValueText returns before reading anything for those.
    int Record = 0;
    // The expected length in bytes. A record of another size counts as missing, so a wrong size
    // here shows as an empty value and not as a wrong number.
    int Size = 1;
    // Read for TValue::Option alone, and without a null check, so each such row must name a list.
    // The roll, output-mode and cut-method rows name one too, but ValueText picks their texts
    // itself.
    const TBilingualList* List = nullptr;
    // Tested before a number is taken, so a row that fails it leaves no gap.
    TGate Gate = nullptr;  // nullptr: always
};

// The items from Output Mode on, the width suffix of take-up and the start
// feed: the newer panels of code 47 (firmware 102 on) and of the other codes.
bool NewerPanel(const TFamily47Listing& l)
{
    // Codes 48 and 66 are never newer panels in this sense. For code 47 the border is sharp:
    // firmware 101 fails and 102 passes.
    return (l.Model == 47 && l.Version >= 102) || IsOneOf(l.Model, {51, 53, 65, 88});
}

// Gates the heading, the layer lines and the empty line after them, so the group appears or
// vanishes as a whole. Code 65 has a single machine type with layers, codes 51 and 88 have two.
bool LayerGroup(const TFamily47Listing& l)
{
    if (l.Model == 65)
        return l.MachineType == kMachine02010005;
    return IsOneOf(l.Model, {51, 88}) && IsOneOf(l.MachineType, {kMachine06010007, kMachine08010008});
}

// Narrower than LayerGroup: on codes 51 and 88 type 06010007 ends with layer 2, and 08010008 adds
// the third line.
bool Metallic(const TFamily47Listing& l)
{
    return IsOneOf(l.Model, {51, 88}) && l.MachineType == kMachine08010008;
}

// The same condition as the layer group of codes 51 and 88, but without code 65, which has the
// layers and not this item.
bool WhiteMaint(const TFamily47Listing& l)
{
    return IsOneOf(l.Model, {51, 88}) && IsOneOf(l.MachineType, {kMachine06010007, kMachine08010008});
}

bool Model65(const TFamily47Listing& l)
{
    return l.Model == 65;
}

// The row order is the order on the page, and numbers are counted while writing. On code 47 with
// firmware 101 Roll Length comes out as 13; firmware 102 adds Start Feed as 14. Inserting a row
// renumbers everything behind it.
const TAdvancedLine kAdvancedLines[] = {
    {TForm::Numbered, {"重ね描き回数               ＝  ", "Multi Strike               = "}, TValue::Count, 30512, 2},
    {TForm::Heading, {"レイヤー 重ね描き回数", "Layer Multi Strike"}, TValue::None, 0, 0, nullptr, LayerGroup},
    {TForm::Layer1, {"Color                  ＝  ", "Color                  = "}, TValue::LayerCount, 30563, 1, nullptr,
     LayerGroup},
    {TForm::Layer2, {"White                  ＝  ", "White                  = "}, TValue::LayerCount, 30564, 1, nullptr,
     LayerGroup},
    {TForm::Layer3, {"Metallic               ＝  ", "Metallic               = "}, TValue::LayerCount, 30565, 1,
     nullptr, [](const TFamily47Listing& l) { return LayerGroup(l) && Metallic(l); }},
    {TForm::Empty, {"", ""}, TValue::None, 0, 0, nullptr, LayerGroup},
    {TForm::Numbered, {"パス間乾燥時間             ＝  ", "Pass Wait                  = "}, TValue::Tenths, 30513, 2},
    {TForm::Numbered, {"ＣＲ作画移動幅             ＝  ", "Head Travel                = "}, TValue::Option, 30511, 1,
     &HeadTravelBiNames},
    {TForm::Numbered, {"先端処理                   ＝  ", "FrtInterlace               = "}, TValue::Option, 30550, 1,
     &kOffAuto, [](const TFamily47Listing& l) { return l.Model == 65 && l.Version >= 107; }},
    {TForm::Numbered, {"ヘッダーダンプ             ＝  ", "Header Dump                = "}, TValue::Option, 30527, 1,
     &HeaderDumpBiNames},
    {TForm::Numbered, {"フラッシング               ＝  ", "Spitting                   = "}, TValue::Spitting, 30501, 1},
    {TForm::Numbered, {"クリーニング種類           ＝  ", "Cleaning Mode              = "}, TValue::Option, 30100, 1,
     &CleaningStrengthNames},
    {TForm::Numbered, {"オートクリーニング", "Auto Cleaning"}},
    {TForm::SubValue, {"待機時間                   ＝  ", "WaitingTime                = "}, TValue::Minutes, 30515, 2},
    {TForm::SubValue, {"作画時間                   ＝  ", "PrintingTime               = "}, TValue::Minutes, 30516, 2},
    {TForm::SubValue, {"作画前                     ＝  ", "Before Print               = "}, TValue::Option, 30517, 1,
     &OffOnBiNames},
    {TForm::SubValue, {"電源 On                    ＝  ", "Power On                   = "}, TValue::Option, 30555, 1,
     &OffOnBiNames,
     [](const TFamily47Listing& l) {
         // Three conditions have to hold together. Code 65 with machine type 02010005 lacks the
         // line on any firmware, and from firmware 109 the other types lose it as well.
         return l.Model == 65 && l.Version <= 108 &&
                IsOneOf(l.MachineType, {kMachine01000004, kMachine03000006, kMachine05000007});
     }},
    {TForm::Empty, {"", ""}},
    {TForm::Numbered, {"排紙モード                 ＝  ", "Output Mode                = "}, TValue::OutputMode, 30506, 1,
     &OutputModeBiNames},
    {TForm::Numbered, {"カット方法                 ＝  ", "Method of Cut              = "}, TValue::CutMethod, 30508, 1,
     &CutMethodBiNames},
    {TForm::Numbered, {"待機ヒート                 ＝  ", "Standby Heat               = "}, TValue::StandbyHeat, 30510, 2},
    {TForm::Numbered, {"貼り付き防止               ＝  ", "Prev. Stick                = "}, TValue::Option, 30509, 1,
     &OffOnBiNames},
    {TForm::Numbered, {"斜行チェック               ＝  ", "Slant Check                = "}, TValue::Option, 30514, 1,
     &OffOnBiNames},
    {TForm::Numbered, {"ロール紙長さ設定           ＝  ", "Roll Length                = "}, TValue::Roll, kRollSelectRecord, 1, &kRoll},
    {TForm::Numbered, {"スタートフィード           ＝  ", "Start Feed                 = "}, TValue::StartFeed, 30531, 4,
     nullptr, NewerPanel},
    {TForm::Numbered, {"ホワイト メンテナンス      ＝  ", "White Maint.               = "}, TValue::Option, 30570, 1,
     &WhiteMaintenanceBiNames, WhiteMaint},
    {TForm::Numbered, {"カット前フィード           ＝  ", "Sheetoff Feed              = "}, TValue::SheetoffFeed, 30539, 4,
     nullptr, Model65},
    {TForm::Numbered, {"ブロアヒーター オートオフ  ＝  ", "B.Ht.AutoOff               = "}, TValue::Option, 30575, 1,
     &OffOnBiNames, Model65},
    {TForm::Numbered, {"印刷許可（低温環境）       ＝  ", "AllowPrint LowT            = "}, TValue::Option, 30617, 1,
     &OffOnBiNames, [](const TFamily47Listing& l) { return l.Model == 65 && l.Version >= 116; }},
};

// Keeps the two interlace items away from code 66, the only other code that uses this table.
bool Code48(const TFamily47Listing& l)
{
    return l.Model == 48;
}

// Needs no model test: the table is used by codes 48 and 66, and the constructor reads the machine
// type for both.
bool MachineType6(const TFamily47Listing& l)
{
    return l.MachineType == kMachine6;
}

// Code 66 leaves these out while its rotary unit is on.
bool RotaryClear(const TFamily47Listing& l)
{
    // Code 48 keeps the items even if the page's rotary flag is set, which is why the model is
    // tested before the flag.
    return l.Model == 48 || !l.Rotary();
}

// Colour maintenance: from firmware 111 (code 48) or 107 (code 66), and only with ink type 9.
bool ColorMaint(const TFamily47Listing& l)
{
    // The firmware is tested first, so older ones never read the ink type. A missing ink type
    // leaves the item out, just as any type other than 9 does.
    if (l.Version < (l.Model == 48 ? 111 : 107))
        return false;
    const auto inkType = l.Frame.ReadMenuNumber(30526, 1);
    return inkType && *inkType == 9;
}

// The block of codes 48 and 66.
const TAdvancedLine kAdvancedLines48[] = {
    {TForm::Numbered, {"重ね描き回数               ＝  ", "Multi Strike               = "}, TValue::Count, 30512, 2},
    {TForm::Heading, {"レイヤー 重ね描き回数", "Layer Multi Strike"}, TValue::None, 0, 0, nullptr, MachineType6},
    {TForm::Layer1, {"Color                  ＝  ", "Color                  = "}, TValue::LayerCount, 30563, 1, nullptr,
     MachineType6},
    {TForm::Layer2, {"White                  ＝  ", "White                  = "}, TValue::LayerCount, 30564, 1, nullptr,
     MachineType6},
    {TForm::Layer3, {"Varnish                ＝  ", "Varnish                = "}, TValue::LayerCount, 30565, 1, nullptr,
     MachineType6},
    {TForm::Empty, {"", ""}, TValue::None, 0, 0, nullptr, MachineType6},
    {TForm::Numbered, {"パス間乾燥時間             ＝  ", "Pass Wait                  = "}, TValue::Tenths, 30513, 2},
    {TForm::Numbered, {"ＣＲ作画移動幅             ＝  ", "Head Travel                = "}, TValue::Option, 30511, 1,
     &HeadTravelBiNames},
    {TForm::Numbered, {"先端処理                   ＝  ", "FrtInterlace               = "}, TValue::Option, 30550, 1,
     &OffOnBiNames, Code48},
    {TForm::Numbered, {"後端処理                   ＝  ", "BtmInterlace               = "}, TValue::Option, 30551, 1,
     &kAutoOn, Code48},
    {TForm::Numbered, {"ヘッダーダンプ             ＝  ", "Header Dump                = "}, TValue::Option, 30527, 1,
     &HeaderDumpBiNames, RotaryClear},
    {TForm::Numbered, {"フラッシング               ＝  ", "Spitting                   = "}, TValue::Spitting, 30501, 1},
    {TForm::Numbered, {"オートクリーニング", "Auto Cleaning"}},
    {TForm::SubValue, {"待機時間                   ＝  ", "WaitingTime                = "}, TValue::Minutes, 30515, 2},
    {TForm::SubValue, {"作画時間                   ＝  ", "PrintingTime               = "}, TValue::Minutes, 30516, 2},
    {TForm::SubValue, {"作画前                     ＝  ", "Before Print               = "}, TValue::Option, 30517, 1,
     &OffOnBiNames},
    {TForm::SubValue, {"累積作画                   ＝  ", "Accum. Print               = "}, TValue::Hours, 30541, 2,
     nullptr, [](const TFamily47Listing& l) { return l.Version >= (l.Model == 48 ? 110 : 106); }},
    {TForm::Empty, {"", ""}},
    {TForm::Numbered, {"マルチレイヤー             ＝  ", "Multi Layer                = "}, TValue::Option, 30569, 1,
     &OffOnBiNames, RotaryClear},
    {TForm::Numbered, {"ホワイト メンテナンス      ＝  ", "White Maint.               = "}, TValue::Option, 30570, 1,
     &WhiteMaintenanceBiNames, MachineType6},
    {TForm::Numbered, {"カラーメンテナンス         ＝  ", "Color Maint.               = "}, TValue::Option, 30543, 1,
     &OffOnBiNames, ColorMaint},
};

// "(<label><value>)": a value's part behind its main text.
std::string Part(const TFamily47Listing& l, const TBiText& label, const std::string& value)
{
    // The parentheses are written even around an empty value, so a missing record appears as
    // "(Pass Count = )". Callers that want the whole part gone have to test the record first.
    return "(" + std::string(l.Text(label)) + value + ")";
}

// A missing count gives an empty text without the unit. LayerCount rows want the unit to remain,
// so ValueText handles their missing record before it gets here.
std::string CountWithUnit(const TFamily47Listing& l, std::optional<uint64_t> count)
{
    return count ? std::to_string(*count) + l.CountUnit() : std::string();
}

// Reads the row's own record first and then formats it by kind. Kinds with a second part read
// further records by fixed numbers, and those are not named in the table.
std::string ValueText(const TFamily47Listing& l, const TAdvancedLine& line)
{
    // Headings carry record 0, so they have to leave before the read below.
    if (line.Value == TValue::None)
        return {};
    const TSetupBuilderFrame& frame = l.Frame;
    const auto value = frame.ReadMenuNumber(line.Record, line.Size);
    // Has to stand before the general test for a missing record, which would return an empty text
    // and lose the unit.
    if (line.Value == TValue::LayerCount && !value)
        return l.CountUnit();
    if (!value)
        return {};
    // Picks the language of a list once for all branches; the lists that have only one language go
    // through other helpers.
    const auto option = [&](const TBilingualList& list, uint64_t v) { return GetOptionName(PickList(list, frame.Japanese()), v); };
    const uint64_t v = *value;
    switch (line.Value) {
    case TValue::Count:
    case TValue::LayerCount:
        return CountWithUnit(l, v);
    case TValue::Tenths:
        return TenthsText(static_cast<int64_t>(v), "sec");
    case TValue::Option:
        return option(*line.List, v);
    case TValue::Spitting: {
        std::string text = option(SpittingBiNames, v);
        // Any value but 0 adds the count from record 30502, so a stored value outside the list
        // still shows its pass count.
        if (v != 0)
            text += Part(l, {"リターン回数  ＝  ", "Pass Count = "}, CountWithUnit(l, frame.ReadMenuNumber(30502, 4)));
        return text;
    }
    case TValue::Minutes:
        // Zero means switched off here and is shown in the listing's language; 30 gives the number
        // 30 followed by the minute unit.
        return v == 0 ? option(OffOnBiNames, 0) : std::to_string(v) + MinuteUnit;
    case TValue::Hours: {
        static const char* const kHoursJa[] = {nullptr, "１ｈ", "２ｈ", "３ｈ", "４ｈ"};
        static const char* const kHoursEn[] = {nullptr, "1h", "2h", "3h", "4h"};
        // Index 0 of both arrays is a null pointer, so zero must be answered before the lookup.
        if (v == 0)
            return option(OffOnBiNames, 0);
        // The upper bound keeps the index within the five entries: 4 is the last hour text and 5
        // already gives "unknown".
        return v <= 4 ? frame.Text(kHoursJa[v], kHoursEn[v]) : "unknown";
    }
    case TValue::OutputMode: {
        std::string text = option(OutputModeBiNames, v);
        // Mode 1 is take-up, the one mode with a width. Older panels of code 47 leave the suffix
        // out even if record 30532 exists.
        if (v == 1 && NewerPanel(l))
            text += "-" + frame.OptionText(NormalNarrowBiNames, 30532, 1);
        // The timer part is written for every mode; if its record is missing, the label stays with
        // an empty value.
        const auto timer = frame.ReadMenuNumber(30507, 2);
        return text + Part(l, {"インク乾燥時間  ＝  ", "InkDryTimer = "}, timer ? InkDryTimerText(*timer) : "");
    }
    case TValue::CutMethod:
        // The value read above serves here just to drop the text when record 30508 is missing; the
        // method and its pressure come from the shared frame helper.
        return frame.CutMethodText(true, frame.Japanese());
    case TValue::StandbyHeat: {
        // Older firmware of code 47 has neither an off text nor hours: 0 shows as zero minutes and
        // 150 as 150 minutes. The newer form gives "Off" and "2hour" for the same values.
        if (l.Model == 47 && l.Version < 102)
            return std::to_string(v) + MinuteUnit;
        if (v == 0)
            return option(OffOnBiNames, 0);
        // From 120 minutes on whole hours are shown and the remainder is dropped, so 179 is still
        // "2hour". The zero case has been answered above.
        std::string text = v >= 120 ? std::to_string(v / 60) + "hour" : std::to_string(v) + MinuteUnit;
        // Unlike the ink-dry timer, the fan part disappears entirely when its record is missing.
        if (const auto fan = frame.ReadMenuNumber(30571, 1))
            text += Part(l, {"待機ファンモード  ＝  ", "Fan Mode = "}, option(StandbyFanModeNames, *fan));
        return text;
    }
    case TValue::Roll: {
        std::string text = option(kRoll, v);
        // The selected value doubles as the roll number of the length record. Without such a
        // record the roll's name stands alone, with no empty parentheses.
        if (const auto millimetres = frame.ReadRollRecord(v, kRollLengths)) {
            const TBiText label = IsOneOf(l.Model, {51, 65, 88}) ? TBiText{"長さ ＝  ", "Length = "}
                                                                 : TBiText{"長さ          ＝  ", "Length = "};
            // The length is stored in millimetres and cut to whole metres: 50999 gives "50m".
            text += "(" + std::string(l.Text(label)) + std::to_string(*millimetres / 1000) + "m)";
        }
        return text;
    }
    case TValue::StartFeed:
        // The record is read as an unsigned number, so its four bytes need their sign restored
        // first: FFFFFFFF becomes -1 tenth and shows as "-0.1mm".
        return TenthsText(SignExtend(v, 4), "mm");
    case TValue::SheetoffFeed:
        // Division truncates toward zero after the sign is restored: -15 tenths give "-1mm", and
        // -5 tenths give "0mm" without a sign.
        return std::to_string(SignExtend(v, 4) / 10) + "mm";
    case TValue::None:
        break;
    }
    return {};
}

// The print stop of the selected roll, on a line of its own under Roll Length.
void WritePrintStop(const TFamily47Listing& l)
{
    // The other codes have the roll item but no print-stop line. Since ValueText returns a single
    // text, this second line has to be written separately, right after the roll item.
    if (!IsOneOf(l.Model, {51, 65, 88}))
        return;
    // The selection is read again here because the row's value has already been turned into text.
    // With no recorded roll selected there is nothing to look up and the line is left out.
    const auto roll = l.Frame.ReadMenuNumber(kRollSelectRecord, 1);
    if (!roll || !IsRecordedRoll(*roll))
        return;
    // A missing stop record still produces the line, with nothing after the label, so it differs
    // from a roll that is not recorded.
    const auto printStop = l.Frame.ReadRollRecord(*roll, kRollPrintStops);
    const std::string stop = printStop ? GetOptionName(PickList(OffOnBiNames, l.Frame.Japanese()), *printStop) : "";
    if (l.Frame.Japanese())
        l.Add(std::string(53, ' ') + "(作画停止  ＝  " + stop + ")");
    else
        l.Add(std::string(47, ' ') + "(PrintStop = " + stop + ")");
}

// Walks the table in order: gate, then number or indent, then value. This order keeps hidden rows
// from using up a number or reading their value.
void WriteAdvancedLines(TFamily47Listing& l, std::span<const TAdvancedLine> lines)
{
    // The counter belongs to the whole listing, so it is set back here and does not depend on what
    // ran before.
    l.Items.Restart(1);
    for (const TAdvancedLine& line : lines) {
        if (line.Gate && !line.Gate(l))
            continue;
        std::string prefix;
        switch (line.Form) {
        case TForm::Numbered:
            prefix = Numbered(l);
            break;
        case TForm::Heading:
            prefix = std::string(kSubItemIndent, ' ');
            break;
        case TForm::Layer1:
        case TForm::Layer2:
        case TForm::Layer3:
            // The number comes from the position in TForm, not from the shared counter, so the
            // layer lines do not disturb the item numbers around them.
            prefix = ItemPrefix(static_cast<int>(line.Form) - static_cast<int>(TForm::Layer1) + 1, kSubItemIndent, TItemForm::Plain);
            break;
        case TForm::SubValue:
            prefix = kSubValueIndent;
            break;
        case TForm::Empty:
            l.Add("");
            // Continues the loop and not just the switch; otherwise a second, empty line would
            // follow from the common output below.
            continue;
        }
        l.Add(prefix, line.Label, ValueText(l, line));
        if (line.Value == TValue::Roll)
            WritePrintStop(l);
    }
}

void WriteAdvancedSettings(TFamily47Listing& l)
{
    // Codes 48 and 66 share a table of their own and every other code gets the first one. Both
    // arrays live for the whole program, so handing out a span of them is enough.
    WriteAdvancedLines(l, IsOneOf(l.Model, {48, 66}) ? std::span<const TAdvancedLine>(kAdvancedLines48)
                                                      : std::span<const TAdvancedLine>(kAdvancedLines));
}

// ---- Initial Settings and Initialization ----

struct TInitialLine {
    // One row of the Initial Settings. Whether a row has a fixed or a counted number follows from
    // its list of models.
    TBiText Label;
    int Record;
    // Also decides the size that is read: one byte for a list value, four for an address.
    const TBilingualList* List;  // nullptr: an address
    // An empty list does not mean that no model has the row; it marks a row all of them share.
    std::initializer_list<int> Models;  // empty: every model; else a counted item of these models
};

// The six rows without models take numbers 1 to 6 and must stay ahead of the rest. Behind them
// code 47 counts Emg.Mode 7 and Temperature 8, code 65 counts Temperature 7 and Alert Buzzer 8,
// and codes 48 and 66 end at 6.
const TInitialLine kInitialLines[] = {
    {{"言語                       ＝  ", "Language                   = "}, 35000, &JapaneseEnglishNames, {}},
    {{"長さ単位                   ＝  ", "Length                     = "}, 35002, &LengthUnitBiNames, {}},
    {{"インク量                   ＝  ", "Remain Ink                 = "}, 35003, &OffOnBiNames, {}},
    {{"ＩＰアドレス               ＝  ", "IP Address                 = "}, 30522, nullptr, {}},
    {{"サブネットマスク           ＝  ", "Subnet Mask                = "}, 30523, nullptr, {}},
    {{"ゲートウェイ               ＝  ", "Gateway                    = "}, 30524, nullptr, {}},
    {{"障害復旧                   ＝  ", "Emg.Mode                   = "}, 30568, &kOffAuto, {47, 51, 53, 88}},
    {{"温度単位                   ＝  ", "Temperature                = "}, 35001, &TemperatureUnitBiNames, {47, 51, 53, 65, 88}},
    {{"警告ブザー                 ＝  ", "Alert Buzzer               = "}, 35004, &OffOnBiNames, {65}},
};

void WriteInitialSettings(TFamily47Listing& l)
{
    l.Add("");
    l.Add(kSectionIndent + "[ 3] ", {"初期設定", "Initial Settings"});
    // Codes 47 and 48 before firmware 204 pad the address bytes with zeros.
    const bool zeroPadded = IsOneOf(l.Model, {47, 48}) && l.Version < 204;
    int fixedNumber = 1;
    // Starts right after the six shared rows; another shared row in the table would need 8 here,
    // or a number would appear twice.
    l.Items.Restart(7);
    for (const TInitialLine& line : kInitialLines) {
        std::string prefix;
        if (line.Models.size() == 0)
            prefix = ItemPrefix(fixedNumber++, kItemIndent, TItemForm::Plain);
        else if (std::find(line.Models.begin(), line.Models.end(), l.Model) != line.Models.end())
            prefix = Numbered(l);
        else
            continue;
        std::string value;
        if (line.List) {
            value = l.Frame.OptionText(*line.List, line.Record, 1);
        } else {
            TBytes bytes;
            // The address is formatted only if the record has exactly its four bytes; otherwise
            // the label is written with an empty value.
            if (l.Frame.Records().FetchParam(line.Record, 4, bytes))
                value = AddressText(bytes, zeroPadded);
        }
        l.Add(prefix, line.Label, value);
    }
    l.Add("");
    l.Add(kSectionIndent + "[ 4] ", {"初期化", "Initialization"});
}

// ---- Test Print and Maintenance ----

enum class TMaintenanceStep : uint8_t {
    Entry,        // "    [n] " with the row's fixed number
    // Needed where a gate can remove entries from the middle of a layout, since fixed numbers
    // would then leave gaps.
    CountedEntry, // "    [n] " with the layout's own entry number
    UvScan,       // the UV-scan group: start, scans, post cure, an empty line
    Plugs,        // the plug-life group with the layout's slot lines
    ColorMaint,   // the colour maintenance, its value in English in both languages
    Empty,
};

// One step of a maintenance layout. WriteMaintenance runs the steps in order, and a group step
// expands to several lines.
struct TMaintenanceLine {
    TMaintenanceStep Step;
    // Used by Entry and ColorMaint steps; the groups and the counted entries ignore it.
    int Number = 0;
    TBiText Label = {"", ""};
    TGate Gate = nullptr;  // nullptr: always
};

constexpr TBiText kUvScanFullWidth{"ＵＶスキャン", "UV Scan"};
constexpr TBiText kDailyMaint{"デイリーメンテナンス", "Daily Maint."};
constexpr TBiText kTableMaint{"テーブルメンテナンス", "Table Maint."};
constexpr TBiText kLongStorage{"長期保存", "Long Storage"};

using M = TMaintenanceStep;

// Tests no model, unlike RotaryClear, because the layout that uses it belongs to code 66 alone.
bool RotaryOff(const TFamily47Listing& l)
{
    return !l.Rotary();
}

// Layout A: code 47 from firmware 103, codes 51 and 88; eight slots.
const TMaintenanceLine kLayoutA[] = {
    {M::Entry, 1, kCleaning}, {M::Entry, 2, kCrMaintenanceFullWidth}, {M::Entry, 3, kLongstore},
    {M::Entry, 4, kResetWasteInk}, {M::Entry, 5, kPlugCount}, {M::Plugs},
};
// Layout B: code 48 at firmware 102 to 104, code 66 at 100; six slots.
const TMaintenanceLine kLayoutB[] = {
    {M::Entry, 1, kCleaning},
    {M::Entry, 2, kCrMaintenanceFullWidth},
    {M::Entry, 3, kUvScanFullWidth},
    {M::UvScan},
    {M::Entry, 4, kInkDischarge},
    {M::Entry, 5, kResetWasteInk},
    {M::Entry, 6, kPlugCount, [](const TFamily47Listing& l) { return l.Model == 48 && l.Version == 104; }},
    {M::Plugs, 0, {"", ""}, [](const TFamily47Listing& l) { return l.Model == 48 && l.Version == 104; }},
    {M::Entry, 6, kCalibration, [](const TFamily47Listing& l) { return l.Model == 66; }},
    {M::Entry, 7, kMovingPrinter, [](const TFamily47Listing& l) { return l.Model == 66; }},
    {M::Empty},
};
// Layout C: code 48 from firmware 105; six slots.
const TMaintenanceLine kLayoutC[] = {
    {M::Entry, 1, kCleaning}, {M::Entry, 2, kResetWasteInk}, {M::Entry, 3, kCrMaintenanceFullWidth},
    {M::Entry, 4, kUvScanFullWidth},   {M::UvScan},                   {M::Entry, 5, kInkDischarge},
    {M::Entry, 6, kPlugCount}, {M::Plugs},                   {M::Entry, 7, kDailyMaint},
    {M::Empty},
};
// Layout D: code 66 from firmware 101; the rotary unit leaves three entries out.
const TMaintenanceLine kLayoutD[] = {
    {M::Entry, 1, kCleaning},
    {M::Entry, 2, kResetWasteInk},
    {M::Entry, 3, kCrMaintenanceFullWidth},
    {M::Entry, 4, kUvScanFullWidth},
    {M::UvScan},
    {M::Entry, 5, kInkDischarge},
    {M::CountedEntry, 0, kCalibration, RotaryOff},
    {M::CountedEntry, 0, kMovingPrinter, RotaryOff},
    {M::CountedEntry, 0, kTableMaint, RotaryOff},
    {M::CountedEntry, 0, kDailyMaint},
    {M::Empty},
};
// Layout E: code 65.
const TMaintenanceLine kLayoutE[] = {
    {M::Entry, 1, kCleaning},
    {M::Entry, 2, kDailyMaint},
    {M::Entry, 3, kLongstore},
    {M::Entry, 4, kResetWasteInk},
    {M::Entry, 5, kLongStorage},
    {M::ColorMaint, 6, {"カラーメンテナンス             ＝  ", "Color Maint.                   = "},
     [](const TFamily47Listing& l) { return l.Version >= 103; }},
    {M::Empty},
};

// The layout of the model and firmware; empty for none.
std::span<const TMaintenanceLine> MaintenanceLayout(const TFamily47Listing& l)
{
    // The returned span points at the static table itself. WriteMaintenance relies on that when it
    // recognizes layout A by its address.
    if ((l.Model == 47 && l.Version >= 103) || IsOneOf(l.Model, {51, 88}))
        return kLayoutA;
    // Number 6 occurs twice in this layout, but the gates exclude each other: plug count needs
    // code 48 at firmware 104, calibration needs code 66.
    if ((l.Model == 48 && l.Version >= 102 && l.Version <= 104) || (l.Model == 66 && l.Version == 100))
        return kLayoutB;
    if (l.Model == 48 && l.Version >= 105)
        return kLayoutC;
    if (l.Model == 66 && l.Version >= 101)
        return kLayoutD;
    if (l.Model == 65)
        return kLayoutE;
    // Reached by code 53 on any firmware and by the older firmware of codes 47, 48 and 66. The
    // Maintenance heading then stands without entries.
    return {};
}

// Writes fixed numbers 1 to 3 of its own, so the entry numbers of the layout around it go on
// undisturbed. "Start" is the same in both languages.
void WriteUvScanGroup(const TFamily47Listing& l)
{
    l.Add(ItemPrefix(1, kItemIndent, TItemForm::Plain) + "Start");
    // Read as decimal text because the number is shown as it is; a missing record leaves the value
    // blank.
    const auto scans = l.Frame.ReadMenuDecimal(30572, 1);
    l.Add(ItemPrefix(2, kItemIndent, TItemForm::Plain), {"スキャン数                 ＝　", "Scans                      = "},
          scans.value_or(""));
    l.Add(ItemPrefix(3, kItemIndent, TItemForm::Plain), {"作画後スキャン             ＝　", "Post Cure                  = "},
          l.Frame.OptionText(OffOnBiNames, 30573, 1));
    l.Add("");
}

// The plug-life group: Confirm, a line per shown slot of record 85 (every
// byte with eight slots, else bytes 0 to 2 and 5 to 7 as slots 1 to 6), Init.
void WritePlugGroup(const TFamily47Listing& l, bool eightSlots)
{
    l.Add(ItemPrefix(1, kItemIndent, TItemForm::Plain), {"確認", "Confirm"});
    TBytes counts;
    // If the record is missing, the slot lines are left out, while Confirm and Init. are still
    // written.
    if (l.Frame.Records().FetchParam(85, 8, counts)) {
        int slot = 0;
        for (size_t i = 0; i < counts.size(); ++i) {
            // Skipped bytes do not advance the slot number, so byte 2 is slot 3 and byte 5 is slot
            // 4. The list of code 46 skips bytes 3 and 7 instead, so the two mappings cannot be
            // shared.
            if (!eightSlots && (i == 3 || i == 4))
                continue;
            const std::string label = "Slot" + std::to_string(++slot) + std::string(26, ' ') + l.Text({"：  ", ": "});
            l.Add(std::string(9, ' ') + label + IndentedLifePercentText(RemainingLife(counts[i], 201)));
        }
    }
    l.Add("");
    l.Add(ItemPrefix(2, kItemIndent, TItemForm::Plain), {"初期化", "Init."});
    l.Add("");
}

// Writes the Test Print heading as well, then lets the chosen layout decide all entries under
// Maintenance.
void WriteMaintenance(const TFamily47Listing& l)
{
    l.Add("");
    l.Add("[ 2] ", {"テスト作画", "Test Print"});
    l.Add("[ 3] ", {"メンテナンス", "Maintenance"});
    const std::span<const TMaintenanceLine> layout = MaintenanceLayout(l);
    // Compares addresses, not contents: layout A is the one with eight slots. A copy of the table
    // would no longer be recognized, and the empty span has no address that could match.
    const bool eightSlots = layout.data() == std::begin(kLayoutA);
    // Goes on after the five fixed entries of layout D. With the rotary unit off, Daily Maint. is
    // entry 9 behind calibration, moving and table maintenance; with it on, those three drop out
    // and it becomes 6.
    int entryNumber = 6;
    for (const TMaintenanceLine& line : layout) {
        if (line.Gate && !line.Gate(l))
            continue;
        switch (line.Step) {
        case M::Entry:
            l.Add(ItemPrefix(line.Number, 4, TItemForm::Plain), line.Label);
            break;
        case M::CountedEntry:
            l.Add(ItemPrefix(entryNumber++, 4, TItemForm::Plain), line.Label);
            break;
        case M::UvScan:
            WriteUvScanGroup(l);
            break;
        case M::Plugs:
            WritePlugGroup(l, eightSlots);
            break;
        case M::ColorMaint: {
            const auto value = l.Frame.ReadMenuNumber(30543, 1);
            // Uses the English list directly, and a missing record leaves the label with an empty
            // value.
            l.Add(ItemPrefix(line.Number, 4, TItemForm::Plain), line.Label, value ? GetOptionName(OffOnNames, *value) : "");
            break;
        }
        case M::Empty:
            l.Add("");
            break;
        }
    }
}

// ---- Printer Status ----

// The pump of codes 48 and 66: by its kind (record 10086) on the newer
// firmware, where a missing kind writes no line.
void WritePumpByKind(const TFamily47Listing& l)
{
    // The border is firmware 109 for code 48 and 105 for code 66. Older firmware goes straight to
    // the plain pump line without reading the kind.
    if (l.Version >= (l.Model == 48 ? 109 : 105)) {
        const auto kind = l.Frame.ReadMenuNumber(10086, 1);
        if (!kind)
            return;
        // Kind 1 has its own lines; any other kind falls through to the plain pump line at the
        // end, as the older firmware does.
        if (*kind == 1) {
            ListUpPumpLifeKind1(l.Frame);
            return;
        }
    }
    ListUpPumpLife(l.Frame);
}

// The pump and motor lines of the model, in order.
void WriteCounterLines(const TFamily47Listing& l)
{
    const TSetupBuilderFrame& f = l.Frame;
    // Two orders meet here: cases that break write their pumps first and share the two motor lines
    // after the switch, while codes 48 and 66 write the motors first and return.
    switch (l.Model) {
    case 51:
    case 88:
        ListUpPumpLife(f);
        ListUpCPump12Life(f, l.Model, l.Version);
        break;
    case 65:
        ListUpPumpLifeByKind(f, l.Version);
        ListUpCPump12Life(f, l.Model, l.Version);
        break;
    case 48:
        ListUpCrMotorLife(f);
        ListUpPfMotorLife(f);
        WritePumpByKind(l);
        ListUpCPumpABLife(f, l.Version);
        // Returns instead of breaking because the motor lines are already written; a break would
        // list them a second time.
        return;
    case 66:
        ListUpCrMotorLife(f);
        // Code 66 has its own variant of this motor line and one more motor, which is why it
        // cannot share the ending after the switch.
        ListUpPfMotorLife66(f);
        ListUpPgMotorLife(f);
        WritePumpByKind(l);
        ListUpCPumpLife(f);
        return;
    default:  // 47, 53
        ListUpPumpLife(f);
        break;
    }
    ListUpCrMotorLife(f);
    ListUpPfMotorLife(f);
}

// Belongs to codes 48 and 66 only. It is an array of one row because WriteLifeLines takes a range
// of rows.
const TLifeLine kUvLampLine[] = {{{"         UV ランプ                      ：  ", "         UV Lamp                        : "},
                                  TLifeValue::Counter, 10063, 4, 54000000}};
const TLifeLine kWasteInkLine[] = {{{"         廃液タンク                     ：  ", "         WasteInkTank                   : "},
                                    TLifeValue::Counter, 10017, 4, 500000}};

// Gathers blocks that other lists use too, so the numbered headings written here are what gives
// them their place in this menu.
void WritePrinterStatus(const TFamily47Listing& l)
{
    l.Add("[ 4] ", {"プリンタステータス", "Printer Status"});
    l.Add(kSectionIndent + "[ 1] ", {"インク", "Ink"});
    ListUpInkStatus(l.Frame, MenuSetupVariant::Family13Group, l.Model);
    l.Add("");
    l.Add(kSectionIndent + "[ 2] ", {"寿命", "Life"});
    const TBiMenuWriter writer(l.Frame);
    // Depends on the model's slot count, so it is built for each listing and kept in a local that
    // outlives the call below, which receives just a pointer and a length of 1.
    const TLifeLine head = HeadLifeLine(l.InkSlots);
    WriteLifeLines(writer, {&head, 1});
    WriteCounterLines(l);
    // Placed between the counters of the model and the waste ink, so the lamp comes after the last
    // pump line and before the tank.
    if (IsOneOf(l.Model, {48, 66}))
        WriteLifeLines(writer, kUvLampLine);
    WriteLifeLines(writer, kWasteInkLine);
    l.Add("");
    WriteLifeLines(writer, WipingCleaningCountLines);
    l.Add("");
    // This heading and the two after it carry no values; they just complete the panel's menu.
    l.Add(kSectionIndent + "[ 3] ", {"Jobステータス", "Job Status"});
    l.Add(kSectionIndent + "[ 4] ", {"バージョン", "Version"});
    l.Add(kSectionIndent + "[ 5] ", {"シリアルNo.", "Serial No."});
    l.Add("");
}

// ---- Option, sleep mode and ink agitation ----


// How the sleep mode shows: one line, or a heading with the two timers.
enum class TSleepForm { None, OneLine, Timers };

// Ties a model and a machine type to a form. The same type can differ in meaning between models,
// so both have to match.
struct TSleepRow {
    int Model;
    uint32_t MachineType;
    TSleepForm Form;
};

// Used by the sleep-mode table alone; no gate of the advanced settings asks for this type.
constexpr uint32_t kMachine09010007 = 0x09010007;

// Pairs that are not listed get no sleep entry: code 88 has no row for 06010007, for example,
// although code 51 has one. A new machine type therefore needs its own row here.
const TSleepRow kSleepRows[] = {
    {51, kMachine01000004, TSleepForm::OneLine}, {51, kMachine03000006, TSleepForm::OneLine},
    {51, kMachine06010007, TSleepForm::Timers},  {51, kMachine08010008, TSleepForm::Timers},
    {51, kMachine09010007, TSleepForm::Timers},  {65, kMachine01000004, TSleepForm::OneLine},
    {65, kMachine02010005, TSleepForm::Timers},  {88, kMachine01000004, TSleepForm::OneLine},
    {88, kMachine03000006, TSleepForm::OneLine}, {88, kMachine09010007, TSleepForm::Timers},
};

TSleepForm SleepFormOf(const TFamily47Listing& l)
{
    // Codes 47, 48, 53 and 66 show one line whatever their machine type, and so never reach the
    // table.
    if (!IsOneOf(l.Model, {51, 65, 88}))
        return TSleepForm::OneLine;
    for (const TSleepRow& row : kSleepRows)
        if (row.Model == l.Model && row.MachineType == l.MachineType)
            return row.Form;
    return TSleepForm::None;
}

void WriteOptions(const TFamily47Listing& l)
{
    // Holds the next free top-level number. Printer Status is 4, and each entry written below
    // takes the current number and moves it on.
    int topLevel = 5;
    if (l.Model == 66 && l.Version >= 103) {
        l.Add("[ 5] ", {"オプション", "Option"});
        l.Add(kSectionIndent + "[ 1] ", {"ロータリーユニット", "Rotary Unit"});
        l.Add("");
        // The Option entry has a fixed 5, so the counter is moved past it by hand and the sleep
        // mode of code 66 becomes 6.
        topLevel = 6;
    }
    // The cleaning timer's English texts in both languages.
    const std::string sleep = l.Frame.OptionText(SleepCleaningTimerNames.English, 34000, 1);
    switch (SleepFormOf(l)) {
    case TSleepForm::OneLine:
        l.Add(ItemPrefix(topLevel++, 0, TItemForm::Plain),
              {"スリープモード                     ＝  ", "SleepMode                          = "}, sleep);
        break;
    // The heading takes the number and the two timers below it have none, so they do not shift
    // later entries.
    case TSleepForm::Timers:
        l.Add(ItemPrefix(topLevel++, 0, TItemForm::Plain), {"スリープモード", "SleepMode"});
        l.Add(kSectionIndent, {"クリーニングタイマー                ＝  ", "Cleaning Timer                      = "},
              sleep);
        l.Add(kSectionIndent, {"オートスリープタイマー              ＝  ", "Auto Sleep Timer                    = "},
              l.Frame.OptionText(AutoSleepTimerNames, 34002, 1));
        break;
    case TSleepForm::None:
        // Nothing is written and no number is used, so on code 65 ink agitation then becomes 5
        // instead of 6.
        break;
    }
    if (l.Model == 65 && l.Version >= 116) {
        l.Add(ItemPrefix(topLevel++, 0, TItemForm::Plain), {"インク撹拌", "Ink Agitation"});
        // Printing while the white ink is stirred: 0 allows it (On), 1 not (Off).
        if (const auto allow = l.Frame.ReadMenuNumber(30616, 1)) {
            // The stored meaning is the reverse of the usual off/on lists, where 0 is off, so the
            // two texts are chosen by hand and not through OffOnBiNames.
            const TBiText on{"オン", "On"}, off{"オフ", "Off"};
            // A value other than 0 or 1 is shown as its number, so 2 gives "2". If the record is
            // missing, the heading above stands alone.
            const std::string text = *allow == 0 ? l.Text(on) : *allow == 1 ? l.Text(off) : std::to_string(*allow);
            l.Add(kSectionIndent + "[ 1] ", {"印刷許可（白インク攪拌）       ＝　", "AllowPrint(W agt)              = "},
                  text);
        }
    }
}

}  // namespace MenuSetupFamily47

// Each section copes with its own missing records, so there is no failure path and the result is
// true in every case.
bool ListUpMenuFamily47(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily47;
    // One listing object is passed through all sections; it carries the values read at the start
    // and the item counter they share.
    TFamily47Listing listing(page, modelCode);
    // Has to run before the other sections, because it sets the page's rotary flag that the setup,
    // advanced and maintenance sections ask for.
    WriteHeadLines(listing);
    WriteSetupSection(listing);
    WriteAdvancedSettings(listing);
    WriteInitialSettings(listing);
    WriteMaintenance(listing);
    WritePrinterStatus(listing);
    WriteOptions(listing);
    return true;
}
