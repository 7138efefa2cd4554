#include "dialogs/RtcSetDateEntryDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "functions/CalendarDate.h"
#include "functions/FunctionMessages.h"
#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr const char* kCaption = "RTC 設定日時登録";
constexpr int kFirstYear = 2007;

QComboBox* NewCombo(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setGeometry(x, y, width, 24);
    return box;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, width, 24);
    return label;
}

void Fill(QComboBox* box, int from, int to, const char* format)
{
    for (int v = from; v <= to; ++v)
        box->addItem(QString::asprintf(format, v));
}

}  // namespace

TRtcSetDateEntryDlg::TRtcSetDateEntryDlg(TDialogOwner* owner) : TWykDialog("RtcSetDateEntryDlg", owner, true)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    setFixedSize(420, 230);
    TtlLabel = NewLabel(this, "TtlLabel", QString::fromUtf8("プリンタに設定する任意のRTC日時を登録してください"), 16, 12, 390);
    NewLabel(this, "NoteLabel", QString::fromUtf8("※リストボックスは直接入力も可能です"), 16, 40, 390);
    QLabel* year = NewLabel(this, "YearLabel", "  Year : ", 16, 76, 70);
    Year_CmbBox = NewCombo(this, "Year_CmbBox", 86, 76, 80);
    QLabel* month = NewLabel(this, "MonthLabel", "  Month : ", 170, 76, 70);
    Month_CmbBox = NewCombo(this, "Month_CmbBox", 240, 76, 56);
    QLabel* day = NewLabel(this, "DayLabel", "  Day : ", 300, 76, 56);
    Day_CmbBox = NewCombo(this, "Day_CmbBox", 356, 76, 56);
    QLabel* time = NewLabel(this, "TimeLabel", "   Time : ", 16, 112, 70);
    Hour_CmbBox = NewCombo(this, "Hour_CmbBox", 86, 112, 56);
    NewLabel(this, "ColonLabel", " : ", 146, 112, 20);
    Min_CmbBox = NewCombo(this, "Min_CmbBox", 170, 112, 56);
    TAccessibleControl::SetCaption(Year_CmbBox, year);
    TAccessibleControl::SetCaption(Month_CmbBox, month);
    TAccessibleControl::SetCaption(Day_CmbBox, day);
    TAccessibleControl::SetCaption(Hour_CmbBox, time);
    TAccessibleControl::SetValueCaptions(Min_CmbBox, {time});  // the time's minutes, behind the hour
    Fill(Month_CmbBox, 1, 12, "%d");
    Fill(Day_CmbBox, 1, 31, "%d");
    Fill(Hour_CmbBox, 0, 23, "%02d");
    Fill(Min_CmbBox, 0, 59, "%02d");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK_Button");
    ok->setGeometry(210, 170, 90, 30);
    auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
    cancel->setObjectName("Cancel_Button");
    cancel->setGeometry(310, 170, 90, 30);
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    BottomLinePanel->setGeometry(0, 224, 420, 6);
    connect(ok, &QPushButton::clicked, this, [this] { OK_ButtonClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetModelColoured(TtlLabel, BottomLinePanel);
}

void TRtcSetDateEntryDlg::showEvent(QShowEvent* event)
{
    Year_CmbBox->clear();
    Fill(Year_CmbBox, kFirstYear, GetLocalSystemTime().year, "%d");
    Year_CmbBox->setCurrentIndex(Year_CmbBox->count() - 1);
    for (QComboBox* box : {Month_CmbBox, Day_CmbBox, Hour_CmbBox, Min_CmbBox})
        box->setCurrentIndex(0);
    TWykDialog::showEvent(event);
}

void TRtcSetDateEntryDlg::OK_ButtonClick()
{
    TRtcDateTexts texts;
    texts.Year = Year_CmbBox->currentText().trimmed().toStdString();
    texts.Month = Month_CmbBox->currentText().trimmed().toStdString();
    texts.Day = Day_CmbBox->currentText().trimmed().toStdString();
    texts.Hour = Hour_CmbBox->currentText().trimmed().toStdString();
    texts.Minute = Min_CmbBox->currentText().trimmed().toStdString();
    TSystemTime entry = Entered;
    if (ReadRtcDateEntry(texts, entry) != 0)
        return;
    if (ShowMessageBox(GetMessageText(MSGBOX_SEQ_START_CONF), kCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    Entered = entry;
    accept();
}
