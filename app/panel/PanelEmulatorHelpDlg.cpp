#include "panel/PanelEmulatorHelpDlg.h"

#include "common/MemoText.h"
#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "common/TextTable.h"

#include <QLabel>
#include <QPlainTextEdit>

TPanelEmulatorHelpDlg::TPanelEmulatorHelpDlg(TDialogOwner* mainForm, QWidget* parent)
    : TWykDialog("PanelEmulatorHelpDlg", mainForm, false)
{
    if (parent)
        setParent(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    resize(620, 462);
    setStyleSheet("TPanelEmulatorHelpDlg { background: #35302F; }");
    auto* base = new TPanel("BasePanel", this, QColor(0x25, 0x22, 0x21));
    base->setGeometry(0, 0, 620, 462);
    QFont font("Meiryo UI");
    TtlLabel = new QLabel(base);
    TtlLabel->setObjectName("TtlLabel");
    TtlLabel->setGeometry(30, 40, 560, 30);
    TtlLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont title = font;
    title.setPixelSize(20);
    TtlLabel->setFont(title);
    TtlLabel->setStyleSheet("color: #F5F5F5; background: transparent;");
    auto* rule = new TPanel("TtlPanel", base, QColor(0x00, 0x80, 0xC0));
    rule->setGeometry(30, 70, 560, 2);
    Memo = new QPlainTextEdit(base);
    Memo->setObjectName("Memo");
    Memo->setGeometry(30, 100, 560, 340);
    MakeReadOnlyMemo(Memo);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The help opens on its text, which the keys then scroll; Tab has no
    // other stop to go to.
    Memo->setFocusPolicy(Qt::ClickFocus);
    TScreenReaderStop::Make(Memo);
    Memo->setFocus();
    QFont memo = font;
    memo.setPixelSize(12);
    Memo->setFont(memo);
    Memo->setStyleSheet("color: #F0F0F0; background: #252221;");
    SetPanelEmulatorHelpDlgTexts(*this);
}

void TPanelEmulatorHelpDlg::ShowBeside(const QWidget* emulator)
{
    if (!isVisible()) {
        // Shown first: showing centres a dialog on its owner, and the help
        // stands beside the emulator instead.
        const QRect frame = emulator->frameGeometry();
        show();
        move(frame.left() + frame.width() + 10, frame.top());
        KeepInsideScreen(*this, emulator);
    }
    raise();
}

void SetPanelEmulatorHelpDlgTexts(TPanelEmulatorHelpDlg& dlg)
{
    ApplyTextRows(&dlg, {{"", 1179}, {"TtlLabel", 1180, FontCharset}});
    dlg.Memo->clear();
    dlg.Memo->setPlainText(MessageQText(1181));
}
