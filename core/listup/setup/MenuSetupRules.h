// Lines and value rules that the menu-setup lists of families 2 and 6 (and in
// part 41 and 46) share, each with the gates the calling list decides. A
// missing record (absent, or of another size) never stops a rule: its part of
// the value stays empty, as each function says.
#pragma once

#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/SetupBuilderFrame.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

// The head count the menu-setup lists work with: the listed model's head
// channels (8 for the one-head models of families 2, 13, 41 and 46, whose
// model table counts one head); 0 without a listed model, or when its text is
// no number.
int ListedHeadCount(const TSetupListFrame& page);

// The label and value size of setup item code; none when the table lacks it.
struct TSetupItemLabel {
    std::string Label;
    int Size = 0;
};
std::optional<TSetupItemLabel> SetupItemLabel(uint8_t code);

// True when the model code is one of the codes.
bool OneOf(int modelCode, std::initializer_list<int> codes);

// The record's decimal text and the unit; empty without the record.
std::string NumberWithUnit(const TSetupBuilderFrame& frame, int id, int size, const char* unit);

// prefix, setup item code's label and render(the item's value size); no line
// when the table lacks the item.
template <typename Render>
void AddSetupItemLine(const TSetupBuilderFrame& frame, const char* prefix, uint8_t code, Render render)
{
    if (const auto item = SetupItemLabel(code))
        frame.AddSetupLine(prefix, item->Label, render(item->Size));
}

// Items 3 to 5: side margin (30503), media initial (30504) and media width
// (30505), each under its setup item's label and read with the item's size.
void AddMediaItems(const TSetupBuilderFrame& frame);

// The spitting name of record 30501; past 0 followed by "(Pass Count   = <n>cnt)"
// from record 30502 of countSize bytes (nothing between "= " and ")" without it).
std::string SpittingPassCountText(const TSetupBuilderFrame& frame, int countSize);

// The output mode of record 30506: its name; "Take Up" with narrowMenu takes
// "-" and the normal/narrow name of record 30532 (without it, the mode's own
// number); then "(InkDryTimer = <time>)" from record 30507. Empty without 30506.
std::string OutputModeText(const TSetupBuilderFrame& frame, bool narrowMenu);
// The output mode of record 30506 without the timer: its name; "Take Up"
// takes "-" and the name of the 1-byte record subRecord in subNames (nothing
// after the "-" without it). Empty without 30506.
std::string OutputTakeUpText(const TSetupBuilderFrame& frame, int subRecord = 30532,
                             TOptionList subNames = NormalNarrowNames);
// The same followed by InkDryTimerPart. Empty without 30506.
std::string OutputModeText(const TSetupBuilderFrame& frame, int subRecord, TOptionList subNames);
// "(InkDryTimer = <time>)" from record 30507 (nothing after "= " without it).
std::string InkDryTimerPart(const TSetupBuilderFrame& frame);

// Head height in record id by value; past the names, or missing, "unknown".
std::string HeadHeightText(const TSetupBuilderFrame& frame, int id, TOptionList names);

// The three sub-lines of Auto Cleaning.
enum class TAutoCleaningForm {
    TypeAndInterval,  // "        Standby      : Type = Short , Interval = 30min", printing, before print
    IntervalOnly,     // the same without the type: "        Standby      : Interval = 30min"
    Minutes,          // "     WaitingTime     = 30min", "     PrintingTime    = Off", "     Before Print    = On"
};
void AddAutoCleaningLines(const TSetupBuilderFrame& frame, TAutoCleaningForm form);

// Under the roll-kind item, for rolls 1 to 3: indent blanks, the roll's print
// stop and, when it is on, its near end in metres (kRollPrintStops,
// kRollNearEnds). Roll kind 0, or one past the rolls, writes nothing.
void AddPrintStopLine(const TSetupBuilderFrame& frame, int rollKind, int indent = 28);

// "     = " and the start feed of record 30531, signed tenths of a millimetre
// ("     = -1.5mm"); empty without the record.
std::string StartFeedText(const TSetupBuilderFrame& frame);
// The start feed alone ("-1.5mm"); empty without the record.
std::string StartFeedMillimetres(const TSetupBuilderFrame& frame);

// The heater control of record 30529: 0 "Normal", 2 "Fixer", 4 "Dryer", any
// other value "unknown"; none without the record.
std::optional<std::string> HeaterControlName(const TSetupBuilderFrame& frame);

// One line per listed byte of the plug-count record 85 (8 bytes): "Slot<k>"
// and 100 - byte x 100 / divisor percent (negative past the divisor). No
// lines without the record.
void AddPlugCountLines(const TSetupBuilderFrame& frame, std::span<const int> slotBytes, int divisor);

// Language, temperature unit and length unit (records 35000 to 35002), each
// after six blanks.
void AddUnitLines(const TSetupBuilderFrame& frame);

// "      Total Print    = <m2>m2" from record 10590 (hundredths of a square
// metre); no line without the record.
void AddTotalPrintLine(const TSetupBuilderFrame& frame);

// "<Sleep Mode Settings>" with the cleaning timer (34000) and type (34001).
void AddSleepModeSettings(const TSetupBuilderFrame& frame);

// The nozzle selection: the title line (its prefix and title), "Print", and
// the setting line with the name of record 30539 from names.
void AddSelectNozzleLines(const TSetupBuilderFrame& frame, const std::string& title, const std::string& label,
                          TOptionList names);

// A line-feed line, then "<Roll Paper Remain>" with its four steps and the
// automatic scan (record 30590) after autoScanLabel.
void AddRollPaperRemainLines(const TSetupBuilderFrame& frame, const std::string& autoScanLabel);

// "     Layer Multi Strike", then one line per layer: its label, the
// decimal of its 1-byte record and "cnt" (the unit alone without it).
struct TLayerLine {
    const char* Label;
    int Record;
};
void AddLayerMultiStrikeLines(const TSetupBuilderFrame& frame, std::span<const TLayerLine> layers);
// The colour, white and metallic layers; the lists with two layers show the first two.
inline constexpr TLayerLine kLayerLines[] = {{"          [ 1]: Color          = ", 30563},
                                             {"          [ 2]: White          = ", 30564},
                                             {"          [ 3]: Metallic       = ", 30565}};

// The take-up on/off of record 30506; with narrow, "-" and the normal/narrow
// name of record 30532 (nothing after the "-" without it). Empty without 30506.
std::string TakeUpNarrowText(const TSetupBuilderFrame& frame, bool narrow);

// Under an origin that is on (record 30561 = 1): 23 blanks, then
// "(<first><CR>mm / <second><PF>mm)" with the CR position (30560) and the PF
// position (30559) in signed tenths ("CR : -1.5mm"); a missing one shows 0.0mm.
void AddOriginPositionLine(const TSetupBuilderFrame& frame, const char* first, const char* second);

// A cleaning time in hours (2 bytes): 0 "Off", else "12hour"; empty without the record.
std::string CleaningHoursText(const TSetupBuilderFrame& frame, int id);
// The same in minutes: 0 "Off", else "30min".
std::string CleaningMinutesText(const TSetupBuilderFrame& frame, int id);

// The timed cleanings under Auto Cleaning: "     [ 1]: <waiting>" with the
// type (30552) and hours (30515) of the cleaning while waiting,
// "     [ 2]: <printing>" with those while printing (30553, 30516), then the
// type before a print (30517).
void AddTimedCleaningLines(const TSetupBuilderFrame& frame, const char* waiting, const char* printing);

// Empty lines (two unless told), "<< Initial >>", the language and length
// items, the network items, and with alertBuzzer "[ 6]: Alert Buzzer   = " (35004).
void AddInitialItems(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode, bool alertBuzzer,
                     int emptyLines = 2);
