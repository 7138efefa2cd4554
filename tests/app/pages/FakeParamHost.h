// A main window for the parameter page tests: real settings and parameter
// sets, the tests' printer, and a log of the busy-state, processing-notice
// and printer calls.
#pragma once

#include "pages/ParamPageHost.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/FakePrinterAccess.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TFakeParamHost final : public TParamPageHost {
public:
    explicit TFakeParamHost(const std::string& model = "KX-5812") : ini_(store_)
    {
        SelectModel(model);
        for (int n = 0; n < 6; ++n)
            sets_[n] = TZUFParamData(&ini_, nullptr);
        printer.BindJob(CJ_LAN_PARAM_GET, &sets_[0].Image);
        printer.BindJob(CJ_LAN_PARAM_PUT, &sets_[0].Image);
        printer.OnCall = [this](const std::string& what) { Log.push_back(what); };
    }

    void SelectModel(const std::string& model)
    {
        ini_.CurrentModelName = model;
        ini_.FileName = model;
        ini_.CurrentModel = ini_.ModelMap.at(model);
    }

    // A parameter image of the current model holding the records.
    std::vector<uint8_t> Image(const TParamRecordList& records, uint32_t size = 4096)
    {
        TZUFParamData set(&ini_, nullptr);
        set.InitHeader(size);
        set.Records = records;
        set.BuildImage();
        return set.Image;
    }

    TZUFIniFile& IniFile() override { return ini_; }
    TZUFParamData& ParamSet(int n) override { return sets_[n - 1]; }
    std::unique_ptr<TZUFFormatData>& FormatData() override { return format_; }
    std::unique_ptr<TZUFFormatData>& CompareFormat(int side) override { return side == 1 ? cmp1_ : cmp2_; }
    void SetUiEnabled(bool enabled) override { Log.push_back(enabled ? "ui on" : "ui off"); }
    QColor ModelColour() override { return QColor(0x70, 0x92, 0xBE); }
    void DimForDialog(bool dim) override { Log.push_back(dim ? "dim" : "undim"); }
    bool LinkSet() override { return true; }
    void SetPageMark(const char* page, bool hasData, QColor) override { Marks[page] = hasData; }
    TPrinterAccess& Printer() override { return printer; }

    // The printer: param.prm moves in and out of parameter set 1; its
    // transfers, checks and notices join the log.
    TFakePrinterAccess printer;
    std::vector<std::string> Log;
    std::map<std::string, bool> Marks;

private:
    TMemorySettingsStore store_;
    TZUFIniFile ini_;
    TZUFParamData sets_[6];
    std::unique_ptr<TZUFFormatData> format_, cmp1_, cmp2_;
};
