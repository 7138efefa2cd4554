#include "mainform/MainPrinterInfoHost.h"

#include "dialogs/UniversalProgressDlg.h"
#include "mainform/MainForm.h"
#include "report/KxcAccessThread.h"
#include "report/ReportHost.h"
#include "settings/MemberPassword.h"
#include "settings/ZufIniFile.h"

#include <chrono>
#include <thread>

TMainPrinterInfoHost::TMainPrinterInfoHost(TMainForm& main, std::function<std::string(const char*)> labelText)
    : main_(main),
      labelText_(std::move(labelText)),
      workerRoutine_(main.TransferComm()),
      workerTransfer_(workerRoutine_),
      workerPrinter_(workerTransfer_, main.TransferComm(), main.Services().Settings, main.Services().ParamSet2),
      dialog_([this] {
          auto dialog = std::make_unique<TUniversalProgressDlg>(&main_, main_.BackupJob, main_.BackupResult);
          dialog->SetWorkerStarter([this](const int& job, int& result) -> std::unique_ptr<TCommWorker> {
              TKxcAccessParts parts{*this, *http_, workerPrinter_, &main_.ReportHost(),
                                    [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
                                    [this] { return main_.ReportHost().LocalTime(); }};
              return std::make_unique<KxcAccessThread>(parts, job, result);
          });
          return dialog;
      })
{
    http_ = std::make_unique<THttpFunction>(loader_, system_, proxy_, main.Services().Settings.ServiceHost);
}

TMainPrinterInfoHost::~TMainPrinterInfoHost() = default;

TUniversalProgressDlg& TMainPrinterInfoHost::ProgressDialog()
{
    return dialog_.Get();
}

bool TMainPrinterInfoHost::WorkerRunning() const
{
    const TUniversalProgressDlg* dialog = dialog_.IfMade();
    return dialog && dialog->Running();
}

void TMainPrinterInfoHost::MemberCredentials(std::string& loginId, TSecretText& password)
{
    loginId = main_.Services().Settings.MemberLoginId;
    password = main_.MemberPassword().Get();
}

std::string TMainPrinterInfoHost::BackupFolder()
{
    return main_.BackupFolder;
}

std::string TMainPrinterInfoHost::ActionTag()
{
    return main_.Services().ActionTag;
}

std::string TMainPrinterInfoHost::PrinterSerial()
{
    return main_.Services().PrinterSerial;
}

void TMainPrinterInfoHost::SetLatestPackagePath(const std::string& path)
{
    latestPackagePath_ = path;
}

void TMainPrinterInfoHost::ShowProgress(const std::string& text)
{
    // The worker reports only while the dialog that started it is open.
    if (TUniversalProgressDlg* dialog = dialog_.IfMade())
        dialog->ShowText(QString::fromStdString(text));
}

std::string TMainPrinterInfoHost::AcquireTitle()
{
    return labelText_("GetPrinterInfoLabel");
}

std::string TMainPrinterInfoHost::UploadTitle()
{
    return labelText_("KxClubUploadLabel");
}

int TMainPrinterInfoHost::RunServiceDialog(int mode)
{
    // The service server's host may have changed in the options since the start.
    http_ = std::make_unique<THttpFunction>(loader_, system_, proxy_, main_.Services().Settings.ServiceHost);
    TUniversalProgressDlg& dialog = dialog_.Get();
    dialog.Mode = mode;
    return dialog.ShowModal();
}
