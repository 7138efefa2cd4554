// The service-server worker: one job away from the UI thread, started by the
// universal progress dialog:
//   job 1  uploads every package waiting in the backup folder and deletes each
//          one the server took (or answered -325 or -210);
//   job 2  builds a remote-diagnosis package of the linked printer and saves
//          it in the backup folder;
//   job 3  checks the member login with the service server.
// It reads its job, the credentials and the action tag and shows its progress
// and result only in steps run on the UI thread (the Sync... calls). Its
// result is never 0: every way out of a job, an exception included, leaves a
// code of its own.
#pragma once

#include "common/SystemTime.h"
#include "transport/CommWorker.h"

#include <functional>
#include <string>
#include <vector>

class THttpFunction;
class TReportHost;
class TServiceContext;
class TServiceWorkerHost;

// The worker's own results, besides the server's, the library's and the
// package builder's codes.
enum TKxcResult : int {
    KXC_DONE = 1,
    KXC_UPLOAD_REFUSED_LOGIN = -1,  // job 1: -200
    KXC_UPLOAD_NETWORK = -2,        // job 1: -400
    KXC_UPLOAD_NO_LIBRARY = -3,     // job 1: the HTTP library is missing
    KXC_UPLOAD_STOPPED = -4,        // job 1: another negative answer
    KXC_UPLOAD_INCOMPLETE = -5,     // job 1: some package was not taken
    KXC_UPLOAD_NO_MEMBER = -7,      // job 1: -220
    KXC_UPLOAD_PROHIBITED = -8,     // job 1: -230
    KXC_UNKNOWN_JOB = -90,          // a job code other than 1, 2 or 3
    KXC_SAVE_FAILED = -91,          // job 2: the package file could not be written
    KXC_UNEXPECTED = -92,           // the job ended by an unexpected error
};

// Pauses of the jobs (ms): after the last package, after an accepted login.
inline constexpr int kKxcUploadPauseMs = 3000;
inline constexpr int kKxcLoginPauseMs = 2000;

struct TKxcAccessParts {
    TServiceWorkerHost& Host;
    THttpFunction& Http;
    // The printer for job 2, over a transfer routine whose view touches no widget.
    TServiceContext& Printer;
    // The report object's host for job 2 (backup folder, clock).
    TReportHost* Report = nullptr;
    std::function<void(int ms)> Sleep;
    std::function<TSystemTime()> Clock;
};

class KxcAccessThread final : public TCommWorker {
public:
    // Starts the thread at once. serviceJob and serviceResult are the main
    // window's fields: read and written on the UI thread only.
    KxcAccessThread(TKxcAccessParts parts, const int& serviceJob, int& serviceResult);
    ~KxcAccessThread() override;

    int UploadPackages(const std::string& loginId, const std::string& password);
    int CheckLogin(const std::string& loginId, const std::string& password);
    int SavePackage();

protected:
    void Execute() override;

private:
    int RunJob();
    void SyncGetJob();
    void SyncGetCredentials();
    void SyncShowUploadProgress();
    void SyncBeginPackageBuild();
    void SyncShowLoginCheck();
    void SyncSetResult();

    TKxcAccessParts parts_;
    const int& serviceJob_;
    int& serviceResult_;

    int job_ = 0;
    int result_ = 0;
    int packageTotal_ = 0;
    int packagesSent_ = 0;
    std::string loginId_;
    std::string password_;
    std::string uploadFolder_;
    std::string actionTag_;
    std::string serial_;
};
