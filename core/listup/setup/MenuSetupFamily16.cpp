// The menu-setup list of model code 16, in English or Japanese: the head
// height, then the printer's panel menu. [1] Setup holds the user type
// selected on the printer, the Advanced Settings (numbered as they are
// written: some depend on the colour configuration, the firmware and
// record 900), the Initial Settings and Initialization; [2] Test Print;
// [3] Maintenance with the plug lives; [4] Printer Status; [5] System Info.;
// [6] Roll Length Manage; [7] Media Adjustment; then Ink Agitation and Sleep
// Mode, numbered on from 8.
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MaintenanceCounterLines.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

namespace MenuSetupFamily16 {

constexpr TBiText kMediaInitial{"メディア検出               ＝  ", "Media Initial              = "};
constexpr TBiText kMediaWidth{"メディア幅                 ＝  ", "Media Width                = "};
constexpr TBiText kPageGap{"ページ間余白＝", "Page Gap="};
constexpr TBiText kFrontInterlace{"先端処理                   ＝  ", "FrontInterlace             = "};
constexpr TBiText kWhiteMaintenance{"ホワイトメンテナンス       ＝  ", "White Maintenance          = "};
constexpr TBiText kColorMaintenance{"カラーメンテナンス         ＝  ", "Color Maintenance          = "};
constexpr TBiText kHeadSelect{"ヘッド選択                 ＝  ", "Head Select                = "};
constexpr TBiText kAutoNozzleCheckJoined{"自動ノズルチェック         ＝  ", "AutoNozzleCheck            = "};

constexpr TBiText kRollLength{"ロール紙長さ設定", "Roll Length"};
// Kept apart from the label because the label also stands alone as a heading when a recorded roll
// is selected. Joined, the two reach column 24, level with the separators of Auto Scan and Auto
// Print.
constexpr TBiText kRollLengthSeparator{"        ＝  ", "             = "};
constexpr TBiText kAutoScan{"自動読み取り設定        ＝  ", "Auto Scan               = "};
constexpr TBiText kAutoPrint{"自動印刷設定            ＝  ", "Auto Print              = "};
constexpr TBiText kMediaAdjustment{"メディア調整", "Media Adjustment"};
constexpr TBiText kPrintStop{"印刷停止                ＝  ", "Print Stop              = "};

// The family's own lists.
const char* const kOffAutoJapanese[] = {"オフ", "オート"};
const char* const kOffAutoEnglish[] = {"Off", "Auto"};
const TBilingualList OffAutoNames{kOffAutoJapanese, kOffAutoEnglish};
const char* const kColorMaintenanceJapanese[] = {"オフ", "オン", "通常", "微量"};
// The record's value is the index, so both languages need the same entries in the same order: 2 is
// "Normal" here and its counterpart in the Japanese list.
const char* const kColorMaintenanceEnglish[] = {"Off", "On", "Normal", "Short"};
const TBilingualList ColorMaintenanceNames{kColorMaintenanceJapanese, kColorMaintenanceEnglish};
// The head heights read the same in both languages.
const char* const kHeadHeights[] = {"Low", "Mid", "High"};
// Option takes a bilingual list, so the single list is given for both languages and its names read
// the same in either.
const TBilingualList kMediaInitials{MediaInitialNames, MediaInitialNames};

// Colour configurations with the layer lines, and with the white maintenance.
constexpr uint64_t kLayerColours[] = {6, 61446};
// The layer colours plus 5: a printer with colour value 5 gets the white maintenance item but no
// layer lines. Whole values are compared here, not the low four bits.
constexpr uint64_t kWhiteColours[] = {5, 6, 61446};

constexpr int kStandbyLastFirmware = 100;  // the standby and sleep-mode cleaning up to this version
constexpr int kInkAgitationFirmware = 102;
constexpr int kPrintStopFirmware = 103;
constexpr uint64_t kAutoCleaningOff = 3;
constexpr uint64_t kSleepCleaningOff = 4;
constexpr int kPlugSlots = 8;

// The array size is deduced, so a value can be added to a colour list without touching the
// callers. An empty optional gives false before it is dereferenced.
template <size_t N>
bool OneOf(std::optional<uint64_t> value, const uint64_t (&set)[N])
{
    return value && std::find(std::begin(set), std::end(set), *value) != std::end(set);
}

// The output mode and, for "Take Up", its page gap.
std::string OutputMode(const TBiMenuWriter& m)
{
    // Without the mode record the text is empty and the page gap is not looked at.
    const auto mode = m.Frame().ReadMenuNumber(30506, 1);
    if (!mode)
        return {};
    std::string value = GetOptionName(PickList(OutputModeBiNames, m.Japanese()), *mode);
    // The gap is added only for mode 1, and only if its record exists: in English the name is then
    // followed by "(Page Gap=", the gap's name and ")". Without record 30532 the mode name stands
    // alone, with no empty brackets.
    if (*mode == 1)
        if (const auto gap = m.Frame().ReadMenuNumber(30532, 1))
            value += "(" + m.Text(kPageGap) + GetOptionName(PickList(NormalNarrowBiNames, m.Japanese()), *gap) + ")";
    return value;
}

void WriteAdvancedSettings(const TBiMenuWriter& m, std::optional<uint64_t> colour)
{
    const TSetupBuilderFrame& frame = m.Frame();
    m.Heading("    [ 2] ", kAdvancedSettings);
    // One counter runs through the whole list, so an omitted item leaves no gap. Header Dump is
    // the 20th item when both White Maintenance and the nozzle check are written, and the 18th
    // when neither is.
    TItemCounter items;
    // Each call uses up a number, so it belongs inside the condition of an optional item; calling
    // it for a line that is not written would leave a hole in the numbering.
    const auto next = [&] { return items.Next(8, TItemForm::Plain); };
    // The unit is added only to a value that was read, so a missing record leaves the line without
    // a bare "mm".
    const auto millimetres = [&](int id) {
        const auto value = frame.ReadMenuDecimal(id, 4);
        return value ? *value + "mm" : std::string();
    };
    m.Line(next(), kSideMargin, millimetres(30503));
    m.Line(next(), kMediaInitial, m.Option(kMediaInitials, 30504, 1));
    m.Line(next(), kMediaWidth, millimetres(30505));
    m.Line(next(), kOutputMode, OutputMode(m));
    m.Heading(next(), kOrigin);
    // Signed, so a negative feed keeps its sign: -15 is handed on as -15 tenths of a millimetre.
    const auto startFeed = frame.ReadMenuSigned(30531, 4);
    m.Line(next(), kStartFeed, startFeed ? TenthsText(*startFeed, "mm") : std::string());
    m.Line(next(), kFrontInterlace, m.Option(OffAutoNames, 30550, 1));
    const auto multiStrike = frame.ReadMenuNumber(30512, 2);
    m.Line(next(), kMultiStrike, m.Counted(30512, 2));
    // Both conditions must hold: a count of exactly 1 and a listed colour. Colour 6 with a count
    // of 2 gives no layer lines, nor does a missing count. The lines belong to Multi Strike and
    // take no number from the counter.
    if (multiStrike == 1u && OneOf(colour, kLayerColours))
        m.LayerLines();
    m.Line(next(), kPassWait, m.TenthsOfSeconds(750, 2));
    m.Line(next(), kHeadTravel, m.Option(HeadTravelBiNames, 30511, 1));
    m.Line(next(), kMethodOfCut, m.CutMethod());
    m.Line(next(), kSlantCheck, m.Option(OffOnBiNames, 30514, 1));
    m.Line(next(), kSpitting, m.Spitting());
    m.Heading(next(), kAutoCleaning);
    // The sub-items have a counter of their own, since the first of them depends on the firmware:
    // up to 100 Before Print comes second, and from 101 on it moves up to first place.
    TItemCounter cleaning;
    if (frame.FirmwareNumber() <= kStandbyLastFirmware)
        m.Line(cleaning.Next(12, TItemForm::Plain), kStandbyMode,
               m.CleaningWithInterval(AutoCleaningNames, 30552, kAutoCleaningOff));
    m.Line(cleaning.Next(12, TItemForm::Plain), kBeforePrint, m.Option(AutoCleaningNames, 30517, 1));
    m.Line(cleaning.Next(12, TItemForm::Plain), kAccumPrintTime, m.AccumPrintTime());
    m.Blank();
    if (OneOf(colour, kWhiteColours))
        m.Line(next(), kWhiteMaintenance, m.Option(WhiteMaintenanceBiNames, 30570, 1));
    m.Line(next(), kColorMaintenance, m.Option(ColorMaintenanceNames, 30543, 1));
    m.Line(next(), kHeadSelect, m.Option(SingleHeadBiNames, 30528, 1));
    m.Heading(next(), kSelectNozzle);
    m.Heading("            [ 1] ", kPrint);
    m.Line("            [ 2] ", kNozzleAreaSelect, m.Option(NozzleSelectNames, 30539, 1));
    m.Blank();
    // Only a printer whose record 900 starts with 1 checks its nozzles.
    TBytes nozzleCheckFitted;
    // The fetch has to succeed before the byte is looked at, and the order of the && ensures that.
    // Only the first of the four bytes requested takes part in the test.
    if (frame.Records().FetchParam(900, 4, nozzleCheckFitted) && nozzleCheckFitted[0] == 1) {
        m.Line(next(), kAutoNozzleCheckJoined, m.Option(OffOnBiNames, 30600, 1));
        // The item itself is written whatever its setting; its two sub-items follow only when the
        // setting is exactly 1, so a missing record leaves them out.
        if (frame.ReadMenuNumber(30600, 1) == 1u) {
            m.Line("            [ 1] ", kNumberOfPrintJob, m.Counted(30594, 1));
            m.Line("            [ 2] ", kCheckSelectNozzle, m.Option(OffOnBiNames, 30599, 1));
            m.Blank();
        }
    }
    m.Line(next(), kHeaderDump, m.Option(HeaderDumpBiNames, 30527, 1));
    m.Blank();
}

// No item here depends on the firmware, so the numbers are plain text and Soak Cleaning is listed
// for every version.
void WriteMaintenance(const TBiMenuWriter& m)
{
    m.Heading("[ 2] ", kTestPrint);
    m.Heading("[ 3] ", kMaintenance);
    m.Heading("    [ 1] ", kCleaning);
    m.Heading("    [ 2] ", kCrMaintenanceFullWidth);
    m.Heading("    [ 3] ", kInkDischarge);
    m.Heading("    [ 4] ", kPlugLife);
    m.Heading("        [ 1] ", kConfirm);
    m.PlugSlots(kPlugSlots);
    m.Blank();
    m.Heading("        [ 2] ", kLifeInitialization);
    m.Blank();
    m.Heading("    [ 5] ", kSoakCleaning);
    m.Heading("    [ 6] ", kDailyMaintenance);
    m.Blank();
}

// The selected roll: rolls 1 to 3 with their length (half-up metres) and
// print stop; no roll, or one past the three, on the item's own line.
void WriteRollLength(const TBiMenuWriter& m)
{
    const TSetupBuilderFrame& frame = m.Frame();
    const std::string prefix = "          [ 4]: ";
    const auto roll = frame.ReadMenuNumber(kRollSelectRecord, 1);
    const std::string name = roll ? GetOptionName(PickList(RollSelectBiNames, m.Japanese()), *roll) : std::string();
    // The missing roll is tested first because the second test dereferences it. The name is empty
    // for a missing roll, so its line ends after the separator.
    if (!roll || !IsRecordedRoll(*roll)) {
        frame.AddSetupLine(prefix + m.Text(kRollLength) + m.Text(kRollLengthSeparator) + name);
        return;
    }
    m.Heading(prefix, kRollLength);
    // The roll's name stands on a line of its own below the heading, indented by 18 blanks. The
    // bracket with the length is added as a whole, so a missing length leaves just the name.
    std::string rollLine = std::string(18, ' ') + name;
    if (const auto length = frame.ReadRollRecord(*roll, kRollLengths))
        rollLine += "(" + m.Text(kLengthPart) + std::to_string(HalfUpMetres(*length)) + "m)";
    frame.AddSetupLine(rollLine);

    const auto printStop = frame.ReadRollRecord(*roll, kRollPrintStops);
    const std::string stopName =
        printStop ? GetOptionName(PickList(OffOnBiNames, m.Japanese()), *printStop) : std::string();
    // The bracket opened here is closed when the line is added, so every path gives a balanced
    // pair. If the print stop record is missing, only its label stands inside.
    std::string stop = std::string(20, ' ') + "(" + m.Text(kPrintStopPart) + stopName;
    // The near-end part is written only with print stop on (1); for 0 or a missing record the
    // bracket closes right after the print stop part.
    if (printStop == 1u) {
        std::string nearEnd;
        // NearEndText is also given entry 0 of the off/on list in the current language, the word
        // for "off". Without a near-end record the label is printed with nothing after it.
        if (const auto near = frame.ReadRollRecord(*roll, kRollNearEnds))
            nearEnd = NearEndText(*near, GetOptionName(PickList(OffOnBiNames, m.Japanese()), 0));
        stop += " / " + m.Text(kNearEndPart) + nearEnd;
    }
    frame.AddSetupLine(stop + ")");
}

void WriteRollMenus(const TBiMenuWriter& m)
{
    m.Heading("[ 5] ", kSystemInfo);
    m.Heading("[ 6] ", kRollLengthManage);
    m.Heading("          [ 1]: ", kRollPrint);
    m.Heading("          [ 2]: ", kSimplePrint);
    m.Heading("          [ 3]: ", kScan);
    // Writes item 4 with its own prefix, so this call has to stay between items 3 and 5.
    WriteRollLength(m);
    m.Line("          [ 5]: ", kAutoScan, m.Option(OffOnBiNames, 30590, 1));
    m.Line("          [ 6]: ", kAutoPrint, m.Option(OffOnBiNames, 30606, 1));
    m.Blank();
    m.Heading("[ 7] ", kMediaAdjustment);
}

void WriteAgitationAndSleep(const TBiMenuWriter& m)
{
    const TSetupBuilderFrame& frame = m.Frame();
    // Counting starts at 8 because WriteRollMenus ends with the fixed item 7. From firmware 102 on
    // Ink Agitation is 8 and Sleep Mode 9; up to 101 Sleep Mode is 8.
    TItemCounter items(8);
    if (frame.FirmwareNumber() >= kInkAgitationFirmware) {
        m.Heading(items.Next(0, TItemForm::Plain), kInkAgitation);
        m.Heading("          [ 1]: ", kPerform);
        m.Line("          [ 2]: ", kNextTime, std::string(m.Japanese() ? 16 : 15, ' ') + "unsupported");
        if (frame.FirmwareNumber() >= kPrintStopFirmware)
            m.Line("          [ 3]: ", kPrintStop, m.Option(OffOnBiNames, 30616, 1));
        m.Blank();
    }
    m.Heading(items.Next(0, TItemForm::Plain), kSleepMode);
    m.Heading("    [ 1] ", kStart);
    // The counterpart of the standby test in the Advanced Settings: at firmware 100 both cleaning
    // settings are listed, and at 101 neither is. Sleep Mode then ends with its Start item.
    if (frame.FirmwareNumber() > kStandbyLastFirmware)
        return;
    m.Heading("    [ 2] ", kAutoCleaning);
    const auto type = frame.ReadMenuNumber(34001, 1);
    m.Line("", kCleaningType, m.Option(SleepCleaningTypeNames, 34001, 1));
    // An empty optional differs from every number, so the interval line is left out only for a
    // stored 4; with record 34001 missing it is still written.
    if (type != kSleepCleaningOff)
        m.Line("", kCleaningInterval, m.Option(SleepCleaningTimerNames, 34000, 1));
}

}  // namespace MenuSetupFamily16

bool ListUpMenuFamily16(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily16;
    const TSetupBuilderFrame frame(page);
    const TBiMenuWriter m(frame);
    page.RotaryFlag = 0;
    // The firmware number is read before the first line, whichever of its gates the list reaches.
    frame.FirmwareNumber();
    // Read once and passed on as an optional, so that a missing record fails both colour tests of
    // the Advanced Settings.
    const auto colour = frame.ReadMenuNumber(10064, 4);

    frame.AddSetupLine(m.Text(kSubInformation));
    const auto height = frame.ReadMenuNumber(10058, 4);
    // The values 0, 1 and 2 pick Low, Mid and High. A missing record gives "unknown" here
    // directly, without a lookup.
    m.Line("", kHeadHeight, height ? GetOptionName(kHeadHeights, *height, "unknown") : std::string("unknown"));
    m.Blank();

    m.Heading("[ 1] ", kSetup);
    frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
        ListUpUserTypeFamily16(page, modelCode, userType, memo);
    });
    m.Blank();
    WriteAdvancedSettings(m, colour);
    m.InitialSettings();
    WriteMaintenance(m);
    // All the values are constants, so unlike in the family 15 list no part of this status block
    // is chosen here by the firmware number.
    WriteTwoHeadPrinterStatus(m, {.PfMotorLimit = 2100000000,
                                  .PgMotors = false,
                                  .CPumps = 2,
                                  .DustCovers = false,
                                  .InkExpiration = true,
                                  .JobStatus = kJobStatusFullWidthSpace});
    // This must come before WriteAgitationAndSleep, whose numbering carries on from the last item
    // written here.
    WriteRollMenus(m);
    WriteAgitationAndSleep(m);
    return true;
}
