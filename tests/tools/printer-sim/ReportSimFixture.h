// The simulated printer of the report tests: the identity files the gathering
// reads, a report object over a fixed clock and a backup folder of its own.
#pragma once

#include "ServiceFixture.h"

#include "report/TolvLinkage.h"
#include "support/ReportFixture.h"

#include <filesystem>
#include <string>
#include <vector>

class ReportSimFixture : public ServiceFixture {
protected:
    ReportSimFixture()
    {
        reportHost.folder = backupDir.Path().string();
        Select("KX-4712");
        Put("OrvikModuleId", Be32Bytes(0x10001002));
        Put("param.prm", ParamImage({SerialRecord("XQ7C123456 "), {0x36, {0, 0, 0, 2}}}));
        Put("inst.iq", InstIq("1.23", "0.45"));
        Put("BoardDependent", {0x10, 0x00, 0x10, 0x02, 0x00, 0x80, 0x92, 0x1A, 0x2B, 0x3C, 0, 0, 0, 0, 0, 0});
    }

    std::vector<std::string> BackupFiles() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(backupDir.Path()))
            names.push_back(e.path().filename().string());
        return names;
    }

    TTempDir backupDir;
    TFixedReportHost reportHost;
    TTolvLinkage report{&reportHost};
};
