#include "firmware/FwInstallContextImpl.h"

#include "services/ServiceContext.h"
#include "settings/ZufIniFile.h"

std::string TFwInstallContextImpl::ModelName() const
{
    return ctx_.SelectedModelName();
}

int TFwInstallContextImpl::ModelNumber() const
{
    return ctx_.SelectedModelCode();
}

bool TFwInstallContextImpl::EarlyVersionModel() const
{
    return ctx_.Settings.CurrentModel.MainFwImageCheck == 1;
}

bool TFwInstallContextImpl::ClockSetModel() const
{
    return ctx_.Settings.CurrentModel.ClockAfterInstallFlag == 1;
}

std::string& TFwInstallContextImpl::FolderValue(TFwFolder folder) const
{
    TZUFIniFile& s = ctx_.Settings;
    switch (folder) {
    case TFwFolder::MainFw:
        return s.FIPass;
    case TFwFolder::HeaterFw:
        return s.SIPass;
    case TFwFolder::BlowerFw:
        return s.BIPass;
    case TFwFolder::LedCtrlFw:
        return s.MlcPass;
    case TFwFolder::PanelApp:
        return s.GtApkPath;
    case TFwFolder::EngineCtl:
        return s.GtCtlPath;
    case TFwFolder::SubCtrlFw:
        return s.GtScbPath;
    }
    return s.FIPass;
}

std::string TFwInstallContextImpl::Folder(TFwFolder folder) const
{
    return FolderValue(folder);
}

void TFwInstallContextImpl::SetFolder(TFwFolder folder, const std::string& path)
{
    FolderValue(folder) = path;
}

bool TFwInstallContextImpl::PrinterInfoBackupDue() const
{
    return ctx_.Host().AutoBackupEnabled();
}

bool TFwInstallContextImpl::ClockSetOptionChecked() const
{
    return ctx_.Settings.RtcSetAuto;
}
