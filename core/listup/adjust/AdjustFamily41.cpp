// The adjustment listing of model codes 41, 46, 69 and 72: head rank,
// eccentricity, PG and VR, the UniD and BiD tables of the speeds 240, 320 and
// 400 (rows A and B per head, or for code 72 both rows side by side under the
// letters [B] to [H], without VSD1), then margins, LED pointer, colour set,
// pump and wiper kinds and three servo gain sets.
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <string>
#include <utility>
#include <vector>

namespace AdjustFamily41 {

// The code of the letter layout; the others have the A/B layout.
constexpr int kLetterLayoutCode = 72;
// Its column-head line leaves out [A] and starts after 25 blanks.
constexpr int kLetterLayoutOmittedColumn = 0;
const std::string kLetterLayoutIndent(25, ' ');
// The A/B layout's row A shows "--" for head 2.
constexpr int kReferenceHead = 2;

struct TDriveMode {
    const char* Name;
    int Block;  // head j: + 1000 x j; row A + 0, row B + 3, BiD + 20 (head 0)
};
struct TSection {
    const char* Speed;
    TDriveMode Modes[4];  // VSD1 (not in the letter layout), VSD2, VSD3, VSD4
};
const TSection kSections[] = {
    {"240", {{"VSD1", 1850}, {"VSD2", 1900}, {"VSD3", 1750}, {"VSD4", 1800}}},
    {"320", {{"VSD1", 1100}, {"VSD2", 1600}, {"VSD3", 1000}, {"VSD4", 1050}}},
    {"400", {{"VSD1", 1650}, {"VSD2", 1150}, {"VSD3", 1200}, {"VSD4", 1250}}},
};
constexpr int kRowBStep = 3;
constexpr int kBiDStep = 20;

// Colour set: record 97 for codes 41 and 69, record 10064 for code 72, none for code 46.
const std::vector<std::pair<int32_t, std::string>> kColorSet97 = {{0, "4 Color"}, {1, "5 Color"}};
const std::vector<std::pair<int32_t, std::string>> kColorSet10064 = {
    {0x01000004, "4 Color"}, {0x02010005, "W5 Color"}, {0x05000007, "7 Color"}, {0x0A010008, "W8 Color"}};
constexpr int kNoColorRecordCode = 46;
// Pump and wiper kinds: code 46 from this firmware on.
constexpr int kPumpWiperCode = 46;
constexpr int kPumpWiperFirmware = 108;

struct TServoSet {
    int Speed;
    int CwBase;
};
constexpr TServoSet kServoSets[] = {{240, 212}, {320, 200}, {400, 272}};

class TFamily41Listing {
public:
    explicit TFamily41Listing(const TAdjustBuilderFrame& frame)
        : frame_(frame),
          code_(frame.Model().ModelCode),
          letters_(code_ == kLetterLayoutCode),
          firmware_(frame.FirmwareNumber())
    {
    }

    void Run() const
    {
        AppendOpeningLines();
        AppendUniDTable();
        AppendBiDTable();
        AppendSettingLines();
        for (const TServoSet& set : kServoSets)
            frame_.AppendServoGainLines(set.Speed, set.CwBase);
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }
    const TRecordView& Records() const { return frame_.Records(); }

    void AppendOpeningLines() const
    {
        frame_.AppendHeadRankLines();
        Add("Eccentricity Ofst/Adj = " + frame_.EccentricityText());
        const std::optional<int32_t> pg = Records().ReadBigEndianInt(287, 4);
        Add("PG Adjust             = " + (pg ? ThousandthsMmText(int64_t{*pg} * 10) : std::string()));
        frame_.AppendVrGainLines({88, 16, 2}, {87, 16, 0}, 86, false);
    }

    // The drive modes of a section in this layout.
    std::vector<TDriveMode> Modes(const TSection& section) const
    {
        return std::vector<TDriveMode>(std::begin(section.Modes) + (letters_ ? 1 : 0), std::end(section.Modes));
    }

    void AppendUniDTable() const
    {
        // The letter layout's columns stand under the lettered heads, the other's under numbered ones.
        const int columns =
            letters_ ? frame_.Model().LetteredColumns() : AdjustColumns(frame_.Model().HeadChannelCount);
        const auto value = [](int32_t v, int) { return UniDValue(v); };
        if (letters_) {
            frame_.AppendColumnHeadLine(kLetterLayoutIndent, kLetterLayoutOmittedColumn, "");
            for (const TSection& section : kSections)
                for (const TDriveMode& mode : Modes(section)) {
                    // Both rows of each head side by side; head 0's row A is left out.
                    std::vector<int> ids;
                    for (int j = 0; j < columns / 2; ++j) {
                        if (j > 0)
                            ids.push_back(mode.Block + 1000 * j);
                        ids.push_back(mode.Block + kRowBStep + 1000 * j);
                    }
                    Add(FormatFixed("UniD %s %s         = ", section.Speed, mode.Name) +
                        frame_.AlignmentCells(ids, {}, value, "   "));
                }
            return;
        }
        const int heads = columns / 2;
        frame_.AppendNumberedHeadLine(heads, "", "   ");
        for (const TSection& section : kSections)
            for (const TDriveMode& mode : Modes(section)) {
                Add(FormatFixed("UniD %s %s A       = ", section.Speed, mode.Name) +
                    frame_.AlignmentCells(AdjustColumnIds(mode.Block, heads), {kReferenceHead}, value, "   "));
                Add(FormatFixed("UniD %s %s B       = ", section.Speed, mode.Name) +
                    frame_.AlignmentCells(AdjustColumnIds(mode.Block + kRowBStep, heads), {}, value, "   "));
            }
    }

    void AppendBiDTable() const
    {
        for (const TSection& section : kSections)
            for (const TDriveMode& mode : Modes(section)) {
                std::string row;
                FormatBiDRow(Records(), row, 1, 4, mode.Block + kBiDStep);
                Add(FormatFixed("BiD  %s %s         = ", section.Speed, mode.Name) + row);
            }
    }

    void AppendSettingLines() const
    {
        frame_.AppendMarginLines(kBottomRecord18Margins);
        frame_.AppendLedPointerLine("LED Pointer(X)        = ", 291);
        frame_.AppendLedPointerLine("LED Pointer(Y)        = ", 292);
        frame_.AppendCompanyCodeLine();
        const std::string colorLabel = "Color Set             = ";
        if (code_ == kNoColorRecordCode)
            Add(colorLabel);
        else if (letters_)
            frame_.AppendValueChoiceLine(colorLabel, 10064, 4, kColorSet10064);
        else
            frame_.AppendValueChoiceLine(colorLabel, 97, 4, kColorSet97);
        if (code_ == kPumpWiperCode && firmware_ >= kPumpWiperFirmware) {
            frame_.AppendChoiceLine("CPump                 = ", 10079, 4, {"PumpA", "PumpB"});
            frame_.AppendChoiceLine("Wiper                 = ", 10084, 4, {"WiperA", "WiperB"});
        }
    }

    const TAdjustBuilderFrame& frame_;
    int code_;
    bool letters_;
    int firmware_;  // read before the first line, whichever lines then ask for it
};

}  // namespace AdjustFamily41

bool ListUpFamily41(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily41::TFamily41Listing(frame).Run(); });
}
