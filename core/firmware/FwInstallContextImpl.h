// The firmware installs' settings, model data and menu state over the service
// context: the selected model and its data from the settings object, the
// remembered folders as settings values, the automatic-backup state from the
// main window (the context's host) and the clock-set option ("RtcSetAuto",
// which the main window's menu item keeps).
#pragma once

#include "firmware/FwInstallContext.h"

class TServiceContext;

class TFwInstallContextImpl final : public TFwInstallContext {
public:
    explicit TFwInstallContextImpl(TServiceContext& ctx) : ctx_(ctx) {}

    std::string ModelName() const override;
    int ModelNumber() const override;
    bool EarlyVersionModel() const override;
    bool ClockSetModel() const override;
    std::string Folder(TFwFolder folder) const override;
    void SetFolder(TFwFolder folder, const std::string& path) override;
    bool PrinterInfoBackupDue() const override;
    bool ClockSetOptionChecked() const override;

private:
    std::string& FolderValue(TFwFolder folder) const;

    TServiceContext& ctx_;
};
