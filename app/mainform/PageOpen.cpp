// The open operations of the list-up pages, the file drop dispatch by the shown
// page and the automatic model selection.
#include "mainform/MainForm.h"

#include "common/FileDlgInfo.h"
#include "common/Panel.h"
#include "common/PcHelpers.h"
#include "lang/MessageText.h"
#include "pages/ParamRecordCompareTabPage.h"
#include "pages/ParamRecordEditTabPage.h"
#include "pages/TabPage.h"
#include "settings/ZufIniFile.h"
#include "transport/ArpCache.h"
#include "ui/UserPrompt.h"

#include <QCursor>
#include <QFileInfo>
#include <QTabWidget>

#include <filesystem>

namespace {

struct TOpenDialogDef {
    const char* Name;
    const char* Filter;
};
const TOpenDialogDef kOpenDialogs[] = {
    {"PrmSelectDlg",
     "Target files(*.prm, *.csv, *,pie *.rdi)|*.prm;*.csv;*.pie;*.rdi|Parameter files(*.prm)|*.prm|Printer info. and "
     "error log csv files(*.csv)|*.csv|Printer info. and error log files(*.pie)|*.pie|Remote diagnosis info. "
     "files(*.rdi)|*.rdi"},
    {"PnlDataOpenDlg",
     "Target Files(*.pnl, *.rdi)|*.pnl;*.rdi|Panel data files(*.msr)|*.pnl|Remote diagnosis info. files(*.rdi)|*.rdi"},
    {"ErlOpenDlg",
     "Target files(*.hst, *.csv, *.pie, *.rdi)|*.hst;*.csv;*.pie;*.rdi|Error log files(*.hst)|*.hst|Printer info. and "
     "error log csv files(*.csv)|*.csv|Printer info. and error log files(*.pie)|*.pie|Remote diagnosis info. "
     "files(*.rdi)|*.rdi"},
    {"MonInfoOpenDlg",
     "Target Files(*.mnt, *.msr, *.rdi)|*.mnt;*.msr;*.rdi|Maintenance info. files(*.mnt)|*.mnt|Monitoring info. "
     "files(*.msr)|*.msr|Remote diagnosis info. files(*.rdi)|*.rdi"},
    {"RplDataOpenDlg", "Speed ripple data files(*.rpl)|*.rpl"},
};

QString SheetName(QTabWidget* tabs)
{
    return tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
}

}  // namespace

bool TMainForm::RunOpenDialog(const char* dialog, std::string TZUFIniFile::*folder, const QString& pageCode)
{
    const TBusyScope busy(busy_);
    TFileDlgInfo* info = findChild<TFileDlgInfo*>(dialog);
    if (!info)
        for (const TOpenDialogDef& d : kOpenDialogs)
            if (QString(d.Name) == dialog)
                info = new TFileDlgInfo(d.Name, this, d.Filter);
    const std::string stored = iniFile_.get()->*folder;
    std::error_code ec;
    const std::string initial = !stored.empty() && std::filesystem::is_directory(stored, ec) ? stored : std::string();
    bool opened = false;
    for (;;) {
        std::string path;
        if (!AskOpenFile(info ? info->Title.toStdString() : std::string(),
                         info ? info->Filter.toStdString() : std::string(), path, initial) ||
            path.empty())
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
    RunOpenDialog("PrmSelectDlg", &TZUFIniFile::LAPrmPath, "LGA");
}

void TMainForm::PanelInfoOpenButtonClick()
{
    RunOpenDialog("PnlDataOpenDlg", &TZUFIniFile::PNFilePath, "PNR");
}

void TMainForm::ErrorLogOpenButtonClick()
{
    RunOpenDialog("ErlOpenDlg", &TZUFIniFile::ErlbOpenDirPath, "ELR");
}

void TMainForm::MonitoringOpenButtonClick()
{
    RunOpenDialog("MonInfoOpenDlg", &TZUFIniFile::MNFilePath, "MON");
}

void TMainForm::RippleOpenButtonClick()
{
    RunOpenDialog("RplDataOpenDlg", &TZUFIniFile::RPPass, "RPL");
}

void TMainForm::OpenButtonClick()
{
    const QString page = SheetName(pageControl1_);
    const QString sub = SheetName(prPageControl_);
    if (page == "TabSheet_PRM" && sub == "TabSheet_BPE")
        paramEditPage_->BPE_FileOpenClick();
    else if (page == "TabSheet_PRM" && sub == "TabSheet_BPC")
        paramComparePage_->BrowseButtonClick(1);
    else if (page == "TabSheet_PRM" && sub == "TabSheet_LGA")
        LogAnalysisOpenButtonClick();
    else if (page == "TabSheet_PNR")
        PanelInfoOpenButtonClick();
    else if (page == "TabSheet_ELR")
        ErrorLogOpenButtonClick();
    else if (page == "TabSheet_MON")
        MonitoringOpenButtonClick();
    else if (page == "TabSheet_RPL")
        RippleOpenButtonClick();
}

bool TMainForm::ParamEditShown() const
{
    return SheetName(pageControl1_) == "TabSheet_PRM" && SheetName(prPageControl_) == "TabSheet_BPE";
}

void TMainForm::RecvButtonClick()
{
    if (ParamEditShown())
        paramEditPage_->RecvButtonClick();
}

void TMainForm::SendButtonClick()
{
    if (ParamEditShown())
        paramEditPage_->SendButtonClick();
}

void TMainForm::EraseButtonClick()
{
    if (ParamEditShown())
        paramEditPage_->EraseButtonClick();
}

void TMainForm::ClearButtonClick()
{
    if (ParamEditShown())
        paramEditPage_->ClearButtonClick();
    else if (SheetName(pageControl1_) == "TabSheet_PRM" && SheetName(prPageControl_) == "TabSheet_BPC")
        paramComparePage_->ClearButtonClick();
}

void TMainForm::DropFileToPage(const QString& path, const QPoint& pos)
{
    const std::string file = path.toStdString();
    const QString page = SheetName(pageControl1_);
    QString code;
    if (page == "TabSheet_PRM") {
        const QString sub = SheetName(prPageControl_);
        if (sub == "TabSheet_BPC") {
            // The side under the cursor, edges included.
            for (int side : {1, 2}) {
                QWidget* panel = findChild<QWidget*>(QString("PC_Prm%1ListPanel").arg(side));
                if (!panel || !panel->isVisible())
                    continue;
                const QRect r(panel->mapTo(this, QPoint(0, 0)), panel->size());
                if (pos.x() >= r.left() && pos.x() <= r.left() + r.width() && pos.y() >= r.top() &&
                    pos.y() <= r.top() + r.height()) {
                    if (TTabPage* compare = Page("BPC"))
                        compare->OpenSide(file, side);
                    return;
                }
            }
            return;
        }
        code = sub.mid(QString("TabSheet_").size());
        if (code != "BPE" && code != "SIR" && code != "APR" && code != "LGA")
            return;
    } else if (page == "TabSheet_ELR" || page == "TabSheet_PNR" || page == "TabSheet_MON" ||
               page == "TabSheet_RPL") {
        code = page.mid(QString("TabSheet_").size());
    } else {
        return;
    }
    if (TTabPage* target = Page(code))
        target->Open(file);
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
