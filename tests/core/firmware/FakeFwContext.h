// Settings, model tables and menu state for the firmware-install tests.
#pragma once

#include "firmware/FwInstallContext.h"

#include <map>

class TFakeFwContext : public TFwInstallContext {
public:
    std::string ModelName() const override { return modelName; }
    int ModelNumber() const override { return modelNumber; }
    bool EarlyVersionModel() const override { return earlyVersion; }
    bool ClockSetModel() const override { return clockSetModel; }
    std::string Folder(TFwFolder folder) const override
    {
        auto f = folders.find(folder);
        return f == folders.end() ? std::string() : f->second;
    }
    void SetFolder(TFwFolder folder, const std::string& path) override { folders[folder] = path; }
    uint32_t GetModuleIdByName(const std::string&) const override { return mainModuleId; }
    void GetSubCtrlModuleIds(const std::string&, uint32_t& first, uint32_t& second) const override
    {
        first = subCtrlFirst;
        second = subCtrlSecond;
    }
    uint32_t GetRx210ModuleId(const std::string&) const override { return rx210Id; }
    std::vector<uint32_t> ListModuleIdsByName(const std::string&) const override { return modelModuleIds; }
    bool PrinterInfoBackupDue() const override { return backupDue; }
    bool ClockSetOptionChecked() const override { return clockOption; }

    std::string modelName = "TX-100";
    int modelNumber = 12;
    bool earlyVersion = false;
    bool clockSetModel = true;
    bool clockOption = true;
    std::map<TFwFolder, std::string> folders;
    uint32_t mainModuleId = 0x10000100;
    uint32_t subCtrlFirst = 0x20000001;
    uint32_t subCtrlSecond = 0x20000002;
    uint32_t rx210Id = 0x30060100;
    std::vector<uint32_t> modelModuleIds = {0x10000100};
    bool backupDue = true;
};
