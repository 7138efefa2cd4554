#include "listup/adjust/AdjustTwoHeadScheme.h"

#include "listup/adjust/AdjustRowFormat.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace AdjustTwoHeadScheme {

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

constexpr int kOmittedColumn = 2;

const std::vector<TAdjustBuilderFrame::TServoSpeed> kServoSpeeds = {{320, 200}, {400, 272}};

// "UniD 320cps VSD2 H1   = ", "BiD  320 VSD2    -#2- = ": kind, group name, head (blank for BiD),
// the row's label end.
std::string ModeLabel(const char* kind, const char* groupName, const char* head, const char* labelEnd)
{
    return std::string(kind) + " " + groupName + " " + head + labelEnd;
}

// The scheme of a family: the rows it lists and every group.
TModeGroupScheme SchemeOf(TTwoHeadFamily family)
{
    const size_t column = ColumnOf(family);
    TModeGroupScheme scheme{{}, {}, kOmittedColumn, false};
    for (const TModeRow& row : kModeRows)
        if (row.LabelEnd[column])
            scheme.Rows.push_back({row.Offset, row.LabelEnd[column]});
    for (const TModeGroup& group : kModeGroups)
        scheme.Groups.push_back({group.Base, group.Name[column]});
    return scheme;
}

// Calls line(group name, group base + row offset, label end) for every row and group, in order:
// row by row over all groups, or over runs of groupRun groups one after another.
template <typename TLine>
void ForEachModeLine(const TModeGroupScheme& scheme, TLine line, size_t groupRun = 0)
{
    const size_t groups = scheme.Groups.size();
    const size_t run = groupRun == 0 ? groups : groupRun;
    for (size_t first = 0; first < groups; first += run)
        for (const TModeGroupScheme::TRow& row : scheme.Rows)
            for (size_t g = first; g < std::min(first + run, groups); ++g)
                line(scheme.Groups[g].Name, scheme.Groups[g].Base + row.Offset, row.LabelEnd);
}

}  // namespace AdjustTwoHeadScheme

void AppendModeGroupTables(const TAdjustBuilderFrame& frame, TTwoHeadFamily family)
{
    AppendModeGroupTables(frame, AdjustTwoHeadScheme::SchemeOf(family));
}

void AppendModeGroupTables(const TAdjustBuilderFrame& frame, const TModeGroupScheme& scheme)
{
    using AdjustTwoHeadScheme::ForEachModeLine;
    using AdjustTwoHeadScheme::ModeLabel;
    constexpr int kUniDTail = TModeGroupScheme::kUniDTailStep;
    constexpr int kSecondHead = TModeGroupScheme::kSecondHeadStep;
    constexpr int kBiD = TModeGroupScheme::kBiDStep;
    constexpr int kCcw = TModeGroupScheme::kCcwStep;
    constexpr int kUniDOffset = TModeGroupScheme::kUniDOffsetStep;
    const TRecordView& records = frame.Records();
    const int columns = frame.Model().LetteredColumns();
    const bool omitFirst = scheme.OmittedColumn == 1;
    const auto uniD = omitFirst ? FormatUniDRowOmitCol1 : FormatUniDRowOmitCol2;
    const auto ccw = omitFirst ? FormatCcwRowOmitCol1 : FormatCcwRowOmitCol2;
    std::string cells;

    frame.AppendColumnHeadLine(kColumnHeadIndent, scheme.OmittedColumn, scheme.UniDOffsets ? " Adj1  [Ofs]" : " Adj1");
    ForEachModeLine(scheme, [&](const char* name, int g, const char* end) {
        uniD(records, cells, columns, 4, g + kUniDTail, 1, 4, g);
        if (scheme.UniDOffsets)
            cells += frame.SignedByteText(g + kUniDOffset, "%4d");
        frame.AddAdjustLine(ModeLabel("UniD", name, "H1", end) + cells);
        uniD(records, cells, columns, 0, 0, 0, 4, g + kSecondHead);
        if (scheme.UniDOffsets)
            cells += "   --";
        frame.AddAdjustLine(ModeLabel("UniD", name, "H2", end) + cells);
    });

    if (scheme.BiDOffsets)
        frame.AddAdjustLine(kBiDOffsetHeadLine);
    else if (scheme.BiDHeadLine)
        frame.AppendBiDPairHeadLine();
    ForEachModeLine(scheme, [&](const char* name, int g, const char* end) {
        frame.AppendBiDPairLine(ModeLabel("BiD ", name, "  ", end), g + kBiD, scheme.BiDOffsets);
    });

    frame.AppendColumnHeadLine(kColumnHeadIndent, scheme.OmittedColumn, "");
    ForEachModeLine(scheme, [&](const char* name, int g, const char* end) {
        ccw(records, cells, columns, 4, g + kCcw);
        frame.AddAdjustLine(ModeLabel("Ccw ", name, "H1", end) + cells);
        ccw(records, cells, columns, 4, g + kSecondHead + kCcw);
        frame.AddAdjustLine(ModeLabel("Ccw ", name, "H2", end) + cells);
    }, scheme.CcwGroupRun);
}

void AppendTwoHeadServoTable(const TAdjustBuilderFrame& frame)
{
    frame.AppendServoTable(TAdjustBuilderFrame::ServoSpeedRows(AdjustTwoHeadScheme::kServoSpeeds));
}
