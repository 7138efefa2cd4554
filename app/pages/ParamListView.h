// The parameter list of the edit page (PE_ListView): one row per record of
// parameter set 1 with a check box, sortable by ID, description and size, and
// coloured by the record's range and the marks of the last record search. It
// shows its rows through the list-up model; row numbers below are places in
// the shown order.
#pragma once

#include "mainform/ParamRecordRows.h"

#include <QTreeView>

#include <string>
#include <vector>

class TListUpModel;
class TListUpSortProxy;
class TZUFFormatData;
class TZUFParamData;

class TParamListView : public QTreeView {
    Q_OBJECT
public:
    explicit TParamListView(QWidget* parent = nullptr);

    // Lists the set (empties the match lists, keeps the sort state); the
    // protection mark comes from the model family's backup IDs.
    void ListParamRecords(const TZUFParamData& set, const TZUFFormatData* formats,
                          const std::vector<uint16_t>& backupIds, const std::vector<uint16_t>& commonIds);
    void ClearRows();
    // The size line of the last listing (after message 113).
    std::string SizeText() const { return sizeText_; }

    // A header click: cycles ascending, descending, natural on one column;
    // another column starts at ascending. Columns 4 to 7 do nothing.
    void ColumnClick(int column);
    // The status text of the sort state.
    QString SortStatusText() const;

    // Sets the search marks and redraws the colours.
    void SetMatches(std::vector<std::string> exact, std::vector<std::string> partial);
    const std::vector<std::string>& ExactMatchIds() const { return exactIds_; }
    const std::vector<std::string>& PartialMatchIds() const { return partialIds_; }

    // The row's listing data.
    const TParamRecordRow& Row(int index) const;
    int RowCount() const;
    int ColumnCount() const;
    int RowOf(const std::string& caption) const;
    // The text a cell shows.
    QString CellText(int index, int column) const;
    // Selects the row, makes it current, focuses the list and scrolls it to the top.
    void ShowRowAtTop(int index);

    // Selection, current row and check boxes.
    bool IsRowSelected(int index) const;
    void SelectRow(int index, bool selected = true);
    std::vector<int> SelectedRows() const;
    int CurrentRow() const;  // -1 without one
    void SetCurrentRow(int index);
    bool IsRowChecked(int index) const;
    void SetRowChecked(int index, bool checked);

    int SortState = 0;  // 0 ascending, 1 descending, 2 natural
    int ColumnToSort = 0;
    int LastSortColumn = 0;

    static const char* const ColumnCaptions[8];

signals:
    // A double click on a row.
    void RowActivated();

private:
    void Resort();
    QVariant CellLook(int tableRow, int column, int shownRow, int role) const;

    TListUpModel* model_;
    TListUpSortProxy* proxy_;
    std::vector<TParamRecordRow> rows_;  // by table row
    std::vector<std::string> exactIds_;
    std::vector<std::string> partialIds_;
    std::string sizeText_;
    QFont fixedFont_;  // every column but the description
};
