/*
 * Holds a TListUpTable for a Qt view, with the header captions and one check mark per row beside
 * it, and sorts it through a proxy. SetTable and ClearRows swap the contents inside a model reset,
 * so attached views and the proxy drop their old indexes. The proxy translates between table rows
 * and shown rows, lets a style callback answer roles other than the cell's text, and compares
 * cells straight from the table by the column's kind. Check marks and the style callback's first
 * argument go by table row, not by the place on screen.
 */
#include "models/ListUpModel.h"

#include "lang/MessageText.h"

#include <algorithm>

TListUpModel::TListUpModel(QObject* parent) : QAbstractTableModel(parent) {}

void TListUpModel::SetTable(TListUpTable table)
{
    // The comparison has to run before the move below, because it reads the columns still held in
    // table_. A first call with columns meets an empty table_, so it counts as different and loads
    // the captions.
    const auto& shown = table_.Columns();
    const auto& next = table.Columns();
    const bool sameColumns = std::equal(shown.begin(), shown.end(), next.begin(), next.end(),
                                        [](const TListUpColumn& a, const TListUpColumn& b) {
                                            return a.CaptionId == b.CaptionId && a.Kind == b.Kind;
                                        });
    beginResetModel();
    table_ = std::move(table);
    if (!sameColumns) {
        captions_.clear();
        for (const TListUpColumn& column : table_.Columns())
            captions_ << (column.CaptionId < 0 ? QString() : QString::fromStdString(GetMessageText(column.CaptionId)));
    }
    // One mark per table row: data() reads checked_ by table row without a check of its own, so
    // the two sizes must change together within the reset.
    checked_.assign(table_.RowCount(), false);
    endResetModel();
}

void TListUpModel::ClearRows()
{
    // Without rows there is nothing to remove, and returning here spares the views a reset that
    // would drop their selection and scroll position.
    if (table_.RowCount() == 0)
        return;
    beginResetModel();
    table_.Clear();
    checked_.clear();
    endResetModel();
}

void TListUpModel::SetCheckable(bool checkable)
{
    // Switching the boxes off only hides them: the marks stay in checked_, and IsChecked goes on
    // reporting them.
    checkable_ = checkable;
    if (table_.RowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

bool TListUpModel::IsChecked(int row) const
{
    return row >= 0 && row < static_cast<int>(checked_.size()) && checked_[static_cast<size_t>(row)];
}

void TListUpModel::SetChecked(int row, bool checked)
{
    // Rows outside the table are ignored, and an unchanged mark sends no signal, so a listener
    // that sets the same value again does not loop.
    if (row < 0 || row >= static_cast<int>(checked_.size()) || checked_[static_cast<size_t>(row)] == checked)
        return;
    checked_[static_cast<size_t>(row)] = checked;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

int TListUpModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells have no children in a table model, so the answer
    // there must be 0.
    return parent.isValid() ? 0 : static_cast<int>(table_.RowCount());
}

int TListUpModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.ColumnCount());
}

QVariant TListUpModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const auto row = static_cast<size_t>(index.row());
    const auto column = static_cast<size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(table_.Cell(row, column));
    case Qt::TextAlignmentRole: {
        const TCompareKind kind = table_.Columns()[column].Kind;
        // Numbers line up on the right; for other kinds the invalid value leaves the alignment to
        // the view.
        if (kind == TCompareKind::Signed || kind == TCompareKind::Unsigned)
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    case Qt::CheckStateRole:
        if (checkable_ && column == 0)
            return checked_[row] ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool TListUpModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !checkable_ || !index.isValid() || index.column() != 0)
        return false;
    // A partially checked state counts as unchecked. True is returned even when the mark already
    // had that value.
    SetChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags TListUpModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (checkable_ && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TListUpModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
        return captions_[section];
    // Row headers and sections without a caption get Qt's default, the section number counted from
    // 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TListUpModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0 ||
        section >= captions_.size())
        return false;
    // A caption replaced here lasts until SetTable brings different columns.
    captions_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

TListUpSortProxy::TListUpSortProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

void TListUpSortProxy::SetCellStyle(TCellStyle style)
{
    style_ = std::move(style);
    // An empty list has no last cell to name, hence the test. With no roles given, the signal
    // tells views that any role may have changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::vector<size_t> TListUpSortProxy::ShownOrder() const
{
    // Entry n is the table row shown at place n: if table row 2 is shown first, then 0, then 1,
    // the result is 2, 0, 1.
    std::vector<size_t> order;
    for (int shown = 0; shown < rowCount(); ++shown)
        order.push_back(static_cast<size_t>(TableRow(shown)));
    return order;
}

int TListUpSortProxy::TableRow(int shownRow) const
{
    if (shownRow < 0 || shownRow >= rowCount())
        return -1;
    return mapToSource(index(shownRow, 0)).row();
}

int TListUpSortProxy::ShownRow(int tableRow) const
{
    if (!sourceModel() || tableRow < 0 || tableRow >= sourceModel()->rowCount())
        return -1;
    // A row the proxy filters out maps to an invalid index, whose row() is -1.
    return mapFromSource(sourceModel()->index(tableRow, 0)).row();
}

QVariant TListUpSortProxy::data(const QModelIndex& index, int role) const
{
    // Text and edit roles bypass the style, so it cannot change what a cell says. It gets the
    // table row first and the shown row third; the two differ as soon as the list is sorted.
    if (style_ && index.isValid() && role != Qt::DisplayRole && role != Qt::EditRole) {
        QVariant styled = style_(mapToSource(index).row(), index.column(), index.row(), role);
        if (styled.isValid())
            return styled;
    }
    return QSortFilterProxyModel::data(index, role);
}

bool TListUpSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The indexes passed in belong to the source model, so their rows address the table directly.
    // With another kind of source model Qt's own comparison is used.
    const auto* model = qobject_cast<const TListUpModel*>(sourceModel());
    if (!model)
        return QSortFilterProxyModel::lessThan(left, right);
    const TListUpTable& table = model->Table();
    const auto column = static_cast<size_t>(left.column());
    if (column >= table.ColumnCount())
        return left.row() < right.row();
    const int order = CompareListUpCells(table.Columns()[column].Kind, table.Cell(static_cast<size_t>(left.row()), column),
                                         table.Cell(static_cast<size_t>(right.row()), column));
    // For equal cells in rows 1 and 4, a descending sort finds out whether row 1 comes first by
    // asking lessThan(4, 1); 4 > 1 answers true, so row 1 stays ahead.
    if (order != 0)
        return order < 0;
    // Ties keep the table's order in both directions (a descending sort asks
    // with the sides swapped).
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}
