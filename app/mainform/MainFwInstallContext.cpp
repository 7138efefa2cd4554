#include "mainform/MainFwInstallContext.h"

#include "mainform/MainForm.h"
#include "settings/ZufIniFile.h"

#include <QAction>

TMainFwInstallContext::TMainFwInstallContext(TMainForm& main, std::function<bool()> backupDue)
    : main_(main), settings_(*main.IniFile()), backupDue_(std::move(backupDue))
{
}

std::string TMainFwInstallContext::ModelName() const
{
    return settings_.CurrentModelName;
}

int TMainFwInstallContext::ModelNumber() const
{
    return settings_.CurrentModel.ModelNumber;
}

bool TMainFwInstallContext::EarlyVersionModel() const
{
    return settings_.CurrentModel.MainFwImageCheck != 0;
}

bool TMainFwInstallContext::ClockSetModel() const
{
    return settings_.CurrentModel.ClockAfterInstallFlag != 0;
}

std::string& TMainFwInstallContext::FolderSetting(TFwFolder folder) const
{
    switch (folder) {
    case TFwFolder::MainFw:
        return settings_.FIPass;
    case TFwFolder::HeaterFw:
        return settings_.SIPass;
    case TFwFolder::BlowerFw:
        return settings_.BIPass;
    case TFwFolder::LedCtrlFw:
        return settings_.MlcPass;
    case TFwFolder::PanelApp:
        return settings_.GtApkPath;
    case TFwFolder::EngineCtl:
        return settings_.GtCtlPath;
    case TFwFolder::SubCtrlFw:
        break;
    }
    return settings_.GtScbPath;
}

std::string TMainFwInstallContext::Folder(TFwFolder folder) const
{
    return FolderSetting(folder);
}

void TMainFwInstallContext::SetFolder(TFwFolder folder, const std::string& path)
{
    FolderSetting(folder) = path;
}

bool TMainFwInstallContext::PrinterInfoBackupDue() const
{
    return backupDue_ && backupDue_();
}

bool TMainFwInstallContext::ClockSetOptionChecked() const
{
    auto* option = main_.findChild<QAction*>("Menu_Setup_Fwrtc");
    return option && option->isChecked();
}
