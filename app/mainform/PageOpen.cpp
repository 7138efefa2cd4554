// The open operations of the list-up pages, the file drop dispatch by the shown
// page and the automatic model selection.
#include "mainform/MainForm.h"

#include "common/FileDlgInfo.h"
#include "common/Panel.h"
#include "common/PcHelpers.h"
#include "lang/MessageText.h"
#include "pages/ParamRecordEditTabPage.h"
#include "pages/TabPage.h"
#include "settings/ZufIniFile.h"
#include "mainform/MainParamPageHost.h"
#include "transport/ArpCache.h"
#include "ui/UserPrompt.h"

#include <QCursor>
#include <QFileInfo>
#include <QTabWidget>

#include <filesystem>

namespace {

// The open dialogs of the pages whose files the window chooses: page, dialog,
// filter and the setting that remembers the folder.
struct TOpenDialogDef {
    const char* Page;
    const char* Name;
    const char* Filter;
    std::string TZUFIniFile::*Folder;
};
// Parameter images, printer-information reports and remote-diagnosis packages.
const char* const kParamSourceFilter =
    "Target files(*.prm, *.csv, *,pie *.rdi)|*.prm;*.csv;*.pie;*.rdi|Parameter files(*.prm)|*.prm|Printer info. and "
    "error log csv files(*.csv)|*.csv|Printer info. and error log files(*.pie)|*.pie|Remote diagnosis info. "
    "files(*.rdi)|*.rdi";
const TOpenDialogDef kOpenDialogs[] = {
    {"LGA", "PrmSelectDlg", kParamSourceFilter, &TZUFIniFile::LAPrmPath},
    {"SIR", "PrmSelectDlg", kParamSourceFilter, &TZUFIniFile::SuibOpenDirPath},
    {"PNR", "PnlDataOpenDlg",
     "Target Files(*.pnl, *.rdi)|*.pnl;*.rdi|Panel data files(*.msr)|*.pnl|Remote diagnosis info. files(*.rdi)|*.rdi",
     &TZUFIniFile::PNFilePath},
    {"ELR", "ErlOpenDlg",
     "Target files(*.hst, *.csv, *.pie, *.rdi)|*.hst;*.csv;*.pie;*.rdi|Error log files(*.hst)|*.hst|Printer info. and "
     "error log csv files(*.csv)|*.csv|Printer info. and error log files(*.pie)|*.pie|Remote diagnosis info. "
     "files(*.rdi)|*.rdi",
     &TZUFIniFile::ErlbOpenDirPath},
    {"MON", "MonInfoOpenDlg",
     "Target Files(*.mnt, *.msr, *.rdi)|*.mnt;*.msr;*.rdi|Maintenance info. files(*.mnt)|*.mnt|Monitoring info. "
     "files(*.msr)|*.msr|Remote diagnosis info. files(*.rdi)|*.rdi",
     &TZUFIniFile::MNFilePath},
    {"RPL", "RplDataOpenDlg", "Speed ripple data files(*.rpl)|*.rpl", &TZUFIniFile::RPPass},
};

const TOpenDialogDef* OpenDialogOf(const QString& page)
{
    for (const TOpenDialogDef& d : kOpenDialogs)
        if (page == d.Page)
            return &d;
    return nullptr;
}

QString SheetName(QTabWidget* tabs)
{
    return tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
}

}  // namespace

bool TMainForm::RunOpenDialog(const QString& pageCode)
{
    const TOpenDialogDef* def = OpenDialogOf(pageCode);
    if (!def)
        return false;
    const TBusyScope busy(busy_);
    TFileDlgInfo* info = findChild<TFileDlgInfo*>(def->Name);
    if (!info)
        info = new TFileDlgInfo(def->Name, this, def->Filter);
    const std::string stored = iniFile_.get()->*(def->Folder);
    std::error_code ec;
    const std::string initial = !stored.empty() && std::filesystem::is_directory(stored, ec) ? stored : std::string();
    bool opened = false;
    for (;;) {
        std::string path;
        if (!AskOpenFile(info->Title.toStdString(), info->Filter.toStdString(), path, initial) || path.empty())
            break;
        // A file that is gone meanwhile: say so and ask again.
        if (!FileExistsOrWarn(path))
            continue;
        if (TTabPage* page = Page(pageCode))
            page->Open(path);
        opened = true;
        break;
    }
    return opened;
}

void TMainForm::LogAnalysisOpenButtonClick()
{
    RunOpenDialog("LGA");
}

void TMainForm::PanelInfoOpenButtonClick()
{
    RunOpenDialog("PNR");
}

void TMainForm::ErrorLogOpenButtonClick()
{
    RunOpenDialog("ELR");
}

void TMainForm::MonitoringOpenButtonClick()
{
    RunOpenDialog("MON");
}

void TMainForm::RippleOpenButtonClick()
{
    RunOpenDialog("RPL");
}

QString TMainForm::ShownPageCode() const
{
    QString sheet = SheetName(pageControl1_);
    if (sheet == "TabSheet_PRM")
        sheet = SheetName(prPageControl_);
    return sheet.startsWith("TabSheet_") ? sheet.mid(QString("TabSheet_").size()) : QString();
}

void TMainForm::OpenButtonClick()
{
    const QString code = ShownPageCode();
    TTabPage* page = Page(code);
    if (!page || !page->Offers(TPageOperation::Open))
        return;
    // The window chooses the file of the pages it has a dialog for; the
    // others run their own open routine.
    if (OpenDialogOf(code))
        RunOpenDialog(code);
    else
        page->OpenButtonClick();
}

bool TMainForm::ParamEditShown() const
{
    return ShownPageCode() == "BPE";
}

void TMainForm::RecvButtonClick()
{
    TTabPage* page = ShownPage();
    if (page && page->Offers(TPageOperation::Recv))
        RunPageReceive(*pageHost_, *page);
}

void TMainForm::SaveButtonClick()
{
    TTabPage* page = ShownPage();
    if (!page || !page->Offers(TPageOperation::Save) || page->Busy())
        return;
    const TBusyScope busy(busy_);
    page->Save();
}

void TMainForm::SendButtonClick()
{
    if (ParamEditShown())
        paramEditPage_->SendButtonClick();
}

void TMainForm::EraseButtonClick()
{
    TTabPage* page = ShownPage();
    if (page && page->Offers(TPageOperation::Erase))
        page->Erase();
}

void TMainForm::ClearButtonClick()
{
    const QString code = ShownPageCode();
    TTabPage* page = Page(code);
    if (!page || !page->Offers(TPageOperation::Clear) || !RunPageClear(*page))
        return;
    // The edit page's file commands wait for new data; the tab label of an
    // information page turns dark.
    if (code == "BPE")
        SetParamFileActions(0);
    if (code == "MON" || code == "PNR" || code == "RPL")
        if (auto* label = findChild<QWidget*>("PC1_TS_" + code + "_DummyLabel"))
            SetFontColour(label, QColor(48, 48, 48));
}

void TMainForm::DropFileToPage(const QString& path, const QPoint& pos)
{
    if (TTabPage* page = ShownPage())
        page->Drop(path.toStdString(), pos);
}

void TMainForm::AutoModelSelectClick()
{
    std::string question = GetMessageText(1229);
    if (tabPagePanel_->isVisible())
        question += "\n\n" + GetMessageText(1613);
    question += "\n\n" + GetMessageText(1230);
    if (ShowMessageBox(question, GetMessageText(1385), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    ::ClearArpCache();
    if (StartPrinterLink)
        StartPrinterLink();
}
