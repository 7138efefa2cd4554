// A function's window closed while its transfer runs: the main window against
// the sample printer of a model, each page receive and send and each
// side-menu function the model offers started as a user starts it, and its
// window (its own dialog where one is open, else the main window) closed by
// Escape, by the close box or by code, or a second function started, at
// three points of one of its transfers: at the first event the function
// services, while the printer holds its answer to the request, and once the
// transfer has been answered. Whatever the point and the way, the function
// ends as after its normal end: the window usable, its busy count 0, no
// processing notice, no dialog of the function left and nothing of it
// running on; a main window closed meanwhile closes once the function has
// ended, not under its transfer. A close is a cancel: after it nothing more
// is written to the printer and no success is reported (Exit closed in its
// backup's own dialog stays, its backup cancelled).
#include "app/mainform/SampleWalk.h"

#include "core/firmware/FwImageBuilder.h"
#include "dialogs/WykDialog.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "support/UserKeys.h"
#include "ui/WorkScope.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

namespace CloseDuringTransferTest {

// Passes the printer's answers on, and holds the first request of one file
// after it is armed until the window has acted on it (or a little less than
// the tool's wait for an answer, so that the tool never asks again): the
// request is then under way, the tool waiting for its answer.
class TTransferGate final : public TSimBehaviour {
public:
    explicit TTransferGate(TSimBehaviour& printer) : printer_(printer) {}
    ~TTransferGate() override { Release(); }

    // request: "R name" a read, "W name" a write.
    void Arm(const std::string& request, bool hold)
    {
        std::lock_guard l(m_);
        request_ = request;
        hold_ = hold;
        reached_ = released_ = false;
    }
    bool Reached() const
    {
        std::lock_guard l(m_);
        return reached_;
    }
    void Release()
    {
        std::lock_guard l(m_);
        released_ = true;
        changed_.notify_all();
    }

    std::string Refusal(const std::string& name, bool write) override
    {
        {
            std::unique_lock l(m_);
            if ((write ? "W " : "R ") + name == request_ && !reached_) {
                reached_ = true;
                if (hold_)
                    changed_.wait_for(l, std::chrono::milliseconds(kHoldMs), [this] { return released_; });
            }
        }
        return printer_.Refusal(name, write);
    }
    bool Read(const std::string& name, std::vector<uint8_t>& bytes) override { return printer_.Read(name, bytes); }
    void Written(const std::string& name, const std::vector<uint8_t>& bytes) override
    {
        {
            std::lock_guard l(m_);
            written_.push_back(name);
        }
        printer_.Written(name, bytes);
    }
    // The files written whole so far.
    std::vector<std::string> WrittenFiles() const
    {
        std::lock_guard l(m_);
        return written_;
    }

    // Below the fixture's wait of 400 ms for an answer.
    static constexpr int kHoldMs = 300;

private:
    TSimBehaviour& printer_;
    mutable std::mutex m_;
    std::condition_variable changed_;
    std::string request_;
    bool hold_ = false, reached_ = false, released_ = false;
    std::vector<std::string> written_;
};

enum class TPoint { FirstEvent, Held, Answered };
enum class TWay { Escape, CloseBox, Code, SecondFunction };

const char* Name(TPoint p)
{
    switch (p) {
    case TPoint::FirstEvent: return "at the first event";
    case TPoint::Held: return "while the printer holds its answer";
    case TPoint::Answered: return "once answered";
    }
    return "";
}

const char* Name(TWay w)
{
    switch (w) {
    case TWay::Escape: return "Escape";
    case TWay::CloseBox: return "the close box";
    case TWay::Code: return "code";
    case TWay::SecondFunction: return "a second function";
    }
    return "";
}

// One function: how it starts (a side-menu entry's base name, a page's code
// and command, the Functions menu's backup), the model whose sample offers
// it, the request of its transfer that the close comes in ("R name" a read,
// "W name" a write), whether it needs the printer in boot mode, what runs
// before it (a receive before a send) and the engineer's answer where a box
// offers Yes, No and Cancel.
struct TFunction {
    const char* Name;
    const char* Model;
    const char* Request;
    bool BootMode = false;
    const char* Before = "";
    int YesNoCancel = IDYES;
    // Closing its dialog ends the function (the launcher, the panel emulator).
    bool DialogEndsIt = false;
    // The request is the first one made once this dialog of the function is
    // in front (its own checks), and the close comes to it from then on.
    const char* InDialog = "";
};

std::ostream& operator<<(std::ostream& os, const TFunction& f) { return os << f.Name; }

// The main window with the sample of the model behind the gate, and the
// function's dialogs driven to their normal end once the close has come
// (or not, where the dialog closed).
struct TClosingWalk : TSampleWalk {
    explicit TClosingWalk(const std::string& model) : TSampleWalk(model)
    {
        sim.SetBehaviour(&gate);
        // An install is done when its image has arrived, so that the next
        // run finds the printer ready.
        TFwInstallOptions install;
        install.installMs = 0;
        printerYes.SetInstallOptions(install);
        // The launcher reads a report and is left by File > Exit.
        dialogs.On("PrinterMonitoringDlg", [this](QWidget* w) {
            WaitProcessingEvents([&] { return !w->isVisible() || (Reads("Sys.rpt") > 0 && Idle()); });
            if (w->isVisible()) {
                endedByDriver = true;
                w->findChild<QAction*>("Menu_Exit")->trigger();
            }
        });
        // The panel mirrored in self-diagnosis mode, then ended.
        dialogs.On("PanelEmulatorDlg", [this](QWidget* w) {
            auto& dlg = static_cast<TPanelEmulatorDlg&>(*w);
            dlg.RestartWait = [](int) {};
            w->findChild<QAction*>("Menu_BM_DG_Eng")->trigger();
            if (w->isVisible()) {
                endedByDriver = true;
                w->findChild<QAction*>("Menu_End")->trigger();
            }
        });
        // The user names read, written back and the editor closed.
        dialogs.On("MediaTypeEditDlg", [](QWidget* w) {
            for (const char* button : {"GetPrmButton", "UpdateButton", "CancelButton"})
                if (auto* b = w->findChild<QAbstractButton*>(button); w->isVisible() && b->isEnabled())
                    b->click();
        });
    }

    bool Idle() const { return form->TransferComm().TransferIdle.load() == 1; }
    // A transfer has an outcome (done, error, cancelled) in the state word.
    bool TransferEnded() const { return form->TransferComm().State.load() >= CJS_DONE; }

    // The sample as it was before the first run, in the mode of the function.
    void FreshPrinter(bool bootMode)
    {
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
        std::string error;
        ASSERT_EQ(WriteSamplePrinter(Model, kFixedSampleDay, dir.Path(), error), 0) << error;
        printerYes.SwitchOffAndOn(bootMode ? "BM" : "");
    }

    // Starts the function as a user does; returns when it has ended.
    void Start(const std::string& name)
    {
        StartOnly(name);
        lastStep = walk.Take(name);
    }
    void StartOnly(const std::string& name)
    {
        const size_t page = name.find(' ');
        if (page == std::string::npos) {
            auto* button = form->findChild<QPushButton*>(QString::fromStdString(name + "Button"));
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << name;
            button->click();
            return;
        }
        const std::string code = name.substr(0, page);
        const std::string what = name.substr(page + 1);
        QWidget* sheet = ShowPage(code);
        if (what == "receive") {
            for (const TTabPage::TCommandButton& b : form->Page(QString::fromStdString(code))->CommandButtons())
                if (b.Operation == TPageOperation::Recv && b.Button && b.Button->isEnabled())
                    return b.Button->click();
            ADD_FAILURE() << "no receive on " << code;
        } else if (what == "send") {
            form->findChild<QWidget*>("TabSheet_BPE")->findChild<QAbstractButton*>("SendButton")->click();
        } else if (code == "DWE") {
            for (const auto& [list, index] : {std::pair{"WE_HdSel_ComboBox", 0}, {"WE_NzlSel_ComboBox", 1},
                                              {"WE_WaveTypeSel_ComboBox", 2}}) {
                auto* box = sheet->findChild<QComboBox*>(list);
                box->setCurrentIndex(index);
                emit box->activated(index);
            }
            sheet->findChild<QAbstractButton*>(what == "upload" ? "WE_ULButton" : "WE_DLButton")->click();
        } else if (name == "Functions printer information") {
            form->findChild<QAction*>("GetPrinterInfoMenu")->trigger();
        } else if (name == "main firmware image") {
            // A main firmware image of the printer's board for the install to pick.
            const std::vector<uint8_t> id = ReadBytes(dir / "OrvikModuleId");
            ASSERT_EQ(id.size(), 4u);
            const uint32_t board = uint32_t(id[0]) << 24 | uint32_t(id[1]) << 16 | uint32_t(id[2]) << 8 | id[3];
            WriteBytes(out / "main.jfl", TFwImageBuilder().ModuleId(board).Entry(256).Version("999").Build());
        }
    }

    // The close of the window the user sees in front: the function's dialog
    // where one is open, else the main window.
    void Act(TWay way)
    {
        QWidget* front = QApplication::activeModalWidget();
        if (!front)
            front = form.get();
        switch (way) {
        case TWay::Escape: {
            // To the focus of the window in front, else to the window itself.
            QWidget* target = KeyTarget();
            if (!target || target->window() != front)
                target = front->focusWidget() ? front->focusWidget() : front;
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        }
        case TWay::CloseBox:
            front->close();
            break;
        case TWay::Code:
            if (auto* dialog = qobject_cast<QDialog*>(front))
                dialog->done(QDialog::Rejected);
            else
                front->close();
            break;
        case TWay::SecondFunction:
            // The one function the busy window leaves: the Functions menu's
            // backup; and a side-menu entry, clicked as the mouse clicks it.
            if (auto* backup = form->findChild<QAction*>("GetPrinterInfoMenu"))
                backup->trigger();
            if (auto* exit = form->findChild<QAbstractButton*>("ExitButton"))
                exit->click();
            break;
        }
        frontClosed = front == form.get() && (way == TWay::CloseBox || way == TWay::Code);
    }

    TTransferGate gate{printerYes};
    // What the engineer was asked in the last run.
    TWalkStep lastStep;
    // The function's dialog was ended by its own way, not by the close.
    bool endedByDriver = false;
    // The act closed the main window.
    bool frontClosed = false;
};

class CloseDuringTransfer : public ::testing::TestWithParam<TFunction> {};

TEST_P(CloseDuringTransfer, EndsTheFunctionAsItsNormalEndDoes)
{
    const TFunction& fn = GetParam();
    TClosingWalk w(fn.Model);
    ASSERT_FALSE(HasFailure());
    const std::string name = fn.Name;
    if (name.find(' ') == std::string::npos) {
        ASSERT_TRUE(w.EntryOffered(name)) << fn.Model;
    }
    // The walk's own act in the dialog the close waits for.
    const std::function<void(QWidget*)> walk = *fn.InDialog ? w.dialogs.Act(fn.InDialog) : nullptr;
    for (TPoint point : {TPoint::FirstEvent, TPoint::Held, TPoint::Answered})
        for (TWay way : {TWay::Escape, TWay::CloseBox, TWay::Code, TWay::SecondFunction}) {
            SCOPED_TRACE(std::string(Name(way)) + " " + Name(point));
            w.FreshPrinter(fn.BootMode);
            ASSERT_FALSE(HasFatalFailure());
            if (!w.form->isVisible()) {
                w.form->show();
                QApplication::processEvents();
            }
            if (*fn.Before)
                w.Start(fn.Before);
            w.walk.YesNoCancel = fn.YesNoCancel;
            bool armed = false;
            if (*fn.InDialog) {
                w.dialogs.On(fn.InDialog, [&](QWidget* d) {
                    w.gate.Arm(fn.Request, point == TPoint::Held);
                    armed = true;
                    if (walk)
                        walk(d);
                });
            } else {
                w.gate.Arm(fn.Request, point == TPoint::Held);
                armed = true;
            }
            bool acted = false, reached = false, working = false, shownAfter = false, dialogClosed = false;
            size_t boxesBefore = 0, writtenBefore = 0;
            w.endedByDriver = false;
            QWidget* front = nullptr;
            auto act = [&] {
                acted = true;
                reached = w.gate.Reached();
                working = w.form->Working();
                boxesBefore = w.walk.Boxes();
                writtenBefore = w.gate.WrittenFiles().size();
                front = QApplication::activeModalWidget();
                // A start of the panel mirror takes no key and no second start.
                if (auto* panel = qobject_cast<TPanelEmulatorDlg*>(front); panel && point == TPoint::Held) {
                    EXPECT_FALSE(panel->Label_KeyType->isEnabled());
                    EXPECT_FALSE(panel->findChild<QMenu*>("Menu_BootMode")->menuAction()->isEnabled());
                }
                w.Act(way);
                shownAfter = w.form->isVisible();
                // The dialog took the close: it has gone, or waits for its work.
                if (front && way != TWay::SecondFunction) {
                    const auto* dialog = qobject_cast<TWykDialog*>(front);
                    dialogClosed =
                        !front->isVisible() || (dialog && dialog->CloseWaiting() && dialog->CloseCancelsWork());
                }
                w.gate.Release();
            };
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (acted)
                    return;
                const bool ready = armed && (point == TPoint::FirstEvent || (point == TPoint::Held && w.gate.Reached()) ||
                                             (point == TPoint::Answered && w.gate.Reached() && w.TransferEnded()));
                if (ready)
                    act();
            });
            watch.start(1);
            w.Start(name);
            watch.stop();
            // The transfer the close was meant for came at the function's end.
            if (!acted)
                act();
            w.gate.Release();
            EXPECT_TRUE(reached || point == TPoint::FirstEvent) << fn.Request << " never asked for:" << w.lastStep.Texts();

            // The function has ended; a close of the main window meanwhile
            // took effect after it, never under the transfer.
            EXPECT_TRUE(WaitProcessingEvents([&] { return !w.form->Working() && !QApplication::activeModalWidget(); }));
            if (w.frontClosed && working) {
                EXPECT_TRUE(shownAfter) << "closed under its transfer";
            }
            // The act closed a window the function works in: its own dialog,
            // or the main window.
            const bool closed = w.frontClosed || dialogClosed;
            if (w.frontClosed || (name == "Exit" && !closed)) {
                EXPECT_TRUE(WaitProcessingEvents([&] { return !w.form->isVisible(); }));
            }
            if (closed && working) {
                const std::vector<std::string> written = w.gate.WrittenFiles();
                EXPECT_EQ(written.size(), writtenBefore) << "written after the close: " << written.back();
                for (size_t i = boxesBefore; i < w.lastStep.Boxes.size(); ++i)
                    EXPECT_NE(w.lastStep.Boxes[i].flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION))
                        << "reported after the close: " << w.lastStep.Boxes[i].text;
            }
            EXPECT_EQ(w.form->Busy().Depth(), 0);
            // No work is left open, and new work begins uncancelled.
            EXPECT_TRUE(WaitProcessingEvents([&] { return Work().Depth() == 0 && !Work().Silenced(); }))
                << Work().Depth();
            EXPECT_FALSE(w.form->ProcessOpen());
            EXPECT_EQ(w.form->findChild<QLabel*>("ProcessLabel")->text(), "");
            EXPECT_TRUE(w.Idle());
            for (const char* panel : {"TabPagePanel", "MainMenu_BasePanel", "MainHeaderPanel"})
                EXPECT_TRUE(w.form->findChild<QWidget*>(panel)->isEnabled()) << panel;
            for (QWidget* top : QApplication::topLevelWidgets())
                EXPECT_FALSE(qobject_cast<QDialog*>(top) && top->isVisible()) << top->objectName().toStdString();
            // Nothing of a closed launcher runs on.
            const auto* launcher = w.form->findChild<TPrinterMonitoringDlg*>();
            EXPECT_FALSE(launcher && launcher->SysRptGetTimer.isActive());
            // A function its dialog's close ended shows nothing after it.
            if (fn.DialogEndsIt && front && working && !w.endedByDriver) {
                EXPECT_EQ(w.lastStep.Boxes.size(), boxesBefore) << w.lastStep.Texts();
            }
            if (HasFailure())
                return;
        }
}

// The main window closed while a receive waits for the printer's answer says
// in its header that it closes when the transfer has ended, keeps the job's
// cancel control for the keyboard and the mouse, and closes once the receive
// has returned; a busy hold that outlived its function does not keep it open.
TEST(CloseDuringTransferWait, TheHeaderSaysSoAndABusyHoldLeftOverDoesNotKeepTheWindow)
{
    TClosingWalk w("IWL-4763CG-F");
    ASSERT_FALSE(HasFailure());
    w.gate.Arm("R param.prm", true);
    QString text;
    bool cancelReachable = false, stayed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!w.gate.Reached() || stayed)
            return;
        w.form->close();
        stayed = w.form->isVisible();
        text = w.form->findChild<QLabel*>("ProcessLabel")->text();
        auto* cancel = w.form->findChild<QWidget*>("CommCancelLabel");
        cancelReachable = cancel && cancel->isVisible() && cancel->isEnabled() &&
                          cancel->focusPolicy() != Qt::NoFocus;
        w.gate.Release();
    });
    watch.start(1);
    w.Start("BPE receive");
    watch.stop();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(text.toStdString(), TMessageIds::Text(1993));
    EXPECT_TRUE(cancelReachable);
    EXPECT_TRUE(WaitProcessingEvents([&] { return !w.form->isVisible(); }));
    EXPECT_EQ(w.form->findChild<QLabel*>("ProcessLabel")->text(), "");

    // A hold left over: the close is not kept waiting for it.
    w.form->show();
    QApplication::processEvents();
    w.form->SetUiEnabled(false);
    w.form->close();
    EXPECT_FALSE(w.form->isVisible());
    w.form->SetUiEnabled(true);
}

// Every page receive and send and every side-menu function that transfers,
// each on the first sample model that offers it, closed in the transfer of
// the file named (the printer's own part of the function, past its checks).
const TFunction kFunctions[] = {
    {"BPE receive", "IWL-4763CG-F", "R param.prm"},
    {"BPE send", "IWL-4763CG-F", "W param.prm", true, "BPE receive"},
    {"APR receive", "IWL-4763CG-F", "R param.prm"},
    {"SIR receive", "IWL-4763CG-F", "R param.prm"},
    {"LGA receive", "IWL-4763CG-F", "R param.prm"},
    {"ELR receive", "IWL-4763CG-F", "R errlog.hst"},
    {"MON receive", "IWL-4763CG-F", "R Sys.rpt"},
    {"PNR receive", "IWL-4763CG-F", "R PnlDt"},
    {"RPL receive", "IWL-4763CG-F", "R speed.rpl"},
    {"DWE download", "IWL-4763CG-F", "R WaveInfo.000102"},
    {"DWE upload", "IWL-4763CG-F", "W WaveInfo", false, "DWE download"},
    {"DateTimeEntry", "IWL-4763CG-F", "W date.tim", false, "", IDNO},
    {"MediaTypeEdit", "IWL-4763CG-F", "R 7918.pid"},
    {"FirmIstl", "IWL-4763CG-F", "W engine.jfl", true, "main firmware image"},
    {"SubconIstl", "IWL-4763CG-F", "R OrvikHModuleId", true},
    {"PrmRecv", "IWL-4763CG-F", "R param.prm"},
    {"PrmSend", "IWL-4763CG-F", "W param.prm", true, "PrmRecv"},
    {"DiagnosticMode", "IWL-4763CG-F", "R Sys.rpt", false, "", IDYES, true},
    {"SerialEntry", "IWL-4763CG-F", "W param.prm", true},
    {"HRankEntry", "IWL-4763CG-F", "W param.prm", true},
    // In the entry's checks, with the entry dialog open.
    {"HRankEntry", "IWL-4763CG-F", "R Ope.mod", true, "", IDYES, false, "HdRnkEntryDlg"},
    {"HRankEntry", "IWL-4763CG-F", "R OrvikModuleId", true, "", IDYES, false, "HdRnkEntryDlg"},
    {"NvramClear", "IWL-4763CG-F", "W param.prm", true},
    {"GetPrinterInfo", "IWL-4763CG-F", "R errlog.hst"},
    {"Exit", "IWL-4763CG-F", "R errlog.hst", false, "PrmRecv"},
    {"Functions printer information", "IWL-4763CG-F", "R errlog.hst"},
    {"BmModeChange", "IWL-T563CG-F", "R S_Key"},
    {"PanelEmu", "IWL-T563CG-F", "W param.prm", true, "", IDYES, true},
    {"Rx210Istl", "IWL-6974HY", "R OrvikMModuleId", true},
    {"SerialEntry", "KX-212JB_100V", "R serialnum", true},
    {"GetJbGlpm", "KX-212JB_100V", "R gethistory"},
};

std::string FunctionTestName(const ::testing::TestParamInfo<TFunction>& info)
{
    // A function closed in more than one of its transfers: the later rows
    // name the request too.
    const char* request = "";
    for (size_t i = 0; i < info.index; ++i)
        if (std::string(kFunctions[i].Name) == info.param.Name && std::string(kFunctions[i].Model) == info.param.Model)
            request = info.param.Request;
    std::string name;
    for (const char* text : {info.param.Name, " ", info.param.Model, " ", request})
        for (const char* c = text; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFunction, CloseDuringTransfer, ::testing::ValuesIn(kFunctions), FunctionTestName);

}  // namespace CloseDuringTransferTest
