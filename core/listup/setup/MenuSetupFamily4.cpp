// The menu-setup list of model codes 4 and 5 (one list for both), in English
// or Japanese: a note naming the firmware the list follows, the head height,
// the media type selected on the printer, then the printer's panel menu:
// [2] Maintenance with the auto cleaning, the nozzle check and the sleep
// mode, [3] Test Print, [4] Setup, [5] Roll Length Manage and [6] Printer
// Information with the life figures and counts. Items are numbered as they
// are written; a missing record leaves its value empty unless a line says
// otherwise, and never stops the list.
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupValueTexts.h"

#include <string>

namespace MenuSetupFamily4 {

// The note: the firmware version the list follows stands between the two parts.
constexpr TBiText kNoteBefore{"以下の内容は F/W v", "The following information is based on specifications as of F/W v"};
// The English sentence ends with the version number, so nothing follows it, while the Japanese one
// continues after it.
constexpr TBiText kNoteAfter{" 時点の仕様に基づいています。", ""};
constexpr TBiText kMainInformation{"＜本情報＞", "<Main Information>"};

// Each pair holds the Japanese text first and the English second, and the writer picks one of them
// by the list's language.
constexpr TBiText kCleaningShort{"クリーニング［微量］", "Cleaning[Short]"};
constexpr TBiText kCleaningNormal{"クリーニング［通常］", "Cleaning[Normal]"};
constexpr TBiText kCleaningLong{"クリーニング［強力］", "Cleaning[Long]"};
constexpr TBiText kOtherMaintenance{"その他メンテナンス", "Other Maintenance"};
constexpr TBiText kMaintenanceSetup{"メンテナンス設定", "Maintenance Setup"};
constexpr TBiText kWhenStandby{"待機中", "Standby Mode"};
constexpr TBiText kWhenPrinting{"印刷中", "While Printing"};
constexpr TBiText kWhenBeforePrint{"印刷前", "Before Print"};
// Values are appended straight after these labels, so the padding and the separator belong to the
// text. The third-level labels fill 23 columns before the separator, counting a full-width
// character as two; keep that in both languages when changing a label.
constexpr TBiText kCleaningKind{"種類                   ＝  ", "Type                   = "};
constexpr TBiText kAutoCleaningInterval{"間隔                   ＝  ", "Interval               = "};
constexpr TBiText kNumberOfPrintJobs{"ジョブ回数             ＝  ", "Number of print jobs   = "};
constexpr TBiText kCheckNozzle{"ノズル選択             ＝  ", "Select Nozzle          = "};
constexpr TBiText kCleaningSetting{"クリーニング設定", "Cleaning Setting"};
// These two are second-level labels of 27 columns, which together with their 13-column indent put
// the separator in the same column as the third-level lines.
constexpr TBiText kSleepCleaningTimer{"クリーニングタイマー       ＝  ", "Cleaning Timer             = "};
constexpr TBiText kAutoSleepTimer{"オートスリープタイマー     ＝  ", "Auto Sleep Timer           = "};
constexpr TBiText kNozzleCheck{"ノズルチェック", "Nozzle Check"};
constexpr TBiText kNozzleCheckF{"ノズルチェックＦ", "Nozzle Check F"};
// A first-level label, hence the 31 columns.
constexpr TBiText kMediaAdjustment{"メディア調整                   ＝  ", "Media Adjustment               = "};

// Setup: first-level labels 31 columns before the separator (named "Wide" where
// the lists share a 27-column label of the same text), second-level 27.
constexpr TBiText kMediaInitial{"メディア検出                   ＝  ", "Media Initial                  = "};
constexpr TBiText kMediaWidth{"メディア幅                     ＝  ", "Media Width                    = "};
constexpr TBiText kOutputModeWide{"排紙モード                     ＝  ", "Output Mode                    = "};
constexpr TBiText kMethodOfCutWide{"カット方法                     ＝  ", "Method of Cut                  = "};
constexpr TBiText kStandbyHeating{"待機ヒート                     ＝  ", "Standby Heating                = "};
constexpr TBiText kSlantCheckWide{"斜行チェック                   ＝  ", "Slant Check                    = "};
constexpr TBiText kHeaterCtrl{"ヒーターコントロール           ＝  ", "Heater Ctrl                    = "};
constexpr TBiText kPreventStick{"貼り付き防止                   ＝  ", "Prevent Stick                  = "};
constexpr TBiText kExhaustFan{"排気ファン                     ＝  ", "Exhaust Fan                    = "};
constexpr TBiText kStartFeedWide{"スタートフィード               ＝  ", "Start Feed                     = "};
constexpr TBiText kHeaderDumpItem{"ヘッダーダンプ                 ＝  ", "Header Dump                    = "};
constexpr TBiText kPrintPreferences{"印刷動作設定", "Print preferences"};
constexpr TBiText kFrontInterlace{"先端処理                   ＝  ", "Front Interlace            = "};
constexpr TBiText kTemperature{"温度                       ＝  ", "Temperature                = "};
constexpr TBiText kLength{"長さ                       ＝  ", "Length                     = "};
// The Japanese labels of the address and the LED hold a full-width space.
constexpr TBiText kIpAddress{"IP　アドレス               ＝  ", "IP Address                 = "};
constexpr TBiText kLedLight{"ＬＥＤ　ライト             ＝  ", "LED Light                  = "};
constexpr TBiText kHeaterNormal{"通常", "Normal"};
constexpr TBiText kHeaterFixer{"速い", "Fixer"};

constexpr TBiText kRollLength{"ロール紙長さ設定               ＝  ", "Roll Length                    = "};
constexpr TBiText kAutoScan{"自動読み取り設定               ＝  ", "Auto Scan                      = "};
constexpr TBiText kAutoPrint{"自動印刷設定                   ＝  ", "Auto Print                     = "};

constexpr TBiText kPrinterInformation{"プリンタ情報", "Printer Information"};
constexpr TBiText kInkStatus{"インクステータス           ＝  ", "Ink Status                 = "};
// Several Japanese labels below hold full-width spaces that keep their columns.
constexpr TBiText kTotalPrintAreaItem{"累積印刷面積               ：  ", "Total Print Area           : "};
constexpr TBiText kSystemInformation{"システム情報", "System Information"};
constexpr TBiText kVersionInfo{"バージョン               　：  ", "Version                    : "};
constexpr TBiText kPrinterModel{"モデル       　       　 　：  ", "Printer Model              : "};
constexpr TBiText kSerialNumber{"シリアルＮｏ．             ：  ", "Serial Number              : "};
constexpr TBiText kInkType{"インク種類              　 ：  ", "Ink Type                   : "};
// Stands in place of a value for the print area and the system details, which this list does not
// read itself.
constexpr TBiText kSeeInformation{"Informationを参照", "See Information"};

// Shown for a code outside its list and, in the lines that ask for it, for a missing record. Other
// lines leave a missing value empty, so the two cases have to be told apart per line.
const char* const kUnknown = "unknown";
// Shown when the head height record is missing, and as the fixed value of the ink status.
const char* const kUnsupported = "unsupported";

// The family's own lists.
const char* const kHeadHeights[] = {"Low1", "Low2", "Mid", "High"};
const char* const kNozzleAreaJapanese[] = {"ノズルオール", "ノズルＡ", "ノズルＢ", "ノズルＣ",
                                           "ノズルＤ",     "ノズルＥ", "ノズルＦ"};
// The two lists are used with the same index, so the Japanese names have to keep the order of
// NozzleSettingNames.
const TBilingualList kNozzleAreas{kNozzleAreaJapanese, NozzleSettingNames};
// Entry 7 is empty: that timer shows no text.
const char* const kCleaningTimerJapanese[] = {"７日", "６日", "５日", "４日", "３日", "２日", "１日", "", "１２時間"};
// The days run backwards: 0 is seven days, 6 is one day and 8 is twelve hours. The empty entry has
// to stay, or value 8 would no longer reach "12h".
const char* const kCleaningTimerEnglish[] = {"7day", "6day", "5day", "4day", "3day", "2day", "1day", "", "12h"};
const TBilingualList kCleaningTimers{kCleaningTimerJapanese, kCleaningTimerEnglish};
const char* const kSleepTimerJapanese[] = {"２４時間", "１２時間", "８時間", "４時間"};
// Longest time first: 0 is 24 hours and 3 is 4 hours.
const char* const kSleepTimerEnglish[] = {"24h", "12h", "8h", "4h"};
const TBilingualList kSleepTimers{kSleepTimerJapanese, kSleepTimerEnglish};
// Entries 3 to 5 repeat entries 0 to 2 with "Height+" in front, so value 4 is value 1 with the
// height added. The names are the same in both languages.
const char* const kMediaInitialNames[] = {"Off",        "Top&Width",        "Width",
                                          "Height+Off", "Height+Top&Width", "Height+Width"};
const TBilingualList kMediaInitials{kMediaInitialNames, kMediaInitialNames};
const char* const kFrontInterlaceJapanese[] = {"オート", "オフ"};
const TBilingualList kFrontInterlaces{kFrontInterlaceJapanese, AutoOffNames};
const char* const kLedLightJapanese[] = {"オート", "オン", "オフ"};
const TBilingualList kLedLights{kLedLightJapanese, AutoOnOffNames};
const TBilingualList kExhaustFans{ExhaustFanNames, ExhaustFanNames};

// The records of the standby interval and the sleep cleaning: ink types 35
// and 38 keep their own.
struct TInkRecords {
    // Record of the auto cleaning interval while the printer stands by, a two-byte number of
    // minutes.
    int StandbyInterval;
    // Record of the cleaning strength in sleep mode, one byte.
    int SleepCleaningType;
    // Record of the sleep cleaning timer, one byte, an index into kCleaningTimers.
    int SleepCleaningTimer;
};
// The values follow the field order: interval, type, timer. The type has the higher number of its
// pair here (34001) but the lower one in the set below (34008), so do not sort them by number.
constexpr TInkRecords kInkRecords{30579, 34001, 34000};
constexpr TInkRecords kInkType35Records{30607, 34008, 34009};

// As wide as a third-level prefix such as "            [ 1] ", so that a line without a number
// lines its label up with numbered ones: 17 blanks and a 23-column label put the separator after
// column 40.
const std::string kValueLine(17, ' ');
// The second-level counterpart: 13 blanks and a 27-column label also end at column 40.
const std::string kSleepValueLine(13, ' ');

// Life lines: thirteen blanks, the name padded to 27 columns, then ": ".
using L = TLifeValue;
// The labels bring their own indent, since WriteLifeLines is given no prefix. The second member
// selects how the figure is worked out and is followed by the record number and its size.
const TLifeLine kLifeLines[] = {
    {{"             ヘッド                     ：  ", "             Head                       : "}, L::Head, 11004, 8, 400,
     4, kUnknown},
    {{"             ポンプ                     ：  ", "             Pump                       : "}, L::Counter, 10077, 4,
     23040, 0, kUnknown},
    {{"             CRモータ                   ：  ", "             CR Motor                   : "}, L::Motor, 10023, 4,
     4600000, 482, kUnknown},
    {{"             PFモータ                   ：  ", "             PF Motor                   : "}, L::Motor, 10024, 8,
     2100000000, 484, kUnknown},
};
// Kept apart from the life figures so that a blank line can be written between the two groups.
// These are plain counts, so the two figures after the size are zero.
const TLifeLine kCountLines[] = {
    {{"             ワイピング                 ：  ", "             Wiping                     : "}, L::Count, 11001, 4, 0,
     0, kUnknown},
    {{"             クリーニング               ：  ", "             Cleaning                   : "}, L::Count, 11003, 4, 0,
     0, kUnknown},
};

std::string HeadHeightValue(const TSetupBuilderFrame& frame)
{
    const auto height = frame.ReadMenuNumber(10058, 4);
    // Two different fallbacks: no record gives "unsupported", while a value past the four heights
    // gives "unknown". Value 2 gives "Mid".
    return height ? GetOptionName(kHeadHeights, *height, kUnknown) : kUnsupported;
}

std::string Name(const TBiMenuWriter& m, const TBilingualList& list, uint64_t value)
{
    // For values that have already been read. m.Option takes a record number instead and does the
    // reading itself.
    return GetOptionName(PickList(list, m.Japanese()), value);
}

// The record's decimal text and the unit; empty without the record.
std::string WithUnit(const TBiMenuWriter& m, int id, int size, const std::string& unit)
{
    const auto decimal = m.Frame().ReadMenuDecimal(id, size);
    // The unit is added only to a number that was read, so a missing record does not leave a unit
    // standing alone.
    return decimal ? *decimal + unit : std::string();
}

std::string Minutes(const TBiMenuWriter& m, int id)
{
    // These records are two bytes wide, and the unit follows the list's language.
    return WithUnit(m, id, 2, m.Text({MinuteUnitJapanese, MinuteUnit}));
}

// One of the auto cleanings: its heading, the cleaning type and, when given,
// the interval in minutes, then an empty line.
void AutoCleaningLines(const TBiMenuWriter& m, const std::string& prefix, TBiText when, int typeRecord,
                       int intervalRecord)
{
    m.Heading(prefix, when);
    m.Line(kValueLine, kCleaningKind, m.Option(PaddedCleaningTypeNames, typeRecord, 1));
    // An interval record of 0 means that this cleaning has no interval, and the line is left out
    // altogether instead of being shown empty.
    if (intervalRecord != 0)
        m.Line(kValueLine, kAutoCleaningInterval, Minutes(m, intervalRecord));
    m.Blank();
}

// The print jobs between auto nozzle checks: 0 is off, else a count.
std::string PrintJobsText(const TBiMenuWriter& m)
{
    const auto jobs = m.Frame().ReadMenuNumber(30594, 1);
    if (!jobs)
        return {};
    // Zero borrows the "off" name from entry 0 of the off/on list. For other values m.Counted
    // takes the record number, so the record and size given here have to match the read above.
    return *jobs == 0 ? Name(m, OffOnBiNames, 0) : m.Counted(30594, 1);
}

// Writes menu 2. The ink records passed in decide where the standby interval and the sleep
// cleaning are read; the remaining records are the same for all inks.
void WriteMaintenance(const TBiMenuWriter& m, const TInkRecords& ink)
{
    const TSetupBuilderFrame& frame = m.Frame();
    TItemCounter items, subItems;
    // The counters are captured by reference because each call has to move the shared count on. A
    // number is used up by the call itself, so call these once for each line written.
    const auto item = [&items] { return items.Next(4, TItemForm::Plain); };
    const auto subItem = [&subItems] { return subItems.Next(8, TItemForm::Plain); };

    m.Heading("[ 2] ", kMaintenance);
    // Maintenance Setup has to come last of the five, because the sub-items that follow belong
    // under it.
    for (const TBiText& label : {kCleaningShort, kCleaningNormal, kCleaningLong, kOtherMaintenance, kMaintenanceSetup})
        m.Heading(item(), label);
    m.Heading(subItem(), kAutoCleaning);
    // Third-level numbers are fixed text, not counted. Of the three cleanings, standby takes its
    // interval from the ink's records, printing has a fixed record and before print has none.
    AutoCleaningLines(m, "            [ 1] ", kWhenStandby, 30552, ink.StandbyInterval);
    AutoCleaningLines(m, "            [ 2] ", kWhenPrinting, 30553, 30516);
    AutoCleaningLines(m, "            [ 3] ", kWhenBeforePrint, 30517, 0);
    m.Heading(subItem(), kSelectNozzle);
    m.Heading("            [ 1] ", kPrint);
    m.Line("            [ 2] ", kNozzleAreaSelect, m.Option(kNozzleAreas, 30539, 1));
    m.Blank();
    // The auto nozzle check only where record 900 lists it; its settings
    // only while it is on.
    if (frame.ReadMenuNumber(900, 1) == 1u) {
        m.Line(subItem(), kAutoNozzleCheck, m.Option(OffOnBiNames, 30600, 1));
        // A missing record does not compare equal to 1, so it counts as off and the two settings
        // are left out.
        if (frame.ReadMenuNumber(30600, 1) == 1u) {
            m.Line("            [ 1] ", kNumberOfPrintJobs, PrintJobsText(m));
            m.Line("            [ 2] ", kCheckNozzle, m.Option(OffOnBiNames, 30599, 1));
        }
    }
    m.Blank();

    m.Heading(item(), kSleepMode);
    // Starts the sub-items at 1 again. Without it Sleep Mode would begin at 3 or 4, depending on
    // whether the auto nozzle check was listed above.
    subItems.Restart();
    m.Heading(subItem(), kCleaningSetting);
    m.Line(kSleepValueLine, kCleaningTypeItem, m.Option(CleaningStrengthNames, ink.SleepCleaningType, 1));
    // Read here and not through m.Option so that a missing record shows "unknown". Value 7 still
    // shows an empty text, because that entry of the list is empty.
    const auto timer = frame.ReadMenuNumber(ink.SleepCleaningTimer, 1);
    m.Line(kSleepValueLine, kSleepCleaningTimer, timer ? Name(m, kCleaningTimers, *timer) : kUnknown);
    m.Blank();
    m.Line(subItem(), kAutoSleepTimer, m.Option(kSleepTimers, 34002, 1));
    m.Heading(subItem(), kStart);
    m.Blank();
}

void WriteTestPrint(const TBiMenuWriter& m)
{
    TItemCounter items;
    m.Heading("[ 3] ", kTestPrint);
    m.Heading(items.Next(4, TItemForm::Plain), kNozzleCheck);
    m.Heading(items.Next(4, TItemForm::Plain), kNozzleCheckF);
    // The record counts user types from 0 and the printer's menu from 1, so 0 is shown as "Type1".
    const auto userType = m.Frame().ReadMenuNumber(30500, 1);
    m.Line(items.Next(4, TItemForm::Plain), kMediaAdjustment, userType ? "Type" + std::to_string(*userType + 1) : std::string());
    m.Blank();
}

// The output mode, "-" and the take-up mode for Take Up, then the ink-dry
// timer in brackets; empty without the mode.
std::string OutputModeValue(const TBiMenuWriter& m)
{
    // Without the mode the whole value is empty, even if the take-up mode or the ink-dry timer
    // could be read.
    const auto mode = m.Frame().ReadMenuNumber(30506, 1);
    if (!mode)
        return {};
    std::string value = Name(m, OutputModeBiNames, *mode);
    // Mode 1 is Take Up, the one mode with a normal or narrow setting of its own.
    if (*mode == 1)
        value += "-" + m.Option(NormalNarrowBiNames, 30532, 1);
    // The bracket is written for every mode. If the timer record is missing, its label stands
    // there without a time.
    const auto dry = m.Frame().ReadMenuNumber(30507, 2);
    const std::string dryText = dry ? InkDryTimerText(*dry, m.Text({SecondUnitJapanese, SecondUnitEnglish}),
                                                      m.Text({MinuteUnitJapanese, MinuteUnit}))
                                    : std::string();
    return value + "(" + m.Text(kInkDryTimerPart) + dryText + ")";
}

// Heater control 2 is Normal and 1 Fixer; any other code is unknown.
std::string HeaterCtrlValue(const TBiMenuWriter& m)
{
    // Record numbers belong to a model family: here 30529 is a one-byte heater code, while the
    // list of model family 30 reads it as a four-byte pass count.
    const auto code = m.Frame().ReadMenuNumber(30529, 1);
    if (!code)
        return {};
    if (*code == 2)
        return m.Text(kHeaterNormal);
    // A code that was read but is not known shows "unknown", whereas a missing record gives an
    // empty value.
    return *code == 1 ? m.Text(kHeaterFixer) : kUnknown;
}

// Writes menu 4. Its fourteen first-level items are numbered in the order of the calls, so adding
// or moving a line renumbers the ones after it.
void WriteSetup(const TBiMenuWriter& m)
{
    const TSetupBuilderFrame& frame = m.Frame();
    TItemCounter items, subItems;
    const auto item = [&items] { return items.Next(4, TItemForm::Plain); };
    const auto subItem = [&subItems] { return subItems.Next(8, TItemForm::Plain); };

    m.Heading("[ 4] ", kSetup);
    m.Line(item(), kMediaInitial, m.Option(kMediaInitials, 30504, 1));
    m.Line(item(), kMediaWidth, WithUnit(m, 30505, 4, "mm"));
    m.Line(item(), kOutputModeWide, OutputModeValue(m));
    m.Line(item(), kMethodOfCutWide, m.CutMethod());
    m.Line(item(), kStandbyHeating, Minutes(m, 30510));
    m.Line(item(), kSlantCheckWide, m.Option(OffOnBiNames, 30514, 1));
    m.Line(item(), kHeaterCtrl, HeaterCtrlValue(m));
    m.Line(item(), kPreventStick, m.Option(OffOnBiNames, 30509, 1));
    m.Line(item(), kExhaustFan, m.Option(kExhaustFans, 30525, 1));
    // Read as a signed number so that a negative feed keeps its sign. The record counts tenths of
    // a millimetre: 25 stands for 2.5 mm.
    const auto startFeed = frame.ReadMenuSigned(30531, 4);
    m.Line(item(), kStartFeedWide, startFeed ? TenthsText(*startFeed, "mm") : std::string());
    m.Line(item(), kHeaderDumpItem, m.Option(HeaderDumpBiNames, 30527, 1));

    // Becomes item 12, and the seven lines below are its sub-items. The counter is fresh at this
    // point and needs no restart.
    m.Heading(item(), kPrintPreferences);
    m.Line(subItem(), kSpitting, m.Spitting());
    m.Line(subItem(), kSideMargin, WithUnit(m, 30503, 4, "mm"));
    // Origin has no value to show but still takes number 3, which keeps Head Travel at 4.
    m.Heading(subItem(), kOrigin);
    m.Line(subItem(), kHeadTravel, m.Option(HeadTravelBiNames, 30511, 1));
    m.Line(subItem(), kMultiStrike, m.Counted(30512, 2));
    m.Line(subItem(), kPassWait, m.TenthsOfSeconds(30513, 2));
    m.Line(subItem(), kFrontInterlace, m.Option(kFrontInterlaces, 30550, 1));
    m.Blank();

    m.Heading(item(), kInitialization);
    m.Heading(item(), kInitialSettings);
    // The sub-items below belong to the initial settings and start at 1 again; otherwise Language
    // would be numbered 8, after the seven print preferences.
    subItems.Restart();
    m.Line(subItem(), kLanguage, m.Option(PanelLanguageNames, 35000, 1));
    m.Line(subItem(), kTemperature, m.Option(TemperatureUnitBiNames, 35001, 1));
    m.Line(subItem(), kLength, m.Option(LengthUnitBiNames, 35002, 1));
    // The address, the subnet mask and the gateway stand in three consecutive records.
    m.Line(subItem(), kIpAddress, m.Address(30522));
    m.Line(subItem(), kSubnetMask, m.Address(30523));
    m.Line(subItem(), kGateway, m.Address(30524));
    m.Line(subItem(), kAlertBuzzer, m.Option(OffOnBiNames, 35004, 1));
    m.Line(subItem(), kLedLight, m.Option(kLedLights, 30586, 1));
    m.Blank();
}

// The selected roll; for rolls 1 to 3 its length (half-up metres), print
// stop and, while the print stop is on, its near end (whole metres, 0 off)
// in brackets. Any part whose record is missing is unknown; a selection past
// the three rolls shows its number alone.
std::string RollLengthValue(const TBiMenuWriter& m)
{
    const TSetupBuilderFrame& frame = m.Frame();
    const auto roll = frame.ReadMenuNumber(kRollSelectRecord, 1);
    if (!roll)
        return kUnknown;
    std::string value = Name(m, RollSelectBiNames, *roll);
    // This check has to come before the roll records are read below, because only rolls 1 to 3
    // have them. A choice such as off therefore ends here with its name alone.
    if (!IsRecordedRoll(*roll))
        return value;
    const auto length = frame.ReadRollRecord(*roll, kRollLengths);
    // The bracket opened here is closed in the last return, so a new exit in between would have to
    // close it as well.
    value += "(" + m.Text(kLengthPart) + (length ? std::to_string(HalfUpMetres(*length)) + "m" : kUnknown);
    const auto printStop = frame.ReadRollRecord(*roll, kRollPrintStops);
    value += " / " + m.Text(kPrintStopPart) + (printStop ? Name(m, OffOnBiNames, *printStop) : kUnknown);
    // A missing print stop does not equal 1, so it shows as unknown above and the near end is left
    // out. With print stop 0 the bracket holds two parts, with 1 it holds three.
    if (printStop == 1u) {
        const auto nearEnd = frame.ReadRollRecord(*roll, kRollNearEnds);
        // The word for "off" is passed in because a near end of 0 has to read in the list's
        // language.
        const std::string nearEndText = nearEnd ? NearEndText(*nearEnd, Name(m, OffOnBiNames, 0)) : kUnknown;
        value += " / " + m.Text(kNearEndPart) + nearEndText;
    }
    return value + ")";
}

// Writes menu 5. The first three items are panel actions without a value, listed so that the roll
// length gets its number 4.
void WriteRollLengthManage(const TBiMenuWriter& m)
{
    TItemCounter items;
    const auto item = [&items] { return items.Next(4, TItemForm::Plain); };
    m.Heading("[ 5] ", kRollLengthManage);
    m.Heading(item(), kRollPrint);
    m.Heading(item(), kSimplePrint);
    m.Heading(item(), kScan);
    m.Line(item(), kRollLength, RollLengthValue(m));
    m.Line(item(), kAutoScan, m.Option(OffOnBiNames, 30590, 1));
    m.Line(item(), kAutoPrint, m.Option(OffOnBiNames, 30606, 1));
    m.Blank();
}

void WritePrinterInformation(const TBiMenuWriter& m)
{
    TItemCounter items, subItems;
    const auto item = [&items] { return items.Next(4, TItemForm::Plain); };
    const auto subItem = [&subItems] { return subItems.Next(8, TItemForm::Plain); };
    // Picked once, as five lines below share it.
    const std::string seeInformation = m.Text(kSeeInformation);

    m.Heading("[ 6] ", kPrinterInformation);
    m.Heading(item(), kPrinterStatus);
    // A fixed text: no record is read for the ink status in this list.
    m.Line(subItem(), kInkStatus, kUnsupported);
    m.Heading(subItem(), kLifeTimes);
    // These lines carry no number of their own, so Life Times stays sub-item 2 and the job status
    // after both groups becomes 3.
    WriteLifeLines(m, kLifeLines);
    m.Blank();
    WriteLifeLines(m, kCountLines);
    m.Blank();
    m.Heading(subItem(), kJobStatusFullWidthSpace);
    m.Line(subItem(), kTotalPrintAreaItem, seeInformation);
    m.Blank();

    m.Heading(item(), kSystemInformation);
    // System Information numbers its lines from 1 again; without the restart the version would
    // follow on as 5.
    subItems.Restart();
    for (const TBiText& label : {kVersionInfo, kPrinterModel, kSerialNumber, kInkType})
        m.Line(subItem(), label, seeInformation);
}

}  // namespace MenuSetupFamily4

// Model codes 4 and 5 differ here only in the version in the note; beyond that the code is just
// passed on to the user type's lines. The result is true in every case.
bool ListUpMenuFamily4(TSetupListFrame& page, int modelCode, int, int, int)
{
    using namespace MenuSetupFamily4;
    const TSetupBuilderFrame frame(page);
    const TBiMenuWriter m(frame);
    // Without the ink type record this becomes 0, which selects the common records.
    const uint64_t inkType = frame.ReadMenuNumber(30526, 1).value_or(0);
    // Both choices are constants with static lifetime, so the reference stays valid for the whole
    // call.
    const TInkRecords& ink = inkType == 35 || inkType == 38 ? kInkType35Records : kInkRecords;

    // The note names the firmware the list follows, not the printer's.
    frame.AddSetupLine(m.Text(kNoteBefore) + (modelCode == 5 ? "2.00" : "1.00") + m.Text(kNoteAfter));
    m.Blank();
    m.Heading("", kSubInformation);
    m.Line("", kHeadHeight, HeadHeightValue(frame));
    m.Blank();
    m.Heading("", kMainInformation);
    // Unlike in the lists of families 2 and 30, the result is not checked: if the user type cannot
    // be listed, the menus below are still written.
    frame.ListCurrentUserType([&page, modelCode](int userType, TSetupLineSink& memo) {
        ListUpUserTypeFamily4(page, modelCode, userType, memo);
    });
    m.Blank();

    // The menu numbers "[ 2]" to "[ 6]" are fixed text inside these five functions, so the calls
    // have to stay in this order for the printed numbers to rise.
    WriteMaintenance(m, ink);
    WriteTestPrint(m);
    WriteSetup(m);
    WriteRollLengthManage(m);
    WritePrinterInformation(m);
    return true;
}
