#include "pages/PanelInfoTabPage.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "lang/MessageText.h"
#include "listup/ListPageOps.h"
#include "pages/InfoFileOpen.h"
#include "pages/InfoPageHost.h"
#include "pages/InfoPageReceive.h"
#include "pages/InfoPanelFill.h"
#include "panel/PanelPicture.h"
#include "ui/UserPrompt.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

enum : int {
    MSGBOX_PNLI_PNLINFO_DLSZ_NSPT = 1496,
    MSGBOX_PNLI_PNLINFO_DL_FIN = 1497,
    PN_ACC_LCD_LINE = 812,
};

// What an opened file changes in the main window: parameter set 2.
class TPanelPageOpen final : public TInfoOpenHost {
public:
    explicit TPanelPageOpen(TInfoPageHost& host) : host_(host) {}
    TZUFIniFile& IniFile() override { return host_.IniFile(); }
    TZUFParamData& WorkParamSet() override { return host_.WorkParamSet(); }

private:
    TInfoPageHost& host_;
};

constexpr int kWheelStep = 8;
constexpr int kCellWidth = 24;

// Key-light names in frame order.
const char* const kKeyLights[] = {"G2PN_Power_LightImage", "G2PN_Right_LightImage", "G2PN_Up_LightImage",
                                  "G2PN_Left_LightImage",  "G2PN_Down_LightImage",  "G2PN_Stop_LightImage",
                                  "G2PN_Home_LightImage",  "G2PN_Enter_LightImage"};
const char* const kStatusLeds[] = {"G2_Sts_L_Led_Panel", "G2_Sts_C_Led_Panel", "G2_Sts_R_Led_Panel"};

QLabel* LcdCell(const QString& name, QWidget* parent, const QFont& font, const QColor& text)
{
    auto* label = new QLabel(" ", parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    SetFontColour(label, text);
    return label;
}

// A sheet of the picture area: a scroll box that takes the focus when clicked.
QWidget* PictureSheet(const char* name, const char* boxName, QScrollArea*& box)
{
    auto* tab = new QWidget;
    tab->setObjectName(name);
    auto* v = new QVBoxLayout(tab);
    box = new QScrollArea(tab);
    box->setObjectName(boxName);
    box->setFocusPolicy(Qt::ClickFocus);
    v->addWidget(box);
    return tab;
}

QFont LcdFont(bool bold)
{
    QFont font("Monospace");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(20);
    font.setBold(bold);
    return font;
}

// A label shows "&" as it stands: the cell texts are plain text.
void PaintCell(QLabel* label, const std::string& text, uint32_t background)
{
    label->setText(QString::fromStdString(text));
    SetBackgroundColour(label, RgbColour(background));
}

// What a screen reader reads of a display: its caption, then each line of
// its cells that shows text, without the blanks round it.
QString LcdReading(const std::vector<QLabel*>& cells, size_t lineLength)
{
    QStringList parts{MessageQText(PN_ACC_LCD_LINE)};
    for (size_t start = 0; start < cells.size(); start += lineLength) {
        QString line;
        for (size_t i = start; i < std::min(cells.size(), start + lineLength); ++i)
            line += cells[i]->text();
        if (!line.trimmed().isEmpty())
            parts << line.trimmed();
    }
    return parts.join(", ");
}

}  // namespace

TPanelInfoTabPage::TPanelInfoTabPage(TInfoPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "PN_", InfoPageToolBar, true), info_(host)
{
    hold_.SetButton(ToolButton("PN_RecvButton"));
    auto* body = new TPanel("PN_PnigBodyPanel", sheet);
    auto* bv = new QVBoxLayout(body);
    bv->setContentsMargins(0, 0, 0, 0);
    QLabel* title = SheetLabel("PN_SubTtlLabel", body, "Panel Image");
    title->setContentsMargins(20, 8, 0, 4);
    bv->addWidget(title);
    pictures_ = new QTabWidget(body);
    pictures_->setObjectName("PN_PageControl");
    // The frame chooses the sheet; the engineer does not.
    pictures_->tabBar()->hide();
    // No stop either: Tab would hand the focus to the hidden bar and stay put.
    pictures_->tabBar()->setFocusPolicy(Qt::NoFocus);
    pictures_->addTab(BuildGen1Sheet(), QString());
    pictures_->addTab(BuildGen2Sheet(), QString());
    pictures_->hide();
    bv->addWidget(pictures_, 1);
    layout_->addWidget(body, 1);

    // The controls exist now: the ordered lists by number.
    auto labels = [this](std::vector<QLabel*>& out, const char* prefix, int count) {
        for (int n = 1; n <= count; ++n)
            out.push_back(Find<QLabel>(prefix + QString::number(n)));
    };
    auto panels = [this](std::vector<TPanel*>& out, const char* prefix, int count) {
        for (int n = 1; n <= count; ++n)
            out.push_back(Find<TPanel>(prefix + QString::number(n)));
    };
    labels(LcdLabels, "Lcd_Label", kGen1CellCount);
    panels(LcdCursors, "Lcd_Cursor", kGen1CellCount);
    panels(LedShapes, "Led_Shape", kGen1LedCount);
    LedShapeErr = Find<TPanel>("Led_Shape_Err");
    LedShapePow = Find<TPanel>("Led_Shape_Pow");
    labels(G2LcdLabels, "G2_Lcd_Label", kGen2CellCount);
    panels(G2LcdCursors, "G2_Lcd_Cursor", kGen2CellCount);
    for (const char* name : kKeyLights)
        G2KeyLights.push_back(Find<QWidget>(name));
    for (const char* name : kStatusLeds)
        G2StatusLeds.push_back(Find<TPanel>(name));
    // A screen reader reads each display as its lines of text.
    TAccessibleControl::MakeReadout(Find<QWidget>("Lcd_LinePanel"), [this] { return LcdReading(LcdLabels, 20); });
    TAccessibleControl::MakeReadout(Find<QWidget>("G2PN_LcdBodyPanel"), [this] { return LcdReading(G2LcdLabels, 20); });
    ResetPictures();
}

QWidget* TPanelInfoTabPage::BuildGen1Sheet()
{
    QWidget* tab = PictureSheet("PN_GN1_TabSheet", "PN_GN1_ScrollBox", gen1Box_);
    auto* image = new TPanel("PanelImage", nullptr, QColor(0x58, 0x58, 0x58));
    image->setFixedSize(620, 260);
    const QFont font = LcdFont(false);
    // The cells stand on a clear panel of their own, which a screen reader
    // reads as the display's line.
    auto* line = new QWidget(image);
    line->setObjectName("Lcd_LinePanel");
    line->setGeometry(70, 40, static_cast<int>(kGen1CellCount) * kCellWidth, 34);
    for (size_t i = 0; i < kGen1CellCount; ++i) {
        const int x = 70 + static_cast<int>(i) * kCellWidth;
        LcdCell(QString("Lcd_Label%1").arg(i + 1), line, font, QColor(32, 32, 32))
            ->setGeometry(x - line->x(), 0, kCellWidth, 34);
        (new TPanel(QString("Lcd_Cursor%1").arg(i + 1), image))->setGeometry(x + 2, 74, kCellWidth - 4, 2);
    }
    for (size_t i = 0; i < kGen1LedCount; ++i)
        (new TPanel(QString("Led_Shape%1").arg(i + 1), image))->setGeometry(90 + static_cast<int>(i) * 70, 130, 12, 12);
    auto* err = new TPanel("Led_Shape_Err", image);
    err->SetRound(true);
    err->setGeometry(90, 190, 20, 20);
    auto* pow = new TPanel("Led_Shape_Pow", image);
    pow->SetRound(true);
    pow->setGeometry(510, 190, 20, 20);
    connect(image, &TPanel::Clicked, this, [this] { PN_GN1_ScrollBoxClick(); });
    gen1Box_->setWidget(image);
    gen1Box_->viewport()->installEventFilter(this);
    return tab;
}

QWidget* TPanelInfoTabPage::BuildGen2Sheet()
{
    QWidget* tab = PictureSheet("PN_GN2_TabSheet", "PN_GN2_ScrollBox", gen2Box_);
    auto* image = new TPanel("G2PN_BaseImage", nullptr, QColor(0x38, 0x38, 0x38));
    image->setFixedSize(900, 300);
    auto* lcd = new TPanel("G2PN_LcdBodyPanel", image, Qt::black);
    lcd->setGeometry(40, 30, 20 * kCellWidth + 20, 90);
    const QFont font = LcdFont(true);
    for (size_t i = 0; i < kGen2CellCount; ++i) {
        const int x = 10 + static_cast<int>(i % 20) * kCellWidth;
        const int y = 6 + static_cast<int>(i / 20) * 42;
        LcdCell(QString("G2_Lcd_Label%1").arg(i + 1), lcd, font, QColor(245, 245, 245))->setGeometry(x, y, kCellWidth, 34);
        auto* bar = new TPanel(QString("G2_Lcd_Cursor%1").arg(i + 1), lcd);
        bar->setGeometry(x + 2, y + 34, kCellWidth - 4, 2);
    }
    // The keys to the right of the display, each with the picture of it lit.
    for (size_t k = 0; k < kGen2KeyLightCount; ++k) {
        auto* light = new TPanel(kKeyLights[k], image, QColor(0xFF, 0xB0, 0x40));
        QString key = QString(kKeyLights[k]).mid(5);
        light->SetCaption(key.left(key.indexOf('_')));
        light->setGeometry(580 + static_cast<int>(k % 4) * 70, 40 + static_cast<int>(k / 4) * 60, 60, 40);
    }
    auto* bar = new TPanel("G2PN_StsLedBodyPanel", image, QColor(0x20, 0x20, 0x20));
    bar->setGeometry(40, 150, 3 * 100 + 8, 16);
    for (size_t s = 0; s < kGen2StatusLedCount; ++s)
        (new TPanel(kStatusLeds[s], bar))->setGeometry(4 + static_cast<int>(s) * 100, 4, 96, 8);
    connect(image, &TPanel::Clicked, this, [this] { PN_GN2_ScrollBoxClick(); });
    gen2Box_->setWidget(image);
    gen2Box_->viewport()->installEventFilter(this);
    return tab;
}

bool TPanelInfoTabPage::Offers(TPageOperation operation) const
{
    return operation == TPageOperation::Recv || operation == TPageOperation::Open || operation == TPageOperation::Clear;
}

void TPanelInfoTabPage::ResetPictures()
{
    const QColor gen1 = RgbColour(kGen1ResetColour), gen2 = RgbColour(kGen2ResetColour);
    for (QLabel* l : LcdLabels)
        PaintCell(l, " ", kGen1ResetColour);
    for (TPanel* p : LcdCursors)
        p->SetColour(gen1);
    for (TPanel* p : LedShapes)
        p->SetColour(Qt::white);
    LedShapePow->SetColour(Qt::white);
    LedShapeErr->SetColour(Qt::white);
    for (QLabel* l : G2LcdLabels)
        PaintCell(l, " ", kGen2ResetColour);
    for (TPanel* p : G2LcdCursors)
        p->SetColour(gen2);
    for (QWidget* w : G2KeyLights)
        w->hide();
    for (TPanel* p : G2StatusLeds)
        p->SetColour(gen2);
}

void TPanelInfoTabPage::MarkData(bool hasData)
{
    MarkInfoPage(info_, sheet_, "PNR", {"PN_InfoTitleLabel", "PN_SubTtlLabel"}, hasData);
}

void TPanelInfoTabPage::Clear(bool received)
{
    MarkData(false);
    ResetInfoPanel(sheet_, "PN_", received);
    pictures_->hide();
    ResetPictures();
}

void TPanelInfoTabPage::DrawGen1Panel(std::vector<uint8_t> frame)
{
    const std::optional<TGen1PanelPicture> picture = DecodeGen1Picture(frame);
    if (!picture)
        return;
    for (size_t i = 0; i < kGen1CellCount; ++i)
        PaintCell(LcdLabels[i], picture->Cells[i], kCursorOffColour);
    for (size_t i = 0; i < kGen1CellCount; ++i)
        LcdCursors[i]->SetColour(RgbColour(picture->Cursor == i ? kCursorOnColour : kCursorOffColour));
    for (size_t i = 0; i < kGen1LedCount; ++i)
        if (picture->Leds[i])
            LedShapes[i]->SetColour(RgbColour(*picture->Leds[i]));
    if (picture->ErrorLamp)
        LedShapeErr->SetColour(RgbColour(*picture->ErrorLamp));
    if (picture->PowerLamp)
        LedShapePow->SetColour(RgbColour(*picture->PowerLamp));
}

void TPanelInfoTabPage::DrawGen2Panel(std::vector<uint8_t> frame)
{
    const std::optional<TGen2PanelPicture> picture = DecodeGen2Picture(frame);
    if (!picture)
        return;
    for (size_t i = 0; i < kGen2CellCount; ++i)
        PaintCell(G2LcdLabels[i], picture->Cells[i], kGen2LcdColour);
    for (size_t i = 0; i < kGen2CellCount; ++i)
        G2LcdCursors[i]->SetColour(RgbColour(picture->Cursor == i ? kGen2CursorOnColour : kGen2LcdColour));
    for (size_t k = 0; k < kGen2KeyLightCount; ++k)
        if (picture->KeyLights[k])
            G2KeyLights[k]->setVisible(*picture->KeyLights[k]);
    for (size_t s = 0; s < kGen2StatusLedCount; ++s)
        if (picture->StatusLeds[s])
            G2StatusLeds[s]->SetColour(RgbColour(*picture->StatusLeds[s]));
}

void TPanelInfoTabPage::ShowFrame(const std::vector<uint8_t>& frame)
{
    if (PanelGenerationOf(frame.size()) == TPanelGeneration::None)
        return;
    pictures_->show();
    if (PanelGenerationOf(frame.size()) == TPanelGeneration::First) {
        DrawGen1Panel(frame);
        pictures_->setCurrentIndex(0);
    } else {
        DrawGen2Panel(frame);
        pictures_->setCurrentIndex(1);
    }
}

void TPanelInfoTabPage::Recv()
{
    std::vector<uint8_t> frame;
    TInfoReceiveSteps steps;
    steps.CaptionId = MAIN_TAB_PANEL_INFO_CAP;
    steps.FirstFile = "PnlDt";
    steps.ClearPage = [this] { Clear(true); };
    steps.TakeReply = [&frame](const std::vector<uint8_t>& reply) {
        if (PanelGenerationOf(reply.size()) == TPanelGeneration::None) {
            ShowMessageBox(GetMessageText(MSGBOX_PNLI_PNLINFO_DLSZ_NSPT), GetMessageText(MAIN_TAB_PANEL_INFO_CAP),
                           MB_OK | MB_ICONWARNING);
            return false;
        }
        // Our own copy: param.prm reuses the window's buffers.
        frame = reply;
        return true;
    };
    TInfoPanelRows rows;
    TInfoPrinter printer;
    if (!RunInfoPageReceive(info_.Printer(), info_.WorkParamSet(), steps, rows, printer))
        return;
    FillInfoPanel(sheet_, "PN_", rows);
    ShowFrame(frame);
    MarkData(true);
    ShowMessageBox(GetMessageText(MSGBOX_PNLI_PNLINFO_DL_FIN), GetMessageText(MAIN_TAB_PANEL_INFO_CAP),
                   MB_OK | MB_ICONINFORMATION);
}

void TPanelInfoTabPage::Open(const std::string& path)
{
    Clear(false);
    TInfoPanelRows rows;
    std::vector<uint8_t> frame;
    TPanelPageOpen target(info_);
    if (!OpenPanelFile(target, report_, path, rows, frame))
        return;
    FillInfoPanel(sheet_, "PN_", rows);
    ShowFrame(frame);
    MarkData(true);
    ShowMessageBox(GetMessageText(MSGBOX_LIST_UP_FIN), GetMessageText(MAIN_TAB_PANEL_INFO_CAP),
                   MB_OK | MB_ICONINFORMATION);
}

void TPanelInfoTabPage::PN_GN1_ScrollBoxClick()
{
    gen1Box_->setFocus();
}

void TPanelInfoTabPage::PN_GN2_ScrollBoxClick()
{
    gen2Box_->setFocus();
}

void TPanelInfoTabPage::PN_GN1_ScrollBoxMouseWheel(bool up)
{
    QScrollBar* bar = gen1Box_->verticalScrollBar();
    bar->setValue(bar->value() + (up ? -kWheelStep : kWheelStep));
}

void TPanelInfoTabPage::PN_GN2_ScrollBoxMouseWheel(bool up)
{
    QScrollBar* bar = gen2Box_->horizontalScrollBar();
    bar->setValue(bar->value() + (up ? -kWheelStep : kWheelStep));
}

bool TPanelInfoTabPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool gen1 = gen1Box_ && watched == gen1Box_->viewport();
    const bool gen2 = gen2Box_ && watched == gen2Box_->viewport();
    if ((gen1 || gen2) && event->type() == QEvent::Wheel) {
        const bool up = static_cast<QWheelEvent*>(event)->angleDelta().y() > 0;
        gen1 ? PN_GN1_ScrollBoxMouseWheel(up) : PN_GN2_ScrollBoxMouseWheel(up);
        return true;
    }
    if ((gen1 || gen2) && event->type() == QEvent::MouseButtonPress)
        gen1 ? PN_GN1_ScrollBoxClick() : PN_GN2_ScrollBoxClick();
    return TSheetTabPage::eventFilter(watched, event);
}
