#include "monitors/HeaterTmpShiftLoggingDlg.h"

#include "common/Panel.h"
#include "common/SafeName.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/HeaterGroupBox.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorFont.h"
#include "monitors/TrendChart.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace HeaterTmpShiftLoggingDlg {

constexpr int kBoxTitle = 933;
constexpr int kLogNotWritten = 2033;
// The logging setup dialog's heater mode.
constexpr unsigned kHeaterLoggingMode = 4;
constexpr int kDetailHeight = 30, kLineHeight = 4;

const TTempLoggingKind kHeaterTmpShiftLogging = {&kHeadLogFormat, kHeaterLoggingMode, kBoxTitle, 0x0000FF};

// Legend mark and chart line of each thermistor, the same in every group.
const std::array<QColor, kHeaterThermistors> kLegendColours = {BgrColour(0x0000FF), BgrColour(0x008000),
                                                               BgrColour(0x800000), BgrColour(0x0080FF)};
const std::array<QColor, kHeaterThermistors> kLineColours = {BgrColour(0x0000FF), BgrColour(0x008000),
                                                             BgrColour(0xFF0000), BgrColour(0x0080FF)};
// Names of each group's four series.
const std::array<std::array<const char*, kHeaterThermistors>, kHeaterGroups> kSeriesNames = {{
    {"Series1", "Series2", "Series3", "Series4"},
    {"FastLineSeries1", "FastLineSeries4", "FastLineSeries5", "FastLineSeries6"},
    {"FastLineSeries7", "FastLineSeries8", "FastLineSeries9", "FastLineSeries10"},
}};

}  // namespace HeaterTmpShiftLoggingDlg

THeaterTmpShiftLoggingDlg::THeaterTmpShiftLoggingDlg(TLiveMonitorHost& host)
    : TTempLoggingDlg("HeaterTmpShiftLoggingDlg", host, HeaterTmpShiftLoggingDlg::kHeaterTmpShiftLogging)
{
    setWindowTitle(QString::fromUtf8("ヒーター温度遷移ロギング"));
    HeaterTmpShiftPanel = new TPanel("HeaterTmpShiftPanel", this, BgrColour(0xF0F0F0));
    const std::array<const char*, kHeaterGroups> prefixes = {"Pre", "Pla", "Aft"};
    const auto captions = HeaterGroupCaptions(0);
    for (int g = 0; g < kHeaterGroups; ++g)
        BuildGroup(g, prefixes[size_t(g)], captions[size_t(g)].c_str());
    Finish();
}

void THeaterTmpShiftLoggingDlg::BuildGroup(int group, const char* prefix, const char* caption)
{
    const QString p = prefix;
    auto* panel = new TPanel(p + "_TempShiftPanel", HeaterTmpShiftPanel, BgrColour(0xF0F0F0));
    panel->setGeometry(0, group * kHeaterLogGroupPitch, 800, kHeaterLogGroupPitch);
    auto* box = new THeaterGroupBox(caption, panel, 130);
    box->setObjectName(p + "GroupBox");
    box->setFont(MonitorFont(16, true));
    SetFontColour(box, BgrColour(0x303030));
    box->Chart = TTrendChart::Make(p + "_Temp_Chart", box, kHeaterThermistors, 0, 60);
    box->Chart->SetValueTitle("[C]");
    for (int n = 0; n < kHeaterThermistors; ++n) {
        box->Chart->SetSeriesColour(n, HeaterTmpShiftLoggingDlg::kLineColours[size_t(n)]);
        box->Chart->NameSeries(n, HeaterTmpShiftLoggingDlg::kSeriesNames[size_t(group)][size_t(n)],
                               QString::fromUtf8("サーミスタ ") + QChar(0xFF11 + n));
    }
    auto* bevel = new QFrame(box);
    bevel->setObjectName(p + "_Bevel");
    bevel->setFrameShape(QFrame::HLine);
    // The line along the bottom edge of the designed 80 x 23 bevel at top 25.
    bevel->resize(80, 3);
    box->RightColumn.push_back({bevel, {100, 46}});
    auto* legend = new QLabel(QString::fromUtf8("凡例"), box);
    legend->setObjectName(p + "_LegTtlLabel");
    legend->setFont(MonitorFont(13, true));
    SetFontColour(legend, BgrColour(0x333333));
    legend->adjustSize();
    box->RightColumn.push_back({legend, {85, 25}});
    for (int n = 0; n < kHeaterThermistors; ++n) {
        const QString stem = p + "_Tmst" + QString::number(n + 1);
        auto* shape = new TPanel(stem + "_LineShape", box, HeaterTmpShiftLoggingDlg::kLegendColours[size_t(n)]);
        shape->resize(10, 4);
        box->RightColumn.push_back({shape, {100, 58 + 18 * n}});
        auto* title = new QLabel(QString::fromUtf8("サーミスタ %1").arg(n + 1), box);
        title->setObjectName(stem + "_TtlLabel");
        title->setFont(MonitorFont(13));
        SetFontColour(title, BgrColour(0x555555));
        title->adjustSize();  // the designed 61 px hold the caption only in the designer's narrower face
        box->RightColumn.push_back({title, {85, 50 + 18 * n}});
        TmstControls[size_t(group)][LineShape][size_t(n)] = shape;
        TmstControls[size_t(group)][TtlLabel][size_t(n)] = title;
    }
    box->setGeometry(10, 10, 780, 140);
    GroupPanels[size_t(group)] = panel;
    GroupBoxes[size_t(group)] = box;
    GroupCharts[size_t(group)] = box->Chart;
}

TLoggingSettingTexts THeaterTmpShiftLoggingDlg::LoggingSettings()
{
    const TZUFIniFile& ini = Host().Settings();
    return {ini.HtTLFldPath, ini.HtTLTime, ini.HtTLInterval};
}

std::vector<TTrendChart*> THeaterTmpShiftLoggingDlg::Charts() const
{
    return {GroupCharts.begin(), GroupCharts.end()};
}

std::vector<int64_t> THeaterTmpShiftLoggingDlg::Samples(const sysrpt_binary_data& live)
{
    return HeaterLogSamples(live);
}

void THeaterTmpShiftLoggingDlg::HideThermistor(int group, int index)
{
    if (index < 0 || index >= kHeaterThermistors)
        return;
    GroupCharts[size_t(group)]->SetSeriesActive(index, false);
    for (int k = 0; k < TmstKinds; ++k)
        TmstControls[size_t(group)][size_t(k)][size_t(index)]->setVisible(false);
}

int THeaterTmpShiftLoggingDlg::ShowLayout()
{
    for (int g = 0; g < kHeaterGroups; ++g)
        for (int n = 0; n < kHeaterThermistors; ++n) {
            GroupCharts[size_t(g)]->SetSeriesActive(n, true);
            for (int k = 0; k < TmstKinds; ++k)
                TmstControls[size_t(g)][size_t(k)][size_t(n)]->setVisible(true);
        }
    ArrangeHeaterGroups();
    return HeaterTmpShiftLoggingDlg::kDetailHeight + HeaterTmpShiftLoggingDlg::kLineHeight +
           HeaterMonitorClientHeight(counts_, CancelButton->height(), kHeaterLogGroupPitch);
}

void THeaterTmpShiftLoggingDlg::ArrangeHeaterGroups()
{
    const TMonitorModelNumbers model = MonitorModelNumbers(&CurrentModel());
    counts_ = ArrangeHeaterGroupPanels(model, kHeaterLogGroupPitch, GroupPanels, GroupBoxes,
                                       [this](int group, int n) { HideThermistor(group, n); });
    columns_ = HeaterLogColumns(HeaterGroupCaptions(model.SeriesCode), counts_);
}

std::optional<int> THeaterTmpShiftLoggingDlg::LayOutCharts(int top, int height)
{
    const int buttonSpace = CancelButton->height() + 20;
    const THeaterGroupsLayout layout =
        HeaterGroupsLayout(counts_, width(), height + buttonSpace, CancelButton->width(), CancelButton->height());
    HeaterTmpShiftPanel->setGeometry(0, top, width(), layout.PanelHeight);
    for (int g = 0; g < kHeaterGroups; ++g) {
        const TMonitorRect& r = layout.Groups[size_t(g)];
        if (r.Height > 0) {
            GroupPanels[size_t(g)]->setGeometry(r.Left, r.Top, r.Width, r.Height);
            GroupBoxes[size_t(g)]->setGeometry(10, 10, r.Width - 20, r.Height - 10);
        }
    }
    return layout.PanelHeight;
}

std::string THeaterTmpShiftLoggingDlg::LogText()
{
    const TTempLoggingCycle& cycle = Cycle();
    const TLoggingPlan& plan = cycle.RunPlan();
    const THeaterLogHeader header{Host().Settings().CurrentModelName,
                                  Host().PrinterSerial(),
                                  cycle.StartDateText(),
                                  cycle.LastUpdateText(),
                                  cycle.PlotCounter() + 1,
                                  cycle.PlotCount(),
                                  std::to_string(plan.Hours) + "h",
                                  std::to_string(plan.Interval) + "sec"};
    return BuildHeaterLogCsv(header, columns_, cycle.Buffers());
}

void THeaterTmpShiftLoggingDlg::RunStarted()
{
    // A run never replaces the file of an earlier run started in the same minute.
    const std::string wanted = HeaterLogFileName(Host().PrinterSerial(), Cycle().StartTime());
    std::filesystem::path path;
    if (!MakeUnusedPath(std::filesystem::path(Cycle().Folder()) / wanted, path)) {
        StopLogging();
        ShowBox(FormatText(GetMessageText(HeaterTmpShiftLoggingDlg::kLogNotWritten), {wanted}), MB_OK | MB_ICONWARNING);
        return;
    }
    logFileName_ = path.filename().string();
    RunCycle().SetOwnLog({[path] { return path; }, [this] { return LogText(); }});
}

void THeaterTmpShiftLoggingDlg::Display(const sysrpt_binary_data& record)
{
    if (!Cycle().Logging())
        return;
    Blink();
    const TTempLoggingCycle::TTick tick = TickCycle(Samples(record));
    if (!tick.Written)
        return;
    const std::vector<std::vector<int32_t>>& buffers = Cycle().Buffers();
    for (int g = 0; g < kHeaterGroups; ++g)
        for (int n = 0; n < kHeaterThermistors; ++n) {
            const std::vector<int32_t>& temps = buffers.at(HeaterTempSeries(g, n));
            std::vector<double> values;
            values.reserve(temps.size());
            for (int32_t t : temps)
                values.push_back(HeaterTempPlot(uint16_t(t)));
            GroupCharts[size_t(g)]->Plot(n, values);
        }
    if (tick.Finished) {
        EndRun();
        return;
    }
    ShowCounter();
}
