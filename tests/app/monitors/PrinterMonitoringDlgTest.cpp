// The monitoring launcher's form over a fake main window: the menu it offers,
// the monitors it opens and closes, the save, the exit and its placement.
#include "support/GuiTestApp.h"

#include "monitor/MonitorMessages.h"
#include "monitors/MonitorWindow.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "monitors/PrinterMonitoringHost.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "SysRptBuilder.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace PrinterMonitoringDlgTest {

// Plays the main window without a printer: transfers are answered from a queue of reports, and the
// calls of interest are counted or recorded for the tests to read. The hook lets a test act in the
// middle of a transfer or save, which is when the real window would be serving events.
class TFakeMain final : public TPrinterMonitoringHost {
public:
    explicit TFakeMain(const std::string& model) : ini(store)
    {
        // The model has to be in the built-in map, as at() throws for a name it does not hold.
        ini.CurrentModelName = model;
        ini.CurrentModel = ini.ModelMap.at(model);
    }
    TZUFIniFile& Settings() override { return ini; }
    std::string PrinterSerial() override { return "SN0042"; }
    bool TransferIdle() override { return true; }
    void SetShowTransferErrors(bool) override {}
    // Answers 0 with the next queued report in the buffer, or 3 once the queue is empty, the
    // result a busy printer gives. The buffer then keeps the report before, so a test that needs
    // fresh data at each poll has to queue one report for each.
    int TransferFile(bool modal, const std::string& file, int message, int job) override
    {
        // Joined into one text to be compared at once: "0/530/22" is a transfer that is not modal,
        // with message 530 and job 22.
        transfers.push_back({file, std::to_string(modal) + "/" + std::to_string(message) + "/" + std::to_string(job)});
        // Runs after the request is recorded and before it is answered, so whatever the hook does
        // falls inside the transfer.
        RunDuringTransfer();
        if (reports.empty())
            return 3;
        buffer = reports.front();
        reports.pop_front();
        return 0;
    }
    const std::vector<uint8_t>& GeneralBuffer() override { return buffer; }
    void SetLamp(uint32_t) override {}
    void BeginProcess(int kind) override
    {
        kinds.push_back(kind);
        processOpen = true;
    }
    void EndProcess() override
    {
        ++ends;
        processOpen = false;
    }
    void CancelTransfer() override { ++cancels; }
    int SaveRemoteDiagnosisInfo() override
    {
        // Noted at the moment of the save, because the timer runs again by the time the caller can
        // look. The flag starts as true, so a save that did not happen cannot pass for one with
        // the timer off.
        timerDuringSave = timer && timer->isActive();
        ++saves;
        RunDuringTransfer();
        return saveResult;
    }

    // Has to stand before the settings: members are constructed in the order of their declaration,
    // and the settings are constructed from this store.
    TMemorySettingsStore store;
    TZUFIniFile ini;
    std::deque<std::vector<uint8_t>> reports;
    std::vector<uint8_t> buffer;
    std::vector<std::pair<std::string, std::string>> transfers;
    std::vector<int> kinds;
    int ends = 0, cancels = 0, saves = 0, saveResult = 0;
    bool timerDuringSave = true;
    bool processOpen = false;
    QTimer* timer = nullptr;
    // Runs once, while the next transfer or save runs (the window's events
    // are serviced then, the user's keys and clicks among them).
    std::function<void()> duringTransfer;
    void RunDuringTransfer()
    {
        // The hook is taken out before it is called, so a transfer started from inside it does not
        // run it a second time, and a test has to set it anew for each use.
        if (const std::function<void()> hook = std::exchange(duringTransfer, nullptr))
            hook();
    }
};

// A monitor without a window, which notes what the launcher asks of it. Closing it adds it to a
// list shared by the monitors of one launcher, which is how the tests see the order.
class TFakeMonitor final : public TMonitorWindow {
public:
    void StartTimer() override { timerOn = true; }
    void ShowOrRaise(const QString& c) override
    {
        shown = true;
        caption = c;
        ++raises;
    }
    bool IsShown() const override { return shown; }
    void CloseMonitor() override
    {
        shown = false;
        timerOn = false;
        closeOrder->push_back(this);
    }
    bool timerOn = false, shown = false;
    int raises = 0;
    QString caption;
    // Must be set before the monitor is closed, since CloseMonitor writes through it without a
    // check. A monitor that is not shown is not asked to close and can do without it.
    std::vector<TFakeMonitor*>* closeOrder = nullptr;
};

// The launcher's form with what it needs around it. The form is the last member and so is
// destroyed first, while the fake main window and the monitors it refers to still exist.
struct TLauncher {
    explicit TLauncher(const std::string& model, bool registerAll = true) : main(model)
    {
        // Comes before the form is made, as Qt widgets need the application object.
        GuiTestApp();
        dlg = std::make_unique<TPrinterMonitoringDlg>(nullptr, main);
        main.timer = &dlg->SysRptGetTimer;
        dlg->MonitorModelName = model;
        for (int i = 0; i < kMonitorDialogCount && registerAll; ++i) {
            monitors[i].closeOrder = &closed;
            dlg->RegisterMonitor(static_cast<TMonitorDialog>(i), &monitors[i]);
        }
    }
    // Closes the form while the members are whole, since closing ends the process on the main
    // window and closes the shown monitors.
    ~TLauncher()
    {
        if (dlg->isVisible())
            dlg->close();
    }
    // Shows the launcher modelessly and lets its first poll run.
    void Show()
    {
        // show() returns before the first poll, which runs from the event loop. The poll's state
        // leaves Hidden when it does, so the tests that call this start with one transfer behind
        // them.
        dlg->show();
        WaitProcessingEvents([this] { return dlg->Poll().State() != TSysRptPollState::Hidden; });
    }
    std::vector<std::string> VisiblePanels() const
    {
        std::vector<std::string> names;
        // Asks each panel for its own hidden flag, which does not depend on whether the window
        // around it is on the screen. Each menu entry needs a panel of its name, as the result of
        // the search is used unchecked.
        for (const TMonitorMenuEntry& e : kMonitorMenu)
            if (!dlg->findChild<QWidget*>(e.Panel)->isHidden())
                names.push_back(e.Panel);
        return names;
    }
    TFakeMonitor& Monitor(TMonitorDialog kind) { return monitors[static_cast<int>(kind)]; }

    TScriptedPrompt prompt;
    TMessageIds ids;
    TFakeMain main;
    std::array<TFakeMonitor, kMonitorDialogCount> monitors;
    std::vector<TFakeMonitor*> closed;
    std::unique_ptr<TPrinterMonitoringDlg> dlg;
};

TEST(PrinterMonitoringDlg, ShowingPollsAtOnceAndShowsSerialAndFirmware)
{
    TLauncher f("KX-4712");
    TSysRptBuilder report(0);
    report.SetBytes(SysRptLayout().main_firmware_version, {'1', '.', '2', '0', 0});
    // Eight 0xFF bytes are no version, so the label has to take the one of block 3, "H9".
    report.SetBytes(SysRptLayout().second_firmware_version, std::vector<uint8_t>(8, 0xFF));
    report.SetBytes(SysRptLayout().second_firmware_version_block3, {'H', '9', 0});
    f.main.reports.push_back(report.Bytes());
    // The controls are made when the launcher first shows.
    EXPECT_EQ(f.dlg->findChild<QLabel*>("SralNoLabel"), nullptr);
    f.Show();
    ASSERT_EQ(f.main.transfers.size(), 1u);
    EXPECT_EQ(f.main.transfers[0].first, "Sys.rpt");
    EXPECT_EQ(f.main.transfers[0].second, "0/530/22");
    EXPECT_EQ(f.dlg->findChild<QLabel*>("SralNoLabel")->text(), "SN0042");
    EXPECT_TRUE(f.dlg->findChild<QLabel*>("FwVerLabel")->text().startsWith("1.20(Main) / H9"));
    EXPECT_EQ(f.dlg->findChild<QLabel*>("H_FirmVerLabel")->text(), "H9");
    EXPECT_TRUE(f.dlg->SysRptGetTimer.isActive());
    EXPECT_EQ(f.dlg->SysRptGetTimer.interval(), 3000);
    EXPECT_EQ(f.dlg->windowTitle(), "#71");
    EXPECT_EQ(f.main.kinds.front(), kProcessMonitoring);
    // Serial and firmware rows stand below the menu bar, which holds its texts.
    const QWidget* bar = f.dlg->findChild<QWidget*>("MainMenu1");
    const QWidget* serial = f.dlg->findChild<QWidget*>("SerialPanel");
    EXPECT_GE(bar->height(), bar->fontMetrics().height());
    // QRect::bottom() is the last row inside the rectangle, top plus height less 1, so the next
    // free row is one further down.
    EXPECT_EQ(serial->y(), bar->geometry().bottom() + 1);
    EXPECT_EQ(f.dlg->findChild<QWidget*>("FwVerPanel")->y(), serial->geometry().bottom() + 1);
}

TEST(PrinterMonitoringDlg, MenuOffersTheEntriesOfTheModelThatAreBuilt)
{
    {
        TLauncher f("KX-7512");
        f.Show();
        EXPECT_EQ(f.VisiblePanels(),
                  (std::vector<std::string>{"InkSysMonMenuPanel", "CSChipMonMenuPanel", "HeaterMonMenuPanel",
                                            "HtTmpShiftMonMenuPanel", "HtTmpShiftLogMenuPanel", "HdTmpShiftMonMenuPanel",
                                            "HdTmpShiftLogMenuPanel", "SensorMonMenuPanel"}));
        // The height is 80 plus 30 for each entry offered: 8 entries give 320, 1 gives 110 and
        // none gives 80.
        EXPECT_EQ(f.dlg->MenuLayout().ClientHeight, 320);
    }
    {
        // Monitors not in the program keep their entries hidden. The monitor
        // outlives the launcher, whose close at its end asks it.
        TFakeMonitor sensor;
        TLauncher f("KX-7512", false);
        f.dlg->RegisterMonitor(TMonitorDialog::Sensor, &sensor);
        f.Show();
        EXPECT_EQ(f.VisiblePanels(), std::vector<std::string>{"SensorMonMenuPanel"});
        EXPECT_EQ(f.dlg->MenuLayout().ClientHeight, 110);
    }
    {
        // A model name missing from the map offers nothing and is not added.
        TLauncher f("KX-7512");
        f.dlg->MonitorModelName = "No such model";
        // Compared after the showing, because looking a name up with the map's [] operator would
        // add it without a sign.
        const size_t models = f.main.ini.ModelMap.size();
        f.Show();
        EXPECT_TRUE(f.VisiblePanels().empty());
        EXPECT_EQ(f.dlg->MenuLayout().ClientHeight, 80);
        EXPECT_EQ(f.main.ini.ModelMap.size(), models);
    }
}

TEST(PrinterMonitoringDlg, HeaterEntriesOfTheOneModelFollowItsReports)
{
    TLauncher f("KX-7512");
    TSysRptBuilder heater(0);
    heater.Set(SysRptLayout().heater_controller.zone_readings[0].temperature, 0, 35);
    TSysRptBuilder none(0);
    none.Set(SysRptLayout().heater_controller.zone_readings[0].temperature, 0, 0xFFFF);
    // Showing takes the first report and each tick the next. A first zone temperature of 0xFFFF
    // means there is no heater controller, so the menu goes from 8 entries to 5 and back, and the
    // height from 320 to 230 and back.
    f.main.reports = {heater.Bytes(), none.Bytes(), heater.Bytes()};
    f.Show();
    EXPECT_EQ(f.VisiblePanels().size(), 8u);
    EXPECT_EQ(f.dlg->MenuLayout().ClientHeight, 320);
    f.dlg->SysRptGetTimerTimer();  // no heater controller: 30 pixels less for each heater entry
    EXPECT_EQ(f.VisiblePanels().size(), 5u);
    EXPECT_EQ(f.dlg->MenuLayout().ClientHeight, 230);
    EXPECT_TRUE(f.dlg->findChild<QWidget*>("HeaterMonMenuPanel")->isHidden());
    f.dlg->SysRptGetTimerTimer();
    EXPECT_EQ(f.dlg->MenuLayout().ClientHeight, 320);
}

TEST(PrinterMonitoringDlg, EntriesOpenTheirMonitorsAndClosingClosesThemInOrder)
{
    TLauncher f("KX-4712");
    f.Show();
    using D = TMonitorDialog;
    auto click = [&](const char* button) { f.dlg->findChild<QPushButton*>(button)->click(); };
    click("InkSysMonBitBtn");
    click("HdTmpShiftLogBitBtn");
    click("SensorMonBitBtn");
    click("InkSysMonBitBtn");  // again: brought up once more
    const TModelData& model = f.main.ini.CurrentModel;
    // One menu entry serves two logging monitors, chosen by the number of heads: up to 2 heads
    // open the first, more open the second. The count is kept as text and has to be converted.
    const D log = std::stoi(model.HeadCount) > 2 ? D::HdTmpShiftLogging2 : D::HdTmpShiftLogging1;
    EXPECT_TRUE(f.Monitor(D::InkSys).timerOn);
    EXPECT_EQ(f.Monitor(D::InkSys).raises, 2);
    EXPECT_EQ(f.Monitor(D::InkSys).caption, f.dlg->findChild<QLabel*>("InkSysMonLabel")->text());
    EXPECT_TRUE(f.Monitor(log).shown);
    EXPECT_FALSE(f.Monitor(log).timerOn);  // logging dialogs start from their own controls
    EXPECT_EQ(f.Monitor(log).caption, "");
    EXPECT_EQ(f.Monitor(D::Sensor).caption.toStdString(), "工程用センサモニタリング");

    f.dlg->close();
    // Comparing the whole list checks the order and also that each was closed once, the ink system
    // too, although it was brought up twice. Monitors that were not opened are not in it.
    EXPECT_EQ(f.closed, (std::vector<TFakeMonitor*>{&f.Monitor(D::InkSys), &f.Monitor(log), &f.Monitor(D::Sensor)}));
    EXPECT_FALSE(f.dlg->SysRptGetTimer.isActive());
    EXPECT_EQ(f.main.ends, 1);
}

TEST(PrinterMonitoringDlg, SaveAsksFirstAndRunsTheTimerAgain)
{
    TLauncher f("KX-4712");
    f.Show();
    // Cancel: nothing happens.
    f.prompt.QueueAnswer(IDCANCEL);
    f.dlg->findChild<QAction*>("Menu_MonInfoSave")->trigger();
    EXPECT_EQ(f.main.saves, 0);
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1789"});

    // OK: the timer is off during the save and runs afterwards, whatever it was.
    f.dlg->SysRptGetTimer.stop();
    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    f.dlg->findChild<QAction*>("Menu_MonInfoSave")->trigger();
    EXPECT_EQ(f.main.saves, 1);
    EXPECT_FALSE(f.main.timerDuringSave);
    EXPECT_TRUE(f.dlg->SysRptGetTimer.isActive());
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{"#1789", "#1275"}));
    EXPECT_EQ(f.prompt.Boxes()[1].caption, "#942");

    // A failed save reported itself: no box of the launcher.
    f.main.saveResult = 1;
    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    f.dlg->findChild<QAction*>("Menu_MonInfoSave")->trigger();
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{"#1789"});
}

TEST(PrinterMonitoringDlg, RestartAndExit)
{
    TLauncher f("KX-4712");
    f.Show();
    QAction* restart = f.dlg->findChild<QAction*>("Menu_Restart");
    EXPECT_FALSE(restart->isVisible());
    f.dlg->findChild<QAction*>("Menu_Exit")->trigger();
    EXPECT_FALSE(f.dlg->isVisible());
    EXPECT_EQ(f.main.cancels, 1);
    EXPECT_EQ(f.main.ends, 1);
    // Showing it again keeps the controls its first showing made.
    const QLabel* serial = f.dlg->findChild<QLabel*>("SralNoLabel");
    f.Show();
    // Controls built a second time would leave two labels of one name, and findChild would return
    // just one of them. Counting them and comparing the pointer rules out both a copy and a
    // replacement.
    EXPECT_EQ(f.dlg->findChildren<QLabel*>("SralNoLabel").size(), 1);
    EXPECT_EQ(f.dlg->findChild<QLabel*>("SralNoLabel"), serial);
}

// However the launcher is closed while its poll's transfer or its save runs,
// the close waits for it and then ends monitoring once: the processing
// notice ended and not begun again, the monitors closed, the timer off, no
// box of the poll; a tick afterwards polls nothing.
TEST(PrinterMonitoringDlg, ACloseDuringATransferEndsMonitoringOnceAfterIt)
{
    struct TWay {
        const char* name;
        std::function<void(TPrinterMonitoringDlg&)> close;
    };
    // The five ways enter the dialog at different points: Escape goes to reject(), the close box
    // sends a close event, and done() would hide the window by itself. Each of them has to be held
    // back until the transfer is over.
    const TWay ways[] = {
        {"Escape", [](TPrinterMonitoringDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](TPrinterMonitoringDlg& d) { d.close(); }},
        {"File > Exit", [](TPrinterMonitoringDlg& d) { d.findChild<QAction*>("Menu_Exit")->trigger(); }},
        {"reject", [](TPrinterMonitoringDlg& d) { d.reject(); }},
        {"done", [](TPrinterMonitoringDlg& d) { d.done(QDialog::Accepted); }},
    };
    // The transfer closed in: the first poll's, a later tick's, the save's.
    for (const char* during : {"first poll", "tick", "save"})
        for (const TWay& way : ways) {
            SCOPED_TRACE(std::string(during) + ", " + way.name);
            TLauncher f("KX-4712");
            // Every answer would open the notice again or show a box.
            f.main.reports = {TSysRptBuilder(0).Bytes(), TSysRptBuilder(0).Bytes()};
            f.Monitor(TMonitorDialog::InkSys).closeOrder = &f.closed;
            bool closedDuring = false;
            auto arm = [&] {
                // Sets the hook for the next transfer or save. The window still being visible
                // right after the close request shows that the close was put off.
                f.main.duringTransfer = [&] {
                    way.close(*f.dlg);
                    closedDuring = f.dlg->isVisible();  // it waits
                };
            };
            const bool first = std::string(during) == "first poll";
            // The first poll needs the hook before the window shows. In the other two cases it is
            // set after the first transfer, which would use it up otherwise.
            if (first)
                arm();
            f.dlg->show();
            // Waits for the transfer and not for the poll's state as Show() does: a close during
            // the first poll brings the state back to Hidden, and that wait might not end.
            ASSERT_TRUE(WaitProcessingEvents([&] { return !f.main.transfers.empty(); }));
            if (!first)
                f.dlg->findChild<QPushButton*>("InkSysMonBitBtn")->click();
            if (std::string(during) == "tick") {
                arm();
                f.dlg->SysRptGetTimerTimer();
            } else if (std::string(during) == "save") {
                arm();
                // Two answers, one for the question before the save and one for the box that
                // reports its outcome.
                f.prompt.QueueAnswer(IDOK);
                f.prompt.QueueAnswer(IDOK);
                f.dlg->findChild<QAction*>("Menu_MonInfoSave")->trigger();
                EXPECT_EQ(f.main.saves, 1);
            }
            // The close comes once the work's stack has unwound.
            QApplication::processEvents();
            EXPECT_TRUE(closedDuring);
            EXPECT_FALSE(f.dlg->isVisible());
            EXPECT_FALSE(f.main.processOpen);
            EXPECT_EQ(f.main.ends, 1);
            EXPECT_FALSE(f.dlg->SysRptGetTimer.isActive());
            // In the first poll case no monitor had been opened, so there was none to close; in
            // the others the ink system monitor is closed once.
            EXPECT_EQ(f.closed.size(), first ? 0u : 1u);
            EXPECT_FALSE(f.Monitor(TMonitorDialog::InkSys).shown);
            EXPECT_EQ(f.dlg->Poll().State(), TSysRptPollState::Hidden);
            // Only the save's own outcome, no box of the poll.
            for (const std::string& text : f.prompt.Texts())
                EXPECT_TRUE(text == "#1789" || text == "#1275") << text;
            // A tick can still be under way when monitoring ends, so calling the handler by hand
            // must neither transfer nor open the processing notice again.
            const size_t transfers = f.main.transfers.size();
            f.dlg->SysRptGetTimerTimer();
            EXPECT_EQ(f.main.transfers.size(), transfers);
            EXPECT_FALSE(f.main.processOpen);
        }
}

// A close before the first poll runs or between two polls closes at once.
TEST(PrinterMonitoringDlg, ACloseBetweenTransfersClosesAtOnce)
{
    for (bool beforeFirstPoll : {true, false}) {
        TLauncher f("KX-4712");
        f.dlg->show();
        if (!beforeFirstPoll) {
            ASSERT_TRUE(WaitProcessingEvents([&] { return !f.main.transfers.empty(); }));
        }
        // In the first round no events have been served since show(), so the first poll is still
        // waiting. The count of 0 after processEvents() shows that the close also drops that poll.
        QTest::keyClick(f.dlg.get(), Qt::Key_Escape);
        EXPECT_FALSE(f.dlg->isVisible()) << beforeFirstPoll;
        QApplication::processEvents();
        EXPECT_EQ(f.main.transfers.size(), beforeFirstPoll ? 0u : 1u);
        EXPECT_FALSE(f.main.processOpen) << beforeFirstPoll;
        EXPECT_FALSE(f.dlg->SysRptGetTimer.isActive()) << beforeFirstPoll;
    }
}

TEST(PrinterMonitoringDlg, AWindowOffEveryScreenComesBack)
{
    TLauncher f("KX-4712");
    f.Show();
    f.dlg->close();
    // Far off any screen, as a position kept from a screen since removed would be. The window
    // comes back at 100, 100, while a position on the screen is left as it is.
    f.dlg->move(-30000, -30000);
    f.Show();
    EXPECT_EQ(f.dlg->pos(), QPoint(100, 100));
    f.dlg->close();
    f.dlg->move(120, 130);
    f.Show();
    EXPECT_EQ(f.dlg->pos(), QPoint(120, 130));
}

}  // namespace PrinterMonitoringDlgTest
