// A live-monitor host for tests: records held here, the monitoring-source
// flag, the monitored model (also the current model) in settings held in
// memory, what the printer check read of the printer, and a prompt that
// answers and records the boxes ("#id" texts).
#pragma once

#include "support/GuiTestApp.h"

#include "dialogs/DialogOwner.h"
#include "models/PrinterInfoRecord.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <memory>
#include <string>

class TFakeMonitorHost final : public TLiveMonitorHost, public TDialogOwner {
public:
    TFakeMonitorHost()
    {
        GuiTestApp();
        Model("M", "2", "6", 6, 1);
    }
    // The model under monitoring and current model in one.
    TModelData& Model(const std::string& name, const char* heads, const char* series, uint8_t layout, int16_t number)
    {
        TModelData model;
        model.HeadCount = heads;
        model.SeriesCode = series;
        model.HeaterShiftFlag = layout;
        model.ModelNumber = number;
        ini.ModelMap[name] = model;
        ini.CurrentModel = model;
        ini.CurrentModelName = modelName = name;
        return ini.ModelMap[name];
    }
    // A model of the built-in table, monitored and current.
    TModelData& TableModel(const std::string& name)
    {
        const TModelDefineRow* row = FindModelDefine(name);
        ini.ModelMap[name] = row ? TModelData::FromRow(*row) : TModelData{};
        ini.CurrentModel = ini.ModelMap[name];
        ini.CurrentModelName = modelName = name;
        return ini.ModelMap[name];
    }
    const sysrpt_binary_data& LiveRecord() override { return *live; }
    const sysrpt_binary_data& PageRecord() override { return *page; }
    bool SourceIsLauncher() override { return fromLauncher; }
    std::string MonitorModelName() override { return modelName; }
    TZUFIniFile& Settings() override { return ini; }
    long long PrinterMachineType() override { return machineType; }
    int PrinterInkKind() override { return inkKind; }
    std::string PrinterSerial() override { return serial; }
    TDialogOwner* MonitorOwner() override { return this; }
    QWidget* DialogParent() override { return nullptr; }
    QColor ModelColour() override { return Qt::blue; }
    void DimForDialog(bool) override {}

    std::unique_ptr<sysrpt_binary_data> live = std::make_unique<sysrpt_binary_data>();
    std::unique_ptr<sysrpt_binary_data> page = std::make_unique<sysrpt_binary_data>();
    bool fromLauncher = true;
    long long machineType = 0;
    int inkKind = 0;
    std::string serial;
    std::string modelName;
    TMemorySettingsStore store;
    TZUFIniFile ini{store};
    TScriptedPrompt prompt;
    TMessageIds ids;
};

