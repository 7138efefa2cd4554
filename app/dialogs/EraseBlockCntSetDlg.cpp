#include "dialogs/EraseBlockCntSetDlg.h"

#include "common/AccessibleControl.h"
#include "common/MemoText.h"
#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "functions/CalendarDate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

TEraseBlockCntSetDlg::TEraseBlockCntSetDlg(TDialogOwner* owner) : TWykDialog("EraseBlockCntSetDlg", owner, true)
{
    setWindowTitle(QString::fromUtf8("ブートコード消去"));
    TtlLabel = new QLabel(QString::fromUtf8("消去ブロック数を入力してください"), this);
    TtlLabel->setObjectName("TtlLabel");
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("MP_Memo");
    MakeReadOnlyMemo(Memo);
    // A note to read and copy from: a click gives it the focus, Tab passes it
    // by, and the dialog opens on its entry.
    Memo->setFocusPolicy(Qt::ClickFocus);
    TScreenReaderStop::Make(Memo);
    Memo->setPlainText(QString::fromUtf8("消去ブロック数の64以降はMACアドレスが消える恐れがありますので、\n"
                                         "消去する際はMACアドレスを控えて下さい。\n"
                                         "また、消去時間はブロック数に関わらず１分程かかります。"));
    // Each line holds on one row and the three rows fit. A scroll bar, shown
    // while the text is laid out at a smaller size, would narrow the rows,
    // wrap the first line and so keep itself: the memo has none.
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1 = new QLabel(QString::fromUtf8("消去ブロック数（0～71）"), this);
    Label1->setObjectName("Label1");
    ErsBlockValEdit = new QLineEdit("71", this);
    ErsBlockValEdit->setObjectName("ErsBlockValEdit");
    TAccessibleControl::SetCaption(ErsBlockValEdit, Label1);
    OkButton = new QPushButton("OK", this);
    OkButton->setObjectName("OkButton");
    CancelButton = new QPushButton(QString::fromUtf8("キャンセル"), this);
    CancelButton->setObjectName("CancelButton");
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    LayOut();
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    SetModelColoured(TtlLabel, BottomLinePanel);
}

void TEraseBlockCntSetDlg::LayOut()
{
    // The designed sizes: the memo 400 x 70 in a dialog of 430 x 220.
    const int wider = std::max(0, MemoTextWidth(Memo) - 400);
    const int higher = std::max(0, MemoTextHeight(Memo) - 70);
    setFixedSize(430 + wider, 220 + higher);
    TtlLabel->setGeometry(16, 10, 400 + wider, 24);
    Memo->setGeometry(16, 40, 400 + wider, 70 + higher);
    Label1->setGeometry(16, 124 + higher, 180, 24);
    ErsBlockValEdit->setGeometry(200, 124 + higher, 80, 24);
    OkButton->setGeometry(220 + wider, 170 + higher, 90, 30);
    CancelButton->setGeometry(320 + wider, 170 + higher, 90, 30);
    BottomLinePanel->setGeometry(0, 214 + higher, 430 + wider, 6);
}

void TEraseBlockCntSetDlg::showEvent(QShowEvent* event)
{
    ErsBlockValEdit->clear();
    // In the font the memo is drawn in now.
    LayOut();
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
