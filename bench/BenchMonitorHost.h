// What a monitor needs of the program, for a benchmark that opens one without
// the main window: the launcher's record (the page's is the same), a model
// named "M" in settings held in memory, and no window to dim.
#pragma once

#include "dialogs/DialogOwner.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <QColor>

#include <memory>
#include <string>

class TBenchMonitorHost final : public TLiveMonitorHost, public TDialogOwner {
public:
    const sysrpt_binary_data& LiveRecord() override { return *live; }
    const sysrpt_binary_data& PageRecord() override { return *live; }
    bool SourceIsLauncher() override { return true; }
    std::string MonitorModelName() override { return "M"; }
    TZUFIniFile& Settings() override { return ini; }
    TDialogOwner* MonitorOwner() override { return this; }
    QWidget* DialogParent() override { return nullptr; }
    QColor ModelColour() override { return Qt::blue; }
    void DimForDialog(bool) override {}

    std::unique_ptr<sysrpt_binary_data> live = std::make_unique<sysrpt_binary_data>();
    TMemorySettingsStore store;
    TZUFIniFile ini{store};
};
