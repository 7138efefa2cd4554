// screenshot --model NAME [--language LANG] [--dialog NAME] [--page CODE [--open FILE]]
//            [--width W --height H] --out FILE.png
//
// Starts the main window on settings held in memory (the user's own settings
// are not touched), selects the model, and saves a picture of the window or of
// the named dialog (ConfigDlg, LoggingSetupDlg, SerialTagListDlg,
// PrinterModelListDlg). --page shows a tab page by its code (DWE, ELR, ...)
// and --open opens a file into it first, as a fixture to look at (for example
// tools/screenshot/fixtures/waveform.wfd on the DWE page); the page's boxes
// are answered silently. Run it with QT_QPA_PLATFORM=offscreen where there is
// no display.
#include "mainform/MainForm.h"
#include "pages/TabPage.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string model = "unknown", language = "English", dialog, page, open, out;
    int width = 0, height = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--model") model = value;
        else if (key == "--language") language = value;
        else if (key == "--dialog") dialog = value;
        else if (key == "--page") page = value;
        else if (key == "--open") open = value;
        else if (key == "--out") out = value;
        else if (key == "--width") width = std::atoi(value.c_str());
        else if (key == "--height") height = std::atoi(value.c_str());
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: screenshot --model NAME [--language LANG] [--dialog NAME] [--page CODE "
                             "[--open FILE]] --out FILE.png\n");
        return 2;
    }
    QApplication app(argc, argv);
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
        tabs->setCurrentWidget(sheet);
        if (!open.empty())
            tabPage->Open(open);
        QApplication::processEvents();
    }

    QWidget* target = &form;
    if (!dialog.empty()) {
        auto* dlg = form.findChild<QDialog*>(QString::fromStdString(dialog));
        if (!dlg) {
            std::fprintf(stderr, "no dialog named %s\n", dialog.c_str());
            return 1;
        }
        dlg->show();
        QApplication::processEvents();
        target = dlg;
    }
    QApplication::processEvents();
    const bool saved = target->grab().save(QString::fromStdString(out));
    if (!dialog.empty())
        target->hide();
    return saved ? 0 : 1;
}
