// What the report operations need of the main window besides their arguments:
// the account, the selected model's name, the installed firmware image's
// version, the backup folder, the temporary parameter set, the clock and the
// operating-system texts. The defaults answer as a tool with nothing set, so
// the report object also runs without a window.
#pragma once

#include "common/FileBytes.h"
#include "common/SystemTime.h"
#include "report/OsInfo.h"

#include <cstdint>
#include <string>
#include <vector>

class TZUFParamData;

class TReportHost {
public:
    virtual ~TReportHost() = default;

    // The member login ID of the member-service settings; "" when none.
    virtual std::string MemberLoginId() { return {}; }
    // The model selected in the tool ("unknown" when none).
    virtual std::string CurrentModelName() { return "unknown"; }
    // The version text of the firmware image the last installation parsed.
    virtual std::vector<uint8_t> InstalledFwVersion() { return {}; }
    // The backup folder, without a trailing separator.
    virtual std::string BackupFolder() { return {}; }
    // The parameter set the head-rank registration fills with its temporary
    // backup records (parameter set 3); none: no temporary records.
    virtual TZUFParamData* TemporaryParamSet() { return nullptr; }
    // The local time now.
    virtual TSystemTime LocalTime() { return GetLocalSystemTime(); }
    // The operating-system texts of the report.
    virtual TOsInfoSource& OsInfo()
    {
        static TSystemOsInfo system;
        return system;
    }
    // Reads a whole file back (the temporary report of a backup).
    virtual bool ReadReportFile(const std::string& path, std::vector<uint8_t>& bytes)
    {
        return ReadFileBytes(path, bytes);
    }
};
