// The sample printer (printer-sim --sample) walked as a newcomer walks it:
// the main window against the sample served as "printer-sim --printer yes"
// serves it, on KX-4712 and on one model of each series. Every tab page the
// tool offers for the model that receives from a printer receives from it
// (the waveform editor fetches and sends a waveform; the compare page only
// opens files, the main-board check wants a new board), and every side-menu
// function it offers runs, its questions answered to go on, its dialogs
// driven and its file dialogs given a folder of the walk: each ends on its
// closing notice with no error or warning box, the Functions menu's
// printer-information backup and Exit's too. The functions that need the
// printer in boot mode run after the side menu's switch to boot mode (where
// the menu has none, the printer is restarted in boot mode at the printer),
// and the printer is switched off and on after them; the panel emulator
// restarts it from boot mode in self-diagnosis mode. The functions that need
// what no sample gives end where the README says: the firmware installs at
// the choice of the image file; those that need a serial cable, a new board
// or the service server are not walked.
#include "support/SimMainWindow.h"

#include "SamplePrinter.h"
#include "WorkingPrinter.h"

#include "dialogs/HdRnkEntryDlg.h"
#include "dialogs/HeadRankDigitSelDlg.h"
#include "dialogs/SerialEntryDlg.h"
#include "firmware/FwCtrlInstallKind.h"
#include "functions/FunctionMessages.h"
#include "headrank/RankCodeCheck.h"
#include "mainform/FunctionMenuLayout.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "pages/TabPage.h"
#include "panel/PanelEmulatorDlg.h"
#include "panel/PanelStart.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace SamplePrinterWalkTest {

namespace fs = std::filesystem;

// KX-4712, the README's model, and the first model of each series.
std::vector<std::string> WalkedModels()
{
    std::vector<std::string> models = {"KX-4712"};
    std::set<int> series = {TPrinterInfoRecord().GetSeriesCode("KX-4712")};
    for (const std::string& model : SampleModelNames())
        if (series.insert(TPrinterInfoRecord().GetSeriesCode(model)).second)
            models.push_back(model);
    return models;
}

// What the engineer is asked during one step of the walk.
struct TStep {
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
    explicit TWalkPrompt(fs::path folder) : folder_(std::move(folder)), previous_(SetUserPrompt(this)) {}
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
            if (!request.defaultExt.empty() && fs::path(path).extension().empty())
                path += "." + request.defaultExt;
            return true;
        case TFileDialogKind::Open:
            break;
        }
        path.clear();
        fs::file_time_type newest = fs::file_time_type::min();
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            const std::string ext = "*" + entry.path().extension().string();
            if (entry.is_regular_file() && entry.path().has_extension() &&
                request.filter.find(ext) != std::string::npos && entry.last_write_time() >= newest) {
                newest = entry.last_write_time();
                path = entry.path().string();
            }
        }
        return !path.empty();
    }
    TStep Take(const std::string& name)
    {
        TStep step = std::move(step_);
        step.Name = name;
        step_ = {};
        YesNoCancel = IDYES;
        return step;
    }

    int YesNoCancel = IDYES;

private:
    fs::path folder_;
    TUserPrompt* previous_;
    TStep step_;
};

// Serves the modal dialogs the functions open, each showing once, by its
// name, while no transfer runs (an act waits for the printer, which a
// transfer's own wait under it would hold up).
class TDialogDriver {
public:
    explicit TDialogDriver(std::function<bool()> idle) : idle_(std::move(idle))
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
std::string NewRankCode(int type, int variant)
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
        EXPECT_EQ(WriteSamplePrinter(model, dir.Path(), error), 0) << error;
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
    TStep Receive(const std::string& code)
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
    TStep Run(const std::string& base)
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
    static void ExpectSwitched(const TStep& step)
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
        for (const auto& entry : fs::recursive_directory_iterator(out.Path()))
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
                    const std::string code = NewRankCode(type, row++);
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
    TDialogDriver dialogs{[this] { return form->TransferComm().TransferIdle.load() == 1; }};
    TFunctionMenuLayout Layout;
};

// No error or warning box, and a notice that the step is done (which a
// question may follow, the serial entry's of the model choice); or, where
// one is tolerated, the box whose text begins with it in place of the notice.
void ExpectAnswered(const TStep& step, const std::string& tolerated = {})
{
    SCOPED_TRACE(step.Name + ":" + step.Texts());
    bool done = false;
    for (const TMessageBoxRequest& box : step.Boxes) {
        const unsigned icon = box.flags & MB_ICONMASK;
        if (!tolerated.empty() && box.text.rfind(tolerated, 0) == 0) {
            done = true;
            continue;
        }
        EXPECT_TRUE(icon != MB_ICONERROR && icon != MB_ICONWARNING) << box.text;
        done = done || icon == MB_ICONINFORMATION;
    }
    EXPECT_TRUE(done);
}

// A step that ends at the choice of a file the engineer brings.
void ExpectEndsAtTheFileChoice(const TStep& step)
{
    SCOPED_TRACE(step.Name + ":" + step.Texts());
    for (const TMessageBoxRequest& box : step.Boxes) {
        const unsigned icon = box.flags & MB_ICONMASK;
        EXPECT_TRUE(icon != MB_ICONERROR && icon != MB_ICONWARNING) << box.text;
    }
    ASSERT_FALSE(step.Dialogs.empty());
    EXPECT_EQ(step.Dialogs.back().kind, TFileDialogKind::Open);
}

class SamplePrinterWalk : public ::testing::TestWithParam<std::string> {};

TEST_P(SamplePrinterWalk, EveryPageAndFunctionTheModelOffersAnswersOnItsSample)
{
    TSampleWalk w(GetParam());
    ASSERT_FALSE(HasFailure());

    // The pages, each receiving from the printer. A model that keeps no ring
    // of head replacements lists its log analysis with the failure of that
    // card (texts 1452 and 1462), as its printers answer.
    const bool ring = w.form->IniFile()->CurrentModel.HistoryCount != 0;
    const std::string headReplacementFailed = TMessageIds::Text(1452) + TMessageIds::Text(1462);
    for (const char* code : {"BPE", "SIR", "APR", "LGA", "ELR", "PNR", "MON", "RPL"})
        if (w.PageOffered(code))
            ExpectAnswered(w.Receive(code), std::string(code) == "LGA" && !ring ? headReplacementFailed : std::string());
    if (w.PageOffered("ELR")) {
        EXPECT_GT(w.form->findChild<QWidget*>("TabSheet_ELR")->findChild<QAbstractItemView*>()->model()->rowCount(), 0);
    }
    if (w.PageOffered("RPL")) {
        EXPECT_EQ(w.form->findChild<QPlainTextEdit*>("RippleMemo")->blockCount(), 1839);
    }
    if (w.PageOffered("DWE")) {
        // A waveform fetched from the printer and sent back.
        QWidget* sheet = w.ShowPage("DWE");
        for (const auto& [list, index] : {std::pair{"WE_HdSel_ComboBox", 0}, {"WE_NzlSel_ComboBox", 1},
                                          {"WE_WaveTypeSel_ComboBox", 2}}) {
            auto* box = sheet->findChild<QComboBox*>(list);
            box->setCurrentIndex(index);
            emit box->activated(index);
        }
        w.walk.Take("DWE choice");
        sheet->findChild<QAbstractButton*>("WE_DLButton")->click();
        ExpectAnswered(w.walk.Take("DWE download"));
        sheet->findChild<QAbstractButton*>("WE_ULButton")->click();
        ExpectAnswered(w.walk.Take("DWE upload"));
        EXPECT_TRUE(fs::exists(w.dir / "WaveInfo"));
    }

    // The side-menu functions, in the menu's order; the ones that need the
    // printer in board-manager mode (the motor/LED controller's install too)
    // and the panel emulator after the switch to it, and the printer switched
    // off and on after them, as the README tells it for the sample.
    std::set<std::string> boardManager = {"SubconIstl", "SerialEntry", "HRankEntry", "PrmSend", "NvramClear"};
    if (FindLedCtrlInstallKind(TMachineTypeRecord().GetRx210ModuleId(GetParam())))
        boardManager.insert("Rx210Istl");
    // What no sample gives (a new board, a serial cable, the service server),
    // what runs last (the NVRAM clear empties the parameter set) and the exit.
    const std::set<std::string> notWalked = {"BoardRepWizard", "BootCodeIstl", "BootCodeErase", "KxClubUpload",
                                             "NvramClear", "Exit"};
    for (const TMenuEntryLayout& entry : w.Layout.Entries) {
        const std::string base = entry.Def->Base;
        if (!entry.Offered || notWalked.count(base))
            continue;
        const bool bm = boardManager.count(base) != 0 || base == "PanelEmu";
        if (bm)
            w.SwitchToBootMode();
        if (base == "DateTimeEntry")
            w.walk.YesNoCancel = IDNO;  // the PC's time
        if (base == "FirmIstl" || base == "SubconIstl" || base == "Rx210Istl") {
            ExpectEndsAtTheFileChoice(w.Run(base));
        } else if (base == "BmModeChange") {
            // The printer restarts in boot mode.
            TSampleWalk::ExpectSwitched(w.Run(base));
            w.printerYes.SwitchOffAndOn();
        } else if (base == "PanelEmu") {
            // Restarted in self-diagnosis mode (the dialog's act): its notice.
            const TStep step = w.Run(base);
            ExpectAnswered(step);
            ASSERT_FALSE(step.Boxes.empty());
            EXPECT_EQ(step.Boxes.back().text, TMessageIds::Text(MSGBOX_PANELEMU_FIN_DG));
        } else {
            ExpectAnswered(w.Run(base));
        }
        if (bm)
            w.printerYes.SwitchOffAndOn();
    }
    const std::vector<std::string> served = w.dialogs.Served();
    EXPECT_EQ(std::count(served.begin(), served.end(), "RtcSetDateEntryDlg"), 0);

    // The printer-information backup of the Functions menu, its .pie file
    // copied to the walk's folder without a box.
    if (auto* backup = w.form->findChild<QAction*>("GetPrinterInfoMenu"); backup && backup->isVisible()) {
        backup->trigger();
        EXPECT_EQ(w.walk.Take("printer-information backup").Texts(), "");
        EXPECT_TRUE(w.WalkFolderHolds(".pie"));
    }

    if (w.EntryOffered("NvramClear")) {
        w.SwitchToBootMode();
        ExpectAnswered(w.Run("NvramClear"));
        // The printer set up again, and switched on.
        fs::remove_all(w.dir.Path());
        fs::create_directory(w.dir.Path());
        std::string error;
        ASSERT_EQ(WriteSamplePrinter(GetParam(), w.dir.Path(), error), 0) << error;
        w.printerYes.SwitchOffAndOn();
    }

    // The exit, with its backup of the printer information: the window closes.
    ASSERT_NE(w.form->findChild<QLabel*>("Main_SerialLabel")->text(), "-");
    const TStep exit = w.Run("Exit");
    ExpectAnswered(exit);
    ASSERT_FALSE(exit.Boxes.empty());
    EXPECT_EQ(exit.Boxes.back().text, TMessageIds::Text(MSGBOX_WYK_EXIT_PRNINFOBU_FIN));
    EXPECT_FALSE(w.form->isVisible());
}

std::string ModelTestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (char c : info.param)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(KX4712AndOneModelOfEachSeries, SamplePrinterWalk, ::testing::ValuesIn(WalkedModels()),
                         ModelTestName);

}  // namespace SamplePrinterWalkTest
