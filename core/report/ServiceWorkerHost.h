// What the service-server worker asks of the main window. The worker calls
// every operation on the UI thread (RunOnUi), never from its own.
#pragma once

#include "common/SecretText.h"

#include <string>

class TServiceWorkerHost {
public:
    virtual ~TServiceWorkerHost() = default;

    // The member login ID and password of the member-service settings.
    virtual void MemberCredentials(std::string& loginId, TSecretText& password) = 0;
    // The backup folder, without a trailing separator.
    virtual std::string BackupFolder() = 0;
    // The operation tag the requester of a package build stored.
    virtual std::string ActionTag() = 0;
    // The linked printer's serial number as the printer checks stored it.
    virtual std::string PrinterSerial() = 0;
    // The path of the package the build job saved last.
    virtual void SetLatestPackagePath(const std::string& path) = 0;
    // Shows a progress text on the progress dialog's label.
    virtual void ShowProgress(const std::string& text) = 0;
};
