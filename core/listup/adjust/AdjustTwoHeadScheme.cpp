#include "listup/adjust/AdjustTwoHeadScheme.h"

#include "listup/adjust/AdjustRowFormat.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// A table entry that differs by family, indexed by TTwoHeadFamily.
template <typename T>
using TByFamily = std::array<T, 2>;

size_t ColumnOf(TTwoHeadFamily family)
{
    return static_cast<size_t>(family);
}

// The mode groups in the order every table lists them, with their names in each family's labels.
struct TModeGroup {
    int Base;
    TByFamily<const char*> Name;
};
const TModeGroup kModeGroups[] = {
    {1600, {"320cps VSD2", "320 VSD2"}},
    {1000, {"320cps VSD3", "320 VSD3"}},
    {1050, {"320cps VSD4", "320 VSD4"}},
    {1150, {"400cps VSD2", "400 VSD2"}},
    {1200, {"400cps VSD3", "400 VSD3"}},
    {1250, {"400cps VSD4", "400 VSD4"}},
};

// The rows of a table: the offset added to every record ID and the end of the family's labels;
// nullptr where the family lists no such row.
struct TModeRow {
    int Offset;
    TByFamily<const char*> LabelEnd;
};
const TModeRow kModeRows[] = {
    {0, {"   = ", " -#1- = "}},
    {2, {nullptr, " -#2- = "}},
};

// Offsets from a group base.
constexpr int kUniDTail = 12;
constexpr int kCcw = 15;
constexpr int kBiD = 30;
constexpr int kSecondHead = 4000;  // UniD and Ccw of H2; BiD of H2 lies 1000 above H1

constexpr int kOmittedColumn = 2;

struct TMarginSource {
    int RecordId;
    int Offset;  // micrometres added to the record's value
};
struct TMarginRow {
    const char* Label;
    TByFamily<TMarginSource> Source;
};
const TMarginRow kMargins[] = {
    {"Top Margin            = ", {{{19, 15000}, {19, 25000}}}},
    {"Bottom Margin         = ", {{{18, 50000}, {20, 0}}}},
    {"Side Margin           = ", {{{22, 5000}, {22, 0}}}},
};

struct TChoiceRow {
    const char* Label;
    int RecordId;
    int Size;
    std::vector<std::string> Texts;  // by value; any other value is "unknown"
};
const TChoiceRow kMaintenanceChoices[] = {
    {"Nozzle Check Mode     = ", 89, 4, {"Normal", "Simple"}},
    {"Periodic Clean        = ", 100, 4, {"Off", "Auto"}},
    {"Cleaning Type         = ", 521, 1, {"Default", "Type A", "Type B"}},
    {"Head Overheat         = ", 510, 4, {"On", "Off"}},
};

const std::vector<TAdjustBuilderFrame::TServoRow> kServoRows = {
    {"Servo 320 Cw          = ", 200},
    {"Servo 320 Ccw         = ", 206},
    {"Servo 400 Cw          = ", 272},
    {"Servo 400 Ccw         = ", 278},
};

// "UniD 320cps VSD2 H1   = ", "BiD  320 VSD2    -#2- = ": kind, group name, head (blank for BiD),
// the row's label end.
std::string ModeLabel(const char* kind, const char* groupName, const char* head, const char* labelEnd)
{
    return std::string(kind) + " " + groupName + " " + head + labelEnd;
}

// Calls line(group, row offset, label end) for every row the family lists and every group, in order.
template <typename TLine>
void ForEachModeLine(TTwoHeadFamily family, TLine line)
{
    const size_t column = ColumnOf(family);
    for (const TModeRow& row : kModeRows) {
        if (!row.LabelEnd[column])
            continue;
        for (const TModeGroup& group : kModeGroups)
            line(group.Name[column], group.Base + row.Offset, row.LabelEnd[column]);
    }
}

}  // namespace

void AppendModeGroupTables(const TAdjustBuilderFrame& frame, TTwoHeadFamily family)
{
    const TRecordView& records = frame.Records();
    const int columns = std::min(frame.Model().ColumnCount, static_cast<int>(kColumnLabels.size()));
    std::string cells;

    frame.AppendColumnHeadLine(kColumnHeadIndent, kOmittedColumn, " Adj1");
    ForEachModeLine(family, [&](const char* name, int g, const char* end) {
        FormatUniDRowOmitCol2(records, cells, columns, 4, g + kUniDTail, 1, 4, g);
        frame.AddAdjustLine(ModeLabel("UniD", name, "H1", end) + cells);
        FormatUniDRowOmitCol2(records, cells, columns, 0, 0, 0, 4, g + kSecondHead);
        frame.AddAdjustLine(ModeLabel("UniD", name, "H2", end) + cells);
    });

    frame.AppendBiDPairHeadLine();
    ForEachModeLine(family, [&](const char* name, int g, const char* end) {
        frame.AppendBiDPairLine(ModeLabel("BiD ", name, "  ", end), g + kBiD);
    });

    frame.AppendColumnHeadLine(kColumnHeadIndent, kOmittedColumn, "");
    ForEachModeLine(family, [&](const char* name, int g, const char* end) {
        FormatCcwRowOmitCol2(records, cells, columns, 4, g + kCcw);
        frame.AddAdjustLine(ModeLabel("Ccw ", name, "H1", end) + cells);
        FormatCcwRowOmitCol2(records, cells, columns, 4, g + kSecondHead + kCcw);
        frame.AddAdjustLine(ModeLabel("Ccw ", name, "H2", end) + cells);
    });
}

void AppendTwoHeadMarginLines(const TAdjustBuilderFrame& frame, TTwoHeadFamily family)
{
    for (const TMarginRow& margin : kMargins) {
        const TMarginSource& source = margin.Source[ColumnOf(family)];
        frame.AppendMarginLine(margin.Label, source.RecordId, source.Offset);
    }
}

void AppendMaintenanceChoiceLines(const TAdjustBuilderFrame& frame)
{
    for (const TChoiceRow& choice : kMaintenanceChoices)
        frame.AppendChoiceLine(choice.Label, choice.RecordId, choice.Size, choice.Texts);
}

void AppendTwoHeadServoTable(const TAdjustBuilderFrame& frame)
{
    frame.AppendServoTable(kServoRows);
}
