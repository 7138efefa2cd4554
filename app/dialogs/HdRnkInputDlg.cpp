#include "dialogs/HdRnkInputDlg.h"

#include "common/FieldValidator.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "dialogs/RankKeyFilter.h"
#include "headrank/HeadRankMessages.h"
#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace HdRnkInputDlg {

constexpr int kFieldWidth = 8;
constexpr int kPanelHeight = 32;
constexpr int kClientWidth = 360;
constexpr qreal kOwnerDimmed = 64.0 / 255.0;

}  // namespace HdRnkInputDlg

THdRnkInputDlg::THdRnkInputDlg(TDialogOwner* dialogOwner, QWidget* owner, TPanel* ownerBottomLine)
    : TWykDialog("HdRnkInputDlg", dialogOwner, false), owner_(owner), ownerBottomLine_(ownerBottomLine)
{
    auto* keyFilter = new TRankKeyFilter(this);
    for (int j = 0; j < kFields; ++j) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString("RankPanel%1").arg(j + 1));
        auto* label = new QLabel(panel);
        label->setObjectName(QString("RankLabel%1").arg(j + 1));
        label->setGeometry(16, 4, 100, 24);
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString("RankEdit%1").arg(j + 1));
        edit->setGeometry(120, 4, 200, 24);
        edit->setMaxLength(HdRnkInputDlg::kFieldWidth);
        edit->setProperty("Tag", 2);
        keyFilter->Attach(edit);
        FieldPanels[static_cast<size_t>(j)] = panel;
        FieldLabels[static_cast<size_t>(j)] = label;
        FieldEdits[static_cast<size_t>(j)] = edit;
    }
    ButtonPanel = new QWidget(this);
    ButtonPanel->setObjectName("ButtonPanel");
    InputButton = new QPushButton(ButtonPanel);
    InputButton->setObjectName("InputButton");
    InputButton->setGeometry(150, 8, 90, 30);
    CancelButton = new QPushButton(ButtonPanel);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(250, 8, 90, 30);
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    connect(InputButton, &QPushButton::clicked, this, [this] { InputButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    SetHdRnkInputDlgTexts(this);
}

void SetHdRnkInputDlgTexts(THdRnkInputDlg* dlg)
{
    std::vector<TTextRow> rows = {{"InputButton", 1190, FontCharset}, {"CancelButton", 1191, FontCharset}};
    static const char* const kFieldNames[] = {"RankLabel1", "RankLabel2", "RankLabel3", "RankLabel4", "RankLabel5",
                                              "RankEdit1",  "RankEdit2",  "RankEdit3",  "RankEdit4",  "RankEdit5"};
    for (const char* name : kFieldNames)
        rows.push_back({name, -1, FontCharset});
    ApplyTextRows(dlg, rows);
}

void THdRnkInputDlg::showEvent(QShowEvent* event)
{
    using HdRnkInputDlg::kClientWidth, HdRnkInputDlg::kFieldWidth, HdRnkInputDlg::kOwnerDimmed,
          HdRnkInputDlg::kPanelHeight;
    for (int j = 0; j < kFields; ++j) {
        FieldPanels[static_cast<size_t>(j)]->hide();
        FieldEdits[static_cast<size_t>(j)]->clear();
    }
    ExpectedLength = RankLength;
    const int rest = ExpectedLength % kFieldWidth;
    const int shown = std::min(kFields, ExpectedLength / kFieldWidth + (rest ? 1 : 0));
    for (int j = 0; j < shown; ++j) {
        QWidget* panel = FieldPanels[static_cast<size_t>(j)];
        panel->setGeometry(0, j * kPanelHeight, kClientWidth, kPanelHeight);
        FieldEdits[static_cast<size_t>(j)]->setMaxLength(j == shown - 1 && rest ? rest : kFieldWidth);
        FieldLabels[static_cast<size_t>(j)]->setText(QString("ID-%1/%2: ").arg(j + 1).arg(shown));
        panel->show();
    }
    ButtonPanel->setGeometry(0, shown * kPanelHeight, kClientWidth, 46);
    BottomLinePanel->setGeometry(0, ButtonPanel->geometry().bottom() + 1, kClientWidth, 6);
    setFixedSize(kClientWidth, BottomLinePanel->geometry().bottom() + 1);
    CentreOnOwner();
    if (ownerBottomLine_) {
        ownerColour_ = ownerBottomLine_->Colour();
        BottomLinePanel->SetColour(ownerColour_);
        ownerBottomLine_->SetColour(QColor(0x70, 0x70, 0x70));
    }
    if (owner_)
        owner_->setWindowOpacity(kOwnerDimmed);
    const QString code = QString::fromStdString(HandOverRank);
    int at = 0;
    for (int j = 0; j < shown && at < code.size(); ++j) {
        QLineEdit* edit = FieldEdits[static_cast<size_t>(j)];
        edit->setText(code.mid(at, edit->maxLength()));
        at += edit->maxLength();
    }
    TWykDialog::showEvent(event);
}

void THdRnkInputDlg::hideEvent(QHideEvent* event)
{
    if (owner_)
        owner_->setWindowOpacity(1.0);
    if (ownerBottomLine_)
        ownerBottomLine_->SetColour(ownerColour_);
    TWykDialog::hideEvent(event);
}

void THdRnkInputDlg::InputButtonClick()
{
    std::string joined;
    bool held = true;
    for (int j = 0; j < kFields; ++j) {
        if (FieldPanels[static_cast<size_t>(j)]->isHidden())
            continue;
        const QLineEdit* edit = FieldEdits[static_cast<size_t>(j)];
        joined += edit->text().toStdString();
        held = held && TFieldValidator::Holds(edit);
    }
    if (!held) {
        ShowMessageBox(GetMessageText(MSGBOX_HRKINPT_RNKCHR_ERR), GetMessageText(MSGBOX_HRKINPT_TTL),
                       MB_OK | MB_ICONWARNING);
        return;
    }
    if (static_cast<int>(joined.size()) != ExpectedLength) {
        ShowMessageBox(GetMessageText(MSGBOX_HRKINPT_RNKDIG_DIF), GetMessageText(MSGBOX_HRKINPT_TTL),
                       MB_OK | MB_ICONWARNING);
        return;
    }
    HandOverRank = joined;
    accept();
}
