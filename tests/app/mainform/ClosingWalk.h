// The main window against the sample printer of a model, with a gate that
// holds one request of a function's transfers, and the table of every
// function that transfers, each on the first sample model that offers it:
// the walks that close a function's window or cancel it while it works.
#pragma once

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

inline const char* Name(TPoint p)
{
    switch (p) {
    case TPoint::FirstEvent: return "at the first event";
    case TPoint::Held: return "while the printer holds its answer";
    case TPoint::Answered: return "once answered";
    }
    return "";
}

inline const char* Name(TWay w)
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

inline std::ostream& operator<<(std::ostream& os, const TFunction& f) { return os << f.Name; }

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

    // The sample as it was, the window shown, and what runs before the
    // function run.
    void Prepare(const TFunction& fn)
    {
        FreshPrinter(fn.BootMode);
        if (::testing::Test::HasFatalFailure())
            return;
        if (!form->isVisible()) {
            form->show();
            QApplication::processEvents();
        }
        if (*fn.Before)
            Start(fn.Before);
        walk.YesNoCancel = fn.YesNoCancel;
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
// Every page receive and send and every side-menu function that transfers,
// each on the first sample model that offers it, closed in the transfer of
// the file named (the printer's own part of the function, past its checks).
inline const TFunction kFunctions[] = {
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

inline std::string FunctionTestName(const ::testing::TestParamInfo<TFunction>& info)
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

}  // namespace CloseDuringTransferTest
