// The service-server worker as the universal progress dialog runs it: the
// dialog sets the job, starts the worker running and services the UI thread
// until the worker has written its result. The worker reads its job and
// writes its result only in steps run on the UI thread (RunOnUi); every
// result it writes is non-zero (1 success), 0 meaning the job still runs.
#pragma once

#include "transport/CommWorker.h"

#include <functional>
#include <memory>

enum TServiceJob : int {
    SERVICE_JOB_UPLOAD = 1,        // upload the waiting remote-diagnosis files
    SERVICE_JOB_SAVE_PACKAGE = 2,  // build and save a remote-diagnosis package
    SERVICE_JOB_LOGIN_CHECK = 3,   // member login check
};

// Modes of the universal progress dialog.
enum TServiceMode : int {
    SERVICE_MODE_UPLOAD = 0,
    SERVICE_MODE_SAVE_PACKAGE = 1,
    SERVICE_MODE_LOGIN_CHECK = 2,
};

// The job of a dialog mode; 0 for a mode without one (the job is left as it was).
int ServiceJobOfMode(int mode);

// Starts the worker, running, for the job and result fields it is to use.
using TServiceWorkerStarter =
    std::function<std::unique_ptr<TCommWorker>(const int& serviceJob, int& serviceResult)>;
