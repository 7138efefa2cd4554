// A main window for the information page tests: real settings and work
// parameter set, the tests' printer (param.prm lands in the work set), the
// monitoring record, and what the page told the window.
#pragma once

#include "pages/InfoPageHost.h"
#include "pages/ListFontChoice.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/FakePrinterAccess.h"

#include <QWidget>

#include <map>
#include <string>
#include <vector>

class TFakeInfoHost final : public TInfoPageHost {
public:
    explicit TFakeInfoHost(const std::string& model = "KX-5812") : ini_(store_), set_(&ini_, nullptr)
    {
        SelectModel(model);
        printer.BindJob(CJ_LAN_WORK_PARAM_GET, &set_.Image);
        printer.printerModuleId = 0x10001001;  // KX-5812
        printer.Serve("param.prm", Image());
        printer.OnCall = [this](const std::string& what) { Log.push_back(what); };
    }

    void SelectModel(const std::string& model)
    {
        ini_.CurrentModelName = model;
        ini_.FileName = model;
        ini_.CurrentModel = ini_.ModelMap.at(model);
    }

    // An empty parameter image of the current model.
    std::vector<uint8_t> Image()
    {
        TZUFParamData set(&ini_, nullptr);
        set.InitHeader(4096);
        set.BuildImage();
        return set.Image;
    }

    TZUFIniFile& IniFile() override { return ini_; }
    void SetUiEnabled(bool enabled) override { Log.push_back(enabled ? "ui on" : "ui off"); }
    void ClearArpCache() override { printer.ClearArpCache(); }
    TListFontChoice& ListFonts() override { return fonts_; }
    QWidget* DialogParent() override { return nullptr; }
    QColor ModelColour() override { return QColor(0x70, 0x92, 0xBE); }
    void DimForDialog(bool) override {}
    TPrinterAccess& Printer() override { return printer; }
    TZUFParamData& WorkParamSet() override { return set_; }
    sysrpt_binary_data& MonitoringRecord() override { return record; }
    void SetMonitorModelName(const std::string& name) override { MonitorModelName = name; }
    void SetPrinterSerial(const std::string& serial) override { PrinterSerial = serial; }
    void SetMachineTypeValue(uint32_t value) override { MachineType = value; }
    void MarkTab(const char* code, bool hasData, const QColor&) override { Marks[code] = hasData; }

    TFakePrinterAccess printer;
    sysrpt_binary_data record{};
    std::string MonitorModelName = "(none)";
    std::string PrinterSerial = "(none)";
    uint32_t MachineType = 0xDEADBEEF;
    std::map<std::string, bool> Marks;
    std::vector<std::string> Log;

private:
    TMemorySettingsStore store_;
    TZUFIniFile ini_;
    TZUFParamData set_;
    TListFontChoice fonts_;
};
