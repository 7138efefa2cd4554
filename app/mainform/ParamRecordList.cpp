// The parameter edit page's record list: parameter set 1 as rows with names and
// ranges from the record-format definition and the backup marks.
#include "mainform/MainForm.h"

#include "common/TextTable.h"
#include "mainform/ParamRecordRows.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

constexpr int kDataValueRole = Qt::UserRole;

// A list item that sorts as the record list does: by column, direction or the
// set's order.
class TRecordItem : public QTreeWidgetItem {
public:
    TRecordItem(const TParamRecordRow& row, const int& column, const int& direction)
        : row_(row), column_(column), direction_(direction)
    {
    }
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* o = dynamic_cast<const TRecordItem*>(&other);
        if (!o)
            return QTreeWidgetItem::operator<(other);
        // The view sorts ascending; the direction is in the comparison itself.
        return CompareParamRecordRows(row_, o->row_, column_, direction_) < 0;
    }

private:
    TParamRecordRow row_;
    const int& column_;
    const int& direction_;
};

const QColor kRangeInside(0xAF, 0xAF, 0xFF);   // light blue
const QColor kRangeOutside(0xFF, 0xAF, 0xAF);  // light red

}  // namespace

bool TMainForm::ListParamRecords()
{
    TZUFParamData* set = ParamSet(1);
    peListView_->setUpdatesEnabled(false);
    peListView_->setSortingEnabled(false);
    peListView_->clear();
    // The search hits index rows of the old list.
    peListView_->setProperty("ExactMatchIds", QStringList());
    peListView_->setProperty("PartialMatchIds", QStringList());

    std::vector<uint16_t> backupIds, commonIds;
    if (set && BackupIdLists)
        BackupIdLists(ListingSerialText(set->Records, iniFile_->CurrentModel), backupIds, commonIds);
    const TParamRecordListing listing =
        BuildParamRecordListing(set ? set->Records : TParamRecordList{}, set ? set->ImageSize : 0,
                                formatData_.get(), backupIds, commonIds);
    for (const TParamRecordRow& row : listing.Rows) {
        auto* item = new TRecordItem(row, SortColumn, SortDirection);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, kDataValueRole, row.DataValue);
        const QString cells[] = {QString::fromStdString(row.IdHex), QString::fromStdString(row.IdDec),
                                 QString::fromStdString(row.Name),  QString::fromStdString(row.Size),
                                 QString::fromStdString(row.Data),  QString::fromStdString(row.Lower),
                                 QString::fromStdString(row.Upper)};
        for (int c = 0; c < 7; ++c)
            item->setText(c, cells[c]);
        if (row.HasBackupCell)
            item->setText(7, QString::fromStdString(row.Backup));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // The value against its range: inside light blue, outside light red.
        if (row.Range != TRangeState::None)
            for (int c = 0; c < peListView_->columnCount(); ++c)
                item->setBackground(c, row.Range == TRangeState::Inside ? kRangeInside : kRangeOutside);
        peListView_->addTopLevelItem(item);
    }
    // Sorted by the column last clicked, in the current direction.
    SortColumn = LastClickedColumn;
    peListView_->sortItems(SortColumn, Qt::AscendingOrder);
    if (auto* size = findChild<QLabel*>("PE_DSZ_StatusBarPanel"))
        size->setText(MessageQText(113) + QString::fromStdString(listing.SizeText()));
    peListView_->setUpdatesEnabled(true);
    return true;
}

void TMainForm::SetParamFileActions(int state)
{
    if (state != 0 && state != 1)
        return;
    const bool listed = state == 1;
    for (const char* n : {"BPE_FileSaveAs", "BPE_FileSave"})
        if (auto* action = findChild<QAction*>(n))
            action->setEnabled(listed);
    if (QWidget* erase = findChild<QWidget*>("EraseButton"))
        erase->setEnabled(listed);
    if (QWidget* send = findChild<QWidget*>("SendButton"))
        send->setEnabled(listed && LinkState != -1);
}

void TMainForm::SetRecordEditReadOnly(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    const bool editable = mode == 0;
    if (editable)
        peListView_->show();
    if (QWidget* dialog = RecordEditDialog) {
        for (const char* n : {"AdRnwButton", "DelButton"})
            if (QWidget* b = dialog->findChild<QWidget*>(n))
                b->setVisible(editable);
        for (const char* n : {"IDEdit", "IDdecEdit", "SizeEdit", "DataEdit"})
            if (auto* edit = dialog->findChild<QLineEdit*>(n))
                edit->setReadOnly(!editable);
    }
    if (QWidget* erase = findChild<QWidget*>("EraseButton"))
        erase->setEnabled(editable);
}
