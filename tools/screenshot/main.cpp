// screenshot --model NAME [--language LANG] [--dialog NAME] [--page CODE [--frame FILE]]
//            [--width W --height H] --out FILE.png
//
// Starts the main window on settings held in memory (the user's own settings
// are not touched), selects the model, and saves a picture of the window or of
// the named dialog (ConfigDlg, LoggingSetupDlg, SerialTagListDlg,
// PrinterModelListDlg). --page shows a main tab page first (PNR, MON, ...);
// with --frame the panel-information page shows the panel data frame in FILE
// (128 or 208 bytes) on the sheet of its generation. Run it with
// QT_QPA_PLATFORM=offscreen where there is no display.
#include "common/FileBytes.h"
#include "mainform/MainForm.h"
#include "pages/PanelInfoTabPage.h"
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
    std::string model = "unknown", language = "English", dialog, page, frame, out;
    int width = 0, height = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--model") model = value;
        else if (key == "--language") language = value;
        else if (key == "--dialog") dialog = value;
        else if (key == "--out") out = value;
        else if (key == "--page") page = value;
        else if (key == "--frame") frame = value;
        else if (key == "--width") width = std::atoi(value.c_str());
        else if (key == "--height") height = std::atoi(value.c_str());
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: screenshot --model NAME [--language LANG] [--dialog NAME] --out FILE.png\n");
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
        auto* pages = form.findChild<QTabWidget*>("PageControl1");
        QWidget* sheet = form.findChild<QWidget*>(QString::fromStdString("TabSheet_" + page));
        if (!pages || !sheet || pages->indexOf(sheet) < 0) {
            std::fprintf(stderr, "no main tab page %s\n", page.c_str());
            return 1;
        }
        pages->setCurrentWidget(sheet);
        auto* panel = dynamic_cast<TPanelInfoTabPage*>(form.Page(QString::fromStdString(page)));
        if (!frame.empty() && panel) {
            std::vector<uint8_t> bytes;
            if (!ReadFileBytes(frame, bytes)) {
                std::fprintf(stderr, "cannot read %s\n", frame.c_str());
                return 1;
            }
            panel->ShowFrame(bytes);
        }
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
