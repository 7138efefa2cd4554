// The main window of the run against the simulated printer on loopback, for
// the offscreen tests of whole program paths: the simulator serves a
// temporary folder, the window's transfers go to it without pauses, message
// texts name their IDs (or, given a language, are the language file's texts
// in that language) and the model is selected.
#pragma once

#include "support/GuiTestApp.h"

#include "tools/printer-sim/ServiceFixture.h"

#include "mainform/MainForm.h"
#include "settings/ZufIniFile.h"
#include "transport/TransferRoutine.h"

#include <QApplication>
#include <QTabWidget>

#include <memory>
#include <string>

struct TSimMainWindow {
    explicit TSimMainWindow(const std::string& model, const std::string& language = {})
    {
        GuiTestApp();
        CUdpSock::Install();
        sim.SetBehaviour(&printer);
        ResetScript();
        EXPECT_TRUE(sim.Start());
        target.Set("127.0.0.1", sim.Port());
        if (!language.empty()) {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }

        form = std::make_unique<TMainForm>(nullptr, &store);
        TTransferContext& comm = form->TransferComm();
        comm.Target = &target;
        comm.ReceiveWaitMs = 400;
        comm.JobStartWaitMs = 0;
        comm.SendEndWaitMs = 0;
        form->Transfer().Pause = [](int) {};
        form->show();
        QApplication::processEvents();
        form->MakePages();  // the pages the tests look into, shown or not
        // After the window has loaded its language: texts name their IDs.
        if (language.empty())
            ids = std::make_unique<TMessageIds>();
        form->SelectModel(model);
    }
    ~TSimMainWindow()
    {
        form.reset();
        sim.Stop();
    }

    // The simulator's script without scripted answers, with short resend waits.
    void ResetScript()
    {
        TSimScript script;
        script.resendWaitMs = 200;
        sim.SetScript(script);
    }
    // Shows the page's sheet as its tab does, a parameter page's under the
    // PRM sheet; the sheet.
    QWidget* ShowPage(const std::string& code)
    {
        auto* pages = form->findChild<QTabWidget*>("PageControl1");
        auto* params = form->findChild<QTabWidget*>("PR_PageControl");
        QWidget* sheet = form->findChild<QWidget*>(QString::fromStdString("TabSheet_" + code));
        if (params->indexOf(sheet) >= 0) {
            pages->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
            params->setCurrentWidget(sheet);
        } else {
            pages->setCurrentWidget(sheet);
        }
        QApplication::processEvents();
        return sheet;
    }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) { WriteBytes(dir / name, bytes); }
    std::string LastBox() const { return prompt.Texts().empty() ? std::string() : prompt.Texts().back(); }

    TScriptedPrompt prompt;
    TTempDir dir;
    TPrinterBehaviour printer{dir.Path()};
    TPrinterSim sim{dir.Path()};
    TLanTarget target;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TMessageIds> ids;
};
