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
#include "app/mainform/SampleWalk.h"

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

// No error or warning box, and a notice that the step is done (which a
// question may follow, the serial entry's of the model choice); or, where
// one is tolerated, the box whose text begins with it in place of the notice.
void ExpectAnswered(const TWalkStep& step, const std::string& tolerated = {})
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
void ExpectEndsAtTheFileChoice(const TWalkStep& step)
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
            const TWalkStep step = w.Run(base);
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
        ASSERT_EQ(WriteSamplePrinter(GetParam(), kFixedSampleDay, w.dir.Path(), error), 0) << error;
        w.printerYes.SwitchOffAndOn();
    }

    // The exit, with its backup of the printer information: the window closes.
    ASSERT_NE(w.form->findChild<QLabel*>("Main_SerialLabel")->text(), "-");
    const TWalkStep exit = w.Run("Exit");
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
