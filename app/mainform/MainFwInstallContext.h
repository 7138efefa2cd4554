// What the firmware installs started from the side menu read of the settings
// and the main window: the selected model, the remembered folders and the two
// Setup-menu options.
#pragma once

#include "firmware/FwInstallContext.h"

#include <functional>

class TMainForm;
class TZUFIniFile;

class TMainFwInstallContext final : public TFwInstallContext {
public:
    // backupDue: whether the automatic printer-information backup runs.
    TMainFwInstallContext(TMainForm& main, std::function<bool()> backupDue);

    std::string ModelName() const override;
    int ModelNumber() const override;
    bool EarlyVersionModel() const override;
    bool ClockSetModel() const override;
    std::string Folder(TFwFolder folder) const override;
    void SetFolder(TFwFolder folder, const std::string& path) override;
    bool PrinterInfoBackupDue() const override;
    bool ClockSetOptionChecked() const override;

private:
    std::string& FolderSetting(TFwFolder folder) const;

    TMainForm& main_;
    TZUFIniFile& settings_;
    std::function<bool()> backupDue_;
};
