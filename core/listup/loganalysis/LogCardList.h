// One card list of the log-analysis page: columns with a caption and a hidden
// flag, and rows of a caption (column 0, the one-pixel column), sub-items
// (column k shows sub-item k - 1) and one integer, the row's data value.
// Builders fill it, the card writers read it in its current order, and the
// column sort reorders its rows in place.
#pragma once

#include "listup/ListUpTable.h"

#include <cstdint>
#include <string>
#include <vector>

// A column as the list shows it: its caption (the text setter's, or what a
// builder set), whether it is hidden (the layout or a builder hid it; the
// head- and board-replacement writers leave hidden columns out) and the width
// the layout or a builder gave it (0: the list's own). Hidden is a flag of its
// own: a shown column may well have no minimum width.
struct TLogCardColumn {
    std::string Caption;
    bool Hidden = false;
    int Width = 0;
};

struct TLogCardRow {
    std::string Caption;
    std::vector<std::string> SubItems;
    int64_t Data = 0;
};

// The sort of one card list: State 0 ascending, 1 descending, 2 natural
// order; Column the column sorted by; PrevColumn the column clicked last.
struct ListSortState {
    int32_t State = 0;
    int32_t Column = 0;
    int32_t PrevColumn = 0;
};

// What a list's natural order follows.
enum class TLogNaturalKey { Column1, Data, Caption };

// How one list sorts: the natural order, the compare kind of each column
// (columns beyond the table compare as text) and whether column 1 reads the
// caption instead of its cell.
struct TLogSortRule {
    TLogNaturalKey Natural = TLogNaturalKey::Column1;
    std::vector<TCompareKind> Kinds;
    bool Column1ByCaption = false;
};

class TLogCardList {
public:
    TLogCardList() = default;
    explicit TLogCardList(size_t columns) : Columns(columns) {}

    std::vector<TLogCardColumn> Columns;
    std::vector<TLogCardRow> Rows;

    // The cell of a column: 0 the caption, k sub-item k - 1; empty outside the row.
    const std::string& Cell(size_t row, size_t column) const;
    void Clear() { Rows.clear(); }
    // The rows as a list-up table (caption first, cut to the list's columns), for the list views.
    TListUpTable ToTable() const;
};

// Order of two rows under a sort state: below 0, 0 or above 0. Never throws,
// whatever the cells hold.
int CompareLogRows(const TLogSortRule& rule, const ListSortState& state, const TLogCardRow& a, const TLogCardRow& b);
// Sorts the rows stably by the rule and the state (the list's own sort).
void SortLogList(TLogCardList& list, const TLogSortRule& rule, const ListSortState& state);

// A click on a column header: steps the state (a new column starts
// ascending), sorts the list and returns the status text: text 117 for the
// natural order, else the caption of the sorted column in captionList
// followed by text 118 (ascending) or 119 (descending).
std::string ListViewColumnClick(TLogCardList& list, int column, const TLogCardList& captionList,
                                const TLogSortRule& rule, ListSortState& state);
