#include "listup/loganalysis/LogCardList.h"

#include "lang/MessageText.h"

#include <algorithm>

namespace LogCardList {

const std::string& CellOf(const TLogCardRow& row, size_t column)
{
    static const std::string empty;
    if (column == 0)
        return row.Caption;
    return column - 1 < row.SubItems.size() ? row.SubItems[column - 1] : empty;
}

int Compare3(int64_t a, int64_t b)
{
    return (a > b) - (a < b);
}

// The natural-order key: a cell that is no 64-bit number compares before
// every number, two of them as text.
int CompareNatural(const TLogSortRule& rule, const TLogCardRow& a, const TLogCardRow& b)
{
    switch (rule.Natural) {
    case TLogNaturalKey::Data:
        return Compare3(a.Data, b.Data);
    case TLogNaturalKey::Caption:
        return CompareListUpCells(TCompareKind::Signed, a.Caption, b.Caption);
    case TLogNaturalKey::Column1:
        break;
    }
    return CompareListUpCells(TCompareKind::Signed, CellOf(a, 1), CellOf(b, 1));
}

}  // namespace LogCardList

const std::string& TLogCardList::Cell(size_t row, size_t column) const
{
    static const std::string empty;
    return row < Rows.size() ? LogCardList::CellOf(Rows[row], column) : empty;
}

TListUpTable TLogCardList::ToTable() const
{
    TListUpTable table(std::vector<TListUpColumn>(Columns.size(), TListUpColumn{-1}));
    for (const TLogCardRow& r : Rows) {
        TListUpRow cells{r.Caption};
        cells.insert(cells.end(), r.SubItems.begin(), r.SubItems.end());
        cells.resize(Columns.size());  // the list shows its own columns only
        table.AddRow(std::move(cells));
    }
    return table;
}

int CompareLogRows(const TLogSortRule& rule, const ListSortState& state, const TLogCardRow& a, const TLogCardRow& b)
{
    using LogCardList::CompareNatural;
    using LogCardList::CellOf;
    if (state.State == 2)
        return CompareNatural(rule, a, b);
    if (state.Column <= 0)
        return 0;
    const auto column = static_cast<size_t>(state.Column);
    const TLogCardRow& first = state.State == 1 ? b : a;
    const TLogCardRow& second = state.State == 1 ? a : b;
    if (column == 1 && rule.Column1ByCaption)
        return CompareListUpCells(TCompareKind::Signed, first.Caption, second.Caption);
    const TCompareKind kind = column < rule.Kinds.size() ? rule.Kinds[column] : TCompareKind::Text;
    return CompareListUpCells(kind, CellOf(first, column), CellOf(second, column));
}

void SortLogList(TLogCardList& list, const TLogSortRule& rule, const ListSortState& state)
{
    std::stable_sort(list.Rows.begin(), list.Rows.end(), [&](const TLogCardRow& a, const TLogCardRow& b) {
        return CompareLogRows(rule, state, a, b) < 0;
    });
}

std::string ListViewColumnClick(TLogCardList& list, int column, const TLogCardList& captionList,
                                const TLogSortRule& rule, ListSortState& state)
{
    state.State = (state.State + 1) % 3;
    state.Column = column;
    if (state.Column != state.PrevColumn) {
        state.State = 0;
        state.PrevColumn = state.Column;
    }
    SortLogList(list, rule, state);
    if (state.State == 2)
        return GetMessageText(117);
    const auto c = static_cast<size_t>(std::max(column, 0));
    const std::string caption = c < captionList.Columns.size() ? captionList.Columns[c].Caption : std::string();
    return caption + GetMessageText(state.State == 0 ? 118 : 119);
}
