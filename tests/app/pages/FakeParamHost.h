// A main window for the parameter page tests: real settings and parameter
// sets, a printer that answers from a script, and a log of the busy-state and
// processing-notice calls.
#pragma once

#include "pages/ParamPageHost.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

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
    void ClearArpCache() override {}
    int CheckPrinterModel() override { return ModelCheck; }
    int GetFirmwareVersions(std::string& main, std::string& sub) override
    {
        main = "1.10";
        sub = "2.20";
        Log.push_back("versions");
        return 0;
    }
    int RequireOpeMode(const std::string&) override { return 0; }
    bool OpenWriteSession() override { return SessionFails; }
    int TransferFile(const std::string& file, int, int job) override
    {
        Log.push_back("transfer " + std::to_string(job));
        if (DuringTransfer)
            DuringTransfer();
        if (job == 12) {
            sets_[0].Image = Printer[file];
        } else if (job == 13) {
            Printer[file] = sets_[0].Image;
        }
        return TransferResult;
    }
    void SetTransferErrorBox(bool) override {}
    void BeginProcess(int kind) override { Log.push_back("begin " + std::to_string(kind)); }
    void EndProcess() override { Log.push_back("end"); }

    std::map<std::string, std::vector<uint8_t>> Printer;  // the printer's files
    std::function<void()> DuringTransfer;
    int TransferResult = 0;
    int ModelCheck = 0;
    bool SessionFails = false;
    std::vector<std::string> Log;
    std::map<std::string, bool> Marks;

private:
    TMemorySettingsStore store_;
    TZUFIniFile ini_;
    TZUFParamData sets_[6];
    std::unique_ptr<TZUFFormatData> format_, cmp1_, cmp2_;
};
