#include "pages/ParamListView.h"

#include "lang/MessageText.h"
#include "models/ListUpModel.h"
#include "param/ZufParamData.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

constexpr int MAIN_STSBAR_SORT_NML_TXT = 117;
constexpr int MAIN_STSBAR_SORT_AC_TXT = 118;
constexpr int MAIN_STSBAR_SORT_DEC_TXT = 119;

constexpr int ColumnTotal = 8;
constexpr int NameColumn = 2;

const QColor EvenRowColour(0xE8, 0xE8, 0xE8);
const QColor OddRowColour(0xF8, 0xF8, 0xF8);
const QColor InRangeColour(0xAF, 0xAF, 0xFF);
const QColor OutOfRangeColour(0xFF, 0xAF, 0xAF);
const QColor PartialColour(0xF0, 0xE6, 0x8C);
const QColor ExactColour(0xC8, 0xF7, 0xC5);
const QColor MarkTextColour(0x20, 0x20, 0x20);

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

const char* const TParamListView::ColumnCaptions[8] = {"ID[HEX]", "ID[DEC]", "説明",   "サイズ",
                                                       "データ",  "最小値",  "最大値", "保護対象"};

TParamListView::TParamListView(QWidget* parent)
    : QTreeView(parent), model_(new TListUpModel(this)), proxy_(new TListUpSortProxy(this))
{
    setObjectName("PE_ListView");
    fixedFont_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    model_->SetTable(ParamRecordTable({}));
    model_->SetCheckable(true);
    for (int c = 0; c < ColumnTotal; ++c)
        model_->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(ColumnCaptions[c]));
    proxy_->setSourceModel(model_);
    proxy_->setDynamicSortFilter(false);
    proxy_->SetCellStyle([this](int tableRow, int column, int shownRow, int role) {
        return CellLook(tableRow, column, shownRow, role);
    });
    setModel(proxy_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    const int widths[] = {80, 60, 200, 50, 220, 90, 90, 60};
    for (int c = 0; c < ColumnTotal; ++c)
        setColumnWidth(c, widths[c]);
    connect(header(), &QHeaderView::sectionClicked, this, &TParamListView::ColumnClick);
    connect(this, &QTreeView::doubleClicked, this, [this] { emit RowActivated(); });
}

void TParamListView::ListParamRecords(const TZUFParamData& set, const TZUFFormatData* formats,
                                      const std::vector<uint16_t>& backupIds,
                                      const std::vector<uint16_t>& commonIds)
{
    exactIds_.clear();
    partialIds_.clear();
    ColumnToSort = LastSortColumn;
    TParamRecordListing listing = BuildParamRecordListing(set.Records, set.ImageSize, formats, backupIds, commonIds);
    // The size line counts the rows, so it is taken before they move.
    sizeText_ = listing.SizeText();
    model_->SetTable(ParamRecordTable(listing.Rows));
    rows_ = std::move(listing.Rows);
    Resort();
}

void TParamListView::ClearRows()
{
    model_->ClearRows();
    rows_.clear();
    exactIds_.clear();
    partialIds_.clear();
    sizeText_.clear();
}

void TParamListView::ColumnClick(int column)
{
    if (column < 0 || column > ParamListLastSortColumn)
        return;
    SortState = (SortState + 1) % 3;
    ColumnToSort = column;
    if (column != LastSortColumn) {
        SortState = 0;
        LastSortColumn = column;
    }
    Resort();
}

QString TParamListView::SortStatusText() const
{
    if (SortState == 2)
        return QString::fromStdString(GetMessageText(MAIN_STSBAR_SORT_NML_TXT));
    const int column = std::clamp(ColumnToSort, 0, ColumnTotal - 1);
    return QString::fromUtf8(ColumnCaptions[column]) +
           QString::fromStdString(GetMessageText(SortState == 0 ? MAIN_STSBAR_SORT_AC_TXT : MAIN_STSBAR_SORT_DEC_TXT));
}

void TParamListView::SetMatches(std::vector<std::string> exact, std::vector<std::string> partial)
{
    exactIds_ = std::move(exact);
    partialIds_ = std::move(partial);
    viewport()->update();
}

const TParamRecordRow& TParamListView::Row(int index) const
{
    return rows_.at(static_cast<size_t>(proxy_->TableRow(index)));
}

int TParamListView::RowCount() const
{
    return proxy_->rowCount();
}

int TParamListView::ColumnCount() const
{
    return proxy_->columnCount();
}

int TParamListView::RowOf(const std::string& caption) const
{
    for (int i = 0; i < RowCount(); ++i)
        if (Row(i).IdHex == caption)
            return i;
    return -1;
}

QString TParamListView::CellText(int index, int column) const
{
    return proxy_->index(index, column).data().toString();
}

void TParamListView::ShowRowAtTop(int index)
{
    const QModelIndex cell = proxy_->index(index, 0);
    if (!cell.isValid())
        return;
    SelectRow(index);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    setFocus();
    scrollTo(cell, QAbstractItemView::PositionAtTop);
}

bool TParamListView::IsRowSelected(int index) const
{
    return index >= 0 && index < RowCount() && selectionModel()->isRowSelected(index, {});
}

void TParamListView::SelectRow(int index, bool selected)
{
    const QModelIndex cell = proxy_->index(index, 0);
    if (!cell.isValid())
        return;
    selectionModel()->select(cell, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                       QItemSelectionModel::Rows);
}

std::vector<int> TParamListView::SelectedRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < RowCount(); ++i)
        if (IsRowSelected(i))
            rows.push_back(i);
    return rows;
}

int TParamListView::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TParamListView::SetCurrentRow(int index)
{
    const QModelIndex cell = proxy_->index(index, 0);
    if (cell.isValid())
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

bool TParamListView::IsRowChecked(int index) const
{
    return model_->IsChecked(proxy_->TableRow(index));
}

void TParamListView::SetRowChecked(int index, bool checked)
{
    model_->SetChecked(proxy_->TableRow(index), checked);
}

void TParamListView::Resort()
{
    if (SortState == 2 || ColumnToSort < 0 || ColumnToSort > ParamListLastSortColumn)
        proxy_->sort(-1);
    else
        proxy_->sort(ColumnToSort, SortState == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    viewport()->update();
}

QVariant TParamListView::CellLook(int tableRow, int column, int shownRow, int role) const
{
    if (tableRow < 0 || tableRow >= static_cast<int>(rows_.size()))
        return {};
    if (role == Qt::FontRole)
        return column == NameColumn ? QVariant() : QVariant(fixedFont_);
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return {};
    const TParamRecordRow& row = rows_[static_cast<size_t>(tableRow)];
    QColor back = shownRow % 2 == 0 ? EvenRowColour : OddRowColour;
    QColor text = palette().color(QPalette::Text);
    if (row.Range == TRangeState::Inside)
        back = InRangeColour;
    else if (row.Range == TRangeState::Outside)
        back = OutOfRangeColour;
    if (Contains(partialIds_, row.IdHex)) {
        back = PartialColour;
        text = MarkTextColour;
    }
    if (Contains(exactIds_, row.IdHex)) {
        back = ExactColour;
        text = MarkTextColour;
    }
    return role == Qt::BackgroundRole ? back : text;
}
