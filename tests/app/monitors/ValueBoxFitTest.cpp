// Every value box and value label of every live monitor and logging dialog
// shows the widest value of its field whole, in every language: each model
// of the table opens the monitors its launcher offers, on records whose
// fields hold their widest values as the monitors write them (five-digit
// 16-bit readings, ten-digit 32-bit AD values and chip numbers, the signed
// extremes of the UV lamp and the negative pressures, 64-bit chip amounts,
// the longest dates and names), in the smart-chip monitor's plain and
// analysis modes, and every text the window then shows must be whole in its
// picture: as wide as the text drawn alone in the control's font, and not
// cut off by a parent, in a font of at least 7 pixels (a value that 7 pixels
// do not hold shows its start with "…" and its whole text as the control's
// tooltip). The air-knife difference logging dialog shows its
// readings in a run; the logging dialogs' detail strips are given their
// widest counts, dates, durations and intervals. The value boxes of one
// model's monitors also show their selection and keep a caller's tooltip;
// a drag over them selects what it sweeps of what they draw, a showing
// tooltip follows their value, a poll that leaves a value as it was leaves
// its selection, and Ctrl+C and Ctrl+A after a click copy the value. The
// value labels select and copy their values as the boxes do.
#include "app/monitors/OfferedMonitors.h"
#include "support/DrawnInk.h"
#include "support/GuiTestApp.h"
#include "support/PointerGestures.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

#include "common/SystemTime.h"
#include "listup/DateText.h"
#include "mainform/MainForm.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/ServiceFunctionMenu.h"
#include "models/PrinterInfoRecord.h"
#include "monitor/MonitorMenu.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorDlg.h"
#include "monitors/MonitorControls.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ModelData.h"
#include "settings/ZufIniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ValueBoxFitTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

// The form of each kind of monitor and logging dialog.
const std::map<TMonitorDialog, const char*> kForms = {
    {TMonitorDialog::InkSys, "InkSysMonitorDlg"},
    {TMonitorDialog::CSmart, "CSmartMonitorDlg"},
    {TMonitorDialog::Heater, "HeaterMonitorDlg"},
    {TMonitorDialog::HeaterTmpShift, "HeaterTmpShiftMonitorDlg"},
    {TMonitorDialog::HeaterTmpShiftLogging, "HeaterTmpShiftLoggingDlg"},
    {TMonitorDialog::OqInkSys, "OqInkSysMonitorDlg"},
    {TMonitorDialog::SthInkSys, "SthInkSysMonitorDlg"},
    {TMonitorDialog::InkCredit, "InkCreditMonitorDlg"},
    {TMonitorDialog::HdTmpShift, "HdTmpShiftMonitorDlg"},
    {TMonitorDialog::HdVoltTemp, "HdVoltTempMonitorDlg"},
    {TMonitorDialog::AkTmpShift, "AkTmpShiftMonitorDlg"},
    {TMonitorDialog::HdTmpShiftLogging1, "HdTmpShiftLogging1Dlg"},
    {TMonitorDialog::HdTmpShiftLogging2, "HdTmpShiftLogging2Dlg"},
    {TMonitorDialog::AkTmpShiftLogging, "AkTmpShiftLoggingDlg"},
    {TMonitorDialog::AkLRTmpDiffLogging, "AkLRTmpDiffLoggingDlg"},
    {TMonitorDialog::UvTmpShift, "UvTmpShiftMonitorDlg"},
    {TMonitorDialog::UvTmpShiftLogging, "UvTmpShiftLoggingDlg"},
    {TMonitorDialog::Sensor, "SensorMonitorDlg"},
};

// The smallest size a value is drawn in, and the mark of a value cut to it.
constexpr int kFloorPixels = 7;
const QChar kEllipsis(0x2026);

constexpr int32_t kWidest32 = -2;  // 0xFFFFFFFE: "4294967294", the largest value short of "none"
constexpr uint16_t kWidest16 = 0xFFFE;
constexpr uint8_t kWidest8 = 0xFE;

// A production or expiry date word of a chip, and a write-date word.
int32_t ChipDate(int year, int month, int day) { return int32_t((year << 20) | (month << 16) | (day << 11)); }
int32_t WriteDate(int type, int year, int month, int day)
{
    return int32_t((type << 28) | (year << 16) | (month << 8) | day);
}

// The fields of every monitor at their widest.
sysrpt_binary_data WidestNumbers()
{
    sysrpt_binary_data r{};
    for (size_t i = 0; i < 16; ++i) {
        r.head_temperature[i] = kWidest8;
        r.head_unit_voltage[i] = kWidest8;
        r.head_unit_set_temperature[i] = kWidest8;
        r.head_unit_temperature[i] = kWidest8;
        r.head_unit_temperature_ad[i] = kWidest16;
        r.subtank_temperature[i] = kWidest8;
        r.set_subtank_temperature[i] = kWidest8;
        r.subtank_temperature_ad[i] = kWidest16;
        r.negative_pressure[i] = INT8_MIN;
        r.set_negative_pressure[i] = INT8_MIN;
    }
    // A Celsius value of 65534 is 52457 in 16-bit Fahrenheit: five digits too.
    for (heater_zone_readings& zone : r.heater_controller.zone_readings) {
        zone.temperature.fill(kWidest16);
        zone.temperature_ad.fill(kWidest16);
    }
    for (heater_zone_settings& zone : r.heater_controller.zone_settings)
        zone = {kWidest16, kWidest16, kWidest16, kWidest16, kWidest16};
    r.heater_controller.warm_up_complete_flag = 1;
    r.heater_controller.printing_flag = 1;
    r.airknife_temperature = {kWidest16, kWidest16};
    r.airknife_temperature_ad = {kWidest32, kWidest32};
    r.set_airknife_temperature = {kWidest16, kWidest16};
    r.set_airknife_temperature_ad = {kWidest32, kWidest32};
    r.uv_led_temperature = INT32_MIN;
    // The longest control and error states of the blower.
    r.blower_status = (4 << 16) | (1 << 8) | 0x0F;
    for (size_t k = 0; k < 12; ++k) {
        chip_info_record& chip = r.chip_info[k + 1];
        chip.chip_read_flag = 1;
        // Codes no table names show as numbers, ten digits of them.
        chip.ink_color_code = kWidest32;
        chip.ink_type_code = kWidest32;
        chip.ink_kind_code = kWidest32;
        chip.company_code = kWidest32;
        chip.ink_capacity = 0xFFFFFFFE;
        chip.ink_consumption = 0xFFFFFFFE;
        chip.chip_serial_number = kWidest32;
        chip.insertion_count = kWidest32;
        chip.ink_empty_flag = kWidest32;
        chip.chip_format_code = INT32_MIN;
        chip.ink_credit = kWidest32;
        r.extended_ink_kind[k] = k % 2 ? 'W' : kWidest8;
        r.err_status[k] = kWidest32;
        r.vrb_psc_date[k] = WriteDate(1, 2028, int(k) + 1, 28);
        r.chip_usage[k] = {kWidest16, {'O', 'R', 'V', 'I', 'K'}, {1, 2, 3}, 1};
    }
    return r;
}

// Chips with dates: the wide amounts at their widest, every month's date in
// production, and the expiry rows' other texts in turn (and the other way
// round when swapped).
sysrpt_binary_data DatedChips(bool swapped)
{
    sysrpt_binary_data r = WidestNumbers();
    for (size_t k = 0; k < 12; ++k) {
        chip_info_record& chip = r.chip_info[k + 1];
        chip.ink_type_code = 6;
        chip.ink_capacity = 50000000;  // the amounts come from the wide words
        r.ink_volume[k] = {~uint64_t{1}, ~uint64_t{1}};
        const int32_t others[] = {-1, INT32_MIN, ChipDate(2028, 13, 28), ChipDate(2028, 2, 30)};
        const int32_t date = ChipDate(2028, int(k) + 1, 28);
        r.chip_dates[k].words[swapped ? 1 : 7] = date;
        r.chip_dates[k].words[swapped ? 7 : 1] = others[k % 4];
        r.vrb_psc_date[k] = WriteDate(int(k % 3), 2028, k % 2 ? 13 : int(k) + 1, 28);
        r.err_status[k] = int32_t(k) + 1;
    }
    return r;
}

// The air-knife difference at its widest, with the other knife's reading.
sysrpt_binary_data WidestDifference()
{
    sysrpt_binary_data r = WidestNumbers();
    r.airknife_temperature = {0, kWidest16};
    return r;
}

// The widest numbers but for the readings of the heaters and the heads.
sysrpt_binary_data OtherReadings()
{
    sysrpt_binary_data r = WidestNumbers();
    for (heater_zone_readings& zone : r.heater_controller.zone_readings)
        zone.temperature.fill(25);
    for (size_t i = 0; i < 16; ++i)
        r.head_unit_temperature[i] = 40;
    return r;
}

// Collects the cuts of a window, once per form, control and text.
class TValueFit {
public:
    // Every line edit and label the window shows, with the text it holds.
    void Window(QWidget* window, const std::string& context)
    {
        QApplication::processEvents();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || ShownPart(w, w->rect()).isEmpty())
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                // A box written in its background colour shows nothing on purpose.
                if (edit->palette().color(QPalette::Text) == edit->palette().color(QPalette::Base))
                    continue;
                // A text as long as the box's limit may have been cut to it.
                if (edit->text().size() >= edit->maxLength())
                    Report(window, w, edit->displayText(), "fills the box's limit of characters", context);
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!label->pixmap().isNull() || Qt::mightBeRichText(label->text()) || label->wordWrap())
                    continue;
            } else {
                continue;
            }
            Check(window, w, context);
        }
    }
    // One label given each text in turn.
    void LabelTexts(QWidget* window, QLabel* label, const QStringList& texts, const std::string& context)
    {
        ASSERT_NE(label, nullptr) << context;
        for (const QString& text : texts) {
            label->setText(text);
            QApplication::processEvents();
            Check(window, label, context);
        }
    }

    std::set<std::string> cuts;

private:
    // What the control draws of its text, whole in the font the fit chose,
    // which is never below the floor; a value that the floor does not hold
    // shows its start elided, and its whole text as the control's tooltip.
    void Check(QWidget* window, QWidget* w, const std::string& context)
    {
        const TShownValue shown = ShownValue(w);
        const QString& text = shown.Text;
        if (text.trimmed().isEmpty())
            return;
        if (const int pixels = QFontInfo(shown.Font).pixelSize(); pixels < kFloorPixels)
            Report(window, w, text, QString("is drawn at %1 px").arg(pixels).toStdString(), context);
        if (text.endsWith(kEllipsis)) {
            const QString whole = w->toolTip();
            if (whole.size() < text.size() || !whole.startsWith(text.chopped(1)))
                Report(window, w, text, "is elided without its whole value as its tooltip", context);
        }
        Report(window, w, text, InkCut(w, text, shown.Font, 1), context);
    }
    void Report(QWidget* window, QWidget* w, const QString& text, const std::string& why, const std::string& context)
    {
        const std::string key = window->objectName().toStdString() + ": " + ControlName(w).toStdString() + " \"" +
                                text.toStdString() + "\"";
        if (!why.empty() && seen_.insert(key).second)
            cuts.insert(key + " " + why + " (" + context + ")");
    }
    std::set<std::string> seen_;
};

// The main window in a language, its monitors made, the launcher's record
// read by the monitors.
struct TMonitorsInLanguage {
    explicit TMonitorsInLanguage(const std::string& language)
    {
        GuiTestApp();
        {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->show();
        QApplication::processEvents();
        form->ServiceMenu().LiveMonitors().MakeAll();
        form->ServiceMenu().Functions().MonitoringSourceFlag = 1;
        TZUFIniFile& ini = *form->IniFile();
        ini.ATLFldPass = ini.HTLFldPass = ini.UTLFldPass = ini.HtTLFldPath = logs.Path().string();
    }

    TPrinterMonitoringDlg& Launcher() { return form->ServiceMenu().PrinterMonitoringDialog(); }
    TLiveMonitorDlg* Form(TMonitorDialog kind) { return form->findChild<TLiveMonitorDlg*>(kForms.at(kind)); }

    TScriptedPrompt prompt;
    TTempDir logs;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
};

bool IsLogging(TMonitorDialog kind) { return !IsTimedMonitor(kind); }

// The widest texts of a logging dialog's detail strip: the count of a run of
// 24 hours at 3 seconds, every month's start date, the durations and the
// intervals.
void DetailStrip(TValueFit& fit, TLiveMonitorDlg* dlg, const std::string& context)
{
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        TSystemTime time{};
        time.year = 2028;
        time.month = uint16_t(month);
        time.day = 28;
        time.hour = 23;
        time.minute = 58;
        dates << QString::fromStdString(FormatDateTimeText(time));
    }
    fit.LabelTexts(dlg, dlg->findChild<QLabel*>("CntLabel"), {"28800 / 28800plot", "0 / 28800plot"}, context);
    fit.LabelTexts(dlg, dlg->findChild<QLabel*>("DateLabel"), dates, context);
    fit.LabelTexts(dlg, dlg->findChild<QLabel*>("TimeLabel"), {"24h", "3min"}, context);
    fit.LabelTexts(dlg, dlg->findChild<QLabel*>("ItvlLabel"), {"60sec", "10sec"}, context);
}

class ValueBoxFit : public ::testing::TestWithParam<const char*> {};

TEST_P(ValueBoxFit, EveryValueBoxShowsTheWidestValueOfItsFieldWhole)
{
    TMonitorsInLanguage run(GetParam());
    const std::vector<std::pair<const char*, sysrpt_binary_data>> records = {
        {"widest numbers", WidestNumbers()},
        {"dated chips", DatedChips(false)},
        {"dated chips swapped", DatedChips(true)},
        {"widest difference", WidestDifference()},
    };
    TValueFit fit;
    std::set<TMonitorDialog> opened;
    // A form laid out as before (the same controls shown at the same places)
    // is not looked at again.
    std::set<std::pair<std::string, std::vector<int>>> layouts;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        if (row.modelNumber == kModelNumberDisconnect)
            continue;
        const std::string model = row.modelName;
        run.form->SelectModel(model);
        run.Launcher().MonitorModelName = model;
        const TModelData* data = run.form->IniFile()->FindModel(model);
        ASSERT_NE(data, nullptr) << model;
        for (TMonitorDialog kind : OfferedDialogs(*data)) {
            TLiveMonitorDlg* dlg = run.Form(kind);
            ASSERT_NE(dlg, nullptr) << kForms.at(kind);
            opened.insert(kind);
            run.Launcher().MonitoringData() = records.front().second;
            dlg->ShowOrRaise(QString());
            QApplication::processEvents();
            std::vector<int> layout = {dlg->width(), dlg->height()};
            for (QWidget* w : dlg->findChildren<QWidget*>())
                if (w->isVisibleTo(dlg)) {
                    const QRect at(w->mapTo(dlg, QPoint(0, 0)), w->size());
                    layout.insert(layout.end(), {at.x(), at.y(), at.width(), at.height()});
                }
            if (!layouts.insert({kForms.at(kind), layout}).second) {
                dlg->close();
                continue;
            }
            const std::string context = std::string(GetParam()) + ", " + model;
            if (IsLogging(kind))
                DetailStrip(fit, dlg, context);
            if (kind == TMonitorDialog::AkLRTmpDiffLogging) {
                run.prompt.QueueAnswer(IDOK);  // start logging
                dlg->findChild<QPushButton*>("StartButton")->click();
                EXPECT_FALSE(dlg->findChild<QPushButton*>("StartButton")->isEnabled()) << context;
            }
            auto* analysis = dlg->findChild<QCheckBox*>("WdSwitchCheckBox");
            for (const auto& [name, record] : records) {
                run.Launcher().MonitoringData() = record;
                for (bool on : analysis ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
                    if (analysis && analysis->isChecked() != on)
                        analysis->click();
                    dlg->Timer1Timer();
                    fit.Window(dlg, context + ", " + name + (on ? ", analysis mode" : ""));
                }
            }
            dlg->close();
        }
    }
    for (const std::string& cut : fit.cuts)
        ADD_FAILURE() << cut;
    // Every kind of monitor and logging dialog was looked at.
    EXPECT_EQ(opened.size(), kForms.size());
}

INSTANTIATE_TEST_SUITE_P(Languages, ValueBoxFit, ::testing::ValuesIn(kLanguages));

// A value box of a monitor and its name.
struct TValueBox {
    QLineEdit* Box;
    std::string Name;
};

// A model's monitors (KX-7515K's unless named; those given, else all that
// the launcher offers), each shown on the widest numbers of every field, with
// the value boxes it shows (its read-only boxes), then closed.
void EachMonitor(TMonitorsInLanguage& run, std::vector<TMonitorDialog> kinds,
                 const std::function<void(TLiveMonitorDlg*, const std::vector<TValueBox>&)>& with,
                 const std::string& model = "KX-7515K")
{
    run.form->SelectModel(model);
    run.Launcher().MonitorModelName = model;
    const TModelData* data = run.form->IniFile()->FindModel(model);
    ASSERT_NE(data, nullptr);
    if (kinds.empty())
        kinds = OfferedDialogs(*data);
    for (TMonitorDialog kind : kinds) {
        TLiveMonitorDlg* dlg = run.Form(kind);
        ASSERT_NE(dlg, nullptr) << kForms.at(kind);
        run.Launcher().MonitoringData() = WidestNumbers();
        dlg->ShowOrRaise(QString());
        QApplication::processEvents();
        std::vector<TValueBox> boxes;
        for (QLineEdit* box : dlg->findChildren<QLineEdit*>())
            if (box->isVisibleTo(dlg) && box->isReadOnly())
                boxes.push_back({box, kForms.at(kind) + std::string(": ") + ControlName(box).toStdString()});
        with(dlg, boxes);
        dlg->close();
    }
}

// Every monitor and logging dialog.
std::vector<TMonitorDialog> EveryMonitor()
{
    std::vector<TMonitorDialog> kinds;
    for (const auto& [kind, form] : kForms)
        kinds.push_back(kind);
    return kinds;
}

// Every value box of the monitors a model's launcher offers, given a hint
// as its tooltip and the widest 32-bit value, which the fit draws elided or
// smaller, shows its selection after Select All in the highlight colour, and
// its tooltip is the hint again once a short value follows.
TEST(ValueBoxFitSelection, EveryValueBoxShowsItsSelectionAndKeepsItsHint)
{
    TMonitorsInLanguage run("English");
    const QString hint = "A reading of the printer";
    std::set<std::string> boxes;
    EachMonitor(run, {}, [&](TLiveMonitorDlg*, const std::vector<TValueBox>& values) {
        for (const auto& [box, name] : values) {
            boxes.insert(name);
            box->setToolTip(hint);
            box->setText("-2147483648");
            box->selectAll();
            EXPECT_GT(PixelsOf(ControlPicture(box), box->palette().color(QPalette::Highlight)), 0)
                << name << " shows no selection of \"" << ShownValue(box).Text.toStdString() << "\"";
            box->setText("7");
            EXPECT_EQ(box->toolTip().toStdString(), hint.toStdString()) << name;
        }
    });
    EXPECT_FALSE(boxes.empty());
}

// A drag over the whole of every value box of the monitors holding the
// smallest 32-bit value, which the fit draws elided ("-2147…") or smaller,
// selects the whole value, and a drag over its right half selects from the
// characters drawn there through the value's end, as a box drawing what the
// value box shows selects them.
TEST(ValueBoxFitSelection, ADragSelectsWhatItSweepsOfEveryValueBox)
{
    TMonitorsInLanguage run("English");
    const QString value = "-2147483648";
    size_t boxes = 0;
    EachMonitor(run, EveryMonitor(), [&](TLiveMonitorDlg*, const std::vector<TValueBox>& values) {
        for (const auto& [box, name] : values) {
            ++boxes;
            box->setText(value);
            const TShownValue shown = ShownValue(box);
            const std::string drawn = name + " drawn \"" + shown.Text.toStdString() + "\"";
            const int right = box->width() - 1;
            DragAcross(box, 0, right);
            EXPECT_EQ(box->selectedText().toStdString(), value.toStdString()) << drawn << ", over the whole box";

            const std::unique_ptr<QLineEdit> same = ShownLineProbe(box, shown.Text, shown.Font, shown.Margins);
            DragAcross(same.get(), box->width() / 2, right);
            DragAcross(box, box->width() / 2, right);
            const std::pair<int, int> swept = ValueSelectionOf(same.get(), value);
            EXPECT_EQ(swept.second, value.size()) << drawn;
            EXPECT_EQ(SelectionOf(box), swept) << drawn << ", over its right half: \""
                                               << box->selectedText().toStdString() << "\"";
            EXPECT_TRUE(LinePicture(box) == LinePicture(same.get())) << drawn << ": the highlight";
        }
    });
    EXPECT_GT(boxes, 0u);
}

// While the tooltip of a value box of the monitors is up over the smallest
// 32-bit value elided, a new value shows its own tooltip in its place:
// another elided value its whole text, and the value 7 with a hint the hint
// alone; without a hint the value 7 has none, so the tooltip goes (as any
// tooltip goes, a moment later: waited for on one box of each monitor).
TEST(ValueBoxFitTooltip, AShowingTooltipFollowsTheValueOfEveryValueBox)
{
    TMonitorsInLanguage run("English");
    const QString hint = "A reading of the printer";
    size_t elided = 0;
    EachMonitor(run, EveryMonitor(), [&](TLiveMonitorDlg*, const std::vector<TValueBox>& values) {
        bool goneOnce = false;
        for (const auto& [box, name] : values) {
            box->setText("-2147483648");
            if (!ShownValue(box).Text.endsWith(kEllipsis))
                continue;  // no tooltip
            ++elided;
            RestPointerOn(box);
            ASSERT_TRUE(QToolTip::isVisible()) << name;
            box->setText("-2147483647");
            EXPECT_EQ(QToolTip::text().toStdString(), "-2147483647") << name;
            if (!goneOnce) {
                goneOnce = true;
                box->setText("7");
                EXPECT_TRUE(WaitProcessingEvents([] { return !QToolTip::isVisible(); }, 5000))
                    << name << " still shows " << QToolTip::text().toStdString() << " over 7";
                box->setText("-2147483648");
                RestPointerOn(box);
            }
            box->setToolTip(hint);
            box->setText("7");
            EXPECT_TRUE(QToolTip::isVisible()) << name;
            EXPECT_EQ(QToolTip::text().toStdString(), hint.toStdString()) << name;
            box->setToolTip(QString());
        }
    });
    HideTooltip();
    EXPECT_GT(elided, 0u);
}

// After Select All, every value box of the monitors keeps its selection at
// a poll of the same status report, which leaves its value as it was; a
// poll that changes a box's value clears its selection, as on a plain box.
TEST(ValueBoxFitSelection, APollThatLeavesAValueKeepsItsSelection)
{
    TMonitorsInLanguage run("English");
    size_t kept = 0, changed = 0;
    EachMonitor(run, EveryMonitor(), [&](TLiveMonitorDlg* dlg, const std::vector<TValueBox>& values) {
        dlg->Timer1Timer();
        for (const TValueBox& v : values)
            v.Box->selectAll();
        dlg->Timer1Timer();
        std::vector<QString> before;
        for (const auto& [box, name] : values) {
            before.push_back(box->text());
            if (!box->text().isEmpty()) {
                EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString())
                    << name << " lost its selection at a poll that left its value";
            }
        }
        run.Launcher().MonitoringData() = OtherReadings();
        dlg->Timer1Timer();
        for (size_t i = 0; i < values.size(); ++i) {
            const auto& [box, name] = values[i];
            if (before[i].isEmpty())
                continue;
            if (box->text() == before[i]) {
                ++kept;
                EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString()) << name;
            } else {
                ++changed;
                EXPECT_FALSE(box->hasSelectedText()) << name << " keeps a selection of a value that changed";
            }
        }
    });
    EXPECT_GT(kept, 0u);
    EXPECT_GT(changed, 0u);
}

// On every value box of KX-7515K's and OQ-8368ZR's monitors, a double-click
// gives the box the focus and selects its value, which Ctrl+C copies; after
// Home, Ctrl+A selects the value again and Ctrl+C copies it. The values are
// one the boxes draw themselves and the widest 32-bit one, which they draw
// elided ("21474…"): what is copied is the value, not what shows. A box the
// focus holds draws no cursor: with no selection it draws its line as it did
// without the focus (a framed box takes the style's focus ring about it).
// Tab passes the boxes by, a poll writes the focused box as the others, and
// Enter in a box presses the dialog's default button.
TEST(ValueBoxFitSelection, CtrlCAndCtrlACopyTheValueOfEveryValueBox)
{
    TMonitorsInLanguage run("English");
    QClipboard* clipboard = QApplication::clipboard();
    for (const char* model : {"KX-7515K", "OQ-8368ZR"}) {
        size_t boxes = 0, elided = 0;
        EachMonitor(run, EveryMonitor(), [&](TLiveMonitorDlg* dlg, const std::vector<TValueBox>& values) {
            const std::string form = dlg->objectName().toStdString();
            dlg->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg)) << form;
            QPushButton* def = nullptr;
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isDefault())
                    def = b;
            ASSERT_NE(def, nullptr) << form;
            dlg->Timer1Timer();
            std::vector<QString> polled;
            for (const TValueBox& v : values)
                polled.push_back(v.Box->text());
            for (const auto& [box, name] : values) {
                ++boxes;
                for (const QString value : {"2550", "2147483647"}) {
                    const std::string what = name + " holding " + value.toStdString();
                    box->setText(value);
                    if (ShownValue(box).Text.endsWith(kEllipsis))
                        ++elided;
                    const QImage unfocused = LinePicture(box);
                    DoubleClickAt(box, box->width() / 2);
                    ASSERT_EQ(QApplication::focusWidget(), box) << what;
                    EXPECT_EQ(box->selectedText().toStdString(), value.toStdString()) << what;
                    clipboard->setText("before");
                    PressKey(Qt::Key_C, Qt::ControlModifier);
                    EXPECT_EQ(clipboard->text().toStdString(), value.toStdString()) << what << ", after a double-click";
                    PressKey(Qt::Key_Home);
                    EXPECT_FALSE(box->hasSelectedText()) << what;
                    EXPECT_TRUE(LinePicture(box) == unfocused) << what << " draws otherwise with the focus";
                    PressKey(Qt::Key_A, Qt::ControlModifier);
                    EXPECT_EQ(box->selectedText().toStdString(), value.toStdString()) << what;
                    clipboard->setText("before");
                    PressKey(Qt::Key_C, Qt::ControlModifier);
                    EXPECT_EQ(clipboard->text().toStdString(), value.toStdString()) << what << ", after Ctrl+A";
                }
            }
            if (values.empty())
                return;
            // From the last box, Tab goes round the dialog's stops and meets none of them.
            QWidget* last = QApplication::focusWidget();
            for (int i = 0; i < 2 * int(dlg->findChildren<QWidget*>().size()); ++i) {
                PressKey(Qt::Key_Tab);
                for (const TValueBox& v : values)
                    ASSERT_NE(QApplication::focusWidget(), v.Box) << v.Name << " is a Tab stop";
            }
            last->setFocus(Qt::MouseFocusReason);
            dlg->Timer1Timer();
            for (size_t i = 0; i < values.size(); ++i) {
                if (!polled[i].isEmpty()) {
                    EXPECT_EQ(values[i].Box->text().toStdString(), polled[i].toStdString()) << values[i].Name;
                }
            }
            QSignalSpy pressed(def, &QAbstractButton::clicked);
            PressKey(Qt::Key_Return);
            EXPECT_EQ(pressed.count(), 1) << form << ": Enter in a value box";
        }, model);
        EXPECT_GT(boxes, 0u) << model;
        EXPECT_GT(elided, 0u) << model;
    }
}

// The value labels a monitor shows: those that keep their value whole.
std::vector<QLabel*> ValueLabels(TLiveMonitorDlg* dlg)
{
    std::vector<QLabel*> labels;
    for (QLabel* label : dlg->findChildren<QLabel*>())
        if (label->isVisibleTo(dlg) && ValueMeasurements(label) > 0)
            labels.push_back(label);
    return labels;
}

// The action of a context menu whose caption begins so.
QAction* MenuAction(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text().remove('&').startsWith(caption))
            return action;
    return nullptr;
}

// On every value label of the monitors KX-7515K's, IWL-7593HG's and
// KX-8357DR's launchers offer (the head temperatures of the ink-system
// monitor, the head temperature chart's values, the smart-chip monitor's
// fields, the logging dialogs' detail strips...), holding a value it draws
// and the smallest 32-bit value, which it may draw elided: a double-click
// gives the label the focus and selects the value, which Ctrl+C copies; its
// context menu offers Copy and Select All, which copy and select the value;
// a click leaves nothing selected and the label drawn as without the focus,
// after which Ctrl+A selects the value again and Ctrl+C copies it; a drag
// across the label selects the value. What is copied is the value, not what
// shows. Tab passes the labels by.
TEST(ValueBoxFitSelection, EveryValueLabelSelectsAndCopiesItsValue)
{
    TMonitorsInLanguage run("English");
    QClipboard* clipboard = QApplication::clipboard();
    for (const char* model : {"KX-7515K", "IWL-7593HG", "KX-8357DR"}) {
        size_t labels = 0;
        EachMonitor(run, {}, [&](TLiveMonitorDlg* dlg, const std::vector<TValueBox>&) {
            const std::string form = dlg->objectName().toStdString();
            dlg->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg)) << form;
            dlg->Timer1Timer();
            const std::vector<QLabel*> values = ValueLabels(dlg);
            for (QLabel* label : values) {
                ++labels;
                for (const QString value : {"25", "-2147483648"}) {
                    ShowValueText(label, value);
                    EXPECT_FALSE(label->hasSelectedText()) << "a new value is selected";
                    const std::string what = form + ": " + ControlName(label).toStdString() + " holding " +
                                             value.toStdString() + " drawn \"" +
                                             ShownValue(label).Text.toStdString() + "\"";
                    const QImage unfocused = ControlPicture(label);
                    DoubleClickAt(label, label->width() / 2);
                    ASSERT_EQ(QApplication::focusWidget(), label) << what;
                    EXPECT_EQ(label->selectedText().toStdString(), value.toStdString()) << what;
                    clipboard->setText("before");
                    PressKey(Qt::Key_C, Qt::ControlModifier);
                    EXPECT_EQ(clipboard->text().toStdString(), value.toStdString()) << what << ", after a double-click";

                    // A right press sends the label the event a window sends it.
                    const QPoint at = label->rect().center();
                    QContextMenuEvent rightPress(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
                    QApplication::sendEvent(label, &rightPress);
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    ASSERT_NE(menu, nullptr) << what << ": no context menu";
                    QAction* copy = MenuAction(menu, "Copy");
                    QAction* all = MenuAction(menu, "Select All");
                    ASSERT_NE(copy, nullptr) << what;
                    ASSERT_NE(all, nullptr) << what;
                    EXPECT_TRUE(copy->isEnabled()) << what;
                    clipboard->setText("before");
                    copy->trigger();
                    EXPECT_EQ(clipboard->text().toStdString(), value.toStdString()) << what << ", from the menu";
                    menu->close();
                    // The dialog is the active window again once its menu is gone.
                    dlg->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg)) << what;

                    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, label->height() / 2));
                    EXPECT_FALSE(label->hasSelectedText()) << what << ", after a click";
                    EXPECT_TRUE(ControlPicture(label) == unfocused) << what << " draws otherwise with the focus";
                    PressKey(Qt::Key_A, Qt::ControlModifier);
                    EXPECT_EQ(label->selectedText().toStdString(), value.toStdString()) << what << ", after Ctrl+A";
                    clipboard->setText("before");
                    PressKey(Qt::Key_C, Qt::ControlModifier);
                    EXPECT_EQ(clipboard->text().toStdString(), value.toStdString()) << what << ", after Ctrl+A";

                    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, label->height() / 2));
                    DragAcross(label, 0, label->width() - 1);
                    EXPECT_EQ(label->selectedText().toStdString(), value.toStdString()) << what << ", after a drag";
                }
            }
            if (values.empty())
                return;
            for (int i = 0; i < 2 * int(dlg->findChildren<QWidget*>().size()); ++i) {
                PressKey(Qt::Key_Tab);
                for (QLabel* label : values)
                    ASSERT_NE(QApplication::focusWidget(), label) << ControlName(label).toStdString() << " is a Tab stop";
            }
        }, model);
        EXPECT_GT(labels, 0u) << model;
    }
}

}  // namespace ValueBoxFitTest
