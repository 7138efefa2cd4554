// The frame every adjustment builder runs in, opened over the list frame it
// is handed (AdjustListFrame.h): the listed model's numbers, the record
// snapshot of parameter set 2, the main firmware number (read from record 400
// only by the builders that ask for it), and the line kinds that recur across
// builders. Lines are 8-bit texts: a fixed label (padded with blanks, ending
// in "= ") followed by value texts; each line is added once complete. A
// missing record never stops a listing.
#pragma once

#include "listup/AdjustModelNumbers.h"
#include "listup/RecordView.h"
#include "listup/adjust/AdjustListFrame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Fixed texts shared by the builders.
inline constexpr const char* kColumnHeadIndent = "                       ";  // 23 blanks
inline constexpr const char* kSeparatorLine = "----------------------------------------";
inline constexpr std::array<const char*, 12> kNumberedHeads = {" [1]", " [2]", " [3]",  " [4]",  " [5]",  " [6]",
                                                               " [7]", " [8]", " [9]", " [10]", " [11]", " [12]"};
// The numbered heads, then " [A]" and " [B]": the head groups of the A/B layout's UniD table.
inline constexpr std::array<const char*, 14> kNumberedColumnLabels = {
    " [1]", " [2]", " [3]", " [4]",  " [5]",  " [6]", " [7]",
    " [8]", " [9]", " [10]", " [11]", " [12]", " [A]", " [B]"};
inline constexpr std::array<const char*, 2> kVoltLayoutBHeads = {" [A]", " [B]"};
inline constexpr std::array<const char*, 8> kHeadRankLabels = {
    "Head Rank             = ", "Head Rank1            = ", "Head Rank2            = ", "Head Rank3            = ",
    "Head Rank4            = ", "Head Rank5            = ", "Head Rank6            = ", "Head Rank7            = "};
inline constexpr const char* kHeadRank1Label = "Head Rank1            = ";
inline constexpr const char* kHeadRank2Label = "Head Rank2            = ";
inline constexpr std::array<const char*, 8> kHeadNRankLabels = {
    "Head1 Rank            = ", "Head2 Rank            = ", "Head3 Rank            = ", "Head4 Rank            = ",
    "Head5 Rank            = ", "Head6 Rank            = ", "Head7 Rank            = ", "Head8 Rank            = "};
// The head line over BiD pair lines with their offsets.
inline constexpr const char* kBiDOffsetHeadLine = "                        [1]    [2]  [Ofs1] [Ofs2]";

// Millimetre texts with one sign in front of a negative value.
// Thousandths of a millimetre: "%d." of |t| / 1000, "%02d" of (|t| % 1000) / 10, "mm" (-1500: "-1.50mm").
std::string ThousandthsMmText(int64_t thousandths);
// Tenths of a millimetre: "%d." of |t| / 10, the digit |t| % 10, "mm" (-15: "-1.5mm", 0: "0.0mm").
std::string TenthsMmText(int64_t tenths);
// Hundredths, signed both ways: "+1.50mm", "-0.05mm", "0.00mm".
std::string SignedHundredthsMmText(int64_t hundredths);
// Thousandths, signed both ways: "+0.00mm" for 5, "-1.23mm" for -1234, "0.00mm" for 0.
std::string SignedThousandthsMmText(int64_t thousandths);

// A column-head line: 23 blanks, then heads[c] + gap for each column c below columns (at most
// the table's size), then tail.
std::string ColumnHeadText(std::span<const char* const> heads, int columns, const std::string& tail = "",
                           const char* gap = "  ");

// A label of width characters: name padded with blanks to width - 2, then "= " (the family
// builders' labels are 24 wide, some layouts' 25).
std::string AdjustLabel(const std::string& name, int width = 24);
// A label of the series builders: text padded with blanks to 21 characters, then "= ".
std::string SeriesLabel(const std::string& text);

// A setting listed by its value's text, "unknown" for a value not listed.
struct TChoiceSetting {
    const char* Name;
    int RecordId;
    int Size;
    std::vector<std::string> Texts;  // by value from 0
};
// The settings that recur across the families.
inline const TChoiceSetting kNozzleCheckModeSetting = {"Nozzle Check Mode", 89, 4, {"Normal", "Simple"}};
inline const TChoiceSetting kPeriodicCleanSetting = {"Periodic Clean", 100, 4, {"Off", "Auto"}};
inline const TChoiceSetting kCleaningTypeSetting = {"Cleaning Type", 521, 1, {"Default", "Type A", "Type B"}};
inline const TChoiceSetting kHeadOverheatSetting = {"Head Overheat", 510, 4, {"On", "Off"}};
inline const TChoiceSetting kPFAccelerationSetting = {"PF Acceleration", 634, 1, {"Normal", "Low"}};

// Where the three margin lines ("Top Margin", "Bottom Margin", "Side Margin") read: each line's
// 4-byte record and the micrometres added to its value.
struct TMarginSource {
    int RecordId;
    int Offset;
};
struct TMarginRecords {
    TMarginSource Top;
    TMarginSource Bottom;
    TMarginSource Side;
};
// Records 19, 20 and 22, the top margin topOffset above its record's value.
constexpr TMarginRecords StandardMarginRecords(int topOffset)
{
    return {{19, topOffset}, {20, 0}, {22, 0}};
}
// Families 41 and 60: the bottom margin from record 18; 15, 50 and 5 mm above the records' values.
inline constexpr TMarginRecords kBottomRecord18Margins = {{19, 15000}, {18, 50000}, {22, 5000}};
// Which of the top and bottom margin lines a listing writes; the side margin is always written.
struct TMarginLines {
    bool Top = true;
    bool Bottom = true;
};

// A column count of the model table taken as 0 to 64, as the row formatters take it.
int AdjustColumns(int64_t n);
// baseId + 1000 x i for each column i below columns.
std::vector<int> AdjustColumnIds(int baseId, int columns);

// Whether code is one of a builder's model codes.
bool IsCodeOf(int code, std::span<const int> codes);

// The servo table's head line and field widths (AppendServoTable).
enum class TServoTableStyle { Standard, Narrow, SpeedDirection };

class TAdjustBuilderFrame {
public:
    // The start of every builder: the current model's numbers; nothing when the
    // serial-record ID or size argument is 0; for a generic current model the
    // numbers of the listed model (model code and serial record included, the
    // zero test not repeated), nothing when the map lacks it; then the record
    // snapshot of parameter set 2.
    static std::optional<TAdjustBuilderFrame> Begin(TAdjustListFrame& page, int modelCode, int serialRecordId,
                                                    int serialRecordSize);
    // The start of the series builders, which take the page alone: the numbers of the listed
    // model (ListedModel), whatever its serial record; nothing when the map lacks it.
    static std::optional<TAdjustBuilderFrame> BeginListed(TAdjustListFrame& page);

    TAdjustListFrame& Page() const { return *page_; }
    const TAdjustModelNumbers& Model() const { return model_; }
    const TRecordView& Records() const { return records_; }
    // The main firmware number, read from record 400 at the first call (so a
    // builder that never asks reads no record 400, and a record whose text the
    // conversion refuses shows its box once); 0 when the record is missing or
    // holds no number.
    int FirmwareNumber() const;

    void AddAdjustLine(const std::string& text) const;

    // Record 81, 4 bytes, as a number; 2 when it is missing (3 selects the "240" speed variants).
    int Record81Value() const;

    // Line kinds.
    // "Rear VR" (bits 0-7) and "Edge VR" (bits 16-23) of the VR record, each with its gain bit
    // (0 "L", 1 "H") of the gain record; both lines left out when either record is missing.
    // The labels are labelWidth characters wide.
    void AppendVrGainLines(int vrRecordId = 83, int gainRecordId = 86, int labelWidth = 24) const;
    // Where a VR line takes its setting (the byte at bit Shift of the record) and its gain bit.
    struct TVrSource {
        int RecordId;
        int Shift;
        int GainBit;
    };
    // The same lines from other records and bits. With bothOrNeither, a missing record leaves
    // both lines out; without it both lines are always written, and a missing VR record leaves
    // its number out, a missing gain record the gain letters.
    void AppendVrGainLines(const TVrSource& rear, const TVrSource& edge, int gainRecordId, bool bothOrNeither,
                           int labelWidth = 24) const;
    // One line per head slot whose mask bit is set: label, rank text, default mark; a missing
    // record gives the label alone. Head count 2 labels "Head Rank1"/"Head Rank2", else kHeadRankLabels.
    void AppendHeadRankLines() const;
    // The same loop with one label per slot and no head-count rule; lineForMissing false leaves a
    // slot without its record out.
    void AppendHeadRankLines(const std::array<const char*, 8>& labels, bool lineForMissing) const;
    // One line of head slot `slot`, whatever the mask: label, rank text, default mark.
    void AppendHeadRankLine(const std::string& label, int slot) const;
    // "Company Code" under a label of labelWidth characters: "under construction".
    void AppendCompanyCodeLine(int labelWidth = 24) const;
    // "Maint. Unit Adjust" from record 159 in hundredths of a millimetre.
    void AppendMaintUnitLine() const;
    // Micrometres of a 4-byte record plus offset; the label alone when missing.
    void AppendMarginLine(const std::string& label, int recordId, int offset) const;
    // "Top Margin", "Bottom Margin" and "Side Margin" (those of lines) from their records, under
    // labels of labelWidth characters.
    void AppendMarginLines(const TMarginRecords& records, int labelWidth = 24, TMarginLines lines = {}) const;
    // The same from the standard records (StandardMarginRecords).
    void AppendMarginLines(int topOffset, int labelWidth = 24, TMarginLines lines = {}) const;
    void AppendLedPointerLine(const std::string& label, int recordId) const;
    // The text listed for the record's value; "unknown" for any other value.
    void AppendChoiceLine(const std::string& label, int recordId, int size, const std::vector<std::string>& texts) const;
    // The setting under its name as a label of labelWidth characters.
    void AppendChoiceLine(const TChoiceSetting& setting, int labelWidth = 24) const;
    // "Nozzle Check Mode", "Periodic Clean" and "Cleaning Type", in this order.
    void AppendMaintenanceChoiceLines() const;
    // The same with the values listed beside their texts.
    void AppendValueChoiceLine(const std::string& label, int recordId, int size,
                               const std::vector<std::pair<int32_t, std::string>>& texts) const;
    // prefix, then kColumnLabels[i] + "   " for each lettered column i (LetteredColumns) except
    // omittedColumn (-1: none), then tail.
    void AppendColumnHeadLine(const std::string& prefix, int omittedColumn, const std::string& tail) const;
    // The same over the given number of columns.
    void AppendColumnHeadLine(const std::string& prefix, int omittedColumn, const std::string& tail,
                              int columns) const;
    // The columns of the families that take them from the head kind: its nozzle rows per head.
    int NozzleRowColumns() const;
    // 23 blanks, then numbered heads " [1]" ... each followed by the gap (at most 12 columns),
    // then tail (" Adj1" over an adjustment cell).
    void AppendNumberedHeadLine(int columns, const std::string& tail = "", const char* gap = "  ") const;
    // One cell per present 4-byte record of ids: "--" in a reference column (an index of ids),
    // else convert(value, index), each right-aligned in four places and followed by the
    // separator; a missing record adds nothing, so later cells move left.
    std::string AlignmentCells(const std::vector<int>& ids, const std::vector<int>& referenceColumns,
                               const std::function<int32_t(int32_t, int)>& convert,
                               const std::string& separator = "  ") const;
    // label + the record's last byte as signed tenths of a volt: "+2.5V", "-0.5V", " 0.0V" (a
    // blank in place of the sign); the label alone when the record is missing.
    void AppendHeadVoltOffsetLine(const std::string& label, int recordId, int size) const;
    // format of a 1-byte record read as a signed 8-bit number; empty when the record is missing.
    std::string SignedByteText(int recordId, const char* format) const;
    // label + one-column BiD row of base + " " + one of base + 1000; and its head line. With
    // offsets the line goes on with the offset bytes of base - 6 and base + 994, each " %4d" or
    // nothing when missing, with two blanks between them (kBiDOffsetHeadLine heads such lines).
    void AppendBiDPairLine(const std::string& label, int baseId, bool withOffsets = false) const;
    void AppendBiDPairHeadLine() const;
    // 23 blanks, then " [H1]" to " [H<heads>]" with two blanks between them.
    void AppendBiDHeadLine(int heads) const;
    struct TServoRow {
        std::string Label;
        int GroupBase;
    };
    // A speed's servo gains: the Cw group from CwBase, the Ccw group 6 above.
    struct TServoSpeed {
        int Speed;
        int CwBase;
    };
    // The rows "Servo <speed> Cw" and "Servo <speed> Ccw" of each speed, labels labelWidth wide.
    static std::vector<TServoRow> ServoSpeedRows(const std::vector<TServoSpeed>& speeds, int labelWidth = 24);
    // The gp/gi/glpf/scale/wc head line, then one line per row; a missing field prints 0. Narrow:
    // the head line "      Spd Dir ..." and glpf, scale and wc in 4, 5 and 2 places; SpeedDirection:
    // the wider head line "      Spd Dir ..." over the standard fields.
    void AppendServoTable(const std::vector<TServoRow>& rows, TServoTableStyle style = TServoTableStyle::Standard) const;
    // Ten lines "Servo <speed> Cw   gp     = " ... "Servo <speed> Ccw  wc     = ": for the clockwise
    // gains from cwBase, then the counter-clockwise ones from cwBase + 6, the lines gp (base + 1)
    // and gi (+ 2), 2 bytes as "0x" and four hex digits; glpf (+ 4) and scale (+ 5), 2 bytes, and
    // wc (base), 4 bytes, unsigned decimal. A missing record leaves "0x" or the label alone.
    void AppendServoGainLines(int speed, int cwBase) const;
    // A gain's value text: "0x" and the hex digits (hex), else the bytes as an unsigned decimal
    // number; "0x" alone or the empty text when the record is missing.
    std::string GainText(int id, int size, bool hex) const;
    // "Eccentricity Ofst/Adj" value text of record 289 (offset in hundredths, adjustment in
    // thousandths of a millimetre); empty when the record is missing.
    std::string EccentricityText() const;

private:
    TAdjustBuilderFrame(TAdjustListFrame& page, const TAdjustModelNumbers& model);

    TAdjustListFrame* page_;
    TAdjustModelNumbers model_;
    TRecordView records_;
    mutable std::optional<int> firmwareNumber_;
};

// A family builder's body: the frame's start (TAdjustBuilderFrame::Begin), then list(frame);
// false when the start lists nothing, else true.
template <typename TList>
bool ListUpInFrame(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, TList list)
{
    const std::optional<TAdjustBuilderFrame> frame =
        TAdjustBuilderFrame::Begin(page, modelCode, serialRecordId, serialRecordSize);
    if (!frame)
        return false;
    list(*frame);
    return true;
}
