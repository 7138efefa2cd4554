#include "pages/ParamListView.h"

#include "lang/MessageText.h"
#include "param/ZufParamData.h"

#include <QFontDatabase>
#include <QHeaderView>

#include <algorithm>

namespace {

constexpr int MAIN_STSBAR_SORT_NML_TXT = 117;
constexpr int MAIN_STSBAR_SORT_AC_TXT = 118;
constexpr int MAIN_STSBAR_SORT_DEC_TXT = 119;

const QColor EvenRowColour(0xE8, 0xE8, 0xE8);
const QColor OddRowColour(0xF8, 0xF8, 0xF8);
const QColor InRangeColour(0xAF, 0xAF, 0xFF);
const QColor OutOfRangeColour(0xFF, 0xAF, 0xAF);
const QColor PartialColour(0xF0, 0xE6, 0x8C);
const QColor ExactColour(0xC8, 0xF7, 0xC5);
const QColor MarkTextColour(0x20, 0x20, 0x20);

class TParamRowItem final : public QTreeWidgetItem {
public:
    explicit TParamRowItem(TParamRecordRow row) : row_(std::move(row))
    {
        const std::string cells[] = {row_.IdHex, row_.IdDec, row_.Name,  row_.Size,
                                     row_.Data,  row_.Lower, row_.Upper, row_.Backup};
        for (int c = 0; c < 8; ++c)
            setText(c, QString::fromStdString(cells[c]));
        setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        setFlags(flags() | Qt::ItemIsUserCheckable);
        setCheckState(0, Qt::Unchecked);
    }
    const TParamRecordRow& Row() const { return row_; }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* view = static_cast<const TParamListView*>(treeWidget());
        const auto& o = static_cast<const TParamRowItem&>(other);
        return CompareParamRecordRows(row_, o.row_, view->ColumnToSort, view->SortState) < 0;
    }

private:
    TParamRecordRow row_;
};

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

const char* const TParamListView::ColumnCaptions[8] = {"ID[HEX]", "ID[DEC]", "説明",   "サイズ",
                                                       "データ",  "最小値",  "最大値", "保護対象"};

TParamListView::TParamListView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("PE_ListView");
    setColumnCount(8);
    QStringList captions;
    for (const char* c : ColumnCaptions)
        captions << QString::fromUtf8(c);
    setHeaderLabels(captions);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    const int widths[] = {80, 60, 200, 50, 220, 90, 90, 60};
    for (int c = 0; c < 8; ++c)
        setColumnWidth(c, widths[c]);
    connect(header(), &QHeaderView::sectionClicked, this, &TParamListView::ColumnClick);
}

void TParamListView::ListParamRecords(const TZUFParamData& set, const TZUFFormatData* formats,
                                      const std::vector<uint16_t>& backupIds,
                                      const std::vector<uint16_t>& commonIds)
{
    clear();
    exactIds_.clear();
    partialIds_.clear();
    ColumnToSort = LastSortColumn;
    TParamRecordListing listing = BuildParamRecordListing(set.Records, set.ImageSize, formats, backupIds, commonIds);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QList<QTreeWidgetItem*> items;
    for (TParamRecordRow& row : listing.Rows) {
        auto* item = new TParamRowItem(std::move(row));
        for (int c = 0; c < 8; ++c)
            if (c != 2)
                item->setFont(c, fixed);
        items << item;
    }
    addTopLevelItems(items);
    sizeText_ = listing.SizeText();
    Resort();
}

void TParamListView::ClearRows()
{
    clear();
    exactIds_.clear();
    partialIds_.clear();
    sizeText_.clear();
}

void TParamListView::ColumnClick(int column)
{
    if (column < 0 || column > 3)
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
    const int column = std::clamp(ColumnToSort, 0, 7);
    return QString::fromUtf8(ColumnCaptions[column]) +
           QString::fromStdString(GetMessageText(SortState == 0 ? MAIN_STSBAR_SORT_AC_TXT : MAIN_STSBAR_SORT_DEC_TXT));
}

void TParamListView::SetMatches(std::vector<std::string> exact, std::vector<std::string> partial)
{
    exactIds_ = std::move(exact);
    partialIds_ = std::move(partial);
    Recolour();
}

const TParamRecordRow& TParamListView::Row(int index) const
{
    return static_cast<const TParamRowItem*>(topLevelItem(index))->Row();
}

int TParamListView::RowOf(const std::string& caption) const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (Row(i).IdHex == caption)
            return i;
    return -1;
}

void TParamListView::ShowRowAtTop(int index)
{
    QTreeWidgetItem* item = topLevelItem(index);
    if (!item)
        return;
    item->setSelected(true);
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    setFocus();
    scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void TParamListView::Resort()
{
    sortItems(0, Qt::AscendingOrder);
    Recolour();
}

void TParamListView::Recolour()
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        const TParamRecordRow& row = Row(i);
        QColor back = i % 2 == 0 ? EvenRowColour : OddRowColour;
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
        for (int c = 0; c < columnCount(); ++c) {
            item->setBackground(c, back);
            item->setForeground(c, text);
        }
    }
}
