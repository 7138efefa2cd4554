// The menu-setup list of model codes 13 and 14, in English or Japanese: the
// rotary mode, then the printer's panel menu. [1] Setup holds the user type
// selected on the printer (a rotary one in rotary mode), the Advanced
// Settings, whose items from the fourth on are numbered as they are written,
// the Initial Settings and Initialization; [2] Test Print; [3] Maintenance;
// [4] Printer Status with the ink, the life figures and the counts; then
// Option (code 14) and Sleep Mode. Code 14 in rotary mode leaves out the
// items the rotary unit does not offer.
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MaintenanceCounterLines.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"

namespace MenuSetupFamily13 {

// The Latin letters of this Japanese label are half-width.
constexpr TBiText kHeadTravelHalfWidthCr{"CR印刷移動幅               ＝  ", "Head Travel                = "};
constexpr TBiText kBottomInterlace{"後端処理                   ＝  ", "Bottom Interlace           = "};
constexpr TBiText kWhilePrinting{"印刷中                 ＝  ", "While Printing         = "};
// The space inside this Japanese label is half-width.
constexpr TBiText kInkMaintenance{"インク メンテナンス        ＝  ", "Ink Maintenance            = "};

constexpr TBiText kPostCure{"印刷後スキャン             ＝  ", "Post Cure                  = "};
constexpr TBiText kTableMaintenance{"テーブルメンテナンス", "Table Maintenance"};
constexpr TBiText kOption{"オプション", "Option"};
constexpr TBiText kCleaningTimer{"クリーニングタイマー           ＝  ", "Cleaning Timer                 = "};

// Life lines: nine blanks, the name padded to 31 columns, then the separator.
constexpr TBiText kCPump{"         Cポンプ                        ：  ", "         C Pump                         : "};
constexpr TBiText kUvLamp{"         UV ランプ                      ：  ", "         UV Lamp                        : "};

using L = TLifeValue;

const TLifeLine kLaterLifeLines[] = {
    {kPumpLife, L::Counter, 10044, 4, 352800},
    {kCPump, L::Counter, 10055, 4, 352800},
    {kUvLamp, L::Counter, 10063, 4, 54000000},
    {kWasteInkTankLife, L::Counter, 10017, 4, 650000},
};

constexpr uint64_t kPfLimit13 = 2100000000;
constexpr uint64_t kPfLimit14 = 17670000000;

// Standby and printing cleaning: "Off" for 0, else the minutes.
std::string OffOrMinutes(const TBiMenuWriter& m, int id)
{
    const auto minutes = m.Frame().ReadMenuNumber(id, 2);
    if (!minutes)
        return {};
    if (*minutes == 0)
        return GetOptionName(PickList(OffOnBiNames, m.Japanese()), 0);
    return std::to_string(*minutes) + m.Text({MinuteUnitJapanese, MinuteUnit});
}

void WriteSetupMenu(const TBiMenuWriter& m, TSetupListFrame& page, int modelCode, bool rotary, bool layers)
{
    const TSetupBuilderFrame& frame = m.Frame();
    m.Heading("[ 1] ", kSetup);
    if (const auto userType = frame.ReadMenuNumber(rotary ? 30584 : 30500, 1))
        (rotary ? ListUpUserTypeFamily13Rotary : ListUpUserTypeFamily13)(page, modelCode, static_cast<int>(*userType),
                                                                         page.SetupMemo);
    m.Blank();

    m.Heading("    [ 2] ", kAdvancedSettings);
    m.Line("        [ 1] ", kMultiStrike, m.Counted(30512, 2));
    if (layers)
        m.LayerLines();
    m.Line("        [ 2] ", kPassWait, m.TenthsOfSeconds(30513, 2));
    m.Line("        [ 3] ", kHeadTravelHalfWidthCr, m.Option(HeadTravelBiNames, 30511, 1));
    // Code 14 in rotary mode has no header dump, multi layer or nozzle selection.
    const bool allItems = modelCode == 13 || !rotary;
    TItemCounter items(4);
    if (modelCode == 13)
        m.Line(items.Next(8, TItemForm::Plain), kBottomInterlace, m.Option(OffOnBiNames, 30551, 1));
    if (allItems)
        m.Line(items.Next(8, TItemForm::Plain), kHeaderDump, m.Option(HeaderDumpBiNames, 30527, 1));
    m.Line(items.Next(8, TItemForm::Plain), kSpitting, m.Spitting());
    m.Line(items.Next(8, TItemForm::Plain), kCleaningTypeItem, m.Option(CleaningStrengthNames, 30100, 1));
    m.Heading(items.Next(8, TItemForm::Plain), kAutoCleaning);
    m.Line("            [ 1] ", kStandbyMode, OffOrMinutes(m, 30515));
    m.Line("            [ 2] ", kWhilePrinting, OffOrMinutes(m, 30516));
    m.Line("            [ 3] ", kBeforePrint, m.Option(OffOnBiNames, 30517, 1));
    m.Line("            [ 4] ", kAccumPrintTime, m.AccumPrintTime());
    m.Blank();
    if (allItems)
        m.Line(items.Next(8, TItemForm::Plain), kMultiLayer, m.Option(OffOnBiNames, 30569, 1));
    m.Line(items.Next(8, TItemForm::Plain), kInkMaintenance, m.Option(InkMaintenanceNames, 30587, 1));
    if (allItems) {
        m.Heading(items.Next(8, TItemForm::Plain), kSelectNozzle);
        m.Heading("            [ 1] ", kPrint);
        m.Line("            [ 2] ", kNozzleSettings, m.Option(NozzleSelectNamesAtoD, 30539, 1));
    }
    m.Blank();
    m.InitialSettings();
}

void WriteMaintenance(const TBiMenuWriter& m, int modelCode, bool rotary)
{
    m.Heading("[ 2] ", kTestPrint);
    m.Heading("[ 3] ", kMaintenance);
    m.Heading("    [ 1] ", kCleaning);
    m.Heading("    [ 2] ", kResetWasteInk);
    m.Heading("    [ 3] ", kCrMaintenance);
    m.Heading("    [ 4] ", kUvScan);
    m.Heading("        [ 1] ", kStart);
    m.Line("        [ 2] ", kNumberOfUvScan, m.Decimal(30572, 1));
    m.Line("        [ 3] ", kPostCure, m.Option(OffOnBiNames, 30573, 1));
    m.Blank();
    m.Heading("    [ 5] ", kInkDischarge);
    TItemCounter items(6);
    if (modelCode == 14 && !rotary)
        for (const TBiText& label : {kCalibration, kMovingPrinter, kTableMaintenance})
            m.Heading(items.Next(4, TItemForm::Plain), label);
    m.Heading(items.Next(4, TItemForm::Plain), kDailyMaintenance);
    m.Blank();
}

void WritePrinterStatus(const TBiMenuWriter& m, int modelCode, int headCount)
{
    m.Heading("[ 4] ", kPrinterStatus);
    m.Heading("    [ 1] ", kInk);
    ListUpInkStatus(m.Frame(), MenuSetupVariant::Family13Group, modelCode);
    m.Blank();
    m.Heading("    [ 2] ", kLifeTimes);
    const TLifeLine head = HeadLifeLine(headCount);
    WriteLifeLines(m, {&head, 1});
    ListUpCrMotorLife(m.Frame());
    ListUpPfMotorLifeWithLimit(m.Frame(), modelCode == 14 ? kPfLimit14 : kPfLimit13);
    if (modelCode == 14)
        ListUpPgMotorLife(m.Frame());
    WriteLifeLines(m, kLaterLifeLines);
    m.Blank();
    WriteLifeLines(m, WipingCleaningCountLines);
    m.Blank();
    m.Heading("    [ 3] ", kJobStatus);
    m.Heading("    [ 4] ", kVersion);
    m.Heading("    [ 5] ", kSerialNo);
    m.Heading("    [ 6] ", kTotalPrintArea);
    m.Blank();
}

}  // namespace MenuSetupFamily13

bool ListUpMenuFamily13(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily13;
    const int headCount = ListedHeadCount(page);
    const TSetupBuilderFrame frame(page);
    const TBiMenuWriter m(frame);

    page.RotaryFlag = 0;
    const auto colour = frame.ReadMenuNumber(10064, 4);
    const bool layers = colour && (*colour & 0xF) == 6;
    // The rotary mode's line is English in both languages.
    if (const auto rotaryMode = frame.ReadMenuNumber(10703, 1)) {
        if (*rotaryMode == 1)
            page.RotaryFlag = 1;
        frame.AddSetupLine("Rotary Mode    : " + GetOptionName(OffOnNames, *rotaryMode));
    }
    const bool rotary = page.RotaryFlag == 1;
    m.Blank();
    m.Blank();

    WriteSetupMenu(m, page, modelCode, rotary, layers);
    WriteMaintenance(m, modelCode, rotary);
    WritePrinterStatus(m, modelCode, headCount);

    TItemCounter items(5);
    if (modelCode == 14)
        m.Heading(items.Next(0, TItemForm::Plain), kOption);
    m.Heading(items.Next(0, TItemForm::Plain), kSleepMode);
    m.Heading("    [ 1] ", kStart);
    m.Line("    [ 2] ", kCleaningTimer, m.Option(SleepCleaningTimerNames, 34000, 1));
    return true;
}
