/*
 * Builds a window with one chart for both air knives, a row of readings and two lamps, and runs
 * the difference logging in it. Each live record reaches Display, which shows and charts the
 * readings during a run and passes them to judge_. Once the judge reports logging, Display also
 * ticks the base class's cycle, which collects the pairs. RunStarted must prepare the judge, lamps
 * and log callbacks before the first record of a run. The judge decides when logging begins and
 * whether the run passed, while the cycle decides when it is finished.
 */
#include "monitors/AkLRTmpDiffLoggingDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"
#include "monitors/TrendChart.h"
#include "settings/ZufIniFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace AkLRTmpDiffLoggingDlg {

constexpr int kBoxTitle = 939;
// The logging setup dialog's air-knife mode (its OK prepares the air-knife
// temperature logging dialog, not this one).
constexpr unsigned kAirknifeLoggingMode = 2;
constexpr int kClientHeight = 400;

// The values carry blue in the high byte and red in the low one: 0x0000FF is red and 0xFF0000
// blue, the reverse of the usual RGB order.
const QColor kLightGrey = BgrColour(0xF0F0F0), kWhite = BgrColour(0xFFFFFF), kLime = BgrColour(0x00FF00),
             kRed = BgrColour(0x0000FF), kBlue = BgrColour(0xFF0000);

// Shares its log format and setup mode with the dialog in AkTmpShiftLoggingDlg; only the title ID
// differs.
const TTempLoggingKind kAkLRTmpDiffLogging = {&kAirknifeLogFormat, kAirknifeLoggingMode, kBoxTitle, 0xFF0000};

QLabel* Caption(const char* name, const char* text, QWidget* parent, QRect geometry, int pixels, bool bold = false,
                const char* family = "Meiryo UI")
{
    // The parent owns the label and deletes it, so callers may keep the pointer or drop it.
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(MonitorFont(pixels, bold, family));
    return label;
}

// A reading's edit, as wide as the room between its caption and the next:
// three digits show in its 12-pixel font, a longer reading whole in a
// smaller one (never cut to a length).
QLineEdit* ReadingEdit(const char* name, QWidget* parent, int left)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The field starts 3 px left of the given position: 80 gives 77 to 108, just short of the next
    // caption at 110, and 220 gives 217 to 248 inside the 250 px panel.
    edit->setGeometry(left - 3, 4, 31, 21);
    edit->setReadOnly(true);
    // The field can be clicked, for instance to copy its value, but the Tab key passes over it.
    edit->setFocusPolicy(Qt::ClickFocus);
    TScreenReaderStop::Make(edit);
    QFont font = edit->font();
    font.setPixelSize(12);
    edit->setFont(font);
    KeepValueTextWhole(edit);
    return edit;
}

// A knife's reading, or an empty light-grey field without data; a field with
// data takes its own colour again.
void ShowReading(QLineEdit* edit, uint16_t reading)
{
    const bool none = reading == kAirknifeNoData;
    SetValueText(edit, none ? QString() : QString::number(reading));
    // Starts from the parent's palette rather than the edit's own, so that the grey set on an
    // earlier record without data does not carry over.
    QPalette palette = edit->parentWidget()->palette();
    if (none)
        palette.setColor(QPalette::Base, kLightGrey);
    edit->setPalette(palette);
}

void SetLamp(TPanel* shape, QLabel* label, const QColor& colour, const char* text)
{
    // Shape and label are separate widgets, so both take the colour; otherwise the label would
    // stand out as a box on the lamp.
    shape->SetColour(colour);
    SetBackgroundColour(label, colour);
    label->setText(text);
}

// A lamp: a rounded shape with its text centred on it.
void MakeLamp(QWidget* parent, const char* shapeName, const char* labelName, int left, TPanel*& shape,
              QLabel*& label)
{
    // The label is a sibling of the shape, not its child, and is created second so that it is
    // stacked on top. It sits 4 px in from either side of the 41 px shape.
    shape = new TPanel(shapeName, parent, kWhite);
    shape->setGeometry(left, 4, 41, 22);
    label = Caption(labelName, "", parent, QRect(left + 4, 9, 33, 13), 13, false, "ＭＳ Ｐゴシック");
    label->setAlignment(Qt::AlignCenter);
}

}  // namespace AkLRTmpDiffLoggingDlg

TAkLRTmpDiffLoggingDlg::TAkLRTmpDiffLoggingDlg(TLiveMonitorHost& host)
    : TTempLoggingDlg("AkLRTmpDiffLoggingDlg", host, AkLRTmpDiffLoggingDlg::kAkLRTmpDiffLogging)
{
    using AkLRTmpDiffLoggingDlg::Caption, AkLRTmpDiffLoggingDlg::MakeLamp, AkLRTmpDiffLoggingDlg::ReadingEdit,
          AkLRTmpDiffLoggingDlg::kBlue, AkLRTmpDiffLoggingDlg::kLightGrey, AkLRTmpDiffLoggingDlg::kRed;
    setWindowTitle(QString::fromUtf8("エアナイフ左右温度差ロギング"));
    AK_LR_TempShiftPanel = new TPanel("AK_LR_TempShiftPanel", this, kLightGrey);
    // Qt takes a single & in a group box title as a shortcut mark, so && is needed to show one.
    AK_LR_GroupBox = new QGroupBox(" Airknife 1 && 2 ", AK_LR_TempShiftPanel);
    AK_LR_GroupBox->setObjectName("AK_LR_GroupBox");
    AK_LR_GroupBox->setFont(MonitorFont(16, true));
    SetFontColour(AK_LR_GroupBox, BgrColour(0x303030));
    Label2 = Caption("Label2",
                     "※モニタリング開始後、エアナイフ１、２のどちらかが189℃を超えた時から12秒後に自動で3分間"
                     "ロギングします。",
                     AK_LR_GroupBox, QRect(20, 25, 700, 20), 11, true);
    SetFontColour(Label2, kRed);
    // Two series on a scale from 0 to 250: series 0 is knife 1 and series 1 knife 2, the numbering
    // Display plots by.
    AK_LR_Temp_Log_Chart = TTrendChart::Make("AK_LR_Temp_Log_Chart", AK_LR_GroupBox, 2, 0, 250);
    AK_LR_Temp_Log_Chart->SetValueTitle("[C]");
    AK_LR_Temp_Log_Chart->NameSeries(0, "FastLineSeries1", "Ak1Series");
    AK_LR_Temp_Log_Chart->NameSeries(1, "Series1", "Ak2Series");

    AK_LR_TempPanel = new TPanel("AK_LR_TempPanel", this, kLightGrey);
    // Only the size is set here; LayOutCharts places this panel and the lamp panel below the
    // chart.
    AK_LR_TempPanel->resize(250, 30);
    QLabel* knives = Caption("AnfTitleLabel", "Airknife", AK_LR_TempPanel, QRect(0, 0, 50, 30), 13);
    knives->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* one = Caption("Label4", "1:", AK_LR_TempPanel, QRect(60, 0, 15, 30), 13);
    SetFontColour(one, kBlue);
    Akf1_Heater_Edit = ReadingEdit("Akf1_Heater_Edit", AK_LR_TempPanel, 80);
    QLabel* two = Caption("Label7", "2:", AK_LR_TempPanel, QRect(110, 0, 15, 30), 13);
    SetFontColour(two, kRed);
    Akf2_Heater_Edit = ReadingEdit("Akf2_Heater_Edit", AK_LR_TempPanel, 130);
    QLabel* difference = Caption("Label8", "温度差:", AK_LR_TempPanel, QRect(170, 0, 45, 30), 13);
    Akf_DiffTmp_Edit = ReadingEdit("Akf_DiffTmp_Edit", AK_LR_TempPanel, 220);
    // The readings are read as the row's caption and the knife's number, the difference as the row's
    // caption and its own, as the row shows them.
    TAccessibleControl::SetValueCaptions(Akf1_Heater_Edit, {knives, one});
    TAccessibleControl::SetValueCaptions(Akf2_Heater_Edit, {knives, two});
    TAccessibleControl::SetValueCaptions(Akf_DiffTmp_Edit, {knives, difference});

    AK_LR_IgktPanel = new TPanel("AK_LR_IgktPanel", this, kLightGrey);
    // The designed 200 px, with the logging caption 6 px wider than the
    // designer's narrower face needed; the panel keeps its right edge.
    constexpr int kWider = 6;
    // What follows the first caption shifts by the same 6 px: the start lamp spans 66 to 107, the
    // judgement caption 116 to 161 and its lamp 161 to 202, within a panel 206 wide.
    AK_LR_IgktPanel->resize(200 + kWider, 30);
    QLabel* logging = Caption("Label9", "ロギング：", AK_LR_IgktPanel, QRect(0, 0, 60 + kWider, 30), 13);
    logging->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeLamp(AK_LR_IgktPanel, "LogStartShape", "LogSt_Label", 60 + kWider, LogStartShape, LogSt_Label);
    QLabel* judgement = Caption("PrtActLabel", "判定：", AK_LR_IgktPanel, QRect(110 + kWider, 0, 45, 30), 13);
    judgement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeLamp(AK_LR_IgktPanel, "Judge_Shape", "Judge_Label", 155 + kWider, Judge_Shape, Judge_Label);
    // The lamps' texts are read with their captions.
    TAccessibleControl::SetValueCaptions(LogSt_Label, {logging});
    TAccessibleControl::SetValueCaptions(Judge_Label, {judgement});
    Finish();
}

TLoggingSettingTexts TAkLRTmpDiffLoggingDlg::LoggingSettings()
{
    // These are the settings the air-knife temperature logging uses too. LoggingPlan ignores them,
    // so the time and interval here do not change the length of a run.
    const TZUFIniFile& ini = Host().Settings();
    return {ini.ATLFldPass, ini.ATLTime, ini.ATLInterval};
}

TLoggingPlan TAkLRTmpDiffLoggingDlg::LoggingPlan(const TLoggingSettingTexts&)
{
    // Always 60 pairs at 3 s (3 minutes), whatever the air-knife settings say.
    return {true, 0, kAirknifeDiffInterval, kAirknifeDiffPlots};
}

QString TAkLRTmpDiffLoggingDlg::DurationText(const TLoggingPlan&) const { return "3min"; }

std::filesystem::path TAkLRTmpDiffLoggingDlg::LogPath()
{
    // Put together on each call, so a change of folder or linked printer shows in the next result.
    return std::filesystem::path(Cycle().Folder()) / AirknifeDiffLogName(Host().PrinterSerial());
}

std::vector<int64_t> TAkLRTmpDiffLoggingDlg::Samples(const sysrpt_binary_data& live)
{
    // Knife 1 comes first, matching the buffers 0 and 1 that RunStarted's log text reads. These
    // samples go through AirknifeLogSample, whereas the chart gets the raw readings.
    return {AirknifeLogSample(live.airknife_temperature[0]), AirknifeLogSample(live.airknife_temperature[1])};
}

void TAkLRTmpDiffLoggingDlg::ClearLamps()
{
    AkLRTmpDiffLoggingDlg::SetLamp(LogStartShape, LogSt_Label, AkLRTmpDiffLoggingDlg::kWhite, "");
    AkLRTmpDiffLoggingDlg::SetLamp(Judge_Shape, Judge_Label, AkLRTmpDiffLoggingDlg::kWhite, "");
}

int TAkLRTmpDiffLoggingDlg::ShowLayout()
{
    // Returns the window to its blank state before giving its client height. The chart history in
    // display_ is emptied here and not in RunStarted, so a new run without this call in between
    // adds to the readings already charted.
    for (QLineEdit* edit : {Akf1_Heater_Edit, Akf2_Heater_Edit, Akf_DiffTmp_Edit})
        edit->clear();
    ClearLamps();
    judge_.Reset();
    for (TDisplayBuffer& buffer : display_)
        buffer.Reset();
    return AkLRTmpDiffLoggingDlg::kClientHeight;
}

std::optional<int> TAkLRTmpDiffLoggingDlg::LayOutCharts(int top, int height)
{
    const int w = width();
    AK_LR_TempShiftPanel->setGeometry(0, top, w, height);
    // The inner sizes are the window's less fixed margins: a width of 800 and a height of 300 give
    // a 780 by 290 box and a 760 by 230 chart. The lower limit of 0 keeps a very small window from
    // producing negative sizes. The chart starts at 50 to leave room for the red notice, which
    // ends at 45.
    AK_LR_GroupBox->setGeometry(10, 10, std::max(0, w - 20), std::max(0, height - 10));
    AK_LR_Temp_Log_Chart->Widget()->setGeometry(10, 50, std::max(0, w - 40), std::max(0, height - 70));
    const int rowTop = top + height + 10;
    AK_LR_TempPanel->move(230, rowTop);
    // Counted from the right edge, leaving the width of the Cancel button and 20 px more free
    // beside the lamps.
    AK_LR_IgktPanel->move(w - AK_LR_IgktPanel->width() - CancelButton->width() - 20, rowTop);
    return height;
}

void TAkLRTmpDiffLoggingDlg::RunStarted()
{
    // Repeated from ShowLayout because a run can follow an earlier one in the same window, whose
    // judgement and lamps must not carry over.
    judge_.Reset();
    ClearLamps();
    ShowValueText(CntLabel, QString("0 / %1plot").arg(kAirknifeDiffPlots));
    // Both callbacks look up their values when they are called, so the text holds the dates and
    // samples of that moment rather than those at the start. They capture this and therefore
    // depend on the dialog being alive. The at() calls throw if the cycle has fewer than two
    // buffers.
    RunCycle().SetOwnLog({[this] { return LogPath(); },
                          [this] {
                              const TTempLoggingCycle& cycle = Cycle();
                              return AirknifeDiffLogText(cycle.StartDateText(), cycle.LastUpdateText(),
                                                         cycle.Buffers().at(0), cycle.Buffers().at(1));
                          }});
}

void TAkLRTmpDiffLoggingDlg::Display(const sysrpt_binary_data& record)
{
    using AkLRTmpDiffLoggingDlg::SetLamp, AkLRTmpDiffLoggingDlg::ShowReading, AkLRTmpDiffLoggingDlg::kBlue,
          AkLRTmpDiffLoggingDlg::kLime, AkLRTmpDiffLoggingDlg::kRed, AkLRTmpDiffLoggingDlg::kWhite;
    // Records that arrive while no run is on change nothing, so the last readings and lamps of a
    // finished run stay visible.
    if (!Cycle().Logging())
        return;
    Blink();
    const uint16_t r1 = record.airknife_temperature[0], r2 = record.airknife_temperature[1];
    ShowReading(Akf1_Heater_Edit, r1);
    ShowReading(Akf2_Heater_Edit, r2);
    // Call this once per record: the judge counts its ticks, and four of them at 3 s make up the
    // 12 s wait after a knife reaches the limit. A second call would shorten the wait.
    const TAirknifeDiffJudge::TStep step = judge_.Tick(r1, r2);
    SetValueText(Akf_DiffTmp_Edit, QString::number(step.LiveDifference));
    // The chart takes the readings as they are: a knife without data (0xFFFF)
    // is drawn off the top of the scale, never as a cold knife at 0.
    display_[0].Push(r1);
    display_[1].Push(r2);
    // The whole history is plotted anew each time, oldest reading first, so the chart needs no
    // state of its own between records.
    for (int knife = 0; knife < 2; ++knife) {
        AK_LR_Temp_Log_Chart->SetSeriesColour(knife, knife == 0 ? kBlue : kRed);
        const TDisplayBuffer& buffer = display_[size_t(knife)];
        AK_LR_Temp_Log_Chart->Plot(knife, std::vector<double>(buffer.begin(), buffer.end()));
    }
    // Until the limit has been reached and the wait is over, the readings are shown and charted
    // but the cycle is not ticked, so none of them count towards the 60 pairs.
    if (!step.Logging)
        return;
    SetLamp(LogStartShape, LogSt_Label, kLime, "Start");
    if (step.PassedNow)
        SetLamp(Judge_Shape, Judge_Label, kLime, "OK");
    const TTempLoggingCycle::TTick tick = TickCycle(Samples(record));
    // A tick that wrote nothing leaves the counter and the end of the run for a later record.
    if (!tick.Written)
        return;
    if (tick.Finished) {
        SetLamp(LogStartShape, LogSt_Label, kWhite, "End");
        // An OK lit earlier in the run stays; NG appears only at the end, when the judge has not
        // passed the run.
        if (!judge_.JudgedOk)
            SetLamp(Judge_Shape, Judge_Label, kRed, "NG");
        EndRun();
        return;
    }
    ShowCounter();
}
