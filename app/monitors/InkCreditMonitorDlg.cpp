/*
 * Builds the controls for twelve ink slots once, then fits them to the current model and fills in
 * one credit text per slot. On each showing the base dialog calls ResetAndLayout, which sets the
 * width, reads the slot codes and clears old credits; a record then reaches ShowCredits through
 * Display. The label and panel arrays share one index, so entry 0 belongs to slot 1 in each of
 * them. The controls are owned by their Qt parents, while the origin guide is held by a smart
 * pointer.
 */
#include "monitors/InkCreditMonitorDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "monitor/InkCreditView.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/MonitorMenu.h"
#include "monitor/SlotColumnLayout.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/MonitorLabel.h"
#include "monitors/OriginGuide.h"
#include "settings/ModelData.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace InkCreditMonitorDlg {

// Must not exceed 200, the top of the second row of panels, or slots 7 to 12 come into view.
constexpr int kClientHeight = 160;
// Slots 7 to 12 stand below the client area: the window shows six at most.
constexpr int kVisibleSlots = 6;

const std::vector<TTextRow> kInkCreditMonitorDlgTexts = {
    {"", 930, 0},
    {"CtrgNumLabel", 1011, FontCharset},
    {"OG_Str_Label", 1012, FontCharset},
    {"OG_Str_DummyLabel", 1012, FontCharset},
    {"CreditLabel", 1013, FontCharset},
    {"CancelBtn", 1014, 3},
};

QLabel* MakeLabel(const QString& name, QWidget* parent, QRect at, Qt::Alignment align, int pixels,
                  const QColor& colour, const char* family = "Meiryo UI", bool bold = false)
{
    return MonitorLabel(name, QString(), parent, at, align, colour, MonitorFont(pixels, bold, family));
}

}  // namespace InkCreditMonitorDlg

TInkCreditMonitorDlg::TInkCreditMonitorDlg(TLiveMonitorHost& host) : TLiveMonitorDlg("InkCreditMonitorDlg", host)
{
    using InkCreditMonitorDlg::MakeLabel, InkCreditMonitorDlg::kClientHeight, InkCreditMonitorDlg::kVisibleSlots;
    setWindowTitle(QString::fromUtf8("インククレジットモニター"));
    // Replaces the whole flag set of the base constructor, which offers a maximise button; this
    // window has a fixed size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QColor caption(0x30, 0x30, 0x30);
    MakeLabel("CtrgNumLabel", this, {10, 20, 100, 20}, Qt::AlignRight | Qt::AlignVCenter, 11, caption);
    guide_ = std::make_unique<TOriginGuide>(this, QRect(10, 45, 100, 18), QString());
    QLabel* credit = MakeLabel("CreditLabel", this, {10, 80, 100, 14}, Qt::AlignRight | Qt::AlignVCenter, 11, caption);
    for (int i = 0; i < 12; ++i) {
        const size_t k = size_t(i);
        const QString n = QString::number(i + 1);
        auto* panel = new TPanel("SL" + n + "_Panel", this, QColor(0xF0, 0xF0, 0xF0));
        // Slot 8, for example, has i = 7: column 1 gives x = 240 and the second row gives y = 200.
        panel->setGeometry(120 + 120 * (i % kVisibleSlots), i < kVisibleSlots ? 10 : 200, 110, 100);
        auto* back = new TPanel("SL" + n + "_Back_Shape", panel, QColor(0xF0, 0xF0, 0xF0));
        back->setGeometry(0, 0, 110, 100);
        back->setFrameShape(QFrame::Box);
        QLabel* number = MakeLabel("H" + n + "_Num_Label", panel, {40, 10, 30, 20}, Qt::AlignCenter, 19,
                                   QColor(0x10, 0x10, 0x10), "Arial", true);
        number->setText(n);
        // Created before the letter label on the same rectangle, because Qt draws later siblings
        // on top.
        SlotClrShapes[k] = new TPanel("SlotClr_" + n + "Shape", panel, QColor(0xF0, 0xF0, 0xF0));
        SlotClrShapes[k]->setGeometry(10, 35, 90, 18);
        SlcLabels[k] = MakeLabel("H" + n + "_Slc_Label", panel, {10, 35, 90, 18}, Qt::AlignCenter, 13,
                                 QColor(0xF0, 0xF0, 0xF0), "Arial");
        auto* bevel = new QFrame(panel);
        bevel->setObjectName("Bevel" + n);
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
        bevel->setGeometry(10, 55, 90, 5);
        CreditLabels[k] =
            MakeLabel("Credit_" + n + "Label", panel, {10, 70, 90, 14}, Qt::AlignCenter, 11, QColor(0x30, 0x30, 0x30));
        CreditLabels[k]->setText("*");
        // Read as its row's caption and its slot's number and colour.
        TAccessibleControl::SetValueCaptions(CreditLabels[k], {credit, number, SlcLabels[k]});
    }
    CancelBtn = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(380, 120, 80, 30);
    connect(CancelBtn, &QPushButton::clicked, this, &TInkCreditMonitorDlg::CancelBtnClick);
    // Six columns of 120 after the 120 wide caption area make 840; ResetAndLayout later sets the
    // model's own width.
    setFixedSize(840, kClientHeight);
    // Comes last, since the texts go to controls that must already exist.
    Finish();
}

// Defined here, where TOriginGuide is a complete type, as unique_ptr needs in order to delete it;
// the header only declares the class.
TInkCreditMonitorDlg::~TInkCreditMonitorDlg() = default;

void TInkCreditMonitorDlg::SetInkCreditMonitorDlgTexts()
{
    ApplyTextRows(this, InkCreditMonitorDlg::kInkCreditMonitorDlgTexts);
}

void TInkCreditMonitorDlg::ResetAndLayout()
{
    const TModelData& model = CurrentModel();
    setFixedSize(InkCreditClientWidth(DecimalOrZero(model.InkSlotCount)), InkCreditMonitorDlg::kClientHeight);
    // Reads the width just set, so the resize has to come first: at 840 the 80 wide button lands
    // at x = 380.
    CancelBtn->move(width() / 2 - CancelBtn->width() / 2, CancelBtn->y());
    guide_->Arrange(false);
    // A layout code that is short or holds a bad character shows blank slots.
    SlotCodes = ModelSlotCodes(&model);
    for (size_t i = 0; i < SlotCodes.size(); ++i) {
        const slot_color_data& colour = HeadColorTable(SlotCodes[i]);
        SlcLabels[i]->setText(QString::fromUtf8(colour.name));
        SetFontColour(SlcLabels[i], BgrColour(colour.text_color));
        SlotClrShapes[i]->SetColour(BgrColour(colour.back_color));
        // Drops the credits of an earlier showing, which may belong to another model.
        CreditLabels[i]->setText("-");
    }
}

void TInkCreditMonitorDlg::ShowCredits(const sysrpt_binary_data& record)
{
    // Element 0 of chip_info is skipped: label 0, for slot 1, reads element 1 and label 11 reads
    // element 12. All twelve labels are written, including those of slots outside the window.
    for (size_t i = 0; i < CreditLabels.size(); ++i)
        ShowValueText(CreditLabels[i],
                      QString::fromStdString(InkCreditText(static_cast<uint32_t>(record.chip_info[i + 1].ink_credit))));
}
