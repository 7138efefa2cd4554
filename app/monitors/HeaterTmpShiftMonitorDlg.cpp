#include "monitors/HeaterTmpShiftMonitorDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "lang/MessageText.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/HeaterGroupBox.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/TrendChart.h"
#include "ui/UserPrompt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace HeaterTmpShiftMonitorDlg {

constexpr int kNoHeaterDataCaption = 932;
constexpr int kNoHeaterDataText = 1790;
// Zones of the heater record shown as the groups Pre, Pla and Aft.
constexpr std::array<size_t, kHeaterGroups> kGroupZones = {0, 1, 3};

// Legend mark and chart line of each thermistor, the same in every group.
const std::array<QColor, kHeaterThermistors> kLegendColours = {
    QColor(0xFF, 0, 0), QColor(0, 0x80, 0), QColor(0, 0, 0x80), QColor(0xFF, 0x80, 0)};
const std::array<QColor, kHeaterThermistors> kLineColours = {
    QColor(0xFF, 0, 0), QColor(0, 0x80, 0), QColor(0, 0, 0xFF), QColor(0xFF, 0x80, 0)};


QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent, int pixels, bool bold,
                  const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(MonitorFont(pixels, bold));
    SetFontColour(label, colour);
    return label;
}

}  // namespace HeaterTmpShiftMonitorDlg

THeaterTmpShiftMonitorDlg::THeaterTmpShiftMonitorDlg(TLiveMonitorHost& host)
    : TLiveMonitorDlg("HeaterTmpShiftMonitorDlg", host)
{
    // This form keeps its own captions in every language.
    setWindowTitle(QString::fromUtf8("ヒーター温度遷移モニタリング"));
    HeaterTmpShiftPanel = new TPanel("HeaterTmpShiftPanel", this, QColor(0xF0, 0xF0, 0xF0));
    HeaterTmpShiftPanel->setGeometry(0, 0, 800, 420);
    BuildGroup(0, "Pre", " Pre ", "Series", 1);
    BuildGroup(1, "Pla", " Platen ", "FastLineSeries", 5);
    BuildGroup(2, "Aft", " After ", "FastLineSeries", 1);
    CancelButton = new QPushButton(QString::fromUtf8("閉じる"), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setFont(MonitorFont(12));
    CancelButton->setGeometry(710, 430, 80, 30);
    connect(CancelButton, &QPushButton::clicked, this, &THeaterTmpShiftMonitorDlg::CancelButtonClick);
    resize(800, 469);
    Finish();
}

void THeaterTmpShiftMonitorDlg::BuildGroup(int group, const char* prefix, const char* caption,
                                           const char* firstSeries, int seriesBase)
{
    using HeaterTmpShiftMonitorDlg::MakeLabel, HeaterTmpShiftMonitorDlg::kLegendColours,
          HeaterTmpShiftMonitorDlg::kLineColours;
    const QString p = prefix;
    auto* panel = new TPanel(p + "_TempShiftPanel", HeaterTmpShiftPanel, QColor(0xF0, 0xF0, 0xF0));
    panel->setGeometry(0, group * kHeaterGroupPitch, 800, kHeaterGroupPitch);
    auto* box = new THeaterGroupBox(caption, panel, 200);
    box->setObjectName(p + "GroupBox");
    box->setFont(MonitorFont(16, true));
    SetFontColour(box, QColor(0x33, 0x33, 0x33));
    box->Chart = TTrendChart::Make(p + "_Temp_Chart", box, kHeaterThermistors, 0, 60);
    for (int n = 0; n < kHeaterThermistors; ++n) {
        box->Chart->SetSeriesColour(n, kLineColours[size_t(n)]);
        box->Chart->NameSeries(n, QString(firstSeries) + QString::number(seriesBase + n),
                               QString::fromUtf8("サーミスタ ") + QChar(0xFF11 + n));
    }
    auto* bevel = new QFrame(box);
    bevel->setObjectName(p + "_Bevel");
    bevel->setFrameShape(QFrame::HLine);
    // The line along the bottom edge of the designed 150 x 23 bevel at top 20.
    bevel->setGeometry(0, 41, 150, 3);
    box->RightColumn.push_back({bevel, {170, 41}});
    const QColor titleColour(0x33, 0x33, 0x33), greyColour(0x55, 0x55, 0x55);
    auto* legend = MakeLabel(p + "_LegTtlLabel", QString::fromUtf8("凡例"), box, 13, true, titleColour);
    legend->adjustSize();
    box->RightColumn.push_back({legend, {155, 20}});
    auto* tempTitle = MakeLabel(p + "_TempTtlLabel", QString::fromUtf8("現在温度"), box, 13, true, titleColour);
    tempTitle->resize(55, 17);
    box->RightColumn.push_back({tempTitle, {75, 20}});
    for (int n = 0; n < kHeaterThermistors; ++n) {
        const QString stem = p + "_Tmst" + QString::number(n + 1);
        const int row = 18 * n;
        auto* shape = new TPanel(stem + "_LineShape", box, kLegendColours[size_t(n)]);
        shape->resize(10, 4);
        box->RightColumn.push_back({shape, {170, 53 + row}});
        auto* title = MakeLabel(stem + "_TtlLabel", QString::fromUtf8("サーミスタ %1 :").arg(n + 1), box, 13, false,
                                greyColour);
        title->adjustSize();
        box->RightColumn.push_back({title, {155, 45 + row}});
        auto* value = MakeLabel(stem + "_ValLabel", "35", box, 13, false, palette().color(QPalette::WindowText));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->resize(25, 17);
        box->RightColumn.push_back({value, {70, 45 + row}});
        auto* unit = MakeLabel(stem + "_UnitLabel", "[C]", box, 11, false, greyColour);
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        unit->resize(17, 17);
        box->RightColumn.push_back({unit, {40, 45 + row}});
        // Read as its group's title, its thermistor's caption, the column's heading and the unit.
        TAccessibleControl::SetValueCaptions(value, {box, title, tempTitle, unit});
        TmstControls[size_t(group)][LineShape][size_t(n)] = shape;
        TmstControls[size_t(group)][TtlLabel][size_t(n)] = title;
        TmstControls[size_t(group)][ValLabel][size_t(n)] = value;
        TmstControls[size_t(group)][UnitLabel][size_t(n)] = unit;
    }
    box->setGeometry(10, 10, 780, 130);
    GroupPanels[size_t(group)] = panel;
    GroupBoxes[size_t(group)] = box;
    GroupCharts[size_t(group)] = box->Chart;
}

THeaterTmpShiftMonitorDlg::TGroupHistory& THeaterTmpShiftMonitorDlg::History(int group)
{
    return group == 0 ? PreTmstHistory : group == 1 ? PlaTmstHistory : AftTmstHistory;
}

void THeaterTmpShiftMonitorDlg::ResetAndLayout()
{
    for (int g = 0; g < kHeaterGroups; ++g) {
        for (int n = 0; n < kHeaterThermistors; ++n) {
            GroupCharts[size_t(g)]->SetSeriesActive(n, true);
            GroupCharts[size_t(g)]->ClearSeries(n);
            static_cast<QLabel*>(TmstControls[size_t(g)][ValLabel][size_t(n)])->clear();
            for (int k = 0; k < TmstKinds; ++k)
                TmstControls[size_t(g)][size_t(k)][size_t(n)]->setVisible(true);
        }
        for (auto& history : History(g))
            history.Reset();
    }
    ArrangeHeaterGroups();
}

void THeaterTmpShiftMonitorDlg::HideThermistor(int group, int index)
{
    if (index < 0 || index >= kHeaterThermistors)
        return;
    GroupCharts[size_t(group)]->SetSeriesActive(index, false);
    for (int k = 0; k < TmstKinds; ++k)
        TmstControls[size_t(group)][size_t(k)][size_t(index)]->setVisible(false);
}

void THeaterTmpShiftMonitorDlg::ArrangeHeaterGroups()
{
    counts_ = ArrangeHeaterGroupPanels(MonitorModelNumbers(&CurrentModel()), kHeaterGroupPitch, GroupPanels, GroupBoxes,
                                       [this](int group, int n) { HideThermistor(group, n); });
    SetClientSize(800, HeaterMonitorClientHeight(counts_, CancelButton->height()));
}

void THeaterTmpShiftMonitorDlg::FormResize()
{
    const THeaterGroupsLayout layout =
        HeaterGroupsLayout(counts_, width(), height(), CancelButton->width(), CancelButton->height());
    HeaterTmpShiftPanel->setGeometry(0, 0, width(), layout.PanelHeight);
    for (int g = 0; g < kHeaterGroups; ++g) {
        const TMonitorRect& r = layout.Groups[size_t(g)];
        if (r.Height > 0) {
            GroupPanels[size_t(g)]->setGeometry(r.Left, r.Top, r.Width, r.Height);
            GroupBoxes[size_t(g)]->setGeometry(10, 10, r.Width - 20, r.Height - 10);
        }
    }
    CancelButton->move(layout.ButtonLeft, layout.ButtonTop);
}

void THeaterTmpShiftMonitorDlg::ShowHeaterTemperatures(const sysrpt_binary_data& record)
{
    for (int g = 0; g < kHeaterGroups; ++g) {
        const size_t zone = HeaterTmpShiftMonitorDlg::kGroupZones[size_t(g)];
        const auto& readings = record.heater_controller.zone_readings[zone].temperature;
        for (size_t n = 0; n < kHeaterThermistors; ++n) {
            History(g)[n].Push(readings[n]);
            ShowValueText(static_cast<QLabel*>(TmstControls[size_t(g)][ValLabel][n]),
                          QString::fromStdString(HeaterTempText(readings[n])));
        }
    }
    for (int g = 0; g < kHeaterGroups; ++g)
        for (size_t n = 0; n < kHeaterThermistors; ++n) {
            std::vector<double> values;
            values.reserve(kMonitorHistoryLength);
            for (uint16_t reading : History(g)[n])
                values.push_back(HeaterTempPlot(reading));
            GroupCharts[size_t(g)]->Plot(int(n), values);
        }
}

bool THeaterTmpShiftMonitorDlg::TickAllowed(const sysrpt_binary_data& live)
{
    const std::string caption = GetMessageText(HeaterTmpShiftMonitorDlg::kNoHeaterDataCaption);
    if (live.heater_controller.zone_readings[0].temperature[0] != 0xFFFF)
        return true;
    close();
    ShowMessageBox(GetMessageText(HeaterTmpShiftMonitorDlg::kNoHeaterDataText), caption, MB_OK | MB_ICONWARNING);
    return false;
}
