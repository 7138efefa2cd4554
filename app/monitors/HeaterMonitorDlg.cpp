/*
 * Builds the heater, airknife, blower and UV lamp boxes once, then adapts them to the model and
 * fills them from live records. The Build methods sort the value edits into setEdits_ and
 * readingEdits_, which ResetAndLayout empties and repaints before ArrangeLayout places everything
 * for the model. ShowHeaterSystem reaches the thermistor edits through TmstEdits and many of the
 * others by object name, so the names given while building have to match those it looks up.
 * TickAllowed closes the window when the heater box is in use but the first reading is missing.
 */
#include "monitors/HeaterMonitorDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "lang/MessageText.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "ui/UserPrompt.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace HeaterMonitorDlg {

// One text number for two uses: the window's caption in the table below and the title of the
// warning in TickAllowed.
constexpr int kCaptionAndWarningTitle = 931;
constexpr int kNoHeaterDataText = 1790;
// The rows heard by their place where they show no title (MON_ACC_HEATER_ROW1...).
constexpr int kRowNames = 834;
// Zones of the heater record shown as the rows Pre, Pla and Aft.
constexpr std::array<size_t, kStateRows> kRowZones = {0, 1, 3};
// Start of the object names of a row's widgets, both when they are built and when ShowHeaterSystem
// looks them up. The Pre row's print temperature is Pre_Prt_Edit.
const char* const kRowPrefixes[kStateRows] = {"Pre", "Pla", "Aft"};
const char* const kRowPanels[kStateRows] = {"PrePanel", "PlatenPanel", "AfterPanel"};
const char* const kDesignRowTitles[kStateRows] = {"Pre:", "Platen:", "After:"};

const QColor kReadingBack(0xE5, 0xE5, 0xE5);
const QColor kSetBack(0xAC, 0xD6, 0xFF);
const QColor kNoDataBack(0xF0, 0xF0, 0xF0);
const QColor kValueText(0x30, 0x30, 0x30);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGreyText(0x80, 0x80, 0x80);
const QColor kLime(0x00, 0xFF, 0x00);

const std::vector<TTextRow> kHeaterMonitorDlgTexts = {
    {"", kCaptionAndWarningTitle, FontCharset},
    {"HeaterNum1Label", 1016, FontCharset},
    {"HeaterNum2Label", 1017, FontCharset},
    {"HeaterNum3Label", 1018, FontCharset},
    {"HeaterNum4Label", 1019, FontCharset},
    {"HeaterPrtLabel", 1020, FontCharset},
    {"HeaterStbLabel", 1021, FontCharset},
    {"StbToLabel", 1022, FontCharset},
    {"AnfSetLabel", 1023, FontCharset},
    {"AnfNum1Label", 1024, FontCharset},
    {"AnfNum2Label", 1025, FontCharset},
    {"HeatCompLabel", 1026, FontCharset},
    {"PrtActLabel", 1027, FontCharset},
    {"CancelBtn", 1028, FontCharset},
};


// The object name is more than a tag: ArrangeLayout finds HeatCompLabel by it.
QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent, QRect at,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QColor& colour = kValueText)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(MonitorFont(11));
    label->setAlignment(align);
    label->setGeometry(at);
    SetFontColour(label, colour);
    return label;
}

// The fixed top of 10 suits the 40-pixel rows, where a box 21 high leaves 10 above and 9 below.
// The UV box has no such row and moves its edit afterwards.
QLineEdit* MakeBox(const QString& name, QWidget* parent, int left, int width)
{
    return MonitorValueEdit(name, parent, {left, 10, width, 21});
}

// A box of the record: its text, and the no-data mark that stays until the
// next showing.
void Put(QLineEdit* edit, const TStateBox& box, const QColor& noDataBack = kNoDataBack)
{
    SetValueText(edit, QString::fromStdString(box.Text));
    // Only the missing-data case paints; a box with data keeps its present colours, and
    // ResetAndLayout is what paints a mark away. The edit's own text colour is passed back in, so
    // a thermistor blanked by BlankThermistor, whose text has the colour of its back, stays
    // unreadable after a record is put into it.
    if (box.NoData)
        PaintValueEdit(edit, noDataBack, edit->palette().color(QPalette::Text));
}

void Put(QLineEdit* celsiusBox, QLineEdit* fahrenheitBox, uint16_t celsius)
{
    // Both boxes start from the same raw reading, so each one decides for itself whether there is
    // data, and the Fahrenheit value does not depend on the text shown in Celsius.
    Put(celsiusBox, StateBox16(celsius));
    Put(fahrenheitBox, StateFahrenheitBox16(celsius));
}

// The three boxes of a 120-px cell (Celsius, Fahrenheit, AD) at a left.
std::array<QLineEdit*, 3> MakeCell(const QString& stem, const char* const suffixes[3], QWidget* parent, int left)
{
    // In a cell at 0 the boxes span 5 to 30, 35 to 65 and 70 to 115. The unit captions use the
    // same lefts of 5, 35 and 70, so a change here has to be made there too.
    return {MakeBox(stem + suffixes[0], parent, left + 5, 25), MakeBox(stem + suffixes[1], parent, left + 35, 30),
            MakeBox(stem + suffixes[2], parent, left + 70, 45)};
}

void Stack(QWidget* widget, int left, int top, int width, int height) { widget->setGeometry(left, top, width, height); }

// The boxes of a cell are read as the caption of their row, the heading of
// the cell and each the unit under it.
void CaptionCell(const std::array<QLineEdit*, 3>& boxes, QWidget* row, QLabel* heading,
                 const std::vector<QLabel*>& units)
{
    // Needs one unit label for each of the three boxes; a shorter list would be read past its end.
    for (size_t u = 0; u < boxes.size(); ++u)
        TAccessibleControl::SetValueCaptions(boxes[u], {row, heading, units[u]});
}

}  // namespace HeaterMonitorDlg

THeaterMonitorDlg::THeaterMonitorDlg(TLiveMonitorHost& host) : TLiveMonitorDlg("HeaterMonitorDlg", host)
{
    setWindowTitle(QString::fromUtf8("ヒーターモニター"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const char* const groups[StateBoxKinds][2] = {
        {"Htr_GroupBox", " Heater "}, {"Akf_GroupBox", " Airknife "}, {"Blw_GroupBox", " Blower "},
        {"Uvl_GroupBox", " UV Lamp "}};
    // The places as built, before a model is applied: the heater box ends at 10 + 230 = 240 and
    // the next one starts at 250. ArrangeLayout later gives each visible box the rectangle worked
    // out for the model.
    const int tops[StateBoxKinds] = {10, 250, 370, 550};
    const int heights[StateBoxKinds] = {230, 110, 169, 70};
    for (int k = 0; k < StateBoxKinds; ++k) {
        auto* box = new QGroupBox(groups[k][1], this);
        box->setObjectName(groups[k][0]);
        box->setFont(MonitorFont(16, true));
        SetFontColour(box, QColor(0x33, 0x33, 0x33));
        box->setGeometry(10, tops[k], 920, heights[k]);
        GroupBoxes[size_t(k)] = box;
    }
    // The Build methods take their parent from GroupBoxes, so the loop above has to run first.
    BuildHeaterBox();
    BuildAirknifeBox();
    BuildBlowerBox();
    BuildUvBox();
    CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setFont(MonitorFont(12));
    CancelBtn->setGeometry(430, 630, 80, 30);
    connect(CancelBtn, &QPushButton::clicked, this, &THeaterMonitorDlg::CancelBtnClick);
    setFixedSize(940, 670);
    // Last, since ResetAndLayout and ShowHeaterSystem use the widgets made above without checking
    // for null.
    Finish();
}

void THeaterMonitorDlg::SetHeaterMonitorDlgTexts() { ApplyTextRows(this, HeaterMonitorDlg::kHeaterMonitorDlgTexts); }

// Stacks five strips of 40 pixels in the box: the headings at 20, the three value rows at 60, 100
// and 140, and the lamps at 180. The headings and the value rows share the same left and width, so
// a column has the same x in each of them.
void THeaterMonitorDlg::BuildHeaterBox()
{
    using HeaterMonitorDlg::CaptionCell, HeaterMonitorDlg::MakeBox, HeaterMonitorDlg::MakeCell,
          HeaterMonitorDlg::MakeLabel, HeaterMonitorDlg::Stack, HeaterMonitorDlg::kDesignRowTitles,
          HeaterMonitorDlg::kNoDataBack, HeaterMonitorDlg::kRowPanels, HeaterMonitorDlg::kRowPrefixes;
    QGroupBox* box = GroupBoxes[StateHeaterBox];
    Ht_TtlPanel = new TPanel("Ht_TtlPanel", box);
    Stack(Ht_TtlPanel, 10, 20, 900, 40);
    // Headings of the set cells, with their unit captions below.
    const struct {
        const char* name;
        const char* text;
        int left, width;
        std::vector<const char*> units;
    } headings[] = {
        {"HeaterPrtLabel", "作画温度", 60, 120, {"[C]", "[F]", "[AD]"}},
        {"HeaterStbLabel", "待機温度", 180, 120, {"[C]", "[F]", "[AD]"}},
        {"StbToLabel", "待機T.O.時間", 300, 100, {"[min]"}},
    };
    // Each heading with its units, then each thermistor's number with its
    // units: the captions of the columns below them.
    std::array<QLabel*, 3> setHeadings{};
    std::array<std::vector<QLabel*>, 3> setUnits;
    std::array<QLabel*, 4> tmstHeadings{};
    std::array<std::vector<QLabel*>, 4> tmstUnits;
    for (size_t k = 0; k < std::size(headings); ++k) {
        const auto& h = headings[k];
        setHeadings[k] =
            MakeLabel(h.name, QString::fromUtf8(h.text), Ht_TtlPanel, {h.left, 0, h.width, 20}, Qt::AlignCenter);
        const int cellLefts[3] = {5, 35, 70};
        for (size_t u = 0; u < h.units.size(); ++u) {
            // A heading with a single unit has one box below it instead of a cell: 300 + 30 = 330
            // is the left of the time-out edit made in each row. The others follow the three boxes
            // of a cell.
            const int left = h.units.size() == 1 ? h.left + 30 : h.left + cellLefts[u];
            setUnits[k].push_back(MakeLabel(QString(h.name) + "Unit" + QString::number(u + 1), h.units[u],
                                            Ht_TtlPanel, {left, 20, h.units.size() == 1 ? 40 : 45, 20},
                                            Qt::AlignCenter, QColor(0x50, 0x50, 0x50)));
        }
    }
    const QString fullDigits[4] = {"１", "２", "３", "４"};
    for (int n = 0; n < 4; ++n) {
        auto* column = new TPanel(QString("Ttl_T%1Panel").arg(n + 1), Ht_TtlPanel);
        // The thermistors run from right to left: number 1 stands at 410 + 3 * 120 = 770 and
        // number 4 at 410.
        Stack(column, 410 + (3 - n) * 120, 0, 120, 40);
        tmstHeadings[size_t(n)] = MakeLabel(QString("HeaterNum%1Label").arg(n + 1), fullDigits[n], column,
                                            {0, 0, 120, 20}, Qt::AlignCenter);
        const char* units[3] = {"[C]", "[F]", "[AD]"};
        const int lefts[3] = {5, 35, 70};
        for (int u = 0; u < 3; ++u)
            tmstUnits[size_t(n)].push_back(MakeLabel(QString("Ttl_T%1Unit%2").arg(n + 1).arg(u + 1), units[u],
                                                     column, {lefts[u], 20, 45, 20}, Qt::AlignLeft | Qt::AlignVCenter,
                                                     QColor(0x50, 0x50, 0x50)));
        // Row 0 of TmstColumnPanels holds the heading columns, and row r + 1 the columns of value
        // row r, so that ArrangeLayout can show and move headings and values in one loop.
        TmstColumnPanels[0][size_t(n)] = column;
    }

    // ShowHeaterSystem spells out the print and standby suffixes again in its lookups, so these
    // strings have to change in both places. The thermistor edits are reached through TmstEdits
    // instead.
    const char* const tmstSuffixes[3] = {"_Heater_Edit", "_Heater_F_Edit", "_Ad_Edit"};
    const char* const prtSuffixes[3] = {"_Prt_Edit", "_Prt_F_Edit", "_PrtAd_Edit"};
    const char* const stbSuffixes[3] = {"_Stb_Edit", "_Stb_F_Edit", "_StbAd_Edit"};
    for (int r = 0; r < kStateRows; ++r) {
        const QString p = kRowPrefixes[r];
        auto* row = new TPanel(kRowPanels[r], box);
        Stack(row, 10, 60 + 40 * r, 900, 40);
        RowPanels[size_t(r)] = row;
        QLabel* title = MakeLabel(p + "_TtlLabel", kDesignRowTitles[r], row, {0, 0, 50, 40},
                                  Qt::AlignRight | Qt::AlignVCenter);
        RowTitleLabels[size_t(r)] = title;
        // The lefts of 60 and 180 are those of the two temperature headings, which puts each cell
        // under its heading.
        const auto print = MakeCell(p, prtSuffixes, row, 60);
        const auto standby = MakeCell(p, stbSuffixes, row, 180);
        CaptionCell(print, title, setHeadings[0], setUnits[0]);
        CaptionCell(standby, title, setHeadings[1], setUnits[1]);
        // Membership in setEdits_ or readingEdits_ decides the back colour an edit gets in
        // ResetAndLayout. An edit left out of both would be neither emptied nor repainted there.
        setEdits_.insert(setEdits_.end(), print.begin(), print.end());
        setEdits_.insert(setEdits_.end(), standby.begin(), standby.end());
        QLineEdit* timeOut = MakeBox(p + "_StbTo_Edit", row, 330, 40);
        TAccessibleControl::SetValueCaptions(timeOut, {title, setHeadings[2], setUnits[2][0]});
        setEdits_.push_back(timeOut);
        for (int n = 0; n < 4; ++n) {
            auto* column = new TPanel(p + QString("_T%1Panel").arg(n + 1), row);
            Stack(column, 410 + (3 - n) * 120, 0, 120, 40);
            TmstColumnPanels[size_t(r) + 1][size_t(n)] = column;
            const auto cell = MakeCell(p + QString::number(n + 1), tmstSuffixes, column, 0);
            CaptionCell(cell, title, tmstHeadings[size_t(n)], tmstUnits[size_t(n)]);
            for (int k = 0; k < TmstKinds; ++k) {
                // The cell comes as Celsius, Fahrenheit, AD, and the kind index has to run in that
                // order, because ShowHeaterSystem picks the edits by the names of the kinds.
                TmstEdits[size_t(r)][size_t(k)][size_t(n)] = cell[size_t(k)];
                readingEdits_.push_back(cell[size_t(k)]);
            }
        }
    }

    SubInfoPanel = new TPanel("SubInfoPanel", box);
    Stack(SubInfoPanel, 10, 180, 900, 40);
    Heat_Cmp_Panel = new TPanel("Heat_Cmp_Panel", SubInfoPanel);
    Stack(Heat_Cmp_Panel, 0, 0, 450, 40);
    Prt_Act_Panel = new TPanel("Prt_Act_Panel", SubInfoPanel);
    Stack(Prt_Act_Panel, 450, 0, 450, 40);
    QLabel* heatComp = MakeLabel("HeatCompLabel", QString::fromUtf8("温め完了:"), Heat_Cmp_Panel,
                                 {300, 10, 100, 20}, Qt::AlignRight | Qt::AlignVCenter);
    Heat_Cmp_Shape = new TPanel("Heat_Cmp_Shape", Heat_Cmp_Panel, kNoDataBack);
    // At 410 the lamp is 40 from the right end of its 450-pixel half, the distance ArrangeLayout
    // keeps for other widths.
    Stack(Heat_Cmp_Shape, 410, 12, 30, 15);
    MonitorLamp(Heat_Cmp_Shape, {heatComp}, kFlagLampWords);
    QLabel* prtAct = MakeLabel("PrtActLabel", QString::fromUtf8("作画中:"), Prt_Act_Panel, {0, 10, 100, 20},
                               Qt::AlignRight | Qt::AlignVCenter);
    Prt_Act_Shape = new TPanel("Prt_Act_Shape", Prt_Act_Panel, kNoDataBack);
    Stack(Prt_Act_Shape, 110, 12, 30, 15);
    MonitorLamp(Prt_Act_Shape, {prtAct}, kFlagLampWords);
}

void THeaterMonitorDlg::BuildAirknifeBox()
{
    using HeaterMonitorDlg::MakeCell, HeaterMonitorDlg::MakeLabel, HeaterMonitorDlg::Stack;
    QGroupBox* box = GroupBoxes[StateAirknifeBox];
    auto* titles = new TPanel("Akf_TtlPanel", box);
    Stack(titles, 10, 20, 900, 40);
    auto* values = new TPanel("Akf_ValPanel", box);
    Stack(values, 10, 60, 900, 40);
    const char* units[3] = {"[C]", "[F]", "[AD]"};
    const int unitLefts[3] = {5, 35, 70};
    const struct {
        const char* heading;
        const char* text;
        const char* stem;
        // Used for the heading in the title strip and for the cell in the value strip; both strips
        // start at x = 10, so the two line up.
        int left;
    } cells[] = {
        {"AnfSetLabel", "設定温度", "Akf_Set", 60},
        {"AnfNum1Label", "１", "Akf1_Heater", 410},
        {"AnfNum2Label", "２", "Akf2_Heater", 530},
    };
    const char* const setSuffixes[3] = {"_Edit", "_F_Edit", "_Ad_Edit"};
    const char* const knifeSuffixes[3] = {"_Edit", "_F_Edit", "_Ad_Edit"};
    for (const auto& c : cells) {
        QLabel* heading =
            MakeLabel(c.heading, QString::fromUtf8(c.text), titles, {c.left, 0, 120, 20}, Qt::AlignCenter);
        std::vector<QLabel*> unitLabels;
        for (int u = 0; u < 3; ++u)
            unitLabels.push_back(MakeLabel(QString(c.stem) + "Unit" + QString::number(u + 1), units[u], titles,
                                           {c.left + unitLefts[u], 20, 45, 20}, Qt::AlignLeft | Qt::AlignVCenter,
                                           QColor(0x50, 0x50, 0x50)));
        // The stem alone tells the set temperature from the two knives' readings, and with it the
        // list the edits join below. A renamed stem would move them to the reading colour and
        // break the lookups in ShowHeaterSystem.
        const bool set = QString(c.stem) == "Akf_Set";
        const auto boxes = MakeCell(c.stem, set ? setSuffixes : knifeSuffixes, values, c.left);
        // The row of values has no caption but the box's title.
        HeaterMonitorDlg::CaptionCell(boxes, box, heading, unitLabels);
        for (QLineEdit* e : boxes)
            (set ? setEdits_ : readingEdits_).push_back(e);
    }
}

void THeaterMonitorDlg::BuildBlowerBox()
{
    using HeaterMonitorDlg::MakeLabel, HeaterMonitorDlg::Stack, HeaterMonitorDlg::kGreyText;
    auto* panel = new TPanel("Blw_Panel", GroupBoxes[StateBlowerBox]);
    Stack(panel, 10, 20, 760, 140);
    QLabel* firmware = MakeLabel("Blw_Fw_TtlLabel", "F/W", panel, {10, 5, 320, 20});
    QLabel* control = MakeLabel("Blw_Fw_CntTtlLabel", QString::fromUtf8("制御状態：　"), panel, {10, 35, 100, 20},
                                Qt::AlignRight | Qt::AlignVCenter);
    // This text and the one of the error label only stand in until ResetAndLayout clears them;
    // ShowHeaterSystem then writes the states of the record.
    Blw_Fw_Cnt_StsLabel = MakeLabel("Blw_Fw_Cnt_StsLabel", QString::fromUtf8("イニシャル"), panel, {110, 35, 230, 20});
    QLabel* error = MakeLabel("Blw_Fw_ErrTtlLabel", QString::fromUtf8("エラー状態：　"), panel, {10, 60, 100, 20},
                              Qt::AlignRight | Qt::AlignVCenter);
    Blw_Fw_Err_StsLabel =
        MakeLabel("Blw_Fw_Err_StsLabel", QString::fromUtf8("ウォームアップ異常"), panel, {110, 60, 230, 20});
    TAccessibleControl::SetValueCaptions(Blw_Fw_Cnt_StsLabel, {control, firmware});
    TAccessibleControl::SetValueCaptions(Blw_Fw_Err_StsLabel, {error, firmware});
    MakeLabel("Blw_Hw_TtlLabel", "H/W", panel, {410, 5, 320, 20});
    const struct {
        const char* stem;
        const char* title;
        const char* cell0;
        const char* cell1;
    } rows[4] = {
        {"Blw_Temp", "温度：　", "正常(0)", "加熱検知(1)"},
        {"Blw_Fan", "FAN：　", "正常(0)", "停止(1)"},
        {"Blw_WmUp", "WmUp信号：　", "OFF(0)", "ON(1)"},
        {"Blw_Sw", "SW：　", "非押下(0)", "押下(1)"},
    };
    // The row index is also the index into LitCell when a record is shown, so the order of the
    // rows above must stay that of the decoded blower view.
    for (int r = 0; r < 4; ++r) {
        const int top = 35 + 25 * r;
        // Right-aligned at the designed right edge (490), reaching further left for the caption.
        MakeLabel(QString(rows[r].stem) + "_TtlLabel", QString::fromUtf8(rows[r].title), panel, {400, top, 90, 22},
                  Qt::AlignRight | Qt::AlignVCenter);
        auto* frame = new TPanel(QString(rows[r].stem) + "_Frame", panel, kGreyText);
        // The grey frame shows as a border of one pixel around the two cells: 1 + 90 + 90 + 1 =
        // 182 across and 1 + 20 + 1 = 22 down.
        Stack(frame, 490, top, 182, 22);
        const char* texts[2] = {rows[r].cell0, rows[r].cell1};
        for (int c = 0; c < 2; ++c) {
            auto* cell = MakeLabel(QString(rows[r].stem) + "_" + QString::number(c) + "_Label",
                                   QString::fromUtf8(texts[c]), frame, {1 + 90 * c, 1, 90, 20}, Qt::AlignCenter);
            // A child label does not paint its own background by default, so without this the lit
            // and unlit colours set through the palette's Window role would not be seen.
            cell->setAutoFillBackground(true);
            BlowerCells[size_t(r)][size_t(c)] = cell;
        }
    }
}

void THeaterMonitorDlg::BuildUvBox()
{
    UV_Temp_Edit = HeaterMonitorDlg::MakeBox("UV_Temp_Edit", GroupBoxes[StateUvBox], 10, 30);
    // MakeBox sets the top to 10, meant for a row panel; here the parent is the group box itself,
    // and the edit is moved down to stand level with its unit label.
    UV_Temp_Edit->move(10, 30);
    UV_Temp_Edit->setFont(MonitorFont(16));
    // Painted here because the edit is in neither setEdits_ nor readingEdits_; ResetAndLayout
    // clears its text but leaves its colours alone.
    PaintValueEdit(UV_Temp_Edit, HeaterMonitorDlg::kReadingBack, HeaterMonitorDlg::kValueText);
    QLabel* unit = HeaterMonitorDlg::MakeLabel("Uv_Temp_UnitLabel", "[C]", GroupBoxes[StateUvBox], {45, 30, 30, 21},
                                               Qt::AlignLeft | Qt::AlignVCenter, QColor(0x50, 0x50, 0x50));
    TAccessibleControl::SetValueCaptions(UV_Temp_Edit, {GroupBoxes[StateUvBox], unit});
}

// Brings the window back to its empty state, then lays it out for the model. This is also where
// the missing-data marks left by earlier records go away.
void THeaterMonitorDlg::ResetAndLayout()
{
    using HeaterMonitorDlg::kGreyText, HeaterMonitorDlg::kNoDataBack, HeaterMonitorDlg::kReadingBack,
          HeaterMonitorDlg::kSetBack, HeaterMonitorDlg::kSilver, HeaterMonitorDlg::kValueText;
    for (QLineEdit* edit : readingEdits_) {
        edit->clear();
        PaintValueEdit(edit, kReadingBack, kValueText);
    }
    for (QLineEdit* edit : setEdits_) {
        edit->clear();
        PaintValueEdit(edit, kSetBack, kValueText);
    }
    Heat_Cmp_Shape->SetColour(kNoDataBack);
    Prt_Act_Shape->SetColour(kNoDataBack);
    Blw_Fw_Cnt_StsLabel->clear();
    Blw_Fw_Err_StsLabel->clear();
    for (auto& row : BlowerCells)
        for (QLabel* cell : row) {
            // Only two roles of the cell's palette are replaced, so its other colours stay. Until
            // a record is shown, both cells of every row look unlit.
            QPalette palette = cell->palette();
            palette.setColor(QPalette::Window, kSilver);
            palette.setColor(QPalette::WindowText, kGreyText);
            cell->setPalette(palette);
        }
    UV_Temp_Edit->clear();
    // Has to follow the repainting above. It blanks the thermistors the model lacks by giving them
    // text in the colour of their back, and the loop over readingEdits_ would make that text
    // readable again.
    ArrangeLayout();
}

// Hides values without hiding the edits: back and text get the same colour, so what
// ShowHeaterSystem writes into them later cannot be read. It goes on writing all four thermistors
// of each row whatever the model has.
void THeaterMonitorDlg::BlankThermistor(int row, int index)
{
    for (int k = 0; k < TmstKinds; ++k) {
        QLineEdit* edit = TmstEdits[size_t(row)][size_t(k)][size_t(index)];
        edit->clear();
        PaintValueEdit(edit, HeaterMonitorDlg::kNoDataBack, HeaterMonitorDlg::kNoDataBack);
    }
}

void THeaterMonitorDlg::ArrangeLayout()
{
    // The model the launcher names; a name the map lacks counts as 0, 0, 0.
    const TMonitorModelNumbers model = MonitorModelNumbers(MonitorModel());
    // All places are worked out first and only applied below. The button's width is passed in
    // because the result also holds the button's place.
    const THeaterStateLayout l =
        ArrangeHeaterStateLayout(model.SeriesCode, model.HeaterLayout, model.ModelNumber, CancelBtn->width());
    for (int r = 0; r < kStateRows; ++r) {
        RowTitleLabels[size_t(r)]->setText(QString::fromStdString(l.RowTitles[size_t(r)]));
        // A row the model gives no title is heard by its place, so that its
        // values are told apart from the other rows'.
        TAccessibleControl::HearCaptionAs(
            RowTitleLabels[size_t(r)],
            l.RowTitles[size_t(r)].empty() ? MessageQText(HeaterMonitorDlg::kRowNames + r) : QString());
        RowPanels[size_t(r)]->setVisible(l.RowVisible[size_t(r)]);
        // BlankFrom is the first index to blank: 2 blanks thermistors 3 and 4, and 4 blanks none.
        for (int n = l.BlankFrom[size_t(r)]; n < 4; ++n)
            BlankThermistor(r, n);
    }
    for (size_t row = 0; row < kStateColumnRows; ++row)
        for (size_t n = 0; n < 4; ++n) {
            TPanel* column = TmstColumnPanels[row][n];
            // A negative left marks a column the model does not have. Other values count from 410,
            // where the thermistor area begins, so a left of 120 puts the column at x = 530.
            column->setVisible(l.ColumnLeft[row][n] >= 0);
            if (l.ColumnLeft[row][n] >= 0)
                column->move(410 + l.ColumnLeft[row][n], 0);
        }
    Ht_TtlPanel->resize(l.RowWidth, 40);
    for (int r = 0; r < kStateRows; ++r) {
        RowPanels[size_t(r)]->resize(l.RowWidth, 40);
        // A row with a negative top keeps its old place.
        if (l.RowTop[size_t(r)] >= 0)
            RowPanels[size_t(r)]->move(10, l.RowTop[size_t(r)]);
    }
    HeaterMonitorDlg::Stack(SubInfoPanel, 10, l.LampRowTop, l.RowWidth, 40);
    HeaterMonitorDlg::Stack(Heat_Cmp_Panel, 0, 0, l.LampPanelWidth, 40);
    HeaterMonitorDlg::Stack(Prt_Act_Panel, l.LampPanelWidth, 0, l.LampPanelWidth, 40);
    // The heating lamp keeps to the right edge of its half, the printing lamp to the left.
    Heat_Cmp_Shape->move(l.LampPanelWidth - 40, 12);
    // The label is 100 wide and so ends 10 pixels before the lamp. With a half 450 wide it goes to
    // 300 and the lamp to 410, the places they were built at.
    Heat_Cmp_Panel->findChild<QLabel*>("HeatCompLabel")->move(l.LampPanelWidth - 150, 10);
    for (int k = 0; k < StateBoxKinds; ++k) {
        GroupBoxes[size_t(k)]->setVisible(l.BoxVisible[size_t(k)]);
        const TMonitorRect& r = l.Boxes[size_t(k)];
        // The rectangle is applied only to a box that is shown; a hidden one keeps its former
        // geometry.
        if (l.BoxVisible[size_t(k)])
            GroupBoxes[size_t(k)]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
    CancelBtn->move(l.ButtonLeft, l.ButtonTop);
    setFixedSize(l.ClientWidth, l.ClientHeight);
}

// Writes one record into every box, including those hidden or blanked for the model, and does no
// layout. Missing values are marked by Put, so ResetAndLayout has to run before a new showing to
// take old marks off.
void THeaterMonitorDlg::ShowHeaterSystem(const sysrpt_binary_data& record)
{
    using HeaterMonitorDlg::Put, HeaterMonitorDlg::kGreyText, HeaterMonitorDlg::kLime, HeaterMonitorDlg::kNoDataBack,
          HeaterMonitorDlg::kRowPrefixes, HeaterMonitorDlg::kRowZones, HeaterMonitorDlg::kSilver,
          HeaterMonitorDlg::kValueText;
    const heater_controller_record& heater = record.heater_controller;
    for (size_t n = 0; n < 4; ++n)
        for (size_t r = 0; r < kStateRows; ++r) {
            // The row index is not the zone index: the Aft row, index 2, reads zone 3, and zone 2
            // of the record is not shown.
            const heater_zone_readings& zone = heater.zone_readings[kRowZones[r]];
            Put(TmstEdits[r][Celsius][n], TmstEdits[r][Fahrenheit][n], zone.temperature[n]);
            Put(TmstEdits[r][Ad][n], StateBox16(zone.temperature_ad[n]));
        }
    for (size_t k = 0; k < 2; ++k) {
        // Knives count from 0 in the record and from 1 in the object names: index 1 gives the stem
        // Akf2_Heater, and its Celsius edit is Akf2_Heater_Edit.
        const QString stem = QString("Akf%1_Heater").arg(k + 1);
        Put(findChild<QLineEdit*>(stem + "_Edit"), findChild<QLineEdit*>(stem + "_F_Edit"),
            record.airknife_temperature[k]);
        // Knife 2's AD box is marked in the button face colour.
        Put(findChild<QLineEdit*>(stem + "_Ad_Edit"), StateBox32(uint32_t(record.airknife_temperature_ad[k])),
            k == 1 ? palette().color(QPalette::Button) : kNoDataBack);
    }
    for (size_t r = 0; r < kStateRows; ++r) {
        // The settings use the same mapping from row to zone as the readings, so a row shows both
        // for the same zone.
        const heater_zone_settings& set = heater.zone_settings[kRowZones[r]];
        const QString p = kRowPrefixes[r];
        Put(findChild<QLineEdit*>(p + "_Prt_Edit"), findChild<QLineEdit*>(p + "_Prt_F_Edit"), set.set_print_temperature);
        Put(findChild<QLineEdit*>(p + "_PrtAd_Edit"), StateBox16(set.set_print_temperature_ad));
        Put(findChild<QLineEdit*>(p + "_Stb_Edit"), findChild<QLineEdit*>(p + "_Stb_F_Edit"),
            set.set_standby_temperature);
        Put(findChild<QLineEdit*>(p + "_StbAd_Edit"), StateBox16(set.set_standby_temperature_ad));
        Put(findChild<QLineEdit*>(p + "_StbTo_Edit"), StateBox16(set.standby_timeout));
    }
    Heat_Cmp_Shape->SetColour(RgbColour(FlagLampRgb(heater.warm_up_complete_flag)));
    Prt_Act_Shape->SetColour(RgbColour(FlagLampRgb(heater.printing_flag)));
    // There is one set cell for the airknife, filled from the first element of the record's set
    // values.
    Put(findChild<QLineEdit*>("Akf_Set_Edit"), findChild<QLineEdit*>("Akf_Set_F_Edit"),
        record.set_airknife_temperature[0]);
    Put(findChild<QLineEdit*>("Akf_Set_Ad_Edit"), StateBox32(uint32_t(record.set_airknife_temperature_ad[0])));

    // One status word is decoded into the two firmware texts and, for each hardware row, the
    // number of the cell to light.
    const TBlowerView blower = BlowerViewOf(uint32_t(record.blower_status));
    ShowValueText(Blw_Fw_Cnt_StsLabel, QString::fromStdString(blower.ControlText));
    ShowValueText(Blw_Fw_Err_StsLabel, QString::fromStdString(blower.ErrorText));
    for (size_t r = 0; r < BlowerCells.size(); ++r)
        for (int c = 0; c < 2; ++c) {
            // At most one cell of a row is lit. A LitCell value other than 0 or 1 leaves both
            // cells unlit.
            const bool lit = blower.LitCell[r] == c;
            QPalette palette = BlowerCells[r][size_t(c)]->palette();
            palette.setColor(QPalette::Window, lit ? kLime : kSilver);
            palette.setColor(QPalette::WindowText, lit ? kValueText : kGreyText);
            BlowerCells[r][size_t(c)]->setPalette(palette);
        }
    // Goes straight to the text without Put, so this edit never gets the missing-data back colour.
    SetValueText(UV_Temp_Edit, QString::fromStdString(StateUvText(record.uv_led_temperature)));
}

// Decides whether a live record may be processed. It refuses only when the heater box belongs to
// the model's layout and the first thermistor of the first zone reads 0xFFFF; the other
// thermistors are not looked at.
bool THeaterMonitorDlg::TickAllowed(const sysrpt_binary_data& live)
{
    // isVisibleTo asks whether the box would show if the dialog did, so the answer follows the
    // layout even while the dialog itself is not on screen. A plain isVisible would be false then
    // and let the record through.
    if (live.heater_controller.zone_readings[0].temperature[0] != 0xFFFF ||
        !GroupBoxes[StateHeaterBox]->isVisibleTo(this))
        return true;
    // The window is closed before the warning is put up, so the message does not stand over an
    // empty monitor.
    close();
    ShowMessageBox(GetMessageText(HeaterMonitorDlg::kNoHeaterDataText),
                   GetMessageText(HeaterMonitorDlg::kCaptionAndWarningTitle), MB_OK | MB_ICONWARNING);
    return false;
}
