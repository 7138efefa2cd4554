// A user-type block as a table of lines that one writer walks in order: each
// line has its level (numbered or plain), its label, how it shows its record,
// the record's base and size, its option list and the gates it waits for. A
// builder opens the gates its model and records call for and writes its
// tables. A record that is missing or of another size leaves the value empty
// and its line is written all the same. Bilingual blocks give a line its
// Japanese label and lists beside the English ones.
#pragma once

#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupLineSink.h"
#include "listup/setup/SetupOptionLists.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// How a line shows its record. Unsigned readings take the bytes as one
// number, most significant first; signed ones read them as two's complement
// at the record's size.
enum class TUserTypeValue : uint8_t {
    None,                // the label alone
    Text,                // the bytes up to the first zero byte, from code page 932
    Option,              // List's name of the unsigned value (a value past it: its decimal)
    SignedOption,        // List's name of the signed value; a negative one shows "-1"
    PrintModeEffect,     // List's name, "(Effect = ", List2's name of record Base2 + i (1 byte), ")"
    InitialAdjust,       // tenths of record Base + i ("12.3"), then "/%dmm" of record Base2 + i (2 bytes)
    MicroPercent,        // signed hundredths with "%" ("-0.05%")
    MicroPulse,          // signed "%dpulse"
    Heater,              // unsigned degrees Celsius in the block's unit; for 0 "Off", or List's first name
    SignedHeater,        // the same, signed
    Minutes,             // signed: "Off" for 0, else "%dmin"
    Seconds,             // unsigned "%dsec"
    SinglePercent,       // an IEEE-754 single: x 10000 cut toward zero, as hundredths with "%"
    Micrometres,         // unsigned "%dum"
    HundredthsMm,        // unsigned hundredths of a millimetre, shown to the tenth ("12.3mm")
    SignedHundredthsMm,  // the same, signed ("-0.3mm")
    Millimetres,         // unsigned "%dmm"
    TenthsSeconds,       // unsigned tenths with "sec" ("1.5sec")
    LowSpeed,            // signed: List's first name ("Off" without a List) for 100, else "%d%"
    SignedMillimetres,   // signed "%dmm"
    // List's name, empty when its record is missing; then, when record
    // Base2 + i (1 byte) is there, "(", the effect label, List2's name, ")".
    ModeAndEffect,
    // "X = ", tenths with "mm" of Base + i, " / Y = ", the same of Base2 + i
    // (4 bytes each, signed; a missing one counts as 0).
    LocationXY,
    // List's name; for the value 1 followed by "(", the LocationXY text of X
    // at Base2 + i and Y at Base3 + i, ")".
    OriginXY,
    // List's name of the height mode, " (", then for the mode 1 List2's
    // second entry and the tenths with "mm" of Base2 + i (2 bytes), else
    // List2's first entry and the hundredths to the tenth with "mm" of
    // Base3 + i (4 bytes, signed); a missing one counts as 0; then ")".
    HeightDetail,
    // The rotary diameter (RotaryDiameter.h) of the roller pitch at Base + i
    // (1 byte) and the height at Base2 + i (2 bytes), in tenths with "mm".
    RotaryDiameter,
    // List2's first entry, "%dmm" of the signed value at Base + i, two
    // blanks, List2's second entry, the same of Base2 + i, two blanks (4
    // bytes each); a missing value leaves its label alone.
    WidthAndLength,
    // List2's first entry, tenths with "mm" of Base + i, two blanks, List2's
    // second entry, the same of Base2 + i (4 bytes each, signed; a missing
    // one counts as 0).
    TenthsPair,
    // LowSpeed of the unsigned value.
    UnsignedLowSpeed,
    Number,      // the unsigned value in decimal, then Unit
    Tenths,      // unsigned tenths with one decimal, then Unit ("1.5mm")
    Hundredths,  // unsigned hundredths with two decimals, then Unit ("0.25mm")
    // "PF: ", signed tenths with "mm" and "+" before a positive value of
    // Base + i, " CR: ", the same of Base2 + i (2 bytes each); "unknown" for
    // a missing one.
    CutAdjust,
    // List's first name for 0, its second for 35, else "unknown".
    CoolDown,
    // Hundredths shown to the tenth with "mm" of the sum of the signed
    // 4-byte values at Base + i and Base2 + i; nothing unless both are there.
    ThicknessSum,
    // The two values of ThicknessSum each so, joined by ":".
    ThicknessParts,
};

// How a block lays out its numbered lines.
enum class TUserTypeStyle : uint8_t {
    Colon,      // "[ 1]: " after 5 blanks a level
    Bilingual,  // a block indent of 4 blanks, then "[ 1] " after 4 blanks a
                // level ("[ 10] " for ten); a continuation line stands 13
                // blanks in; labels and lists in the language of the settings
    BilingualTwoPlace,  // the same with the number right-aligned in two places ("[10] ")
    Flush,              // BilingualTwoPlace without the block indent; a continuation line stands 9 blanks in
};

// A plain line: its label as it stands. Levels 0 to 3 number the line in
// the block's style. Each level counts its written lines; a
// numbered line starts the levels below it again at 1.
constexpr int kPlainLine = -1;
// Bilingual blocks: a line under a level-2 label, without a number.
constexpr int kContinuationLine = -2;
constexpr int kUserTypeLevels = 4;

// The heater whose setting a line shows, by the zones of the printer's status
// report, given where the line is defined so that a reader of the records
// (the sample printer's report) takes it whatever the label says. Every line
// of a heater's temperature or time names its heater; any other line none.
enum class THeaterZone : uint8_t {
    None,      // a line of no heater
    Pre,       // the pre-heater
    Platen,    // the platen heater
    After,     // the after-heater (dryer)
    AirKnife,  // the air-knife heater, which heats no zone of the report
    Every,     // a setting of every zone: the user type's stand-by heat time
};

// What only the line kinds that read more than one record use (PrintModeEffect,
// InitialAdjust, ModeAndEffect, LocationXY, OriginXY, HeightDetail,
// RotaryDiameter, WidthAndLength, TenthsPair, CutAdjust, ThicknessSum and
// ThicknessParts): the further records of user type i, their second list and
// what ModeAndEffect writes between its parts.
struct TUserTypeFurther {
    int Base2 = 0;  // the second record of user type i is Base2 + i
    TOptionList List2{};
    TOptionList JapaneseList2{};  // bilingual blocks (none: List2 serves)
    int Base3 = 0;  // the third record of OriginXY and HeightDetail
    const char* Joint = "";  // ModeAndEffect: written between the mode and the effect part
};

struct TUserTypeLine {
    int Level;
    const char* Label;
    TUserTypeValue Value = TUserTypeValue::None;
    int Base = 0;  // the record of user type i is Base + i
    int Size = 0;
    TOptionList List{};
    uint32_t Gate = 0;  // the line is written only while every bit of it is open
    TUserTypeFurther Further{};
    // A record that other records choose, or one of the whole set: its ID
    // (-1: none, the value stays empty). Replaces Base + i.
    int (*RecordOf)(const TSetupBuilderFrame& frame, int index) = nullptr;
    // Bilingual blocks: the Japanese label and list (none: the English ones serve).
    const char* JapaneseLabel = nullptr;
    TOptionList JapaneseList{};
    // The value of List's first name, and the text of a value outside the
    // list (nullptr: the value in decimal).
    int ListFirst = 0;
    const char* PastList = nullptr;
    const char* Tail = "";   // written after the value
    const char* Unit = "";   // Number, Tenths, Hundredths: written after a value that is there
    const char* Missing = nullptr;  // the text of a missing record (nullptr: nothing)
    THeaterZone Zone = THeaterZone::None;
    // The writer's ItemLabel follows the label (the name line of a block
    // whose name is labelled as setup item 0, SetupItemTable.h).
    bool WithItemLabel = false;
};

// A builder's tables of lines in the order it writes them (UserTypeTables.h).
using TUserTypeTables = std::span<const std::span<const TUserTypeLine>>;

// A label in both languages; the Japanese one puts its "＝" in the display
// column of the English "=" and is two columns wider.
struct TBiLabel {
    const char* English;
    const char* Japanese;
};

// A line whose label is given in both languages.
constexpr TUserTypeLine Bi(TBiLabel label, TUserTypeLine line)
{
    line.Label = label.English;
    line.JapaneseLabel = label.Japanese;
    return line;
}
// A line of the label alone.
constexpr TUserTypeLine Heading(int level, TBiLabel label, uint32_t gate = 0)
{
    return Bi(label, {.Level = level, .Label = nullptr, .Gate = gate});
}

class TUserTypeLineWriter {
public:
    TUserTypeLineWriter(const TSetupBuilderFrame& frame, int index, TSetupLineSink& memo);

    uint32_t Open = 0;        // the open gates
    bool Fahrenheit = false;  // the unit of the heater lines
    TUserTypeStyle Style = TUserTypeStyle::Colon;
    std::string ItemLabel;    // what follows the label of a line WithItemLabel

    // Writes the lines of the tables whose gates are open, in order,
    // numbering on from the lines written before; the page frame's
    // UserTypeLineWritten is told of each (SetupListFrame.h).
    void Write(TUserTypeTables tables);
    // The number the next line of the level takes.
    void StartAt(int level, int number) { next_.at(static_cast<size_t>(level)) = number; }
    // The text of one line's value.
    std::string ValueText(const TUserTypeLine& line) const;

private:
    void WriteLine(const TUserTypeLine& line);
    std::string LabelOf(const TUserTypeLine& line) const;
    // The name of value in the line's list (or its second list), in the block's language.
    std::string NameOf(const TUserTypeLine& line, uint64_t value, bool second = false) const;
    // A value of record Base + i's kind read at the record's size: unsigned or signed; 0 when missing.
    int64_t SignedOrZero(int id, int size) const;

    const TSetupBuilderFrame& frame_;
    int index_;
    TSetupLineSink& memo_;
    std::array<int, kUserTypeLevels> next_{1, 1, 1, 1};
};

// The heater unit of a block: Fahrenheit when the unit record holds one byte
// other than 0; Celsius when it holds 0, is missing or has another size.
bool IsFahrenheitUnit(const TSetupBuilderFrame& frame, int unitRecord);

// A model code's gates: its own, and the thickness line from a firmware number on.
constexpr int kThicknessAlways = 0;
constexpr int kThicknessNever = -1;
struct TModelGates {
    int ModelCode;
    uint32_t Open;
    int ThicknessFrom;  // kThicknessAlways, kThicknessNever or the first firmware number
};
// The row of the model code (with thicknessGate open when its firmware rule
// holds); others for a code without a row.
uint32_t ModelGatesOf(std::span<const TModelGates> rows, int modelCode, int firmwareNumber, uint32_t thicknessGate,
                      uint32_t others);
