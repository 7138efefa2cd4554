#include "transport/ServiceWorker.h"

int ServiceJobOfMode(int mode)
{
    switch (mode) {
    case SERVICE_MODE_UPLOAD:
        return SERVICE_JOB_UPLOAD;
    case SERVICE_MODE_SAVE_PACKAGE:
        return SERVICE_JOB_SAVE_PACKAGE;
    case SERVICE_MODE_LOGIN_CHECK:
        return SERVICE_JOB_LOGIN_CHECK;
    default:
        return 0;
    }
}
