// The menu-setup list of model code 15, in English or Japanese: the
// printer's panel menu. [1] Setup holds the user type selected on the
// printer, the Advanced Settings, the Initial Settings and Initialization;
// [2] Test Print the feed adjustment; [3] Maintenance the plug lives and the
// items its firmware offers; [4] Printer Status the ink, the life figures of
// both heads and the counts; [5] System Info. the ink agitation and the
// sleep mode, numbered on from 6.
#include "common/FixedPointText.h"
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MaintenanceCounterLines.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

namespace MenuSetupFamily15 {

// The space inside this Japanese label is full-width.
constexpr TBiText kInkMaintenance{"インク　メンテナンス       ＝  ", "Ink Maintenance            = "};
constexpr TBiText kIonizerItem{"イオナイザー               ＝  ", "Ionizer                    = "};

constexpr TBiText kPfAdjust{"送り補正", "PF Adjust"};
// A full-width character takes two columns, so the blanks differ between the languages: five
// characters (10 columns) and 17 blanks bring the Japanese separator to column 27, as 14 letters
// and 13 blanks do in English. Keep this sum when a label changes, or the values no longer line
// up.
constexpr TBiText kInitialChange{"初期調整値                 ＝  ", "Initial Change             = "};
constexpr TBiText kMicroChange{"微調整値                   ＝  ", "Micro Change               = "};

constexpr TBiText kIonizer{"イオナイザー", "Ionizer"};

constexpr TBiText kCleaningTimerHeading{"クリーニングタイマー", "Cleaning Timer"};
// The nine leading blanks are part of the label, because its line is written with an empty item
// prefix.
constexpr TBiText kCleaningTimer{"         クリーニングタイマー           ＝  ",
                                    "         CleaningTimer                  = "};

// Firmware numbers from which items are offered.
constexpr int kDustCoverFirmware = 104;
constexpr int kIonizerFirmware = 105;
constexpr int kInkExpirationFirmware = 108;
// Used in two menus: it decides the soak cleaning item under Maintenance and the ink agitation
// block under System Info., and so shifts the numbers of the items after both.
constexpr int kSoakFirmware = 110;

constexpr uint64_t kAutoCleaningOff = 3;
constexpr int kPlugSlots = 6;

// The item numbers are plain text because no numbered item of this list is optional; the layer
// lines draw no number here. An item that depends on a condition would need a TItemCounter, as in
// WriteMaintenance.
void WriteSetupMenu(const TBiMenuWriter& m, TSetupListFrame& page, int modelCode, bool layers)
{
    const TSetupBuilderFrame& frame = m.Frame();
    m.Heading("[ 1] ", kSetup);
    // The callback receives the user type and the memo sink from ListCurrentUserType and adds the
    // page and the model code, which the family's user type builder also needs.
    frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
        ListUpUserTypeFamily15(page, modelCode, userType, memo);
    });
    m.Blank();

    m.Heading("    [ 2] ", kAdvancedSettings);
    m.Line("        [ 1] ", kMultiStrike, m.Counted(30512, 2));
    if (layers)
        m.LayerLines();
    m.Line("        [ 2] ", kPassWait, m.TenthsOfSeconds(750, 2));
    m.Line("        [ 3] ", kHeadTravel, m.Option(HeadTravelBiNames, 30511, 1));
    m.Line("        [ 4] ", kHeaderDump, m.Option(HeaderDumpBiNames, 30527, 1));
    m.Line("        [ 5] ", kSpitting, m.Spitting());
    m.Heading("        [ 6] ", kAutoCleaning);
    m.Line("            [ 1] ", kStandbyMode, m.CleaningWithInterval(AutoCleaningNames, 30552, kAutoCleaningOff));
    m.Line("            [ 2] ", kBeforePrint, m.Option(AutoCleaningNames, 30517, 1));
    m.Line("            [ 3] ", kAccumPrintTime, m.AccumPrintTime());
    m.Blank();
    m.Line("        [ 7] ", kMultiLayer, m.Option(OffOnBiNames, 30569, 1));
    m.Line("        [ 8] ", kInkMaintenance, m.Option(InkMaintenanceNames, 30587, 1));
    m.Heading("        [ 9] ", kSelectNozzle);
    m.Heading("            [ 1] ", kPrint);
    m.Line("            [ 2] ", kNozzleSettings, m.Option(NozzleSelectNames, 30539, 1));
    // Read for its number, which the branch below tests; Option reads the same record again to
    // print its name.
    const auto nozzleCheck = frame.ReadMenuNumber(30600, 1);
    m.Line("        [10] ", kAutoNozzleCheck, m.Option(OffOnBiNames, 30600, 1));
    // An empty optional does not equal 1, so a missing record leaves out both sub-items, just as a
    // stored 0 does.
    if (nozzleCheck == 1u) {
        m.Line("            [ 1]: ", kNumberOfPrintJob, m.Counted(30594, 1));
        m.Line("            [ 2]: ", kCheckSelectNozzle, m.Option(OffOnBiNames, 30599, 1));
    }
    m.Line("        [11] ", kIonizerItem, m.Option(OffOnBiNames, 30611, 1));
    m.Blank();
    m.InitialSettings();
}

// The initial feed change: tenths of record 31200, then "/", record 31150
// and "mm"; each part empty when its record is missing.
std::string InitialChange(const TSetupBuilderFrame& frame)
{
    // The two parts are independent and the slash belongs to the second: with 31200 missing and
    // 31150 reading "2.5", the result is "/2.5mm"; with only 31200 present there is neither slash
    // nor unit.
    std::string value;
    if (const auto tenths = frame.ReadMenuNumber(31200, 2))
        value = TenthsText(static_cast<int64_t>(*tenths), "");
    if (const auto millimetres = frame.ReadMenuDecimal(31150, 2))
        value += "/" + *millimetres + "mm";
    return value;
}

// The numbers 9, 2 and 5 leave gaps, as only some of the panel's items are listed, so they are
// written out and not drawn from a counter.
void WriteTestPrint(const TBiMenuWriter& m)
{
    const TSetupBuilderFrame& frame = m.Frame();
    m.Heading("[ 2] ", kTestPrint);
    m.Heading("    [ 9] ", kPfAdjust);
    m.Line("        [ 2] ", kInitialChange, InitialChange(frame));
    // Read as signed so that a negative correction keeps its sign: -25 is passed on as -25
    // hundredths of a percent. A missing record still gives the line, with nothing after the
    // separator.
    const auto micro = frame.ReadMenuSigned(31250, 2);
    m.Line("        [ 5] ", kMicroChange, micro ? HundredthsText(*micro, "%") : std::string());
    m.Blank();
}

void WriteMaintenance(const TBiMenuWriter& m)
{
    const TSetupBuilderFrame& frame = m.Frame();
    m.Heading("[ 3] ", kMaintenance);
    m.Heading("    [ 1] ", kCleaning);
    m.Heading("    [ 2] ", kCrMaintenance);
    m.Heading("    [ 3] ", kUvScan);
    m.Heading("        [ 1] ", kStart);
    m.Line("        [ 2] ", kNumberOfUvScan, m.Decimal(30572, 1));
    m.Blank();
    m.Heading("    [ 4] ", kInkDischarge);
    m.Heading("    [ 5] ", kPlugLife);
    m.Heading("        [ 1] ", kConfirm);
    m.PlugSlots(kPlugSlots);
    m.Blank();
    m.Heading("        [ 2] ", kLifeInitialization);
    m.Blank();
    // Items 1 to 5 above are fixed, so counting goes on at 6. Firmware 110 gives Soak Cleaning 6,
    // Daily Maintenance 7 and Ionizer 8; firmware 105 to 109 gives Daily Maintenance 6 and Ionizer
    // 7; older firmware ends with Daily Maintenance as 6.
    TItemCounter items(6);
    if (frame.FirmwareNumber() >= kSoakFirmware)
        m.Heading(items.Next(4, TItemForm::Plain), kSoakCleaning);
    m.Heading(items.Next(4, TItemForm::Plain), kDailyMaintenance);
    if (frame.FirmwareNumber() >= kIonizerFirmware)
        m.Heading(items.Next(4, TItemForm::Plain), kIonizer);
    m.Blank();
}

void WriteSystemInfo(const TBiMenuWriter& m)
{
    m.Heading("[ 5] ", kSystemInfo);
    // Top-level items 1 to 5 are already used. From firmware 110 on Ink Agitation is 6 and Sleep
    // Mode 7; before that Sleep Mode itself is 6.
    TItemCounter items(6);
    if (m.Frame().FirmwareNumber() >= kSoakFirmware) {
        m.Heading(items.Next(0, TItemForm::Plain), kInkAgitation);
        m.Heading("          [ 1]: ", kPerform);
        // Fixed text, with no record read for it; the number of blanks before it depends on the
        // language.
        m.Line("          [ 2]: ", kNextTime, std::string(m.Japanese() ? 16 : 15, ' ') + "unsupported");
        m.Blank();
    }
    m.Heading(items.Next(0, TItemForm::Plain), kSleepMode);
    m.Heading("    [ 1] ", kStart);
    m.Heading("    [ 2] ", kCleaningTimerHeading);
    m.Line("", kCleaningType, m.Option(SleepCleaningTypeNames, 34001, 1));
    m.Line("", kCleaningTimer, m.Option(SleepCleaningTimerNames, 34000, 1));
}

}  // namespace MenuSetupFamily15

bool ListUpMenuFamily15(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily15;
    const TSetupBuilderFrame frame(page);
    const TBiMenuWriter m(frame);
    // The family 13 list sets this flag to 1 in rotary mode. Here it is cleared before any line is
    // written, and no rotary record is consulted.
    page.RotaryFlag = 0;
    // The firmware number is read before the first line, whichever of its gates the list reaches.
    frame.FirmwareNumber();
    const auto colour = frame.ReadMenuNumber(10064, 4);
    m.Blank();
    m.Blank();
    // Only the low four bits of the colour record decide on the layer lines: 6 and 61446 (0xF006)
    // both qualify, while 5 does not. A missing record counts as no layers, and the test for it
    // must come first because the value is dereferenced after it.
    WriteSetupMenu(m, page, modelCode, colour && (*colour & 0xF) == 6);
    WriteTestPrint(m);
    WriteMaintenance(m);
    // The feed motor limit is above 4294967295, so it does not fit in 32 bits. Designated
    // initializers must stay in the order in which the fields are declared.
    WriteTwoHeadPrinterStatus(m, {.PfMotorLimit = 7400000000,
                                  .PgMotors = true,
                                  .CPumps = 3,
                                  .DustCovers = frame.FirmwareNumber() >= kDustCoverFirmware,
                                  .InkExpiration = frame.FirmwareNumber() >= kInkExpirationFirmware,
                                  .JobStatus = kJobStatus});
    WriteSystemInfo(m);
    return true;
}
