// The item model of every list-up list: shows a TListUpTable (core/listup/
// ListUpTable.h) as a table, one column per table column, captions from the
// language file. Lists show it through a TListUpSortProxy, which sorts by the
// column's compare kind and keeps the table's own order as the natural one.
//
//     auto* model = new TListUpModel(this);
//     auto* proxy = new TListUpSortProxy(this);
//     proxy->setSourceModel(model);
//     view->setModel(proxy);
//     model->SetTable(BuildErrorHistoryTable(...));
//     proxy->sort(2, Qt::DescendingOrder);          // -1: the table's order
//     WriteListUpCsv(path, model->Table(), proxy->ShownOrder());
#pragma once

#include "listup/ListUpTable.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>
#include <vector>

class TListUpModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TListUpModel(QObject* parent = nullptr);

    // Shows the table and clears the check marks. The captions are read from
    // the language file when the columns differ from the shown ones (a caption
    // ID below 0 gives an empty caption); with the same columns they stay, so
    // what a text setter put there is kept.
    void SetTable(TListUpTable table);
    // Removes the rows, keeps the columns.
    void ClearRows();
    const TListUpTable& Table() const { return table_; }

    // A check box in the first column of every row (off until set).
    void SetCheckable(bool checkable);
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Captions may be replaced (the forms' text setters do).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    TListUpTable table_;
    QStringList captions_;
    std::vector<bool> checked_;
    bool checkable_ = false;
};

class TListUpSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TListUpSortProxy(QObject* parent = nullptr);

    // Look of a cell beyond its text (background, foreground, font, ...): asked
    // with the table row, the column, the row's place in the shown order and the
    // role; an invalid answer keeps the model's own.
    using TCellStyle = std::function<QVariant(int tableRow, int column, int shownRow, int role)>;
    void SetCellStyle(TCellStyle style);

    // The table rows in the order the list shows them.
    std::vector<size_t> ShownOrder() const;
    // The table row shown at a place, -1 outside the list.
    int TableRow(int shownRow) const;
    // The place of a table row, -1 when it is not shown.
    int ShownRow(int tableRow) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TCellStyle style_;
};
