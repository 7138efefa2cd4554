// The menu-setup list of model code 9, in English or Japanese: the head
// height and cleaning mode (English in both languages), then the printer's
// panel menu. [1] Setup holds the user type selected on the printer, the
// Advanced Settings (fourteen items numbered as they are written, each
// always written), the Initial Settings and Initialization; [2] Test Print;
// [3] Maintenance with the plug counts; [4] Printer Status with the ink, the
// life figures and the counts; [5] SleepMode.
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <array>
#include <optional>

namespace MenuSetupFamily9 {

constexpr TBiText kPassWaitDrying{"パス間乾燥時間             ＝  ", "Pass Wait                  = "};
constexpr TBiText kCutPressure{"カット圧  ＝  ", "CutPressure = "};
constexpr TBiText kStandbyHeat{"待機ヒート                 ＝  ", "Standby Heat               = "};
constexpr TBiText kFanMode{"待機ファンモード  ＝  ", "Fan Mode = "};
constexpr TBiText kPrevStick{"貼り付き防止               ＝  ", "Prev. Stick                = "};
constexpr TBiText kSheetoffFeed{"カット前フィード           ＝  ", "Sheetoff Feed              = "};

// The auto-cleaning lines: when, the type and the interval.
constexpr TBiText kStandby{"待機中  ：  ", "Standby     : "};
constexpr TBiText kPrinting{"印刷中  ：  ", "Printing    : "};
constexpr TBiText kBeforePrintColon{"印刷前  ：  ", "Before Print: "};
constexpr TBiText kType{"種類  ＝  ", "Type = "};
constexpr TBiText kInterval{"間隔  ＝  ", "Interval = "};
constexpr TBiText kTypeIntervalGap{"  ", " "};

constexpr TBiText kIpAddress{"ＩＰアドレス               ＝  ", "IP Address                 = "};
constexpr TBiText kTemperature{"温度単位                   ＝  ", "Temperature                = "};

constexpr TBiText kPlugConfirm{"確認", "Confirm"};
constexpr TBiText kInit{"初期化", "Init."};

constexpr TBiText kLife{"寿命", "Life"};
constexpr TBiText kJobStatusLatin{"Jobステータス", "Job Status"};
constexpr TBiText kSleepModeJoined{"スリープモード", "SleepMode"};

// Life lines: nine blanks, the name padded to 31 columns, then the separator.
constexpr TBiText kHead{"         ヘッド                         ：  ", "         Head                           : "};
constexpr TBiText kCrMotor{"         CRモータ                       ：  ", "         CR Motor                       : "};
constexpr TBiText kPfMotor{"         PFモータ                       ：  ", "         PF Motor                       : "};

// The plug slots' labels: "Slot1" to "Slot4" in both languages.
const char* const kSlotJapanese[] = {"Slot1                          ：  ", "Slot2                          ：  ",
                                     "Slot3                          ：  ", "Slot4                          ：  "};
const TBilingualList kSlotLabels{kSlotJapanese, PlugSlotLabels.English};

const char* const kUnknown = "unknown";

using L = TLifeValue;
const TLifeLine kHeadLine{kHead, L::Head, 11004, 8, 400, 2, kUnknown};
const TLifeLine kPumpLine{kPumpLife, L::Counter, 10044, 4, 23040, 0, kUnknown};
const TLifeLine kLaterLifeLines[] = {
    {kWasteInkTankLife, L::Counter, 10017, 4, 500000},
};

// A motor's counters: three records of Now and three of Total, and its life.
struct TMotor {
    TBiText Label;
    std::array<int, 3> Now;
    std::array<int, 3> Total;
    uint64_t Life;
};
const TMotor kMotors[] = {
    {kCrMotor, {10707, 10708, 10709}, {975, 977, 979}, 327000000000},
    {kPfMotor, {10024, 10710, 10711}, {484, 981, 983}, 6300000000},
};

// The sum of the 8-byte counters (modulo 2^64); none when one is missing.
std::optional<uint64_t> CounterSum(const TSetupBuilderFrame& frame, const std::array<int, 3>& records)
{
    uint64_t sum = 0;
    bool complete = true;
    for (int id : records) {
        const auto counter = frame.ReadMenuNumber(id, 8);
        complete = complete && counter.has_value();
        sum += counter.value_or(0);
    }
    return complete ? std::optional<uint64_t>(sum) : std::nullopt;
}

// The remaining life of the Now sum and both sums; "unknown" alone without
// the Now sum, and in place of a missing Total sum.
std::string MotorValue(const TSetupBuilderFrame& frame, const TMotor& motor)
{
    const auto now = CounterSum(frame, motor.Now);
    if (!now)
        return kUnknown;
    return IndentedLifePercentText(RemainingLife(*now, motor.Life)) +
           frame.CountsSuffix(now, CounterSum(frame, motor.Total), kUnknown);
}

// "Low" or "High" of the signed head height; anything else is unknown.
std::string HeadHeightText(const TSetupBuilderFrame& frame)
{
    const auto height = frame.ReadMenuSigned(10057, 4);
    if (height && (*height == 0 || *height == 1))
        return *height == 0 ? "Low" : "High";
    return kUnknown;
}

// An auto-cleaning line: the type and, when given, the interval in minutes;
// without the type record the line ends with the type's label.
void CleaningLine(const TBiMenuWriter& m, TBiText when, int typeRecord, int intervalRecord)
{
    std::string value = m.Text(kType);
    if (const auto type = m.Frame().ReadMenuNumber(typeRecord, 1)) {
        value += GetOptionName(PickList(PaddedCleaningTypeNames, m.Japanese()), *type);
        if (intervalRecord != 0) {
            const auto minutes = m.Frame().ReadMenuNumber(intervalRecord, 2);
            value += m.Text(kTypeIntervalGap) + m.Text(kInterval) +
                     (minutes ? std::to_string(*minutes) + MinuteUnit : std::string());
        }
    }
    m.Line("             ", when, value);
}

// "(<label><value>)" after the item's column, or the blanks alone without the value.
void BracketLine(const TBiMenuWriter& m, TBiText label, const std::string& value, bool read)
{
    const std::string blanks(m.Japanese() ? 44 : 42, ' ');
    m.Frame().AddSetupLine(read ? blanks + "(" + m.Text(label) + value + ")" : blanks);
}

std::string OutputModeText(const TBiMenuWriter& m)
{
    const auto mode = m.Frame().ReadMenuNumber(30506, 1);
    if (!mode)
        return {};
    std::string value = GetOptionName(PickList(OutputModeBiNames, m.Japanese()), *mode);
    if (*mode == 1)
        value += "-" + m.Option(NormalNarrowBiNames, 30532, 1);
    return value;
}

// "Off", else hours from 120 minutes on ("2hour") or minutes ("119min"),
// then the fan mode when its record is there.
std::string StandbyHeatText(const TBiMenuWriter& m)
{
    const auto minutes = m.Frame().ReadMenuNumber(30510, 2);
    if (!minutes)
        return {};
    if (*minutes == 0)
        return GetOptionName(PickList(OffOnBiNames, m.Japanese()), 0);
    std::string value = *minutes >= 120 ? std::to_string(*minutes / 60) + "hour" : std::to_string(*minutes) + "min";
    if (m.Frame().ReadMenuNumber(30571, 1))
        value += "(" + m.Text(kFanMode) + m.Option(StandbyFanModeNames, 30571, 1) + ")";
    return value;
}

void WriteAdvancedSettings(const TBiMenuWriter& m)
{
    const TSetupBuilderFrame& frame = m.Frame();
    m.Heading("    [ 2] ", kAdvancedSettings);
    TItemCounter items;
    const auto next = [&items] { return items.Next(8, TItemForm::Plain); };
    m.Line(next(), kMultiStrike, m.Counted(30512, 2));
    const auto passWait = frame.ReadMenuNumber(30513, 2);
    m.Line(next(), kPassWaitDrying, passWait ? TenthsText(static_cast<int64_t>(*passWait), "sec") : std::string());
    m.Line(next(), kHeadTravel, m.Option(HeadTravelBiNames, 30511, 1));
    m.Line(next(), kHeaderDump, m.Option(HeaderDumpBiNames, 30527, 1));
    m.Line(next(), kSpitting, m.Spitting());

    m.Heading(next(), kAutoCleaning);
    CleaningLine(m, kStandby, 30552, 30515);
    CleaningLine(m, kPrinting, 30553, 30516);
    CleaningLine(m, kBeforePrintColon, 30517, 0);
    m.Blank();

    m.Line(next(), kOutputMode, OutputModeText(m));
    const auto dryTimer = frame.ReadMenuNumber(30507, 2);
    BracketLine(m, kInkDryTimerPart, dryTimer ? InkDryTimerText(*dryTimer) : std::string(), dryTimer.has_value());
    m.Blank();

    m.Line(next(), kMethodOfCut, m.Option(CutMethodBiNames, 30508, 1));
    const std::string pressure = m.Option(CutPressureBiNames, 30530, 1);
    BracketLine(m, kCutPressure, pressure, frame.ReadMenuNumber(30530, 1).has_value());
    m.Blank();

    m.Line(next(), kStandbyHeat, StandbyHeatText(m));
    m.Line(next(), kPrevStick, m.Option(OffOnBiNames, 30509, 1));
    m.Line(next(), kSlantCheck, m.Option(OffOnBiNames, 30514, 1));
    const auto startFeed = frame.ReadMenuSigned(30531, 4);
    m.Line(next(), kStartFeed, startFeed ? TenthsText(*startFeed, "mm") : std::string());
    const auto sheetoffFeed = frame.ReadMenuSigned(30539, 4);
    m.Line(next(), kSheetoffFeed, sheetoffFeed ? std::to_string(*sheetoffFeed / 10) + "mm" : std::string());

    m.Heading(next(), kSelectNozzle);
    m.Heading("            [ 1] ", kPrint);
    m.Line("            [ 2] ", kNozzleSettings, m.Option(NozzleSelectNamesAtoD, 30540, 1));
    m.Blank();
}

void WriteInitialSettings(const TBiMenuWriter& m)
{
    m.Heading("    [ 3] ", kInitialSettings);
    m.Line("        [ 1] ", kLanguage, m.Option(JapaneseEnglishNames, 35000, 1));
    m.Line("        [ 2] ", kLengthUnit, m.Option(LengthUnitBiNames, 35002, 1));
    m.Line("        [ 3] ", kRemainInk, m.Option(OffOnBiNames, 35003, 1));
    m.Line("        [ 4] ", kIpAddress, m.Address(30522));
    m.Line("        [ 5] ", kSubnetMask, m.Address(30523));
    m.Line("        [ 6] ", kGateway, m.Address(30524));
    m.Line("        [ 7] ", kTemperature, m.Option(TemperatureUnitBiNames, 35001, 1));
    m.Line("        [ 8] ", kAlertBuzzer, m.Option(OffOnBiNames, 35004, 1));
    m.Blank();
    m.Heading("    [ 4] ", kInitialization);
    m.Blank();
}

void WriteMaintenance(const TBiMenuWriter& m)
{
    m.Heading("[ 2] ", kTestPrint);
    m.Heading("[ 3] ", kMaintenance);
    m.Heading("    [ 1] ", kCleaning);
    m.Heading("    [ 2] ", kCrMaintenanceFullWidth);
    m.Heading("    [ 3] ", kLongstore);
    m.Heading("    [ 4] ", kResetWasteInk);
    m.Heading("    [ 5] ", kPlugCount);
    m.Heading("        [ 1] ", kPlugConfirm);
    m.PlugSlots(4, kSlotLabels);
    m.Blank();
    m.Heading("        [ 2] ", kInit);
    m.Blank();
}

void WritePrinterStatus(const TBiMenuWriter& m)
{
    m.Heading("[ 4] ", kPrinterStatus);
    m.Heading("    [ 1] ", kInk);
    ListUpInkStatus(m.Frame(), MenuSetupVariant::Family13Group, 9);
    m.Blank();
    m.Heading("    [ 2] ", kLife);
    WriteLifeLines(m, {&kHeadLine, 1});
    WriteLifeLines(m, {&kPumpLine, 1});
    for (const TMotor& motor : kMotors)
        m.Line("", motor.Label, MotorValue(m.Frame(), motor));
    WriteLifeLines(m, kLaterLifeLines);
    m.Blank();
    WriteLifeLines(m, WipingCleaningCountLines);
    m.Blank();
    m.Heading("    [ 3] ", kJobStatusLatin);
    m.Heading("    [ 4] ", kVersion);
    m.Heading("    [ 5] ", kSerialNo);
    m.Blank();
}

}  // namespace MenuSetupFamily9

bool ListUpMenuFamily9(TSetupListFrame& page, int modelCode, int, int, int)
{
    const TSetupBuilderFrame frame(page);
    const TBiMenuWriter m(frame);

    frame.AddSetupLine("Head Height    : " + MenuSetupFamily9::HeadHeightText(frame));
    frame.AddCleaningModeLine(30100);
    m.Blank();

    m.Heading("[ 1] ", kSetup);
    frame.ListCurrentUserType([&page, modelCode](int userType, TSetupLineSink& memo) {
        ListUpUserTypeFamily9(page, modelCode, userType, memo);
    });
    m.Blank();
    MenuSetupFamily9::WriteAdvancedSettings(m);
    MenuSetupFamily9::WriteInitialSettings(m);
    MenuSetupFamily9::WriteMaintenance(m);
    MenuSetupFamily9::WritePrinterStatus(m);

    m.Heading("[ 5] ", MenuSetupFamily9::kSleepModeJoined);
    m.Line("", kCleaningType, m.Option(SleepCleaningTypeNames, 34001, 1));
    m.Line("", kCleaningInterval, m.Option(SleepCleaningTimerNames, 34000, 1));
    return true;
}
