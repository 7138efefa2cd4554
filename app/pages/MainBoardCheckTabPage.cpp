#include "pages/MainBoardCheckTabPage.h"

#include "common/TextTable.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Fixed texts of the page.
struct TFixedText {
    const char* Control;
    const char* Text;
};
const TFixedText kMainBoardTexts[] = {
    {"BC_BsnGroupBox", " 基板シリアル番号 "},
    {"BC_BsnGroupBoxLabel", " 基板シリアル番号 "},
    {"BC_OpeMaskPanel", "基板シリアル番号を入力してください"},
    {"BC_OpeGroupBox", " オペレーション "},
    {"BC_OpeGroupBoxLabel", " オペレーション "},
    {"BC_Stp1Button", "Step.1 メインF/Wインストール"},
    {"BC_Stp2Button", "Step.2 バックアップパラメータ送信"},
    {"BC_OptGroupBox", " オプション "},
    {"BC_OptGroupBoxLabel", " オプション "},
    {"BC_HstGroupBox", " 検査履歴 "},
    {"BC_HstGroupBoxLabel", " 検査履歴 "},
    {"BC_HGB_ModelLabel", "機種："},
};
const char* const kMainBoardColumns[] = {"No.", "機種名", "基板シリアル", "検査完了日時", "WYK Ver."};

}  // namespace

TMainBoardCheckTabPage::TMainBoardCheckTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "BC_", {}, false)
{
    auto* body = new QWidget(sheet);
    body->setObjectName("BC_OpltBodyPanel");
    auto* h = new QHBoxLayout(body);
    auto* left = new QWidget(body);
    auto* lv = new QVBoxLayout(left);
    auto* bsn = new QGroupBox(left);
    bsn->setObjectName("BC_BsnGroupBox");
    auto* bl = new QVBoxLayout(bsn);
    bl->addWidget(SheetLabel("BC_BsnGroupBoxLabel", bsn));
    auto* serial = new QLineEdit(bsn);
    serial->setObjectName("BC_BdSerialEdit");
    bl->addWidget(serial);
    lv->addWidget(bsn);
    auto* ope = new QGroupBox(left);
    ope->setObjectName("BC_OpeGroupBox");
    auto* ol = new QVBoxLayout(ope);
    ol->addWidget(SheetLabel("BC_OpeGroupBoxLabel", ope));
    ol->addWidget(SheetLabel("BC_OpeMaskPanel", ope));
    for (int step = 1; step <= 5; ++step)
        ol->addWidget(SheetButton(QString("BC_Stp%1Button").arg(step), ope, QString("Step.%1").arg(step)));
    ol->addWidget(SheetButton("BC_ResetButton", ope, "Reset"));
    SheetLabel("BC_Image2", ope);
    lv->addWidget(ope);
    auto* opt = new QGroupBox(left);
    opt->setObjectName("BC_OptGroupBox");
    auto* pl = new QHBoxLayout(opt);
    pl->addWidget(SheetLabel("BC_OptGroupBoxLabel", opt));
    auto* hold = new QCheckBox(opt);
    hold->setObjectName("BC_OpeHoldCheckBox");
    pl->addWidget(hold);
    auto* holdLabel = SheetLabel("BC_OpeHoldCheckBoxLabel", opt);
    pl->addWidget(holdLabel);
    hold->setFixedWidth(holdLabel->width() + 16);
    lv->addWidget(opt);
    lv->addStretch(1);
    h->addWidget(left);
    auto* hst = new QGroupBox(body);
    hst->setObjectName("BC_HstGroupBox");
    auto* hl = new QVBoxLayout(hst);
    hl->addWidget(SheetLabel("BC_HstGroupBoxLabel", hst));
    hl->addWidget(SheetLabel("BC_HGB_ModelLabel", hst));
    hl->addWidget(SheetList("BC_ListView", hst, 6), 1);
    h->addWidget(hst, 1);
    layout_->addWidget(body, 1);
    // The history box keeps to the body's height.
    body->installEventFilter(this);
}

bool TMainBoardCheckTabPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        if (auto* body = qobject_cast<QWidget*>(watched))
            if (QWidget* group = Find<QWidget>("BC_HstGroupBox"))
                group->setFixedHeight(body->height() - 10);
    return QObject::eventFilter(watched, event);
}

void TMainBoardCheckTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    (void)layout;
    for (const TFixedText& t : kMainBoardTexts)
        if (QObject* c = Find<QObject>(t.Control))
            SetControlCaption(c, QString::fromUtf8(t.Text));
    if (auto* serial = Find<QWidget>("BC_BdSerialEdit"))
        serial->setToolTip(QString::fromUtf8("基板シリアル番号入力後、Enterキー押下で確定します。"));
    if (auto* list = Find<QTreeWidget>("BC_ListView"))
        for (int i = 0; i < 5 && i < list->columnCount(); ++i)
            list->headerItem()->setText(i, QString::fromUtf8(kMainBoardColumns[i]));
    // Back to the first step.
    for (int step = 1; step <= 5; ++step)
        if (QWidget* b = Find<QWidget>(QString("BC_Stp%1Button").arg(step))) {
            b->setEnabled(step == 1);
            b->setVisible(true);
        }
    for (const char* n : {"BC_OpeMaskPanel", "BC_ResetButton", "BC_Image2", "BC_OptGroupBox"})
        if (QWidget* w = Find<QWidget>(n))
            w->show();
    for (const char* n : {"BC_OpeGroupBox", "BC_OptGroupBox"})
        if (QWidget* w = Find<QWidget>(n))
            w->setEnabled(false);
    if (QWidget* group = Find<QWidget>("BC_OpeGroupBox"))
        group->setFixedHeight(296);
    if (auto* hold = Find<QCheckBox>("BC_OpeHoldCheckBox"))
        hold->setChecked(false);
}
