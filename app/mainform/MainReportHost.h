// The main window's side of its report object: the member login ID and the
// selected model from the settings, the installed firmware image's version,
// the backup folder and parameter set 3.
#pragma once

#include "report/ReportHost.h"

class TMainForm;

class TMainReportHost final : public TReportHost {
public:
    explicit TMainReportHost(TMainForm& main) : main_(main) {}

    std::string MemberLoginId() override;
    std::string CurrentModelName() override;
    std::vector<uint8_t> InstalledFwVersion() override;
    std::string BackupFolder() override;
    TZUFParamData* TemporaryParamSet() override;

private:
    TMainForm& main_;
};
