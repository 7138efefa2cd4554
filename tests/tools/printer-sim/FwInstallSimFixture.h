// A printer on loopback for the firmware-install tests: the simulator with the
// install behaviour over a temporary folder, the installs over the real
// printer access (the information services and the transfer routine), message
// texts that name their IDs ("#1301", "#1878:%d") and the files the engineer
// picks.
#pragma once

#include "FwPrinterBehaviour.h"
#include "ServiceFixture.h"

#include "core/firmware/FwImageBuilder.h"
#include "firmware/FwInstallContextImpl.h"
#include "firmware/FwInstallFunction.h"
#include "services/PrinterAccessImpl.h"

#include <chrono>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// "#<id>" with the message's placeholders after a colon.
inline std::map<int, std::string> FwMessageTexts()
{
    std::map<int, std::string> texts;
    for (int id : {1878, 1890, 1897, 1904, 1910, 1921})
        texts[id] = "#" + std::to_string(id) + ":%d";
    for (int id : {1323, 1690, 1884, 1893, 1900, 1908, 1914})
        texts[id] = "#" + std::to_string(id) + ":%s";
    for (int id : {1894, 1895, 1901, 1907, 1913})
        texts[id] = "#" + std::to_string(id) + ":%s/%s";
    return texts;
}

class FwInstallSimFixture : public ServiceFixture {
protected:
    FwInstallSimFixture()
    {
        sim.SetBehaviour(&fw);
        SetInstall(0, kBusyReads);
        install.SetReadyWaitLimit(std::chrono::seconds(30));
        host.autoBackup = true;
    }

    // Each read of the completion check retries a busy answer up to 10 times:
    // the check reads at least twice.
    static constexpr int kBusyReads = 12;
    void SetInstall(int ms, int busyReads)
    {
        TFwInstallOptions o;
        o.installMs = ms;
        o.busyReads = busyReads;
        fw.SetInstallOptions(o);
    }

    // A linked printer of the model with its main board, board identity and
    // serial number; the model is selected.
    void Printer(const std::string& model, uint32_t mainId)
    {
        Select(model);
        Put("OrvikModuleId", Be32Bytes(mainId));
        std::vector<uint8_t> identity(16, 0);
        for (size_t i = 0; i < identity.size(); ++i)
            identity[i] = uint8_t(0x40 + i);
        Put("BoardDependent", identity);
        Put("serialnum", Bytes("JH8A123456"));
    }

    // The file the engineer picks, then the answers to the questions that follow.
    void Pick(const std::string& name, const std::vector<uint8_t>& bytes, std::initializer_list<int> answers)
    {
        const auto path = picked.Path() / name;
        WriteBytes(path, bytes);
        prompt.QueuePath(path.string());
        for (int a : answers)
            prompt.QueueAnswer(a);
    }

    TTempDir picked;
    TFwPrinterBehaviour fw{dir.Path()};
    TMessageIds fwTexts{FwMessageTexts()};
    TPrinterAccessImpl access{ctx};
    TFwInstallContextImpl fwContext{ctx};
    TFwInstallFunction install{access, fwContext};
};

// An image with three entries for a board, with a version trailer when a
// version is given.
inline TFwImageBuilder BoardImage(uint32_t moduleId)
{
    TFwImageBuilder b;
    b.ModuleId(moduleId).Entry(1300).Entry(40, 9).Entry(5, 200);
    return b;
}
