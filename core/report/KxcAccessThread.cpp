#include "report/KxcAccessThread.h"

#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "common/SecretText.h"
#include "functions/FunctionNames.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "report/HttpFunction.h"
#include "report/ReportMessages.h"
#include "report/ServiceWorkerHost.h"
#include "services/ServiceContext.h"
#include "report/TolvLinkage.h"
#include "ui/UiDispatcher.h"

#include <filesystem>

namespace {

constexpr size_t kUploadReplySize = 2048;

// What job 1 does after a server answer that does not stop it.
struct TUploadAnswer {
    bool taken;
    bool deleteFile;
};

// A stopping answer of job 1 as the job's result; 0 when the job goes on.
int UploadStopResult(int32_t answer)
{
    if (answer >= 0 || answer == -500 || answer == -310 || answer == -325 || answer == -210)
        return 0;
    switch (answer) {
    case HTTP_LIBRARY_NOT_LOADED: return KXC_UPLOAD_NO_LIBRARY;
    case -400: return KXC_UPLOAD_NETWORK;
    case -230: return KXC_UPLOAD_PROHIBITED;
    case -220: return KXC_UPLOAD_NO_MEMBER;
    case -200: return KXC_UPLOAD_REFUSED_LOGIN;
    default: return KXC_UPLOAD_STOPPED;
    }
}

TUploadAnswer UploadAnswer(int32_t answer)
{
    if (answer >= 0)
        return {true, true};
    return {false, answer == -325 || answer == -210};
}

std::wstring WidePath(const std::string& utf8)
{
    return std::filesystem::path(utf8).wstring();
}

}  // namespace

KxcAccessThread::KxcAccessThread(TKxcAccessParts parts, const int& serviceJob, int& serviceResult)
    : parts_(std::move(parts)), serviceJob_(serviceJob), serviceResult_(serviceResult)
{
    Start();
}

KxcAccessThread::~KxcAccessThread()
{
    WaitFor();
    WipeText(password_);
}

void KxcAccessThread::Execute()
{
    try {
        result_ = RunJob();
    } catch (...) {
        result_ = KXC_UNEXPECTED;
    }
    if (result_ == 0)
        result_ = KXC_UNEXPECTED;
    WipeText(password_);
    try {
        SyncSetResult();
    } catch (...) {
        // The dialog stops waiting for a worker that ends without a result.
    }
}

int KxcAccessThread::RunJob()
{
    SyncGetJob();
    switch (job_) {
    case 1:
        SyncGetCredentials();
        return UploadPackages(loginId_, password_);
    case 2:
        SyncBeginPackageBuild();
        return SavePackage();
    case 3:
        SyncGetCredentials();
        return CheckLogin(loginId_, password_);
    default:
        return KXC_UNKNOWN_JOB;
    }
}

int KxcAccessThread::UploadPackages(const std::string& loginId, const std::string& password)
{
    std::vector<char> reply(kUploadReplySize, 0);
    const std::filesystem::path folder = uploadFolder_;
    std::vector<std::string> names;
    ListFilesByExtension(names, folder.string(), "rdi");
    packageTotal_ = static_cast<int>(names.size());
    packagesSent_ = 0;
    int tried = 0, taken = 0;
    for (const std::string& name : names) {
        // A name in capitals is counted but not sent.
        if (name.find(".rdi") == std::string::npos)
            continue;
        SyncShowUploadProgress();
        const std::filesystem::path path = folder / name;
        const int32_t answer = parts_.Http.UploadFile(WidePath(path.string()), loginId, password, HTTP_KIND_PACKAGE,
                                                     reply.data());
        ++tried;
        if (const int stop = UploadStopResult(answer); stop != 0)
            return stop;
        const TUploadAnswer a = UploadAnswer(answer);
        if (a.taken) {
            ++taken;
            ++packagesSent_;
        }
        if (a.deleteFile) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    }
    parts_.Sleep(kKxcUploadPauseMs);
    return tried > taken ? KXC_UPLOAD_INCOMPLETE : KXC_DONE;
}

int KxcAccessThread::CheckLogin(const std::string& loginId, const std::string& password)
{
    SyncShowLoginCheck();
    const int32_t answer = parts_.Http.CheckMemberLogin(loginId, password);
    if (answer < 0)
        return answer;
    parts_.Sleep(kKxcLoginPauseMs);
    return KXC_DONE;
}

int KxcAccessThread::SavePackage()
{
    const TSystemTime started = parts_.Clock();
    TTolvLinkage report(parts_.Report);
    std::vector<uint8_t> package;
    const int built = report.BuildRdiPackage(parts_.Printer, actionTag_, package);
    if (built != RDI_BUILT)
        return built;
    const std::filesystem::path path = std::filesystem::path(uploadFolder_) / RdiFileName(serial_, started);
    // Written under a temporary name that the upload does not list, renamed
    // when whole, into a folder that holds the printer's data for the user
    // alone.
    std::error_code error;
    if (!MakeFolder(uploadFolder_, true, error)) {
        parts_.Printer.FileFailure = FileFailureText(uploadFolder_, error);
        return KXC_SAVE_FAILED;
    }
    if (WriteFileBytes(path, package, &error) != TWriteResult::Written) {
        parts_.Printer.FileFailure = FileFailureText(path, error);
        return KXC_SAVE_FAILED;
    }
    RunOnUi([&] { parts_.Host.SetLatestPackagePath(path.string()); });
    return KXC_DONE;
}

void KxcAccessThread::SyncGetJob()
{
    RunOnUi([this] { job_ = serviceJob_; });
}

void KxcAccessThread::SyncGetCredentials()
{
    RunOnUi([this] {
        TSecretText password;
        parts_.Host.MemberCredentials(loginId_, password);
        password_ = password.Text();
        uploadFolder_ = parts_.Host.BackupFolder();
    });
}

void KxcAccessThread::SyncShowUploadProgress()
{
    RunOnUi([this] {
        parts_.Host.ShowProgress(
            FormatText(GetMessageText(UNIPRGRS_LABEL_PRNINFOUL_CAP), {packagesSent_ + 1, packageTotal_}));
    });
}

void KxcAccessThread::SyncBeginPackageBuild()
{
    RunOnUi([this] {
        actionTag_ = parts_.Host.ActionTag();
        serial_ = parts_.Host.PrinterSerial();
        uploadFolder_ = parts_.Host.BackupFolder();
        parts_.Host.ShowProgress(GetMessageText(UNIPRGRS_LABEL_PRNINFOBU_CAP));
    });
}

void KxcAccessThread::SyncShowLoginCheck()
{
    RunOnUi([this] { parts_.Host.ShowProgress(GetMessageText(UNIPRGRS_LABEL_LOGINCHK_CAP)); });
}

void KxcAccessThread::SyncSetResult()
{
    RunOnUi([this] { serviceResult_ = result_; });
}
