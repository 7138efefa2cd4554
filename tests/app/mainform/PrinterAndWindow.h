// The main window with its pages, service context and transfer routine
// against the simulated printer on loopback, the model "KX-4712" selected.
// Files put in the printer's folder are what it serves.
#pragma once

#include "support/GuiTestApp.h"

#include "tools/printer-sim/ServiceFixture.h"

#include "mainform/MainForm.h"
#include "transport/TransferRoutine.h"

#include <QApplication>

#include <memory>

struct TPrinterAndWindow {
    TPrinterAndWindow()
    {
        GuiTestApp();
        CUdpSock::Install();
        sim.SetBehaviour(&printer);
        TSimScript script;
        script.resendWaitMs = 200;
        sim.SetScript(script);
        EXPECT_TRUE(sim.Start());
        target.Set("127.0.0.1", sim.Port());

        form = std::make_unique<TMainForm>(nullptr, &store);
        TTransferContext& comm = form->TransferComm();
        comm.Target = &target;
        comm.ReceiveWaitMs = 400;
        form->Transfer().Pause = [](int) {};
        form->show();
        QApplication::processEvents();
        form->SelectModel("KX-4712");
    }
    ~TPrinterAndWindow()
    {
        form.reset();
        sim.Stop();
    }

    void Put(const std::string& name, const std::vector<uint8_t>& bytes) { WriteBytes(dir / name, bytes); }

    TScriptedPrompt prompt;
    TTempDir dir;
    TPrinterBehaviour printer{dir.Path()};
    TPrinterSim sim{dir.Path()};
    TLanTarget target;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
};
