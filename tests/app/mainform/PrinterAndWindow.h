// The main window on settings in memory, its transfer routine aimed at the
// simulated printer on loopback (the printer's folder a temporary one), with
// the model selected and the parameter edit page showing.
#pragma once

#include "support/GuiTestApp.h"

#include "tools/printer-sim/ServiceFixture.h"

#include "mainform/MainForm.h"
#include "pages/ParamRecordEditTabPage.h"

#include <QTabWidget>
#include <QToolButton>

#include <memory>

struct TPrinterAndWindow {
    explicit TPrinterAndWindow(const std::string& model = "KX-4712")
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
        form->SelectModel(model);
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
        form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_BPE"));
    }
    ~TPrinterAndWindow()
    {
        form.reset();
        sim.Stop();
    }

    void Put(const std::string& name, const std::vector<uint8_t>& bytes) { WriteBytes(dir / name, bytes); }
    QToolButton* Button(const char* name) const
    {
        return form->findChild<QWidget*>("TabSheet_BPE")->findChild<QToolButton*>(name);
    }
    TParamRecordEditTabPage& Page() const { return *form->ParamEditPage(); }

    TScriptedPrompt prompt;
    TTempDir dir;
    TPrinterBehaviour printer{dir.Path()};
    TPrinterSim sim{dir.Path()};
    TLanTarget target;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
};
