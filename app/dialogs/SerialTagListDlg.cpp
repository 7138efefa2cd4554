#include "dialogs/SerialTagListDlg.h"

#include "common/TextTable.h"
#include "dialogs/SettingsDialogHost.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "settings/ZufIniFile.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

TSerialTagListDlg::TSerialTagListDlg(TDialogOwner* owner, TSettingsDialogHost& host)
    : TWykDialog("SerialTagListDlg", owner, false), host_(host)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(350, 310);
    list_ = new QTreeWidget(this);
    list_->setObjectName("STL_ListView");
    list_->setGeometry(10, 10, 330, 250);
    list_->setColumnCount(3);
    list_->setRootIsDecorated(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->header()->setSectionsClickable(false);
    list_->setStyleSheet("QTreeWidget{background:white;gridline-color:#D0D0D0;}");
    auto* close = new QPushButton(this);
    close->setObjectName("CloseButton");
    close->setGeometry(137, 270, 80, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    ApplyTexts();
}

void TSerialTagListDlg::showEvent(QShowEvent* event)
{
        FillList();
    TWykDialog::showEvent(event);
}

void TSerialTagListDlg::FillList()
{
    list_->setColumnWidth(0, 150);
    list_->setColumnWidth(1, 70);
    list_->clear();
    const TMachineTypeRecord machineType;
    const std::string current = host_.IniFile().CurrentModelName;
    int index = 0;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        const std::string name = row.modelName;
        if (name == "disconnect" || name == "unknown" || name == "-")
            continue;
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::fromStdString(name));
        item->setText(1, QString::fromStdString(machineType.GetSerialTagByName(name)));
        item->setText(2, row.supportLevel == 1 ? "Partially" : "Full");
        // Odd rows striped, the current model's row yellow over the stripe.
        QColor background = Qt::white;
        if (index % 2 == 1)
            background = QColor(0xEE, 0xEE, 0xEE);
        if (name == current)
            background = QColor(0xFF, 0xFF, 0x00);
        for (int c = 0; c < 3; ++c)
            item->setBackground(c, background);
        ++index;
    }
    list_->resizeColumnToContents(2);
}

void SetSerialTagListDlgTexts(TSerialTagListDlg* dlg)
{
    ApplyTextRows(dlg, {{"", 1145}, {"CloseButton", 1149, 3}});
    // The list is what the dialog's title names.
    dlg->findChild<QTreeWidget*>("STL_ListView")->setAccessibleName(dlg->windowTitle());
    ApplyColumnRows(dlg, {{"STL_ListView", {{1146}, {1147}, {1148}}}});
    ApplyFonts(dlg, {"STL_ListView"}, 1);
}

void TSerialTagListDlg::SetTexts()
{
    SetSerialTagListDlgTexts(this);
}
