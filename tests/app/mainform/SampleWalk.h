// The main window against the sample printer of a model (printer-sim
// --sample), served as "printer-sim --printer yes" serves it, with an
// engineer who answers every question to go on (TWalkPrompt) and a driver of
// the modal dialogs the functions open (TWalkDialogDriver): the walk over
// every page and function, and the tests that close a function's window at
// points of its transfers.
#pragma once

#include "support/SimMainWindow.h"

#include "SamplePrinter.h"
#include "WorkingPrinter.h"

#include "dialogs/HdRnkEntryDlg.h"
#include "dialogs/HeadRankDigitSelDlg.h"
#include "dialogs/SerialEntryDlg.h"
#include "functions/FunctionMessages.h"
#include "headrank/RankCodeCheck.h"
#include "mainform/FunctionMenuLayout.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "pages/TabPage.h"
#include "panel/PanelEmulatorDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the engineer is asked during one step of the walk.
struct TWalkStep {
    std::string Name;
    std::vector<TMessageBoxRequest> Boxes;
    std::vector<TFileDialogRequest> Dialogs;

    std::string Texts() const
    {
        std::string all;
        for (const TMessageBoxRequest& b : Boxes)
            all += " " + b.text.substr(0, 40);
        return all;
    }
};

// Answers as an engineer who goes on: OK and Yes to every question (the
// date question No: the PC's time), a save dialog the proposed name in the
// walk's folder, a folder dialog that folder, an open dialog the newest file
// of the walk with one of the dialog's extensions, else nothing (cancelled).
class TWalkPrompt final : public TUserPrompt {
public:
    explicit TWalkPrompt(std::filesystem::path folder) : folder_(std::move(folder)), previous_(SetUserPrompt(this)) {}
    ~TWalkPrompt() override { SetUserPrompt(previous_); }
    TWalkPrompt(const TWalkPrompt&) = delete;
    TWalkPrompt& operator=(const TWalkPrompt&) = delete;

    int MessageBox(const TMessageBoxRequest& request) override
    {
        step_.Boxes.push_back(request);
        switch (request.flags & MB_TYPEMASK) {
        case MB_YESNOCANCEL:
            return YesNoCancel;
        case MB_YESNO:
            return IDYES;
        default:
            return IDOK;
        }
    }
    bool FileDialog(const TFileDialogRequest& request, std::string& path) override
    {
        step_.Dialogs.push_back(request);
        switch (request.kind) {
        case TFileDialogKind::Folder:
            path = folder_.string();
            return true;
        case TFileDialogKind::Save:
            path = (folder_ / (request.fileName.empty() ? "saved" : request.fileName)).string();
            if (!request.defaultExt.empty() && std::filesystem::path(path).extension().empty())
                path += "." + request.defaultExt;
            return true;
        case TFileDialogKind::Open:
            break;
        }
        path.clear();
        std::filesystem::file_time_type newest = std::filesystem::file_time_type::min();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
            const std::string ext = "*" + entry.path().extension().string();
            if (entry.is_regular_file() && entry.path().has_extension() &&
                request.filter.find(ext) != std::string::npos && entry.last_write_time() >= newest) {
                newest = entry.last_write_time();
                path = entry.path().string();
            }
        }
        return !path.empty();
    }
    // The boxes shown so far in the step under way.
    size_t Boxes() const { return step_.Boxes.size(); }
    TWalkStep Take(const std::string& name)
    {
        TWalkStep step = std::move(step_);
        step.Name = name;
        step_ = {};
        YesNoCancel = IDYES;
        return step;
    }

    int YesNoCancel = IDYES;

private:
    std::filesystem::path folder_;
    TUserPrompt* previous_;
    TWalkStep step_;
};

// Serves the modal dialogs the functions open, each showing once, by its
// name, while no transfer runs (an act waits for the printer, which a
// transfer's own wait under it would hold up).
class TWalkDialogDriver {
public:
    explicit TWalkDialogDriver(std::function<bool()> idle) : idle_(std::move(idle))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown) {
                current_ = nullptr;
                return;
            }
            if (serving_ || shown == current_ || !idle_())
                return;
            current_ = shown;
            const auto act = acts_.find(shown->objectName());
            if (act == acts_.end())
                return;
            serving_ = true;
            served_.push_back(shown->objectName().toStdString());
            act->second(shown);
            serving_ = false;
            // A dialog its act left open is closed, so that the walk goes on.
            if (QPointer<QWidget> left = shown; left && left->isVisible())
                if (auto* dialog = qobject_cast<QDialog*>(left.data()))
                    dialog->reject();
        });
        poll_.start(5);
    }
    void On(const QString& name, std::function<void(QWidget*)> act) { acts_[name] = std::move(act); }
    // What the walk does in the dialog of that name (nothing: empty).
    std::function<void(QWidget*)> Act(const QString& name) const
    {
        const auto act = acts_.find(name);
        return act == acts_.end() ? std::function<void(QWidget*)>() : act->second;
    }
    std::vector<std::string> Served() const { return served_; }

private:
    std::function<bool()> idle_;
    QTimer poll_;
    std::map<QString, std::function<void(QWidget*)>> acts_;
    QPointer<QWidget> current_;
    bool serving_ = false;
    std::vector<std::string> served_;
};

// A rank code of the type that the check passes, one for each variant: a
// pattern of digits, one character of it searched from the end (with the
// character that types 5 and 6 fix at place 22 either way).
inline std::string WalkRankCode(int type, int variant)
{
    const std::string alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const size_t length = static_cast<size_t>(RankCodeLength(type));
    std::string base;
    for (size_t i = 0; i < length; ++i)
        base += alphabet[(i * 7 + static_cast<size_t>(variant)) % 10];
    for (char fixed : {'0', '1'}) {
        if (length > 22)
            base[22] = fixed;
        for (size_t at = length; at-- > 0;)
            for (char c : alphabet) {
                std::string code = base;
                code[at] = c;
                int checked = 0;
                if (CheckRankCode(code, type, checked))
                    return code;
            }
    }
    return {};
}

// The main window with the sample of a model, served as --printer yes serves it.
struct TSampleWalk : TSimMainWindow {
    explicit TSampleWalk(const std::string& model) : TSimMainWindow(model), Model(model)
    {
        sim.SetBehaviour(&printerYes);
        std::string error;
        EXPECT_EQ(WriteSamplePrinter(model, kFixedSampleDay, dir.Path(), error), 0) << error;
        form->BackupFolder = backup.Path().string();
        // The link runs on the printer's port 69, which the simulator of a
        // test does not serve (the README's test runs it): a function that
        // offers it afterwards is answered, and nothing links.
        form->StartPrinterLink = nullptr;
        // The switch to boot mode polls the printer without its pauses.
        form->ServiceMenu().Functions().Sleep = [](int) {};
        Layout = BuildFunctionMenuLayout(*form->IniFile());
        DriveDialogs();
    }
    // The window and the simulator go before the printer they talk to.
    ~TSampleWalk()
    {
        form.reset();
        sim.Stop();
    }

    bool PageOffered(const std::string& code) const
    {
        const TTabLayout* tab = Layout.PageTab(code);
        if (!tab)
            tab = Layout.ParamTab(code);
        return tab && tab->Shown;
    }
    bool EntryOffered(const std::string& base) const
    {
        const TMenuEntryLayout* entry = Layout.Entry(base);
        return entry && entry->Offered;
    }
    // Shows the page's sheet as its tab does.
    QWidget* ShowPage(const std::string& code)
    {
        auto* pages = form->findChild<QTabWidget*>("PageControl1");
        QWidget* sheet = form->findChild<QWidget*>(QString::fromStdString("TabSheet_" + code));
        for (const TTabLayout& tab : Layout.ParamTabs)
            if (tab.Def->Code == code) {
                pages->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
                form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(sheet);
                return sheet;
            }
        pages->setCurrentWidget(sheet);
        return sheet;
    }
    // The page's receive button, clicked; what the receive asked.
    TWalkStep Receive(const std::string& code)
    {
        ShowPage(code);
        bool clicked = false;
        for (const TTabPage::TCommandButton& b : form->Page(QString::fromStdString(code))->CommandButtons())
            if (b.Operation == TPageOperation::Recv && b.Button && b.Button->isEnabled()) {
                b.Button->click();
                clicked = true;
                break;
            }
        EXPECT_TRUE(clicked) << code;
        return walk.Take(code);
    }
    // The side-menu entry, clicked; what it asked.
    TWalkStep Run(const std::string& base)
    {
        auto* button = form->findChild<QPushButton*>(QString::fromStdString(base + "Button"));
        EXPECT_TRUE(button && button->isVisible() && button->isEnabled()) << base;
        if (button)
            button->click();
        return walk.Take(base);
    }
    // The printer switched into boot mode by the side menu's switch, which
    // ends on its notice that the printer is in boot mode; where the menu
    // offers none, restarted in boot mode at the printer (--mode BM).
    void SwitchToBootMode()
    {
        if (EntryOffered("BmModeChange"))
            ExpectSwitched(Run("BmModeChange"));
        else
            printerYes.SwitchOffAndOn("BM");
    }
    static void ExpectSwitched(const TWalkStep& step)
    {
        SCOPED_TRACE(step.Name + ":" + step.Texts());
        ASSERT_FALSE(step.Boxes.empty());
        EXPECT_EQ(step.Boxes.back().text, TMessageIds::Text(MSGBOX_BMMODESW_FIN));
        for (const TMessageBoxRequest& box : step.Boxes) {
            const unsigned icon = box.flags & MB_ICONMASK;
            EXPECT_TRUE(icon != MB_ICONERROR && icon != MB_ICONWARNING) << box.text;
        }
    }
    int Reads(const std::string& name) { return sim.Requests(name); }
    bool WalkFolderHolds(const std::string& extension) const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(out.Path()))
            if (entry.path().extension() == extension)
                return true;
        return false;
    }

    void DriveDialogs()
    {
        // The user names read, the first changed and written back, then closed.
        dialogs.On("MediaTypeEditDlg", [](QWidget* w) {
            w->findChild<QAbstractButton*>("GetPrmButton")->click();
            for (QLineEdit* edit : w->findChildren<QLineEdit*>())
                if (edit->isVisible() && edit->isEnabled() && !edit->text().isEmpty()) {
                    edit->setText("WALK");
                    emit edit->editingFinished();
                    break;
                }
            w->findChild<QAbstractButton*>("UpdateButton")->click();
            w->findChild<QAbstractButton*>("CancelButton")->click();
        });
        // The launcher reads the report, saves a package and closes.
        dialogs.On("PrinterMonitoringDlg", [this](QWidget* w) {
            EXPECT_TRUE(WaitProcessingEvents(
                [&] { return Reads("Sys.rpt") > 0 && form->TransferComm().TransferIdle.load() == 1; }));
            w->findChild<QAction*>("Menu_MonInfoSave")->trigger();
            w->findChild<QAction*>("Menu_Exit")->trigger();
        });
        // The serial number entered again as it is.
        dialogs.On("SerialEntryDlg", [](QWidget* w) {
            auto& dlg = static_cast<TSerialEntryDlg&>(*w);
            dlg.NewSerialModelCmbBox->setCurrentIndex(dlg.NewSerialModelCmbBox->findText(dlg.OldSerialModelEdit->text()));
            dlg.NewSerialDestEdit->setText(dlg.OldSerialDestEdit->text());
            dlg.NewSerialNumEdit->setText(dlg.OldSerialNumEdit->text());
            dlg.EntryButton->click();
        });
        dialogs.On("HeadRankDigitSelDlg", [](QWidget* w) { static_cast<THeadRankDigitSelDlg&>(*w).OkButton->click(); });
        // A new rank code for every head, of the type the entry checks.
        dialogs.On("HdRnkEntryDlg", [this](QWidget* w) {
            auto& dlg = static_cast<THdRnkEntryDlg&>(*w);
            const TFunctionContext& f = form->ServiceMenu().Functions();
            const int type = f.DigitSelectFlag ? f.SelectedRankCodeType : std::atoi(form->IniFile()->CurrentModel.HeadKind.c_str());
            int row = 0;
            for (QLineEdit* edit : dlg.RankEdits)
                if (!edit->isHidden() && edit->isEnabled()) {
                    const std::string code = WalkRankCode(type, row++);
                    EXPECT_FALSE(code.empty()) << Model << ": rank code type " << type;
                    edit->setText(QString::fromStdString(code));
                }
            dlg.EntryButton->click();
        });
        // The printer restarted in self-diagnosis mode with an English panel
        // (without the restart's pauses), the panel mirrored, a key pressed, ended.
        dialogs.On("PanelEmulatorDlg", [this](QWidget* w) {
            auto& dlg = static_cast<TPanelEmulatorDlg&>(*w);
            dlg.RestartWait = [](int) {};
            w->findChild<QAction*>("Menu_BM_DG_Eng")->trigger();
            EXPECT_TRUE(dlg.EmuRunning());
            EXPECT_EQ(Reads("ReBoot.Dg"), 1);
            const QString first = QString::fromStdString(Model.substr(0, 1));
            EXPECT_TRUE(WaitProcessingEvents([&] { return w->findChild<QLabel*>("Lcd_Label1")->text() == first; }));
            const auto keys = [this] {
                const std::vector<std::string> log = printerYes.Log();
                return std::count(log.begin(), log.end(), "W RmtKey");
            };
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_TRUE(WaitProcessingEvents([&] { return keys() > 0; }));
            w->findChild<QAction*>("Menu_End")->trigger();
        });
    }

    const std::string Model;
    TWorkingPrinter printerYes{dir.Path()};
    TTempDir backup, out;
    TWalkPrompt walk{out.Path()};
    TWalkDialogDriver dialogs{[this] { return form->TransferComm().TransferIdle.load() == 1; }};
    TFunctionMenuLayout Layout;
};
