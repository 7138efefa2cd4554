#include "dialogs/InstSubContFwSelDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "firmware/SubContFwChoice.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace InstSubContFwSelDlg {

constexpr int kClientWidth = 448;
constexpr int kClientHeight = 256;
constexpr int kBottomLineHeight = 8;
constexpr unsigned kFrameColour = 0x35302F;  // 0xRRGGBB
constexpr unsigned kBaseColour = 0x252221;
constexpr unsigned kGrey = 0x707070;

const char* const kTitleText = "任意のサブコントローラーF/Wをプリンタにインストールします";
const char* const kPromptText = "インストール対象を選択してください。";

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect where)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(where);
    return b;
}

}  // namespace InstSubContFwSelDlg

TInstSubContFwSelDlg::TInstSubContFwSelDlg(TDialogOwner* owner)
    : TWykDialog("InstSubContFwSelDlg", owner, true)
{
    using InstSubContFwSelDlg::MakeButton, InstSubContFwSelDlg::kBaseColour, InstSubContFwSelDlg::kBottomLineHeight,
          InstSubContFwSelDlg::kClientHeight, InstSubContFwSelDlg::kClientWidth, InstSubContFwSelDlg::kFrameColour,
          InstSubContFwSelDlg::kGrey, InstSubContFwSelDlg::kPromptText, InstSubContFwSelDlg::kTitleText;
    setWindowTitle("InstSubContFwSelDlg");
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(kClientWidth, kClientHeight);

    framePanel_ = new TPanel("FramePanel", this, RgbColour(kFrameColour));
    framePanel_->setGeometry(0, 0, kClientWidth, kClientHeight);
    bottomLinePanel_ = new TPanel("BottomLinePanel", framePanel_, RgbColour(kGrey));
    bottomLinePanel_->setGeometry(1, kClientHeight - 1 - kBottomLineHeight, kClientWidth - 2, kBottomLineHeight);
    basePanel_ = new TPanel("BasePanel", framePanel_, RgbColour(kBaseColour));
    basePanel_->setGeometry(1, 1, kClientWidth - 2, kClientHeight - 2 - kBottomLineHeight);

    ttlLabel_ = new QLabel(QString::fromUtf8(kTitleText), basePanel_);
    ttlLabel_->setObjectName("TtlLabel");
    ttlLabel_->setGeometry(24, 20, 400, 24);
    QFont title = ttlLabel_->font();
    title.setBold(true);
    ttlLabel_->setFont(title);

    auto* prompt = new QLabel(QString::fromUtf8(kPromptText), basePanel_);
    prompt->setObjectName("Label2");
    prompt->setGeometry(24, 64, 400, 20);
    SetFontColour(prompt, Qt::white);

    auto* shape = new QFrame(basePanel_);
    shape->setObjectName("Shape2");
    shape->setGeometry(46, 98, 354, 34);
    shape->setStyleSheet("#Shape2 { border: 2px solid #707070; background: transparent; }");

    combo_ = new QComboBox(basePanel_);
    combo_->setObjectName("InstTgtFwSelComboBox");
    combo_->setEditable(false);
    for (const TSubContFwSelItem& item : kSubContFwSelItems)
        combo_->addItem(QString::fromUtf8(item.text));
    combo_->setCurrentIndex(-1);
    combo_->setGeometry(50, 102, 346, 26);
    TAccessibleControl::SetCaption(combo_, prompt);

    auto* ok = MakeButton(basePanel_, "OkButton", "OK", QRect(112, 172, 100, 32));
    auto* cancel = MakeButton(basePanel_, "CancelButton", QString::fromUtf8("キャンセル"), QRect(234, 172, 100, 32));
    setTabOrder(ok, cancel);
    connect(ok, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    SetModelColoured(ttlLabel_, bottomLinePanel_);
}

int TInstSubContFwSelDlg::ItemIndex() const
{
    return combo_->currentIndex();
}

void TInstSubContFwSelDlg::OkButtonClick()
{
    done(mrOk);
}

void TInstSubContFwSelDlg::CancelButtonClick()
{
    done(mrCancel);
}

void TInstSubContFwSelDlg::keyPressEvent(QKeyEvent* event)
{
    // Neither button is the default or the cancel button: Enter and Escape
    // leave the dialog open.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        TWykDialog::keyPressEvent(event);
    }
}
