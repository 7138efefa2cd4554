// What the firmware installs read of the settings, the model tables and the
// main window's menu state. The main window implements it over its settings
// object and model-table lookups; tests fill a plain fake.
#pragma once

#include "firmware/FwCtrlInstallKind.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"  // kModelNumberUnknown

#include <cstdint>
#include <string>
#include <vector>

class TFwInstallContext {
public:
    virtual ~TFwInstallContext() = default;

    // The selected model (settings "FileName") and its record.
    virtual std::string ModelName() const = 0;
    virtual int ModelNumber() const = 0;
    virtual bool EarlyVersionModel() const = 0;  // early-version flag of the model's row
    virtual bool ClockSetModel() const = 0;      // clock-set flag of the model's row

    // Remembered folders ("FIPass", "SIPass", "BIPass", "JbApkPath",
    // "JbCtlPath", "JbScbPath"; the LED-controller folder lasts for the run).
    virtual std::string Folder(TFwFolder folder) const = 0;
    virtual void SetFolder(TFwFolder folder, const std::string& path) = 0;

    // Model tables: the built-in machine-type table unless replaced.
    virtual uint32_t GetModuleIdByName(const std::string& model) const
    {
        return TMachineTypeRecord().GetModuleIdByName(model);
    }
    virtual void GetSubCtrlModuleIds(const std::string& model, uint32_t& first, uint32_t& second) const
    {
        TMachineTypeRecord().GetSubCtrlModuleIds(model, first, second);
    }
    virtual uint32_t GetRx210ModuleId(const std::string& model) const
    {
        return TMachineTypeRecord().GetRx210ModuleId(model);
    }
    virtual std::vector<uint32_t> ListModuleIdsByName(const std::string& model) const
    {
        std::vector<uint32_t> ids;
        TMachineTypeRecord().ListModuleIdsByName(model, ids);
        return ids;
    }

    // Main window: the automatic printer-information backup follows an install
    // (the backup entry is shown and its menu option is hidden or checked),
    // and the clock is set before a main install (menu option checked).
    virtual bool PrinterInfoBackupDue() const = 0;
    virtual bool ClockSetOptionChecked() const = 0;
};
