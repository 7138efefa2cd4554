#include "dialogs/EraseBlockCntSetDlg.h"

#include "common/Panel.h"
#include "functions/CalendarDate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TEraseBlockCntSetDlg::TEraseBlockCntSetDlg(TDialogOwner* owner) : TWykDialog("EraseBlockCntSetDlg", owner, true)
{
    setWindowTitle(QString::fromUtf8("ブートコード消去"));
    setFixedSize(430, 220);
    TtlLabel = new QLabel(QString::fromUtf8("消去ブロック数を入力してください"), this);
    TtlLabel->setObjectName("TtlLabel");
    TtlLabel->setGeometry(16, 10, 400, 24);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("MP_Memo");
    memo->setReadOnly(true);
    memo->setPlainText(QString::fromUtf8("消去ブロック数の64以降はMACアドレスが消える恐れがありますので、\n"
                                         "消去する際はMACアドレスを控えて下さい。\n"
                                         "また、消去時間はブロック数に関わらず１分程かかります。"));
    memo->setGeometry(16, 40, 400, 70);
    // Each line holds on one row and the three rows fit. A scroll bar, shown
    // while the text is laid out at a smaller size, would narrow the rows,
    // wrap the first line and so keep itself: the memo has none.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* label = new QLabel(QString::fromUtf8("消去ブロック数（0～71）"), this);
    label->setObjectName("Label1");
    label->setGeometry(16, 124, 180, 24);
    ErsBlockValEdit = new QLineEdit("71", this);
    ErsBlockValEdit->setObjectName("ErsBlockValEdit");
    ErsBlockValEdit->setGeometry(200, 124, 80, 24);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OkButton");
    ok->setGeometry(220, 170, 90, 30);
    auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
    cancel->setObjectName("CancelButton");
    cancel->setGeometry(320, 170, 90, 30);
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    BottomLinePanel->setGeometry(0, 214, 430, 6);
    connect(ok, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetModelColoured(TtlLabel, BottomLinePanel);
}

void TEraseBlockCntSetDlg::showEvent(QShowEvent* event)
{
    ErsBlockValEdit->clear();
    TWykDialog::showEvent(event);
}

void TEraseBlockCntSetDlg::OkButtonClick()
{
    int32_t count = 0;
    if (ReadEraseBlockCount(ErsBlockValEdit->text().trimmed().toStdString(), count) != 0)
        return;
    EraseBlockCount = count;
    accept();
}
