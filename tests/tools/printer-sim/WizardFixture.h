// A failed main board in board-manager mode on loopback for the wizard's
// steps: the printer folder holds Ope.mod "BM", its BoardDependent, param.prm
// with a serial number and a replacement log, and inst.iq. A function host
// builds packages on request, and the message-box seam answers.
#pragma once

#include "FunctionPrinter.h"
#include "FwPrinterBehaviour.h"
#include "ServiceFixture.h"

#include "functions/FunctionContext.h"
#include "wizard/RepLog.h"

#include <algorithm>
#include <initializer_list>

class TWizardFunctionHost : public TFunctionHost {
public:
    int BuildRdiPackage(const std::string& tag, std::vector<uint8_t>& package) override
    {
        tags.push_back(tag);
        package = {'R', 'D', 'I'};
        return packageResult;
    }
    std::vector<std::string> tags;
    int packageResult = 1;
};

// The 16 bytes of BoardDependent: module ID, board ID, then 6 further bytes.
inline std::vector<uint8_t> BoardFile(uint32_t moduleId, uint8_t boardByte)
{
    std::vector<uint8_t> f = Be32Bytes(moduleId);
    for (uint8_t i = 0; i < 6; ++i)
        f.push_back(static_cast<uint8_t>(boardByte + i));
    f.resize(16, 0x11);
    return f;
}

// The PC clock of the wizard tests, and the "date.tim" the board gets from it
// (no seconds).
inline TSystemTime WizardExampleTime()
{
    TSystemTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 16;
    t.dayOfWeek = 3;
    t.hour = 14;
    t.minute = 5;
    t.second = 42;
    return t;
}
inline constexpr const char* kWizardExampleDateTim = "2026/12/16/3/14/5";

class WizardFixture : public ServiceFixture {
protected:
    static constexpr uint32_t kModuleId = 0x10001002;

    void SetUp() override
    {
        if (installingBoard)
            sim.SetBehaviour(&board);
        else
            sim.SetBehaviour(&functionPrinter);
        ServiceFixture::SetUp();
        paramSet2.IniFile = &settings;
        Select("KX-4712");
        Put("OrvikModuleId", Be32Bytes(kModuleId));
        Put("BoardDependent", BoardFile(kModuleId, 0xA0));
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), LogRecord(60001, 3)}, 4096));
        Put("inst.iq", InstIq("1.23", ""));
        Put("Ope.mod", Bytes("BM"));
    }

    static TParamRecord LogRecord(uint16_t id, uint8_t counter)
    {
        std::vector<uint8_t> data(kRepLogSize, 0);
        data[0] = counter;
        return {id, data};
    }

    void Answer(std::initializer_list<int> answers)
    {
        for (int a : answers)
            prompt.QueueAnswer(a);
    }
    bool Shown(int id) const
    {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), TMessageIds::Text(id)) != texts.end();
    }
    int Writes(const std::string& name) const
    {
        const auto log = installingBoard ? board.Log() : printer.Log();
        return static_cast<int>(std::count(log.begin(), log.end(), "W " + name));
    }

    // The installing board without main firmware: it refuses Ope.mod until
    // engine.jfl is installed, and then reports version 1.30.
    void MountBlankBoard()
    {
        std::filesystem::remove(dir.Path() / "Ope.mod");
        TFwInstallOptions o;
        o.installMs = 0;
        o.mode = "";
        o.installedVersion = "1.30";
        board.SetInstallOptions(o);
    }

    TFunctionPrinter functionPrinter{printer};
    // A board that takes main firmware instead (chosen before SetUp).
    bool installingBoard = false;
    TFwPrinterBehaviour board{dir.Path()};
    TWizardFunctionHost fnHost;
    TZUFParamData paramSet3;
    TFunctionContext fctx{ctx, paramSet3, &fnHost};
};
