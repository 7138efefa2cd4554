// screenshot --model NAME [--language LANG] [--dialog NAME [--sheet PAGE]] [--page CODE [--open FILE]...
//            [--frame FILE] [--choose ITEM]] [--click CONTROL] [--width W --height H] --out FILE.png
//
// Starts the main window on settings held in memory (the user's own settings
// are not touched), selects the model, and saves a picture of the window or of
// the named dialog (ConfigDlg, LoggingSetupDlg, SerialTagListDlg,
// PrinterModelListDlg, or a live monitor such as HdTmpShiftMonitorDlg,
// InkSysMonitorDlg, OqInkSysMonitorDlg or SensorMonitorDlg, which is shown on
// the status reports of the first reads of the model's sample printer
// (SamplePrinterReport.h, StatusReportMotion.h; SampleStatusReport.h for a
// model that has none);
// SthInkSysMonitorDlg with IWL-7593CG-FV; --click then clicks one of its
// buttons or check boxes, such as the smart-chip monitor's WdSwitchCheckBox
// for its analysis mode; without --dialog it clicks a button of the page;
// --sheet shows the page of that name of the dialog's page stack, such as
// the board replacement wizard's TabSheet_MainFwInstall).
// --page shows a tab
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
#include "SamplePrinter.h"
#include "SampleStatusReport.h"
#include "StatusReportMotion.h"

#include "common/FileBytes.h"
#include "functions/FunctionContext.h"
#include "mainform/MainForm.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/ServiceFunctionMenu.h"
#include "mainform/TabNavigation.h"
#include "monitor/SysRptDecoder.h"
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
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The status report of the first read of the model's sample printer.
std::vector<uint8_t> FirstStatusReport(const std::string& model)
{
    std::vector<uint8_t> report = SamplePrinterFile(model, kFixedSampleDay, "Sys.rpt");
    return report.empty() ? SampleStatusReport() : report;
}

// Shows a live monitor as the launcher would, after some ticks.
void ShowLiveMonitor(TMainForm& form, TLiveMonitorDlg& monitor)
{
    TPrinterMonitoringDlg& launcher = form.ServiceMenu().PrinterMonitoringDialog();
    launcher.MonitorModelName = form.IniFile()->CurrentModelName;
    form.ServiceMenu().Functions().MonitoringSourceFlag = 1;
    const std::vector<uint8_t> first = FirstStatusReport(launcher.MonitorModelName);
    DecodeSysRpt(launcher.MonitoringData(), first);
    monitor.ShowOrRaise(QString());
    for (int step = 1; step < 40; ++step) {
        DecodeSysRpt(launcher.MonitoringData(), MovedStatusReport(first, step));
        monitor.Timer1Timer();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string model = "unknown", language = "English", dialog, sheetName, page, frame, choose, click, out;
    std::vector<std::string> opens;
    int width = 0, height = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--model") model = value;
        else if (key == "--language") language = value;
        else if (key == "--dialog") dialog = value;
        else if (key == "--sheet") sheetName = value;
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
        std::fprintf(stderr, "usage: screenshot --model NAME [--language LANG] [--dialog NAME [--sheet PAGE]] "
                             "[--page CODE [--open FILE]...] --out FILE.png\n");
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
        if (!sheetName.empty()) {
            auto* sheet = dlg->findChild<QWidget*>(QString::fromStdString(sheetName));
            auto* stack = sheet ? qobject_cast<QStackedWidget*>(sheet->parentWidget()) : nullptr;
            if (!stack) {
                std::fprintf(stderr, "no page named %s in a page stack of %s\n", sheetName.c_str(), dialog.c_str());
                return 1;
            }
            stack->setCurrentWidget(sheet);
        }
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
