// The menu-setup list of every model code that no family takes, in English:
// the cleaning mode (not for codes 20 and 62), the current user type, then
// the items "[ 2]" to "[27]" with their sub-lines, the life counters under
// "[22]" and the sleep timer. Item numbers are fixed: an item a model lacks
// leaves a gap. The lines a few model codes change are rows of one table.
#include "listup/AdjustModelNumbers.h"
#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupItemTable.h"
#include "listup/setup/SetupValueTexts.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace MenuSetupDefault {

// Entries stand in the order of the record values they name, as in the other name lists here.
// Sorting them or inserting one in the middle would put wrong names on stored values.
const char* const kMediaInitialHeight[] = {"Height+Off", "Height+Top&Width", "Height+Width", "Off", "Top&Width", "Width"};
const char* const kMediaCutSteps[] = {"Off-2steps", "Off-3steps", "On-2steps", "On-3steps"};
const char* const kMediaCutManual[] = {"Off", "Manual", "", ""};
const char* const kStartupCleaning[] = {"Short", "Normal", "Long", "Off"};
const TOptionList MediaInitialHeightNames{kMediaInitialHeight};
const TOptionList MediaCutStepsNames{kMediaCutSteps};
const TOptionList MediaCutManualNames{kMediaCutManual};
const TOptionList StartupCleaningNames{kStartupCleaning};

// Each value selects a branch of TDefaultList::Line. Some branches fill one line from the row's
// record, others write several lines from fixed records. InkStatus, RollKind and Network leave the
// writing to a shared block and do not use the row's label or record.
enum class TValue {
    Option,       // the list's name of the record's value
    Millimetres,  // the decimal and "mm"
    Counted,      // the decimal and "cnt"
    Tenths,       // tenths of a second: "2.5sec"
    Label,        // the label alone
    Spitting,
    MediaSet,
    Preheat,
    MediaHeat,
    AutoCleaning,
    InkStatus,
    RollKind,
    LifeTimes,
    Network,
    Nothing,      // the line is left out
};

// A code may be named by at most one row of a group, because LinesOf takes each row that names it
// and would list the item twice. A group without an empty-Codes row, such as "[26]: ", shows its
// line just for the codes it names. Codes refers to an array that is not copied along with the
// row, so keep rows in the static table rather than building copies in a function.
struct TDefaultLine {
    const char* Prefix;               // also the group of a line's variants
    std::initializer_list<int> Codes; // empty: every code no other row of the group names
    int SetupItem;                    // -1: Label and Record are the row's own
    TValue Value;
    TOptionList List = {};
    const char* Label = "";
    // Zero means no record: an Option line then ends after its label.
    int Record = 0;
    int Size = 0;
};

using V = TValue;
const char* const kSleep = "      SleepModeTimer = ";

// The order of the rows is the order of the printed lines. SetupItem is mostly the shown number
// less one, but some "[11]" variants use setup items 29 and 30 instead of 10. Code 23, for
// example, gets "Media Set" at "[ 5]", "Prevent Stick" at "[10]", the manual cut names at "[11]"
// and "CutErrorCheck" at "[27]".
const TDefaultLine kLines[] = {
    {"[ 2]: ", {}, 1, V::Option, EffectNames},
    {"[ 3]: ", {}, 2, V::Spitting},
    {"[ 4]: ", {}, 3, V::Millimetres},
    {"[ 5]: ", {25, 26}, 4, V::Option, MediaInitialHeightNames},
    {"[ 5]: ", {23}, -1, V::MediaSet, {}, "Media Set      = "},
    {"[ 5]: ", {}, 4, V::Option, MediaInitialNames},
    {"[ 6]: ", {}, 5, V::Millimetres},
    {"[ 7]: ", {}, 6, V::Option, TakeUpNames},
    {"[ 8]: ", {21}, 7, V::Option, TakeUpNames},
    {"[ 8]: ", {}, 7, V::Label},
    {"[ 9]: ", {}, 8, V::Label},
    {"[10]: ", {23}, -1, V::Label, {}, "Prevent Stick    "},
    {"[10]: ", {}, 9, V::Option, OffOnNames},
    {"[11]: ", {20, 62}, 29, V::Option, MediaCutStepsNames},
    {"[11]: ", {22, 23, 35}, 29, V::Option, MediaCutManualNames},
    {"[11]: ", {24}, 30, V::Preheat},
    {"[11]: ", {25, 26}, -1, V::MediaHeat, {}, "Mediaheat          Preheat   = ", 30533, 2},
    {"[11]: ", {}, 10, V::Option, OffOnNames},
    {"[12]: ", {}, 11, V::Option, DataMachineNames},
    {"[13]: ", {}, 12, V::Counted},
    {"[14]: ", {}, 13, V::Tenths},
    {"[15]: ", {}, 14, V::Option, OffOnNames},
    {"[16]: ", {}, 15, V::AutoCleaning},
    {"[17]: ", {26}, -1, V::InkStatus},
    {"[17]: ", {}, 16, V::Label},
    {"[18]: ", {}, -1, V::RollKind},
    {"[19]: ", {}, 18, V::Label},
    {"[20]: ", {}, 19, V::Label},
    {"[21]: ", {}, 20, V::Label},
    {"[22]: ", {}, 21, V::LifeTimes},
    {"[23]: ", {}, -1, V::Network},
    {"[26]: ", {18, 22, 23, 24, 25, 26, 34, 35, 39}, 25, V::Option, OffOnNames},
    {"[27]: ", {24, 25, 26}, 26, V::Option, StartupCleaningNames},
    {"[27]: ", {23}, -1, V::Option, OffOnNames, "CutErrorCheck  = ", 30535, 1},
    {kSleep, {25, 26}, -1, V::Option, LongSleepTimerNames, "", 34500, 1},
    {kSleep, {20, 62}, -1, V::Nothing},
    {kSleep, {}, -1, V::Option, SleepTimerNames, "", 34500, 1},
};

// False for a row with empty Codes, so a fallback row never counts as a rival of itself in
// LinesOf.
bool Names(const TDefaultLine& line, int modelCode)
{
    return std::find(line.Codes.begin(), line.Codes.end(), modelCode) != line.Codes.end();
}

// The rows the model code takes: of each group the row naming the code, else the group's row for every other code.
std::vector<const TDefaultLine*> LinesOf(int modelCode)
{
    // The pointers lead into kLines, which lives as long as the program, so the caller may keep
    // them.
    std::vector<const TDefaultLine*> lines;
    for (const TDefaultLine& line : kLines) {
        // Groups are compared by text, since two equal literals need not share an address.
        const std::string prefix = line.Prefix;
        const auto inGroup = [&](const TDefaultLine& other) { return prefix == other.Prefix; };
        // For code 25 the first "[ 5]: " row names it and is taken, the row for 23 is not, and the
        // fallback drops out because a row of its group names 25. For code 21 no "[ 5]: " row
        // names it, so the fallback is taken.
        const bool chosen = line.Codes.size() != 0
                                ? Names(line, modelCode)
                                : std::none_of(std::begin(kLines), std::end(kLines), [&](const TDefaultLine& other) {
                                      return inGroup(other) && Names(other, modelCode);
                                  });
        // A Nothing row is dropped only after the choice: by naming codes 20 and 62 it has already
        // kept the sleep timer's fallback row from applying to them.
        if (chosen && line.Value != V::Nothing)
            lines.push_back(&line);
    }
    return lines;
}

// The listing's context: the frame, the model code, the ink-slot and head counts.
struct TDefaultList {
    // Held by reference, so the frame must outlive this object.
    const TSetupBuilderFrame& Frame;
    int ModelCode;
    int Slots;
    int Heads;

    // From these firmware numbers on, codes 25 and 26 keep their counters in the first bank.
    bool FirstBank() const
    {
        const int v = Frame.FirmwareNumber();
        // Code 25 at firmware 111 reads its wiping count from 1001, at 110 from 11001. Code 24
        // shares the head layout of 25 and 26 but stays with the 11000 numbers.
        return (ModelCode == 25 && v >= 111) || (ModelCode == 26 && v >= 105);
    }
    std::string Decimal(int id, int size, const char* unit) const
    {
        // An unreadable record gives an empty text, so the unit never stands alone.
        const auto text = Frame.ReadMenuDecimal(id, size);
        return text ? *text + unit : std::string();
    }
    std::string Minutes(int id) const
    {
        const auto minutes = Frame.ReadMenuNumber(id, 2);
        if (!minutes)
            return {};
        return *minutes == 0 ? GetOptionName(OffOnNames, 0) : std::to_string(*minutes) + MinuteUnit;
    }
    std::string Spitting(int id, int size) const;
    std::string MediaSet() const;
    void Preheat(const std::string& prefix, const std::string& label) const;
    void LifeTimes() const;
    void Line(const TDefaultLine& line) const;
};

std::string TDefaultList::Spitting(int id, int size) const
{
    // The decimal text decides: "0" is "Origin", other values need the pass count from 30529. If
    // that count can't be read the whole value stays empty instead of showing half a bracket.
    const auto spitting = Frame.ReadMenuDecimal(id, size);
    if (!spitting)
        return {};
    if (*spitting == "0")
        return "Origin";
    const auto passes = Frame.ReadMenuSigned(30529, 4);
    return passes ? "On Media(Pass Count   = " + std::to_string(*passes) + "cnt)" : std::string();
}

std::string TDefaultList::MediaSet() const
{
    // The set's value also decides where the initial setting is read: nonzero takes the cut-sheet
    // names and record 30534, zero the usual names and 30522.
    const auto set = Frame.ReadMenuNumber(30533, 1);
    if (!set)
        return {};
    const std::string initial = *set != 0 ? Frame.OptionText(CutSheetInitialNames, 30534, 1)
                                          : Frame.OptionText(MediaInitialNames, 30522, 1);
    return GetOptionName(MediaSetNames, *set) + "(Media Initial  = " + initial + ")";
}

void TDefaultList::Preheat(const std::string& prefix, const std::string& label) const
{
    Frame.AddSetupLine(prefix + label);
    // A missing selector becomes -1, which is neither 1 nor 3, so just the heading is written.
    const int64_t selector = Frame.ReadMenuSigned(54, 4).value_or(-1);
    if (selector != 1 && selector != 3)
        return;
    Frame.AddSetupLine("     Heater = " + Decimal(30535, 2, "sec"));
    Frame.AddSetupLine("     Media  = " + Decimal(30533, 2, "cnt"));
}

// The wearing parts' remaining life, the motors' counts and the wiping and cleaning counts.
void TDefaultList::LifeTimes() const
{
    const TBiMenuWriter writer(Frame, true);
    const TRecordView& records = Frame.Records();

    std::vector<int> heads;
    if (ModelCode == 24 || ModelCode == 25 || ModelCode == 26) {
        // One record per slot, alternating between the two base numbers while the thousands
        // advance. From 11004, four slots give 11004, 12005, 13004 and 14005; in the first bank
        // 1004, 2005, 3004 and 4005.
        const int even = FirstBank() ? 1004 : 11004;
        for (int i = 0; i < Slots; ++i)
            heads.push_back((i % 2 == 0 ? even : even + 1) + 1000 * i);
    } else {
        // Here each step adds a pair of records. The product is formed before halving: 4 slots and
        // 2 heads give 4 pairs, 11004 and 11005 up to 14004 and 14005. An odd product is rounded
        // down.
        for (int i = 0; i < Slots * Heads / 2; ++i)
            heads.insert(heads.end(), {11004 + 1000 * i, 11005 + 1000 * i});
    }
    const auto head = HeadRemainingLife(records, heads, 180);
    Frame.AddSetupLine("     Head      :" + (head ? IndentedLifePercentText(*head) : std::string("unknown")));

    // The second line: one counter, or the lower life of two (a part past its life never hides one within it).
    const char* label = ModelCode == 24 ? "     WiperMotor:" : "     Pump      :";
    // Defaults for codes not named below: two counters under one limit. Codes 27 and 28 change
    // just the limit, code 24 just the counters. The comma joins two assignments into one
    // statement, so both depend on the condition.
    std::vector<int> counters{10044, 10045};
    uint64_t limit = 60060000;
    if (ModelCode == 21)
        counters = {10051, 10052}, limit = 400000000;
    else if (ModelCode == 24)
        counters = {10044};
    else if (ModelCode == 25 || ModelCode == 26)
        counters = {10045}, limit = 1800000;
    else if (ModelCode == 27 || ModelCode == 28)
        limit = 1116000;
    std::optional<__int128> life;
    for (int id : counters) {
        const auto counter = Frame.ReadMenuNumber(id, 4);
        // One unreadable counter makes the whole line "unknown", even if the other was read; a
        // figure from half the parts could look better than the truth.
        if (!counter) {
            life.reset();
            break;
        }
        const __int128 figure = RemainingLife(*counter, limit);
        // The sign is compared first, then the figure. Of 40 and 12 the 12 is kept; of 40 and -5
        // the 40, since (false, 40) sorts before (true, -5); of -5 and -8 the -8.
        if (!life || std::pair(figure < 0, figure) < std::pair(*life < 0, *life))
            life = figure;
    }
    Frame.AddSetupLine(label + (life ? IndentedLifePercentText(*life) : std::string("unknown")));

    const bool code21 = ModelCode == 21;
    const bool firstBank = FirstBank();
    // Both halves of a label hold the same English text, so the listing does not change with the
    // language. The PF limit of code 21, 3420000000, exceeds a signed 32-bit int, so the limits
    // are unsigned.
    const TLifeLine lines[] = {
        {{"     CR Motor  :", "     CR Motor  :"}, TLifeValue::Motor, 10023, 4, code21 ? 7000000u : 4600000u, 482, "unknown"},
        {{"     PF Motor  :", "     PF Motor  :"}, TLifeValue::Motor, 10024, 8, code21 ? 3420000000u : 2100000000u, 484, "unknown"},
    };
    WriteLifeLines(writer, lines);
    Frame.AddSetupLine("\r\n");
    const TLifeLine counts[] = {
        {{"     Wiping    :", "     Wiping    :"}, TLifeValue::Count, firstBank ? 1001 : 11001, 4, 0, 0, "unknown"},
        {{"     Cleaning  :", "     Cleaning  :"}, TLifeValue::Count, firstBank ? 1003 : 11003, 4, 0, 0, "unknown"},
    };
    WriteLifeLines(writer, counts);
}

void TDefaultList::Line(const TDefaultLine& row) const
{
    uint32_t id = static_cast<uint32_t>(row.Record), size = static_cast<uint32_t>(row.Size);
    std::string label = row.Label;
    // Rows with SetupItem -1 skip the lookup and keep their own label, record and size. Where the
    // lookup fails, all three are cleared, so an Option or Label line still shows its bare number.
    if (row.SetupItem >= 0 && !GetSetupItem(static_cast<uint8_t>(row.SetupItem), id, size, label))
        label.clear(), id = 0, size = 0;
    const int record = static_cast<int>(id), bytes = static_cast<int>(size);
    // This compares addresses, so sleep rows must use the kSleep constant itself. Their head is
    // the constant alone, without a label.
    const std::string prefix = row.Prefix == kSleep ? std::string() : std::string(row.Prefix);
    const std::string head = row.Prefix == kSleep ? std::string(kSleep) : prefix + label;
    switch (row.Value) {
    case V::Option:
        Frame.AddSetupLine(head + (record ? Frame.OptionText(row.List, record, bytes) : std::string()));
        break;
    case V::Millimetres:
        Frame.AddSetupLine(head + Decimal(record, bytes, "mm"));
        break;
    case V::Counted:
        Frame.AddSetupLine(head + Decimal(record, bytes, "cnt"));
        break;
    case V::Tenths: {
        const auto tenths = Frame.ReadMenuNumber(record, bytes);
        Frame.AddSetupLine(head + (tenths ? TenthsText(static_cast<int64_t>(*tenths), "sec") : std::string()));
        break;
    }
    case V::Label:
        Frame.AddSetupLine(head);
        break;
    case V::Spitting:
        Frame.AddSetupLine(head + Spitting(record, bytes));
        break;
    case V::MediaSet:
        Frame.AddSetupLine(head + MediaSet());
        break;
    case V::Preheat:
        Preheat(prefix, label);
        break;
    case V::MediaHeat:
        Frame.AddSetupLine(head + Decimal(record, bytes, "cnt"));
        // The indent places "Afterheat" under the "Preheat" of the line above; change both texts
        // together.
        Frame.AddSetupLine("                         Afterheat = " + Decimal(30536, 2, "cnt"));
        break;
    case V::AutoCleaning:
        Frame.AddSetupLine(head);
        Frame.AddSetupLine("     WaitingTime     = " + Minutes(34006));
        Frame.AddSetupLine("     PrintingTime    = " + Minutes(34007));
        Frame.AddSetupLine("     Before Print    = " + Frame.OptionText(OffOnNames, 34004, 1));
        break;
    case V::InkStatus:
        ListUpInkStatus(Frame, MenuSetupVariant::Default, ModelCode);
        break;
    case V::RollKind:
        ListUpRollKind(Frame, MenuSetupVariant::Default, ModelCode);
        break;
    case V::LifeTimes:
        Frame.AddSetupLine(head);
        LifeTimes();
        break;
    case V::Network:
        ListUpNetworkItems(Frame, MenuSetupVariant::Default, ModelCode);
        break;
    // LinesOf already leaves these rows out; the case keeps the switch complete.
    case V::Nothing:
        break;
    }
}

}  // namespace MenuSetupDefault

// Takes the same parameter types as ListUpMenuFamily1 and ignores the last three.
bool ListUpMenuDefault(TSetupListFrame& page, int modelCode, int, int, int)
{
    const TSetupBuilderFrame frame(page);
    // The firmware number is read before the first line, whichever of its gates the list reaches.
    frame.FirmwareNumber();
    const TModelData* listed = page.ListedModel();
    // Without a listed model the slot and head counts are those of a default TAdjustModelNumbers.
    const TAdjustModelNumbers numbers = listed ? AdjustModelNumbersOf(*listed) : TAdjustModelNumbers{};
    const MenuSetupDefault::TDefaultList list{frame, modelCode, numbers.InkSlotCount, numbers.HeadCount};

    if (modelCode != 20 && modelCode != 62)
        frame.AddCleaningModeLine(30052);
    const bool hasItemZero = frame.ListCurrentUserType([&](int userType, TSetupLineSink& memo) {
        ListUpUserTypeDefault(page, modelCode, userType, memo);
    });
    // The listing ends here without the numbered items, life counters and sleep timer, yet still
    // reports success.
    if (!hasItemZero)
        return true;
    for (const MenuSetupDefault::TDefaultLine* line : MenuSetupDefault::LinesOf(modelCode))
        list.Line(*line);
    return true;
}
