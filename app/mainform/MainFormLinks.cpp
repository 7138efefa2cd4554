// The long-lived objects through which the main window reaches the printer:
// the parameter sets, the one communication dialog with its job routine and
// the transfer routine, the header's progress strip, the service context, the
// serial link, the printer link, and the parameter pages over them.
#include "mainform/MainForm.h"
#include "mainform/MainReportHost.h"
#include "mainform/TabNavigation.h"
#include "report/TolvLinkage.h"

#include "dialogs/CommDlg.h"
#include "dialogs/ConfigDlg.h"
#include "dialogs/PrinterLinkDlg.h"
#include "dialogs/ProcessDispDlg.h"
#include "lang/MessageText.h"
#include "common/FocusMark.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "mainform/HeaderTransferView.h"
#include "mainform/MainParamPageHost.h"
#include "pages/ParamRecordCompareTabPage.h"
#include "pages/ParamRecordEditTabPage.h"
#include "param/BackupParamControl.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "serial/Comm.h"
#include "services/PrinterAccessImpl.h"
#include "services/ServiceContext.h"
#include "settings/ZufIniFile.h"
#include "transport/ArpCache.h"
#include "transport/TransferRoutine.h"
#include "transport/serial/TransferSerialHost.h"
#include "ui/WorkScope.h"

TReportHost& TMainForm::ReportHost()
{
    return *reportHost_;
}

void TMainForm::BuildSettingsObjects()
{
    iniFile_ = std::make_unique<TZUFIniFile>(*store_);
    TZUFIniFile& ini = *iniFile_;
    formatData_ = std::make_unique<TZUFFormatData>();
    for (std::size_t i = 0; i < 4; ++i)
        paramSets_[i] = std::make_unique<TZUFParamData>(&ini, formatData_.get());
    for (std::size_t i = 4; i < 6; ++i)
        paramSets_[i] = std::make_unique<TZUFParamData>(&ini, nullptr);
}

void TMainForm::BuildRunObjects()
{
    TZUFIniFile& ini = *iniFile_;
    backupParamControl_ = std::make_unique<TBackupParamControl>();
    // Parameter jobs read and write the sets' raw images in place.
    comm_.BindBuffer(TJobBuffer::ParamSet1, &paramSets_[0]->Image);
    comm_.BindBuffer(TJobBuffer::ParamSet2, &paramSets_[1]->Image);

    // The communication dialog owns the job routine of the run and shows the
    // lamp and the firmware bar through the header's strip.
    commDlg_ = new TCommDlg(comm_, this);
    transfer_ = std::make_unique<TTransferRoutine>(commDlg_->Routine());
    // The job's cancel control ends the running transfer, or the one the
    // working function is about to start.
    headerView_ = std::make_unique<THeaderTransferView>(*this, [this] {
        if (IdleFlag.load() == 0 || Work().Depth() > 0)
            commDlg_->Button1Click();
    });
    commDlg_->SetHeaderView(headerView_.get());
    services_ = std::make_unique<TServiceContext>(*transfer_, comm_, ini, *paramSets_[1]);
    reportHost_ = std::make_unique<TMainReportHost>(*this);
    tolvLinkage_ = std::make_unique<TTolvLinkage>(reportHost_.get());
    printer_ = std::make_unique<TPrinterAccessImpl>(*services_);

    // The serial link: the port follows the options dialog's settings.
    serialPort_ = std::make_unique<Comm>(ini.Port);
    serialHost_ = std::make_unique<TTransferSerialHost>(comm_, serialPort_.get());
    serialHost_->View = commDlg_;
    serialHost_->ParamText = &paramSets_[0]->ExtraText;
    InstallSerialLink(serialHost_.get());
    connect(this, &TMainForm::SerialSettingsChanged, this, [this] {
        const TZUFIniFile& s = *iniFile_;
        serialPort_->SelectPort(s.Port);
        serialPort_->Baud = s.BaudRate;
        serialPort_->ParityMode = s.Parity;
        serialPort_->TimeoutMs = s.Timeout;
        comm_.SerialTimeoutMs = s.Timeout;
    });

    // The printer link identifies the linked printer over the service context.
    StartPrinterLink = [this] { printerLinkDlg_.Get().Start(); };

    QWidget* editSheet = findChild<QWidget*>("TabSheet_BPE");
    paramEditPage_ = new TParamRecordEditTabPage(*pageHost_, editSheet);
    SetPage("BPE", paramEditPage_);
    // Its list shows the focus, as the lists of the pages made later do.
    TFocusMark::MarkViews(editSheet);
    // The compare page, behind its tab, is made when it first shows.
    AddPage("BPC", [this](QWidget* sheet) { return new TParamRecordCompareTabPage(*pageHost_, sheet); });
}

TPrinterAccess& TMainForm::Printer()
{
    return *printer_;
}

int TMainForm::TransferFile(bool modal, const std::string& fileName, int progressMessageId, int job)
{
    return transfer_->TransferFile(modal, fileName, progressMessageId, job);
}

void TMainForm::BeginProcess(int kind)
{
    processDispDlg_.Get().BeginProcess(kind < 0 ? ~0u : static_cast<unsigned>(kind));
}

void TMainForm::EndProcess()
{
    processDispDlg_.Get().EndProcess();
}

void TMainForm::SetPageMark(const char* page, bool hasData, QColor colour)
{
    pageMarks_[page] = hasData;
    if (!navigation_)
        return;  // the pages made with the window hold no data yet
    navigation_->MarkTab(TTabNavigation::ParamRow, page, hasData, colour);
    bool any = false;
    for (const auto& [code, on] : pageMarks_)
        any = any || on;
    // PRM keeps its mark, and its colour, while another page of the group
    // holds data.
    if (hasData || !any)
        navigation_->MarkTab(TTabNavigation::PageRow, "PRM", any, colour);
}

void TMainForm::SetTabMark(const char* page, bool hasData, QColor colour)
{
    if (navigation_)
        navigation_->MarkTab(TTabNavigation::PageRow, page, hasData, colour);
}
