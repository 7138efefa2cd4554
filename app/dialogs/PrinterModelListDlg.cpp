#include "dialogs/PrinterModelListDlg.h"

#include "common/CaptionRoom.h"
#include "common/TextTable.h"
#include "dialogs/PrinterModelListHost.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace PrinterModelListDlg {

// What a screen reader reads for the list of models.
enum : int { MAIN_ACC_MODEL_LIST = 1989 };

}  // namespace PrinterModelListDlg

TPrinterModelListDlg::TPrinterModelListDlg(QWidget* parent, TPrinterModelListHost& host) : QDialog(parent), host_(host)
{
    setObjectName("PrinterModelListDlg");
    setWindowTitle("PrinterModelListDlg");
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x70, 0x70, 0x70));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(3, 3, 3, 3);
    list_ = new QListWidget(this);
    list_->setObjectName("PrinterModelListBox");
    list_->setAccessibleName(MessageQText(PrinterModelListDlg::MAIN_ACC_MODEL_LIST));  // the popup shows no caption
    list_->setFrameShape(QFrame::NoFrame);
    QFont f("Arial Black");
    f.setPixelSize(21);
    f.setItalic(true);
    f.setBold(true);
    list_->setFont(f);
    list_->setStyleSheet("QListWidget{background:#35302F;color:#F0F0F0;}"
                         "QListWidget::item{height:30px;}");
    v->addWidget(list_);
    list_->setFocus();  // the arrows go through the models
    connect(list_, &QListWidget::itemClicked, this, &QDialog::accept);
}

void TPrinterModelListDlg::showEvent(QShowEvent* event)
{
    FillList();
    QDialog::showEvent(event);
    MakeRoomForCaptionsOnceShown(this);
}

void TPrinterModelListDlg::FillList()
{
    list_->clear();
    std::vector<std::string> models;
    host_.ListSelectableModels(models);
    for (const std::string& m : models)
        list_->addItem(QString::fromStdString(m));
}
