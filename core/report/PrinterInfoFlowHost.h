// What the printer-information acquisition and upload ask of the main window:
// the titles of their boxes, the universal progress dialog with the worker,
// the backup folder and the package the build job saved last.
#pragma once

#include "common/FileBytes.h"

#include <cstdint>
#include <string>
#include <vector>

class TPrinterInfoFlowHost {
public:
    virtual ~TPrinterInfoFlowHost() = default;

    // The side-menu labels' captions as shown now.
    virtual std::string AcquireTitle() = 0;
    virtual std::string UploadTitle() = 0;
    // Shows the universal progress dialog in mode (TServiceMode) until its
    // worker ends; the worker's result.
    virtual int RunServiceDialog(int mode) = 0;
    // The backup folder, without a trailing separator.
    virtual std::string BackupFolder() = 0;
    // The path of the package the build job saved last.
    virtual std::string LatestPackagePath() = 0;
    // Reads a waiting package whole; false when it cannot be opened or read.
    virtual bool ReadPackage(const std::string& path, std::vector<uint8_t>& bytes)
    {
        return ReadFileBytes(path, bytes);
    }
};
