// The main window's side of the service-server worker and of the side menu's
// printer-information acquisition and upload: the universal progress dialog
// over the window's worker job and result, the worker it starts (its package
// builds reach the printer through a transfer routine whose view touches no
// widget), the member-service settings and the latest saved package. The
// progress dialog is made the first time it is needed.
#pragma once

#include "common/FormOnDemand.h"
#include "report/HttpFunction.h"
#include "report/HttpSystem.h"
#include "report/PrinterInfoFlowHost.h"
#include "report/ServiceWorkerHost.h"
#include "services/ServiceContext.h"
#include "transport/CommJobRoutine.h"
#include "transport/TransferRoutine.h"
#include "webpost/DlWebPostLoader.h"

#include <functional>
#include <memory>
#include <string>

class TMainForm;
class TUniversalProgressDlg;

class TMainPrinterInfoHost final : public TServiceWorkerHost, public TPrinterInfoFlowHost {
public:
    // labelText: a side-menu label's caption as shown now.
    TMainPrinterInfoHost(TMainForm& main, std::function<std::string(const char* label)> labelText);
    ~TMainPrinterInfoHost() override;

    TUniversalProgressDlg& ProgressDialog();
    // The HTTP library the worker loads for each request.
    void SetWebPostLibrary(const std::filesystem::path& file) { loader_ = TDlWebPostLoader(file); }
    // True while the progress dialog's worker runs.
    bool WorkerRunning() const;

    // TServiceWorkerHost
    void MemberCredentials(std::string& loginId, TSecretText& password) override;
    std::string BackupFolder() override;
    std::string ActionTag() override;
    std::string PrinterSerial() override;
    void SetLatestPackagePath(const std::string& path) override;
    void ShowProgress(const std::string& text) override;

    // TPrinterInfoFlowHost
    std::string AcquireTitle() override;
    std::string UploadTitle() override;
    int RunServiceDialog(int mode) override;
    std::string LatestPackagePath() override { return latestPackagePath_; }

private:
    TMainForm& main_;
    std::function<std::string(const char*)> labelText_;
    std::string latestPackagePath_;
    // The worker's way to the printer.
    TCommJobRoutine workerRoutine_;
    TTransferRoutine workerTransfer_;
    TServiceContext workerPrinter_;
    // The worker's way to the service server.
    TDlWebPostLoader loader_;
    TLocalHttpSystem system_;
    TProxySetting proxy_;
    std::unique_ptr<THttpFunction> http_;
    TFormOnDemand<TUniversalProgressDlg> dialog_;
};
