// screenshot --model NAME [--language LANG] [--dialog NAME] [--page CODE [--open FILE]... [--frame FILE]
//            [--choose ITEM]] [--click CONTROL] [--width W --height H] --out FILE.png
//
// Starts the main window on settings held in memory (the user's own settings
// are not touched), selects the model, and saves a picture of the window or of
// the named dialog (ConfigDlg, LoggingSetupDlg, SerialTagListDlg,
// PrinterModelListDlg, or a live monitor such as HdTmpShiftMonitorDlg,
// InkSysMonitorDlg, OqInkSysMonitorDlg or SensorMonitorDlg, which is shown on
// a few made-up status reports of the model; SthInkSysMonitorDlg with
// IWL-7593CG-FV; --click then clicks one of its buttons or check boxes, such
// as the smart-chip monitor's WdSwitchCheckBox for its analysis mode; without
// --dialog it clicks a button of the page). --page shows a tab
// page by its code (DWE, ELR, PNR, MON, ...), selecting its tabs as a click
// does, and --open opens a file into it first, as a fixture to look at (for
// example tools/screenshot/fixtures/waveform.wfd on the DWE page); given more
// than once, it opens the files in turn (a list, then a file that fails to
// open); the page's boxes are answered silently. With
// --frame the panel-information page shows the panel data frame in FILE (128
// or 208 bytes) on the sheet of its generation. --choose picks the item of
// that text in the page's combo box that holds it (a log card on the
// log-analysis page, after --open). Run it with
// QT_QPA_PLATFORM=offscreen where there is no display.
#include "common/FileBytes.h"
#include "functions/FunctionContext.h"
#include "mainform/MainForm.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/ServiceFunctionMenu.h"
#include "mainform/TabNavigation.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorDlg.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "startup/WykStyle.h"
#include "pages/PanelInfoTabPage.h"
#include "pages/TabPage.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A status report whose readings move a little with the step.
void FillDemoRecord(sysrpt_binary_data& r, int step)
{
    for (size_t i = 0; i < r.head_temperature.size(); ++i) {
        r.head_temperature[i] = uint8_t(30 + (step + int(i)) % 8);
        r.head_unit_temperature[i] = uint8_t(32 + (step + int(i)) % 6);
        r.head_unit_set_temperature[i] = 35;
        r.head_unit_temperature_ad[i] = uint16_t(1800 + step);
        r.head_unit_voltage[i] = 24;
    }
    for (auto& zone : r.heater_controller.zone_readings)
        for (size_t n = 0; n < zone.temperature.size(); ++n)
            zone.temperature[n] = uint16_t(38 + n * 3 + step % 4);
    r.airknife_temperature = {uint16_t(170 + step % 10), uint16_t(175 + step % 7)};
    r.uv_led_temperature = 40 + step % 5;
    // Smart chips: every slot read, the third one short of ink.
    for (size_t slot = 1; slot < r.chip_info.size(); ++slot) {
        chip_info_record& chip = r.chip_info[slot];
        chip = {};
        chip.chip_read_flag = 1;
        chip.ink_color_code = int32_t(slot % 6 + 1);
        chip.ink_type_code = 6;
        chip.ink_kind_code = 24;
        chip.ink_capacity = 220000000;
        chip.ink_consumption = uint32_t(12000000 * slot + 100000 * step);
        chip.company_code = 1;
        chip.chip_serial_number = int32_t(100200 + slot);
        chip.insertion_count = 2;
        chip.ink_empty_flag = slot == 3 ? 1 : 0;
        chip.ink_credit = int32_t(90000 - 1000 * slot - step);
        const size_t k = slot - 1;
        r.err_status[k] = slot == 3 ? 54 : 0;
        r.extended_ink_kind[k] = 'A';
        r.vrb_psc_date[k] = (1 << 28) | (2024 << 16) | (5 << 8) | 14;
        r.chip_dates[k].words[7] = (2024 << 20) | (5 << 16) | (14 << 11);
        r.chip_dates[k].words[1] = (2026 << 20) | (5 << 16) | (13 << 11);
        r.chip_usage[k] = {};
        r.chip_usage[k].fca_capacity = 300;
        r.chip_usage[k].consumption_stage_marks = {'O', 'R', 0, 0, 0};
        r.chip_usage[k].state_flag = 0xFF;
        r.chip_usage[k].state_code = {0xFF, 0xFF, 0xFF};
    }
    // Ink units and sensors.
    for (size_t n = 0; n < r.sub_tank_low_flag.size(); ++n) {
        const int32_t on = (step + int(n)) % 3 == 0 ? 1 : 0;
        r.sub_tank_low_flag[n] = 1;
        r.sub_tank_high_flag[n] = on;
        r.valve_closed_flag[n] = (int(n) + step) % 4 == 0 ? 0 : 1;
        r.ink_pump_flag[n] = on;
        r.cartridge_flag[n] = n == 5 ? 0 : 1;
        r.ink_near_end_flag[n] = n == 2 ? 1 : 0;
        r.chip_info[n + 1].chip_read_flag = n == 3 ? 0 : 1;
    }
    r.sc_card_error_slots = 0x4;
    r.ink_set_code = 0x6008;
    r.subtank_temperature[0] = uint8_t(30 + step % 3);
    r.set_subtank_temperature[0] = 32;
    r.subtank_temperature_ad[0] = uint16_t(1900 + step);
    r.negative_pressure[0] = int8_t(-25 - step % 3);
    r.set_negative_pressure[0] = -25;
    r.maintenance_cover_r_open_flag = 1;
    r.pf_origin_sensor_flag = -1;
}

// Shows a live monitor as the launcher would, after some ticks.
void ShowLiveMonitor(TMainForm& form, TLiveMonitorDlg& monitor)
{
    TPrinterMonitoringDlg& launcher = form.ServiceMenu().PrinterMonitoringDialog();
    launcher.MonitorModelName = form.IniFile()->CurrentModelName;
    form.ServiceMenu().Functions().MonitoringSourceFlag = 1;
    FillDemoRecord(launcher.MonitoringData(), 0);
    monitor.ShowOrRaise(QString());
    for (int step = 1; step < 40; ++step) {
        FillDemoRecord(launcher.MonitoringData(), step);
        monitor.Timer1Timer();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string model = "unknown", language = "English", dialog, page, frame, choose, click, out;
    std::vector<std::string> opens;
    int width = 0, height = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--model") model = value;
        else if (key == "--language") language = value;
        else if (key == "--dialog") dialog = value;
        else if (key == "--page") page = value;
        else if (key == "--open") opens.push_back(value);
        else if (key == "--out") out = value;
        else if (key == "--frame") frame = value;
        else if (key == "--click") click = value;
        else if (key == "--choose") choose = value;
        else if (key == "--width") width = std::atoi(value.c_str());
        else if (key == "--height") height = std::atoi(value.c_str());
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: screenshot --model NAME [--language LANG] [--dialog NAME] [--page CODE "
                             "[--open FILE]...] --out FILE.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    TWykStyle::Install();  // the program's own style
    TMemorySettingsStore store;
    {
        TZUFIniFile ini(store);  // creates the defaults
        ini.FileName = model;
        ini.Language = language;
    }
    TMainForm form(nullptr, &store);
    form.show();
    if (width > 0 && height > 0)
        form.resize(width, height);
    QApplication::processEvents();

    if (!page.empty()) {
        const QString code = QString::fromStdString(page);
        auto* tabs = form.findChild<QTabWidget*>("PageControl1");
        QWidget* sheet = form.findChild<QWidget*>("TabSheet_" + code);
        TTabPage* tabPage = form.Page(code);
        if (!tabs || !sheet || !tabPage) {
            std::fprintf(stderr, "no page %s\n", page.c_str());
            return 1;
        }
        // The page's tabs selected as a click selects them (a parameter page's
        // under the PRM tab), the sheet and every tab control it lies in shown.
        auto* params = form.findChild<QTabWidget*>("PR_PageControl");
        if (params && params->indexOf(sheet) >= 0) {
            form.Navigation().SelectTab(TTabNavigation::PageRow, "PRM");
            form.Navigation().SelectTab(TTabNavigation::ParamRow, code);
        } else {
            form.Navigation().SelectTab(TTabNavigation::PageRow, code);
        }
        for (QWidget* w = sheet; w && w->parentWidget(); w = w->parentWidget())
            if (auto* row = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); row && row->indexOf(w) >= 0)
                row->setCurrentWidget(w);
        for (const std::string& file : opens) {
            tabPage->Open(file);
            QApplication::processEvents();
        }
        auto* panel = dynamic_cast<TPanelInfoTabPage*>(tabPage);
        if (!frame.empty() && panel) {
            std::vector<uint8_t> bytes;
            if (!ReadFileBytes(frame, bytes)) {
                std::fprintf(stderr, "cannot read %s\n", frame.c_str());
                return 1;
            }
            panel->ShowFrame(bytes);
        }
        if (!choose.empty()) {
            const QString item = QString::fromStdString(choose);
            const QList<QComboBox*> combos = sheet->findChildren<QComboBox*>();
            const auto combo = std::find_if(combos.begin(), combos.end(),
                                            [&item](QComboBox* c) { return c->findText(item) >= 0; });
            if (combo == combos.end()) {
                std::fprintf(stderr, "no item %s on page %s\n", choose.c_str(), page.c_str());
                return 1;
            }
            (*combo)->setCurrentIndex((*combo)->findText(item));
        }
        if (!click.empty() && dialog.empty()) {
            auto* button = sheet->findChild<QAbstractButton*>(QString::fromStdString(click));
            if (!button) {
                std::fprintf(stderr, "no control named %s\n", click.c_str());
                return 1;
            }
            button->click();
        }
        QApplication::processEvents();
    }

    QWidget* target = &form;
    if (!dialog.empty()) {
        // Dialogs and monitors not shown at start are made at their first showing.
        form.MakeDialogs();
        form.ServiceMenu().LiveMonitors().MakeAll();
        auto* dlg = form.findChild<QDialog*>(QString::fromStdString(dialog));
        if (!dlg) {
            std::fprintf(stderr, "no dialog named %s\n", dialog.c_str());
            return 1;
        }
        if (auto* monitor = qobject_cast<TLiveMonitorDlg*>(dlg))
            ShowLiveMonitor(form, *monitor);
        else
            dlg->show();
        if (!click.empty()) {
            auto* button = dlg->findChild<QAbstractButton*>(QString::fromStdString(click));
            if (!button) {
                std::fprintf(stderr, "no control named %s\n", click.c_str());
                return 1;
            }
            button->click();
        }
        QApplication::processEvents();
        target = dlg;
    }
    QApplication::processEvents();
    const bool saved = target->grab().save(QString::fromStdString(out));
    if (!dialog.empty())
        target->hide();
    return saved ? 0 : 1;
}
