#include "dialogs/HeadRankDigitSelDlg.h"

#include "common/AccessibleControl.h"
#include "common/MemoText.h"
#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "common/TextTable.h"
#include "dialogs/HeadRankDialogHost.h"
#include "headrank/HeadRankMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

THeadRankDigitSelDlg::THeadRankDigitSelDlg(TDialogOwner* owner, THeadRankDialogHost& host)
    : TWykDialog("HeadRankDigitSelDlg", owner, true), host_(host)
{
    setFixedSize(360, 250);
    TtlLabel = new QLabel(this);
    TtlLabel->setObjectName("TtlLabel");
    TtlLabel->setGeometry(16, 10, 330, 24);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    MakeReadOnlyMemo(Memo1);
    // A note to read and copy from: a click gives it the focus, Tab passes it
    // by, and the dialog opens on its choice.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    TScreenReaderStop::Make(Memo1);
    Memo1->setGeometry(16, 40, 330, 64);
    auto radio = [this](const char* name, const char* labelName, int top) {
        auto* button = new QRadioButton(this);
        button->setObjectName(name);
        button->setGeometry(40, top, 20, 24);
        auto* label = new QLabel(this);
        label->setObjectName(labelName);
        label->setGeometry(64, top, 200, 24);
        TAccessibleControl::SetCaption(button, label);
        connect(button, &QRadioButton::toggled, this, [this] { UpdateOk(); });
        return button;
    };
    Digit40_RadioButton = radio("Digit40_RadioButton", "Digit40_RadioButtonLabel", 116);
    Digit24_RadioButton = radio("Digit24_RadioButton", "Digit24_RadioButtonLabel", 146);
    OkButton = new QPushButton(this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(150, 196, 90, 30);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(250, 196, 90, 30);
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    BottomLinePanel->setGeometry(0, 244, 360, 6);
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    SetHeadRankDigitSelDlgTexts(this);
    UpdateOk();
}

void SetHeadRankDigitSelDlgTexts(THeadRankDigitSelDlg* dlg)
{
    ApplyTextRows(dlg, {{"TtlLabel", 1182, FontCharset},
                        {"Digit40_RadioButtonLabel", 1185, FontCharset},
                        {"Digit24_RadioButtonLabel", 1186, FontCharset},
                        {"OkButton", 1187, FontCharset},
                        {"CancelButton", 1188, FontCharset},
                        {"Memo1", -1, FontCharset}});
}

void THeadRankDigitSelDlg::showEvent(QShowEvent* event)
{
    CentreOnOwner();
    const QColor colour = host_.ModelColour();
    SetFontColour(TtlLabel, colour);
    BottomLinePanel->SetColour(colour);
    QString memo;
    if (RegisteredRankDigits != 0) {
        if (RegisteredRankDigits == 24)
            Digit24_RadioButton->setChecked(true);
        else if (RegisteredRankDigits == 40)
            Digit40_RadioButton->setChecked(true);
        memo = QString::fromStdString(FormatText(GetMessageText(HRKDIGSEL_MEMO_NOWDIGIT_CAP), {RegisteredRankDigits})) +
               "\n";
    } else {
        Digit40_RadioButton->setChecked(true);
    }
    Memo1->setPlainText(memo + MessageQText(HRKDIGSEL_MEMO_SELDIGIT_CAP));
    UpdateOk();
    TWykDialog::showEvent(event);
}

void THeadRankDigitSelDlg::UpdateOk()
{
    OkButton->setEnabled(Digit24_RadioButton->isChecked() || Digit40_RadioButton->isChecked());
}

void THeadRankDigitSelDlg::OkButtonClick()
{
    if (Digit24_RadioButton->isChecked())
        SelectedRankDigits = 24;
    else if (Digit40_RadioButton->isChecked())
        SelectedRankDigits = 40;
    else
        return;
    accept();
}
