// The menu-setup list of model family 1 (model codes 1, 3, 7, 8, 10, 11, 17,
// 87 and 89), in English whatever the language: "<Display>" (1, 3, 10, 11),
// "<Sub Info.>", "<Menu Setup>" with its items numbered as they are written
// (the user type first, when the printer has one selected), "<Initial
// Settings>" (7, 8, 17, 87, 89), "<Ink Status>", "<Life Times>",
// "<SleepModeSettings>" and the roll-paper settings. Which items a model
// shows, and the records they read, come from the item table below; the
// firmware number, the serial number's fourth character and record 30526
// open or change a few of them.
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

namespace MenuSetupFamily1 {

// The model codes of the family, and those with the display section (the
// others show the same settings under "<Initial Settings>").
constexpr std::initializer_list<int> kAll = {1, 3, 7, 8, 10, 11, 17, 87, 89};
constexpr std::initializer_list<int> kDisplayModels = {1, 3, 10, 11};

// How an item of "<Menu Setup>" shows its record.
enum class TItemValue : uint8_t {
    Heading,       // the prefix and the label alone
    Option,        // the name of the record's value in List
    Decimal,       // the record's decimal and Unit
    Spitting,      // the spitting name, past "Off" with its pass count
    OutputMode,    // the output mode, "Take Up" with its sub-name, and the ink-dry timer
    CutMethod,     // the cut method and its pressure
    MultiStrike,   // Decimal, then on model 87 the layer lines
    StrikeWait,    // tenths of a second
    AutoCleaning,  // the heading, then the standby, printing and before-print cleanings
    Address,       // the four bytes, "%3d.%3d.%3d.%3d"
    HeadSelect,    // the heading, then the single head and the nozzle line
    NozzleArea,    // the heading, "Print" and the nozzle area
    HeaterControl, // "Normal", "Fixer", "Dryer" or "unknown"
    StartFeed,     // signed tenths of a millimetre
    SelectNozzle,  // the heading ("SelectWhiteNozzle" on model 87), "Print" and the nozzle setting
    NozzleCheck,   // the automatic nozzle check, only where record 900 allows it
};

struct TMenuItem {
    const char* Label;  // nullptr: the label of setup item SetupItem
    std::initializer_list<int> Models;
    TItemValue Value;
    int Record = 0;
    int Size = 1;  // the setup item's size where the label is the item's
    TOptionList List = {};
    const char* Unit = "";
    int SetupItem = -1;
};

using V = TItemValue;

// The items of "<Menu Setup>" after the user type, in their order.
const TMenuItem kMenuItems[] = {
    {"Spitting       = ", kAll, V::Spitting, 30501},
    {nullptr, kAll, V::Decimal, 30503, 0, {}, "mm", 3},
    {nullptr, kAll, V::Option, 30504, 0, MediaInitialNames, "", 4},
    {nullptr, kAll, V::Decimal, 30505, 0, {}, "mm", 5},
    {"Output Mode    = ", kAll, V::OutputMode, 30506},
    {"Method of Cut  = ", kAll, V::CutMethod, 30508},
    {nullptr, kAll, V::Heading, 0, 0, {}, "", 8},
    {nullptr, {1, 3, 7, 8, 11, 17, 87, 89}, V::Option, 30509, 0, OffOnNames, "", 9},
    {"Standby Heating= ", {1, 3, 7, 8, 11, 17, 87, 89}, V::Decimal, 30510, 2, {}, "min"},
    {"Head Travel    = ", kAll, V::Option, 30511, 1, HeadTravelNames},
    {"Multi Strike   = ", kAll, V::MultiStrike, 30512, 2, {}, "cnt"},
    {"Strike Wait    = ", kAll, V::StrikeWait, 30513, 2},
    {"Slant Check    = ", kAll, V::Option, 30514, 1, OffOnNames},
    {nullptr, kAll, V::AutoCleaning, 0, 0, {}, "", 15},
    {"Exhaust Fan    = ", {3, 7, 8, 11, 17, 87, 89}, V::Option, 30525, 1, LongExhaustFanNames},
    {"Longstore", kAll, V::Heading},
    {nullptr, {1, 3, 10, 11}, V::Heading, 0, 0, {}, "", 19},
    {nullptr, kAll, V::Heading, 0, 0, {}, "", 20},
    {"IP Address     = ", {1, 3, 10, 11}, V::Address, 30522, 4},
    {"Subnet Mask    = ", {1, 3, 10, 11}, V::Address, 30523, 4},
    {"Gateway        = ", {1, 3, 10, 11}, V::Address, 30524, 4},
    {"Header Dump    = ", kAll, V::Option, 30527, 1, HeaderDumpMixedNames},
    {"Single Head    = ", {11}, V::Option, 30528, 1, SingleHeadNames},
    {"Head Select", {7, 8}, V::HeadSelect},
    {"Select Nozzle", {7, 8}, V::NozzleArea},
    {"Heater Ctrl    = ", {3, 7, 8, 17, 87, 89}, V::HeaterControl},
    {"Start Feed", kAll, V::StartFeed},
    {"Alert Buzzer   = ", {1, 3, 10, 11}, V::Option, 35004, 1, OffOnNames},
    {"LED Light      = ", {3, 7, 8, 11, 87}, V::Option, 30586, 1, AutoOnOffNames},
    {"FrontInterlace = ", {1, 3, 7, 8, 10, 11, 87}, V::Option, 30550, 1, AutoOffNames},
    {"Select Nozzle", {1, 3, 10, 11, 87}, V::SelectNozzle},
    {"AutoNozzleCheck= ", {3, 7, 8, 11}, V::NozzleCheck, 30600},
};

// The head heights of record 10058 by model.
const char* const kHeightsLow1[] = {"Low1", "Low2", "Mid", "High"};
const char* const kHeightsThree[] = {"Low", "Mid", "High"};
const char* const kHeightsLow2[] = {"Low", "Low2", "Mid", "High"};

struct THeadHeights {
    std::initializer_list<int> Models;
    TOptionList Names;
};
const THeadHeights kHeadHeights[] = {
    {{3, 7, 8, 11, 87}, kHeightsLow1},
    {{1, 10}, kHeightsThree},
    {{17, 89}, kHeightsLow2},
};

// The limit of the pump lines: Below under firmware number Firmware, else
// From; with ByRecord660, From only while record 660 reads 0.
struct TPumpLimit {
    std::initializer_list<int> Models;
    int Firmware;
    uint64_t Below;
    uint64_t From;
    bool ByRecord660 = false;
};
const TPumpLimit kPumpLimits[] = {
    {{1}, 102, 5000, 23040},
    {{3, 10, 87}, 0, 23040, 23040},
    {{11}, 103, 34560, 23040},
    {{7, 8}, 103, 23040, 352800, true},
    {{17, 89}, 0, 352800, 352800},
};

// A line of "<Life Times>": the models that show it from firmware number
// FromFirmware on; Pump lines take the pump limit of the model.
struct TLifeRow {
    std::initializer_list<int> Models;
    int FromFirmware;
    bool Pump;
    TLifeLine Line;
};

constexpr TBiText Label(const char* english)
{
    return {english, english};
}

using L = TLifeValue;
const char* const kUnknown = "unknown";
constexpr uint64_t kHeadDivisor = 400;

const TLifeRow kLifeRows[] = {
    {{11}, 0, false, {Label("     Head1     :"), L::Head, 11004, 8, kHeadDivisor, 2, kUnknown}},
    {{11}, 0, false, {Label("     Head2     :"), L::Head, 13004, 8, kHeadDivisor, 2, kUnknown}},
    {{1, 3, 10}, 0, false, {Label("     Head      :"), L::Head, 11004, 8, kHeadDivisor, 2, kUnknown}},
    {{7, 8, 17, 87, 89}, 0, false, {Label("     Head1     :"), L::Head, 11004, 8, kHeadDivisor, 4, kUnknown}},
    {{7, 8, 17, 87, 89}, 0, false, {Label("     Head2     :"), L::Head, 15004, 8, kHeadDivisor, 4, kUnknown}},
    {{7, 8, 11, 17, 87, 89}, 0, true, {Label("     Pump1     :"), L::Counter, 10077, 4, 0, 0, kUnknown}},
    {{7, 8, 11, 17, 87, 89}, 0, true, {Label("     Pump2     :"), L::Counter, 10078, 4, 0, 0, kUnknown}},
    {{1, 3, 10}, 0, true, {Label("     Pump      :"), L::Counter, 10077, 4, 0, 0, kUnknown}},
    {{87}, 0, false, {Label("     CPump1    :"), L::Counter, 10055, 4, 104400, 0, kUnknown}},
    {{87}, 0, false, {Label("     CPump2    :"), L::Counter, 10070, 4, 104400, 0, kUnknown}},
    {kAll, 0, false, {Label("     CR Motor  :"), L::Motor, 10023, 4, 4600000, 482, kUnknown}},
    {kAll, 0, false, {Label("     PF Motor  :"), L::Motor, 10024, 8, 2100000000, 484, kUnknown}},
    {{17, 89}, 101, false, {Label("     UV Lump   :"), L::Counter, 10063, 4, 54000000}},
    {{17, 89}, 102, false, {Label("     Take Up   :"), L::Counter, 10582, 4, 7200000}},
};
const TLifeLine kCountLines[] = {
    {Label("     Wiping    :"), L::Count, 11001, 4, 0, 0, kUnknown},
    {Label("     Cleaning  :"), L::Count, 11003, 4, 0, 0, kUnknown},
};

// The display settings, and under "<Initial Settings>" the same with the network and the buzzer.
struct TInitialSetting {
    const char* Label;
    int Record;
    TOptionList List;  // empty: an address
};
const TInitialSetting kInitialSettings[] = {
    {"Language       = ", 35000, LanguageNames},    {"Temperature    = ", 35001, TemperatureUnitNames},
    {"Length         = ", 35002, LengthUnitNames},  {"IP Address     = ", 30522, {}},
    {"Subnet Mask    = ", 30523, {}},               {"Gateway        = ", 30524, {}},
    {"Alert Buzzer   = ", 35004, OffOnNames},
};

constexpr int kCheckRecord = 900;
constexpr int kPrintJobRecord = 30594;
constexpr int kSleepCleaningTypeRecord = 34001;
constexpr uint64_t kSpittingCleaningType = 3;  // of the sleep-mode cleaning type
constexpr uint64_t kSpittingStandbyType = 4;   // of the standby cleaning type

class TFamily1List {
public:
    TFamily1List(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize)
        : Page(page), Frame(page), Writer(Frame, true), Model(modelCode), Firmware(Frame.FirmwareNumber())
    {
        const auto serial = Frame.Records().ReadText(serialRecordId, serialRecordSize);
        SerialFlag = serial && serial->size() >= 4 && (*serial)[3] == 'C';
        Record30526 = Frame.ReadMenuNumber(30526, 1).value_or(0);
    }

    bool Write();

private:
    bool Is(std::initializer_list<int> models) const { return OneOf(Model, models); }
    // Model 3 from 105 and model 1 from 106 on know the spitting cleaning.
    bool SpittingCleaning() const { return (Model == 3 && Firmware >= 105) || (Model == 1 && Firmware >= 106); }
    // Models 17 and 89 from 102 on: no spitting item, the take-up on/off, no sleep cleaning type.
    bool TakeUpModel() const { return Is({17, 89}) && Firmware >= 102; }

    void WriteSubInfo() const;
    bool WriteMenuSetup();
    void WriteItem(const TMenuItem& item);
    std::string ItemValue(const TMenuItem& item) const;
    std::string CleaningText(int typeRecord, int intervalRecord) const;
    int StandbyIntervalRecord() const;
    void WriteNozzleCheck(const std::string& label);
    void WriteInitialSettings() const;
    void WriteLifeTimes() const;
    void WriteSleepMode() const;
    void WriteRollPaper() const;

    TSetupListFrame& Page;
    const TSetupBuilderFrame Frame;
    const TBiMenuWriter Writer;
    const int Model;
    const int Firmware;
    bool SerialFlag = false;
    uint64_t Record30526 = 0;
    TItemCounter Items;
    // Record 900 missing on a model with the nozzle check: one blank line closes the menu.
    bool CheckRecordMissing = false;
};

bool TFamily1List::Write()
{
    if (Is(kDisplayModels)) {
        Frame.AddSetupLine("<Display>");
        AddUnitLines(Frame);
        Frame.AddSetupLine("");
    }
    WriteSubInfo();
    if (!WriteMenuSetup())
        return false;
    Frame.AddSetupLine("");
    if (!CheckRecordMissing)
        Frame.AddSetupLine("");
    if (!Is(kDisplayModels))
        WriteInitialSettings();
    Frame.AddSetupLine("");

    ListUpInkStatus(Frame, MenuSetupVariant::Family1, Model);
    Frame.AddSetupLine("");
    WriteLifeTimes();
    WriteSleepMode();
    WriteRollPaper();
    return true;
}

void TFamily1List::WriteSubInfo() const
{
    Frame.AddSetupLine("<Sub Info.>");
    AddTotalPrintLine(Frame);
    TOptionList heights;
    for (const THeadHeights& row : kHeadHeights)
        if (Is(row.Models))
            heights = row.Names;
    Frame.AddSetupLine("      Head Height    = " + HeadHeightText(Frame, 10058, heights));
    Frame.AddSetupLine("");
}

bool TFamily1List::WriteMenuSetup()
{
    Frame.AddSetupLine("<Menu Setup>");
    if (!Frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
            const int number = Items.Peek();
            Items.Next(0, TItemForm::Colon);
            ListUpUserTypeFamily1(Page, number, Model, userType, memo);
        }))
        return false;
    for (const TMenuItem& item : kMenuItems)
        if (Is(item.Models))
            WriteItem(item);
    return true;
}

void TFamily1List::WriteItem(const TMenuItem& item)
{
    if (item.Value == V::Spitting && TakeUpModel())
        return;
    TMenuItem row = item;
    std::string label = item.Label ? item.Label : "";
    if (item.SetupItem >= 0) {
        const auto setup = SetupItemLabel(static_cast<uint8_t>(item.SetupItem));
        if (!setup)
            return;
        label = setup->Label;
        if (row.Size == 0)
            row.Size = setup->Size;
    }
    if (item.Value == V::SelectNozzle && Model == 87)
        label = "SelectWhiteNozzle";
    if (item.Value == V::NozzleCheck) {
        WriteNozzleCheck(label);
        return;
    }

    const std::string prefix = Items.Next(0, TItemForm::Colon);
    Frame.AddSetupLine(prefix, label, ItemValue(row));
    switch (item.Value) {
    case V::MultiStrike: {
        const auto strikes = Frame.ReadMenuNumber(row.Record, row.Size);
        if (Model == 87 && strikes && *strikes == 1)
            AddLayerMultiStrikeLines(Frame, std::span<const TLayerLine>(kLayerLines).first(2));
        break;
    }
    case V::AutoCleaning:
        Frame.AddSetupLine("        Standby      : " + CleaningText(30552, StandbyIntervalRecord()));
        Frame.AddSetupLine("        Printing     : " + CleaningText(30553, 30516));
        Frame.AddSetupLine("        Before Print : Type = " + Frame.OptionText(CleaningTypeNames, 30517, 1));
        break;
    case V::HeadSelect: {
        TItemCounter sub;
        Frame.AddSetupLine(sub.Next(10, TItemForm::Colon) + "Single Head    = " + Frame.OptionText(SingleHeadNames, 30528, 1));
        Frame.AddSetupLine(sub.Next(10, TItemForm::Colon) + "Nozzle Line    = " + Frame.OptionText(NozzleLineNames, 30540, 1));
        break;
    }
    case V::NozzleArea:
        Frame.AddSetupLine("          [ 1]: Print");
        Frame.AddSetupLine("          [ 2]: Nozzle Area Select = " + Frame.OptionText(NozzleSettingNames, 30539, 1));
        break;
    case V::SelectNozzle:
        Frame.AddSetupLine("          [ 1]: Print");
        Frame.AddSetupLine(std::string("          [ 2]: ") +
                           (Model == 87 ? "White Nozzle Settings = " : "Nozzle Settings = ") +
                           Frame.OptionText(NozzleSettingNames, 30539, 1));
        break;
    default:
        break;
    }
}

std::string TFamily1List::ItemValue(const TMenuItem& item) const
{
    switch (item.Value) {
    case V::Option:
        return Frame.OptionText(item.List, item.Record, item.Size);
    case V::Decimal:
    case V::MultiStrike:
        return NumberWithUnit(Frame, item.Record, item.Size, item.Unit);
    case V::Spitting:
        return SpittingPassCountText(Frame, 4);
    case V::OutputMode:
        return TakeUpModel() ? OutputModeText(Frame, 30618, OffOnNames)
                             : OutputModeText(Frame, 30532, NormalNarrowNames);
    case V::CutMethod:
        return Frame.CutMethodText(true);
    case V::StrikeWait: {
        const auto tenths = Frame.ReadMenuNumber(item.Record, item.Size);
        return tenths ? TenthsText(static_cast<int64_t>(*tenths), "sec") : std::string();
    }
    case V::Address:
        return Writer.Address(item.Record);
    case V::HeaterControl:
        return HeaterControlName(Frame).value_or("");
    case V::StartFeed:
        return StartFeedText(Frame);
    default:
        return {};
    }
}

// "Type = <name padded to 8>, " and "Interval = Off" or "Interval = <n>min";
// model 11 shows the interval alone. Empty when either record is missing.
std::string TFamily1List::CleaningText(int typeRecord, int intervalRecord) const
{
    const auto type = Frame.ReadMenuNumber(typeRecord, 1);
    const auto interval = Frame.ReadMenuNumber(intervalRecord, 2);
    if (!type || !interval)
        return {};
    const std::string intervalText =
        *interval == 0 ? std::string("Interval = Off") : "Interval = " + std::to_string(*interval) + "min";
    if (Model == 11)
        return intervalText;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Type = %-8s, ", GetOptionName(CleaningTypeNames, *type).c_str());
    return buf + intervalText;
}

// The standby cleaning's interval: record 30515; 30608 for the spitting
// cleaning where the firmware knows it; on the newer firmware of models 1, 3
// and 7, 30607 for the printers whose record 30526 reads 35 or 38, else 30579.
int TFamily1List::StandbyIntervalRecord() const
{
    int record = 30515;
    if (SpittingCleaning())
        if (const auto type = Frame.ReadMenuNumber(30552, 1); type && *type == kSpittingStandbyType)
            record = 30608;
    if ((Model == 3 && Firmware >= 111) || (Model == 1 && Firmware >= 112) || (Model == 7 && Firmware >= 101))
        record = Record30526 == 35 || Record30526 == 38 ? 30607 : 30579;
    return record;
}

// The automatic nozzle check: shown when record 900 is there and either the
// serial number has no "C" fourth or the record reads 1. Model 11 before
// firmware 103 shows its print-job count after an "On"; the others list the
// count and the nozzle selection under the item.
void TFamily1List::WriteNozzleCheck(const std::string& label)
{
    const auto check = Frame.ReadMenuNumber(kCheckRecord, 1);
    if (!check) {
        CheckRecordMissing = true;
        return;
    }
    if (SerialFlag && *check != 1)
        return;
    const auto value = Frame.ReadMenuNumber(30600, 1);
    std::string text = value ? GetOptionName(OffOnNames, *value) : std::string();
    const auto count = Frame.ReadMenuDecimal(kPrintJobRecord, 1);
    const std::string counted = count ? *count + "cnt" : std::string();
    const bool oldModel11 = Model == 11 && Firmware < 103;
    if (oldModel11 && value && *value == 1)
        text += "(NumberOfPrintJob = " + counted + ")";
    Frame.AddSetupLine(Items.Next(0, TItemForm::Colon), label, text);
    if (oldModel11)
        return;
    Frame.AddSetupLine("          [ 1]: Number of print job = " + counted);
    Frame.AddSetupLine("          [ 2]: Select Nozzle       = " + Frame.OptionText(OffOnNames, 30599, 1));
}

void TFamily1List::WriteInitialSettings() const
{
    Frame.AddSetupLine("<Initial Settings>");
    int number = 1;
    for (const TInitialSetting& setting : kInitialSettings) {
        const std::string value = setting.List.empty() ? Writer.Address(setting.Record)
                                                       : Frame.OptionText(setting.List, setting.Record, 1);
        Frame.AddSetupLine(ItemPrefix(number++, 10, TItemForm::Colon), setting.Label, value);
    }
}

void TFamily1List::WriteLifeTimes() const
{
    uint64_t pumpLimit = 23040;
    for (const TPumpLimit& row : kPumpLimits) {
        if (!Is(row.Models))
            continue;
        pumpLimit = Firmware < row.Firmware ? row.Below : row.From;
        if (row.ByRecord660 && Firmware >= row.Firmware && Frame.ReadMenuDecimal(660, 4).value_or("") != "0")
            pumpLimit = row.Below;
    }
    Frame.AddSetupLine("<Life Times>");
    for (const TLifeRow& row : kLifeRows) {
        if (!Is(row.Models) || Firmware < row.FromFirmware)
            continue;
        TLifeLine line = row.Line;
        if (row.Pump)
            line.Limit = pumpLimit;
        Writer.Line("", line.Label, LifeLineValue(Writer, line));
    }
    Frame.AddSetupLine("");
    WriteLifeLines(Writer, kCountLines);
    Frame.AddSetupLine("");
}

void TFamily1List::WriteSleepMode() const
{
    Frame.AddSetupLine("<SleepModeSettings>");
    int timerRecord = 34000;
    if (SpittingCleaning())
        if (const auto type = Frame.ReadMenuNumber(kSleepCleaningTypeRecord, 1); type && *type == kSpittingCleaningType)
            timerRecord = 34003;
    Frame.AddSetupLine("      Cleaning Timer = " + Frame.OptionText(SleepTimerNames, timerRecord, 1));
    if (!TakeUpModel())
        Frame.AddSetupLine("      Cleaning Type  = " +
                           Frame.OptionText(CleaningModeNames, kSleepCleaningTypeRecord, 1));
    Frame.AddSetupLine("");
}

void TFamily1List::WriteRollPaper() const
{
    const bool rollLength = Is({17, 87, 89});
    Frame.AddSetupLine(rollLength ? "<Roll Length Manage>" : "<RollPaperRemain>");
    Frame.AddSetupLine("          [ 1]: Print");
    Frame.AddSetupLine("          [ 2]: Simple Print");
    Frame.AddSetupLine("          [ 3]: Scan");
    const int roll = ListUpRollKind(Frame, MenuSetupVariant::Family1, Model);
    AddPrintStopLine(Frame, roll, 38);
    Frame.AddSetupLine("          [ 5]: Auto Scan = " + Frame.OptionText(OffOnNames, 30590, 1));
    if (rollLength)
        Frame.AddSetupLine("          [ 6]: Auto Print= " + Frame.OptionText(OffOnNames, 30606, 1));
    Frame.AddSetupLine("");
}

}  // namespace MenuSetupFamily1

bool ListUpMenuFamily1(TSetupListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    MenuSetupFamily1::TFamily1List list(page, modelCode, serialRecordId, serialRecordSize);
    return list.Write();
}
