// The README's section "Without a printer", run with the tool's window
// offscreen where a step needs it: its commands, read from the README, make
// the sample printer and serve it (on a free port in place of port 69,
// without sudo); then the link the section asks for finds the model and the
// three list pages list lines, and the served printer restarts in boot mode
// and in self-diagnosis mode and is back in its normal mode when it is served
// again. The boxes it names read as the tool shows them, and the way it gives
// to a printer of another model (Ctrl+C, the first two commands with that
// model and a new folder, then Setup > Model in the window) links that
// printer, whose pages are those the section says; what it quotes of the
// window (boxes, panel values, column headers) reads as the window shows it,
// and what it says of the models it names (their pages, side-menu entries,
// head-replacement colours and heater rows, KZ-234Y's window and header and
// where its serial number shows, KX-7529D's panels that name the model of its
// module ID, KX-533NF's blank heater boxes) holds for them, the description
// columns and the NVRAM clear's questions read as it says, and the way it
// gives on the waveform page receives the waveform.
#include "SampleHistory.h"
#include "SamplePrinterFixture.h"

#include "config/ConfigOkCheck.h"
#include "dialogs/PrinterLinkDlg.h"
#include "functions/ServiceFunctions.h"
#include "lang/FormatText.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "mainform/FirmwareVersionText.h"
#include "mainform/FunctionMenuLayout.h"
#include "mainform/LogAnalysisLayout.h"
#include "mainform/MainForm.h"
#include "panel/PanelStart.h"
#include "services/FirmwareVersions.h"
#include "mainform/TabNavigation.h"
#include "models/MachineTypeRecord.h"
#include "monitor/StateMonitorRules.h"
#include "monitor/TempMonitorRules.h"
#include "pages/AdjustParamTabPage.h"
#include "pages/DischargeWaveFormEditTabPage.h"
#include "pages/LogAnalysisTabPage.h"
#include "pages/SetupInfoTabPage.h"
#include "pages/TabPage.h"
#include "support/GuiTestApp.h"
#include "support/LanguageTexts.h"
#include "support/MarkdownBlocks.h"
#include "support/ShownCaption.h"
#include "support/SimMainWindow.h"
#include "wave/WaveTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <cctype>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>

namespace ReadmeWithoutPrinterTest {

// The section's text, from its heading to the next.
std::string Section(const std::string& heading)
{
    std::ifstream in(std::filesystem::path(WYK_SOURCE_DIR) / "README.md");
    std::string line, text;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inside = line == "## " + heading;
        else if (inside)
            text += line + "\n";
    }
    return text;
}

// The section's commands: the lines of its fenced code blocks that start a
// program of the build.
std::vector<std::vector<std::string>> Commands(const std::string& section)
{
    std::vector<std::vector<std::string>> commands;
    for (const TMarkdownBlock& block : MarkdownBlocks(section)) {
        if (block.Kind != TMarkdownBlock::TKind::FencedCode)
            continue;
        for (const std::string& line : block.Lines) {
            std::istringstream words(line);
            std::vector<std::string> command;
            for (std::string word; words >> word;)
                command.push_back(word);
            if (!command.empty() && (command[0].rfind("build/bin/", 0) == 0 || command[0] == "sudo"))
                commands.push_back(command);
        }
    }
    return commands;
}

// The word after an option, or "".
std::string After(const std::vector<std::string>& command, const std::string& option)
{
    const auto it = std::find(command.begin(), command.end(), option);
    return it != command.end() && it + 1 != command.end() ? *(it + 1) : std::string();
}

// The command as a test runs it: without sudo, the build's program by its path,
// the folder replaced; its program and arguments.
QStringList Runnable(std::vector<std::string> command, const std::string& folder, const std::string& into)
{
    if (!command.empty() && command[0] == "sudo")
        command.erase(command.begin());
    QStringList args;
    for (std::string word : command) {
        if (word == folder)
            word = into;
        if (word.rfind("build/bin/", 0) == 0)
            word = std::string(WYK_BIN_DIR) + "/" + word.substr(10);
        args << QString::fromStdString(word);
    }
    return args;
}

// The first command run: the sample made.
void MakeSample(QStringList make)
{
    QProcess sample;
    sample.start(make.takeFirst(), make);
    ASSERT_TRUE(sample.waitForFinished(60000));
    ASSERT_EQ(sample.exitCode(), 0) << sample.readAllStandardError().toStdString();
}

// The second command running: the port of its ready line, 0 when it did not start.
uint16_t Serve(QProcess& sim, QStringList serve)
{
    serve[serve.indexOf("69")] = "0";
    sim.start(serve.takeFirst(), serve);
    if (!sim.waitForStarted(30000))
        return 0;
    const QByteArray ready = "printer-sim listening on 127.0.0.1:";
    while (!sim.canReadLine() && sim.waitForReadyRead(30000)) {
    }
    const QByteArray line = sim.readLine();
    EXPECT_TRUE(line.startsWith(ready)) << line.toStdString();
    return line.startsWith(ready) ? static_cast<uint16_t>(line.mid(ready.size()).trimmed().toUInt()) : 0;
}

// The text between the first open and the next close after it, "" when there is none.
std::string Between(const std::string& text, const std::string& open, const std::string& close)
{
    const size_t start = text.find(open);
    if (start == std::string::npos)
        return {};
    const size_t end = text.find(close, start + open.size());
    return end == std::string::npos ? std::string() : text.substr(start + open.size(), end - start - open.size());
}

// The section quotes a box as it reads: each of its paragraphs, and where it
// names the box by its title that too, in double quotes (the section's lines
// joined, so that a quote may break).
void ExpectQuoted(const std::string& section, const TMessageBoxRequest& box, bool titled)
{
    std::string joined = section;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    std::vector<std::string> texts;
    if (titled)
        texts.push_back(box.caption);
    for (size_t at = 0; at <= box.text.size();) {
        const size_t end = std::min(box.text.find("\n\n", at), box.text.size());
        texts.push_back(box.text.substr(at, end - at));
        at = end + 2;
    }
    for (const std::string& text : texts)
        EXPECT_NE(joined.find("\"" + text + "\""), std::string::npos) << "the section does not quote \"" << text << "\"";
}

class ReadmeWithoutPrinter : public SamplePrinterFixture {
protected:
    // The section and its three commands: the model and the folder of the first.
    struct TReadme {
        std::string Text, Model, Folder;
        std::vector<std::vector<std::string>> Commands;
    };
    void ReadSection()
    {
        readme.Text = Section("Without a printer");
        readme.Commands = Commands(readme.Text);
        ASSERT_EQ(readme.Commands.size(), 3u);
        readme.Model = After(readme.Commands[0], "--sample");
        readme.Folder = After(readme.Commands[0], "--root");
    }
    TReadme readme;

    // The operating mode the printer answers ("" when it does not).
    std::string Mode()
    {
        std::string mode;
        return GetOpeMode(ctx, mode) == 0 ? mode : std::string();
    }
};

TEST_F(ReadmeWithoutPrinter, TheSectionsCommandsServeAPrinterThatListsOnTheThreePages)
{
    const std::string section = Section("Without a printer");
    ASSERT_FALSE(section.empty()) << "README.md has no section \"Without a printer\"";
    EXPECT_NE(section.find("127.0.0.1"), std::string::npos);
    const std::vector<std::vector<std::string>> commands = Commands(section);
    // Make the sample, serve it on port 69, start the tool.
    ASSERT_EQ(commands.size(), 3u);
    const std::string model = After(commands[0], "--sample");
    const std::string folder = After(commands[0], "--root");
    ASSERT_FALSE(model.empty());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(After(commands[1], "--root"), folder);
    EXPECT_EQ(After(commands[1], "--port"), "69");
    const QStringList tool = Runnable(commands[2], folder, folder);
    EXPECT_TRUE(std::filesystem::exists(tool[0].toStdString())) << tool[0].toStdString();

    TTempDir home;
    const std::string into = (home / "printer").string();
    ASSERT_NO_FATAL_FAILURE(MakeSample(Runnable(commands[0], folder, into)));

    // Port 0: the simulator takes a free port and names it in its ready line.
    QProcess sim;
    const uint16_t port = Serve(sim, Runnable(commands[1], folder, into));
    ASSERT_NE(port, 0);

    UsePort(port);
    ExpectTheListPagesList(model);

    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(30000));
    EXPECT_EQ(sim.exitCode(), 0);
}

TEST_F(ReadmeWithoutPrinter, TheServedPrinterRestartsInBootModeAndIsNormalWhenServedAgain)
{
    const std::string section = Section("Without a printer");
    const std::vector<std::vector<std::string>> commands = Commands(section);
    ASSERT_EQ(commands.size(), 3u);
    const std::string model = After(commands[0], "--sample");
    const std::string folder = After(commands[0], "--root");
    // The README's way into boot mode where the side menu has no switch.
    ASSERT_NE(section.find("`--mode BM`"), std::string::npos);

    TTempDir home;
    const std::string into = (home / "printer").string();
    ASSERT_NO_FATAL_FAILURE(MakeSample(Runnable(commands[0], folder, into)));

    const QStringList serve = Runnable(commands[1], folder, into);
    paramSet2.IniFile = &settings;
    TZUFParamData paramSet3{&settings, nullptr};
    TFunctionContext fctx{ctx, paramSet3, nullptr};
    fctx.Sleep = [](int) {};
    {
        QProcess sim;
        const uint16_t port = Serve(sim, serve);
        ASSERT_NE(port, 0);
        UsePort(port);
        ASSERT_EQ(Link(), model);
        EXPECT_EQ(Mode(), "PR");

        // The side menu's switch to boot mode: the printer restarts in it.
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        SwitchToBoardManagerMode(fctx);
        EXPECT_EQ(Texts().back(), Id(MSGBOX_BMMODESW_FIN));
        EXPECT_EQ(Mode(), "BM");

        // From boot mode the panel emulator restarts it in self-diagnosis mode.
        TPanelStart start(fctx);
        start.Wait = [](int) {};
        prompt.Clear();
        EXPECT_EQ(start.StartInMode(DiagnosisMode(), kPanelEnglish), 0);
        EXPECT_TRUE(Texts().empty());
        EXPECT_EQ(Mode(), "DG");

        sim.terminate();
        ASSERT_TRUE(sim.waitForFinished(30000));
    }
    // Served again, as a printer switched off and on: its normal mode, or
    // boot mode when it is started in it.
    for (const char* mode : {"PR", "BM"}) {
        QStringList again = serve;
        if (std::string(mode) == "BM")
            again << "--mode" << "BM";
        QProcess sim;
        const uint16_t port = Serve(sim, again);
        ASSERT_NE(port, 0) << mode;
        target.SetPort(port);
        EXPECT_EQ(Mode(), mode);
        sim.terminate();
        ASSERT_TRUE(sim.waitForFinished(30000));
    }
}

TEST_F(ReadmeWithoutPrinter, TheBoxesTheSectionNamesReadAsTheToolShowsThem)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string& section = readme.Text;
    const std::string& model = readme.Model;
    const TLanguageTexts english;
    ASSERT_TRUE(english.Loaded());

    // Option's OK with the new address asks before it links (the tab area
    // shows from the first start); with the address as it was it asks
    // nothing and starts no link.
    prompt.Clear();
    prompt.QueueAnswer(IDYES);
    EXPECT_TRUE(AskAutoModelSelect(true));
    TConfigOkInput same;
    same.Octets = {"127", "0", "0", "1"};
    same.PreviousIpAddress = "127.0.0.1";
    same.ModelBoxText = same.ShownModel = model;
    same.ModelEntries = {model};
    const TConfigOkDecision unchanged = CheckConfigOk(same);
    EXPECT_TRUE(unchanged.Accepted);
    EXPECT_FALSE(unchanged.AddressChanged);
    std::vector<TMessageBoxRequest> boxes = prompt.Boxes();
    ASSERT_EQ(boxes.size(), 1u);

    // The link's notice and a page's start question.
    Make(model);
    ASSERT_EQ(Link(), model);
    const std::vector<TMessageBoxRequest> linked = prompt.Boxes();
    ASSERT_EQ(linked.size(), 1u);
    boxes.push_back(linked[0]);
    const TSampleReceive adjustments = ReceiveAdjustments();
    ASSERT_FALSE(adjustments.Boxes.empty());
    boxes.push_back(adjustments.Boxes[0]);
    for (const TMessageBoxRequest& box : boxes) {
        SCOPED_TRACE(box.text);
        ExpectQuoted(section, box, &box != &boxes.back());
    }
}

TEST_F(ReadmeWithoutPrinter, ThePrinterOfAnotherModelIsServedAndLinkedTheSectionsWay)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string& section = readme.Text;
    const std::vector<std::vector<std::string>>& commands = readme.Commands;
    const std::string& model = readme.Model;
    const std::string& folder = readme.Folder;
    // "`--sample OTHER --root FOLDER` in the first and `--root FOLDER` in the second".
    std::istringstream example(Between(section, "`--sample ", "`"));
    std::string other, option, otherFolder;
    example >> other >> option >> otherFolder;
    ASSERT_TRUE(FindModelDefine(other)) << other;
    ASSERT_EQ(option, "--root");
    ASSERT_NE(otherFolder, folder);
    EXPECT_NE(section.find("`--root " + otherFolder + "`"), std::string::npos);

    TTempDir home;
    const std::string into = (home / "printer").string();
    const std::string intoOther = (home / "other").string();
    ASSERT_NO_FATAL_FAILURE(MakeSample(Runnable(commands[0], folder, into)));
    QProcess sim;
    uint16_t port = Serve(sim, Runnable(commands[1], folder, into));
    ASSERT_NE(port, 0);
    UsePort(port);
    ASSERT_EQ(Link(), model);

    // Ctrl+C ends the simulator as it should end.
    ASSERT_EQ(::kill(static_cast<pid_t>(sim.processId()), SIGINT), 0);
    ASSERT_TRUE(sim.waitForFinished(30000));
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.exitCode(), 0);

    // The first two commands with the other model and folder, then the link
    // of Setup > Model: the other printer, whose list pages list.
    std::vector<std::string> make = commands[0];
    std::vector<std::string> serve = commands[1];
    *(std::find(make.begin(), make.end(), "--sample") + 1) = other;
    for (std::vector<std::string>* command : {&make, &serve})
        *(std::find(command->begin(), command->end(), "--root") + 1) = otherFolder;
    ASSERT_NO_FATAL_FAILURE(MakeSample(Runnable(make, otherFolder, intoOther)));
    QProcess otherSim;
    port = Serve(otherSim, Runnable(serve, otherFolder, intoOther));
    ASSERT_NE(port, 0);
    UsePort(port);

    // Setup > Model of the tool's window, which shows the first model: its
    // box reads as the section quotes it and is answered OK; then the link the
    // window starts itself runs from the message loop, as in the tool, and the
    // window's header and its own list pages show the other printer.
    GuiTestApp();
    TMemorySettingsStore windowStore;
    TLanTarget windowTarget;
    windowTarget.Set("127.0.0.1", port);
    TMainForm window(nullptr, &windowStore);
    TTransferContext& comm = window.TransferComm();
    comm.Target = &windowTarget;
    comm.ReceiveWaitMs = 400;
    comm.JobStartWaitMs = 0;
    comm.SendEndWaitMs = 0;
    window.Transfer().Pause = [](int) {};
    TPrinterLinkDlg& linkDialog = *window.PrinterLinkDialog();
    linkDialog.Link().StandardPort = linkDialog.Link().AlternatePort = port;
    window.show();
    window.MakePages();
    window.SelectModel(model);
    auto* setupModel = window.findChild<QAction*>("AutoModelSelect");
    ASSERT_NE(setupModel, nullptr);
    ASSERT_TRUE(setupModel->isVisible());
    const auto* setupMenu = qobject_cast<const QMenu*>(setupModel->parent());
    ASSERT_NE(setupMenu, nullptr);
    EXPECT_EQ(WithoutMnemonic(setupMenu->title() + " > " + setupModel->text()).toStdString(), "Setup > Model");
    const auto header = [&window](const char* name) { return window.findChild<QLabel*>(name)->text().toStdString(); };
    // The pages' checks read the boxes by their message IDs from here on.
    std::optional<TMessageIds> idTexts;
    TListSteps steps;
    steps.Link = [&] {
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        setupModel->trigger();
        const std::vector<TMessageBoxRequest> asked = prompt.Boxes();
        EXPECT_EQ(asked.size(), 1u);
        for (const TMessageBoxRequest& box : asked)
            ExpectQuoted(section, box, true);
        prompt.Clear();
        idTexts.emplace();
        EXPECT_TRUE(WaitProcessingEvents([&] { return !linkDialog.LinkTimer().isActive(); }));
        // The header: the other printer's serial number, of its model's tag,
        // and its firmware.
        const std::string tag = TMachineTypeRecord().GetSerialTagByName(other);
        EXPECT_EQ(header("Main_SerialLabel").rfind(tag, 0), 0u) << header("Main_SerialLabel");
        EXPECT_EQ(header("Main_FwVerLabel"), "1.14");
        return window.IniFile()->CurrentModelName;
    };
    steps.Serial = [&] { return header("Main_SerialLabel"); };
    // A list page of the window, its tab chosen and its receive button clicked.
    const auto receive = [&](const char* code, auto take) {
        window.Navigation().SelectTab(TTabNavigation::ParamRow, code);
        return Receive(
            [&] {
                QAbstractButton* button = nullptr;
                for (const TTabPage::TCommandButton& b : window.Page(code)->CommandButtons())
                    if (b.Operation == TPageOperation::Recv && b.Button->isEnabled())
                        button = b.Button;
                ASSERT_NE(button, nullptr) << code;
                button->click();
            },
            [&] { return take(window.Page(code)); });
    };
    steps.Adjustments = [&] {
        return receive("APR", [](TTabPage* page) { return Listed(static_cast<TAdjustParamTabPage*>(page)->Core()); });
    };
    steps.Setup = [&] {
        return receive("SIR", [](TTabPage* page) { return Listed(static_cast<TSetupInfoTabPage*>(page)->Core()); });
    };
    steps.Logs = [&] {
        return receive("LGA", [](TTabPage* page) { return Listed(static_cast<TLogAnalysisTabPage*>(page)->Core()); });
    };
    ExpectTheListPagesList(other, steps);
    otherSim.terminate();
    ASSERT_TRUE(otherSim.waitForFinished(30000));

    // The pages and the side-menu entry the section names: the steps' model
    // shows them, the two others it names lack those it says.
    struct TShown {
        const char* Model;
        std::vector<std::string> Absent;
    };
    const TShown models[] = {
        {"OQ-8368ZR", {"LGA", "MON", "PNR"}},
        {"GV-787T", {"SIR", "APR", "DiagnosticMode"}},
    };
    const auto shown = [this](const std::string& name, const std::string& what) {
        Select(name);
        const TFunctionMenuLayout layout = BuildFunctionMenuLayout(settings);
        if (const TTabLayout* tab = layout.PageTab(what))
            return tab->Shown;
        if (const TTabLayout* tab = layout.ParamTab(what))
            return tab->Shown;
        const TMenuEntryLayout* entry = layout.Entry(what);
        return entry && entry->Offered;
    };
    for (const TShown& m : models) {
        EXPECT_NE(section.find(m.Model), std::string::npos) << m.Model;
        for (const std::string& what : m.Absent) {
            EXPECT_TRUE(shown(model, what)) << model << " " << what;
            EXPECT_FALSE(shown(m.Model, what)) << m.Model << " " << what;
        }
    }
}

// The window, "unknown" selected, linked as the tool links to the sample
// printer of the model that its simulator serves.
void LinkSample(TSimMainWindow& w, const std::string& model)
{
    std::string error;
    ASSERT_EQ(WriteSamplePrinter(model, kFixedSampleDay, w.dir.Path(), error), 0) << error;
    TPrinterLinkDlg& link = *w.form->PrinterLinkDialog();
    link.Link().StandardPort = link.Link().AlternatePort = w.sim.Port();
    w.form->StartPrinterLink();
    ASSERT_TRUE(WaitProcessingEvents([&] { return !link.LinkTimer().isActive(); }));
    ASSERT_EQ(w.form->IniFile()->CurrentModelName, model);
    w.target.SetPort(w.sim.Port());
}

// What the section quotes of the tool's window: the question of Exit with a
// printer linked, the box of a change of language, the information panel of
// Error History received from the printer of the model it names, and the
// header of the description column of both parameter lists in each language.
TEST_F(ReadmeWithoutPrinter, TheWindowShowsWhatTheSectionQuotes)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string& section = readme.Text;
    std::string joined = section;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    const auto quoted = [&joined](const std::string& text) { return joined.find(text) != std::string::npos; };
    {
        const std::string model = "CZ-8519CG";
        EXPECT_TRUE(quoted("a " + model + " printer"));
        TSimMainWindow w("unknown", "English");
        ASSERT_NO_FATAL_FAILURE(LinkSample(w, model));

        // Error History received: its panel's serial number and action tag.
        w.form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(w.form->findChild<QWidget*>("TabSheet_ELR"));
        QAbstractButton* receive = nullptr;
        for (const TTabPage::TCommandButton& b : w.form->Page("ELR")->CommandButtons())
            if (b.Operation == TPageOperation::Recv)
                receive = b.Button;
        ASSERT_TRUE(receive && receive->isEnabled());
        w.prompt.Clear();
        w.prompt.QueueAnswer(IDOK);
        receive->click();
        ASSERT_EQ(w.prompt.Boxes().size(), 2u);
        EXPECT_EQ(w.prompt.Boxes()[1].flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION)) << w.prompt.Boxes()[1].text;
        const std::string serial = w.form->findChild<QLabel*>("EL_SerialLabel")->text().toStdString();
        EXPECT_TRUE(quoted("\"" + serial + "\"")) << serial;
        const std::string tag = w.form->findChild<QLabel*>("EL_ActTagLabel")->text().toStdString();
        EXPECT_TRUE(quoted("\"WYK Action Tag : " + tag + "\"")) << tag;

        // Exit with the printer linked, and a change of language: both cancelled.
        w.prompt.Clear();
        w.prompt.QueueAnswer(IDCANCEL);
        w.prompt.QueueAnswer(IDCANCEL);
        w.form->findChild<QPushButton*>("ExitButton")->click();
        w.form->findChild<QAction*>("SetJap")->trigger();
        const std::vector<TMessageBoxRequest> boxes = w.prompt.Boxes();
        ASSERT_EQ(boxes.size(), 2u);
        ExpectQuoted(section, boxes[0], false);
        ExpectQuoted(section, boxes[1], true);
        EXPECT_TRUE(w.form->isVisible());
    }
    // The description column: Parameter edit's in the window's language,
    // Parameter compare's the same in every language.
    for (const std::string language : {"English", "Japanese", "Korean", "Chinese"}) {
        SCOPED_TRACE(language);
        TSimMainWindow w("KX-4712", language);
        const auto* edit = w.form->findChild<QTreeView*>("PE_ListView");
        const auto* compare = w.form->findChild<QTreeWidget*>("PC_ListView1");
        ASSERT_TRUE(edit && compare);
        const std::string editHeader = edit->model()->headerData(2, Qt::Horizontal).toString().toStdString();
        EXPECT_TRUE(quoted("\"" + editHeader + "\" in " + language)) << editHeader;
        const std::string compareHeader = compare->headerItem()->text(2).toStdString();
        EXPECT_TRUE(quoted("the \"" + compareHeader + "\" column of the Parameter compare lists")) << compareHeader;
    }
}

// The section's text with every run of white space one space, so that a
// quote broken over lines of a list item reads as it stands.
std::string Joined(const std::string& text)
{
    std::string joined;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            joined += c;
        else if (!joined.empty() && joined.back() != ' ')
            joined += ' ';
    return joined;
}

// The pages that name the printer by the model of its module ID, as the
// section says: the information panels of Error History, Monitoring and Panel
// information received from a KX-7529D printer show its serial number with
// "KX-7529", as the section quotes it, where its Parameters pages show
// "KX-7529D", and every panel names the colour and the ink of the Parameters
// pages' panel.
TEST_F(ReadmeWithoutPrinter, ThePanelsThatNameTheModuleIdsModelReadAsTheSectionSays)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string joined = Joined(readme.Text);
    const std::string model = "KX-7529D";
    TSimMainWindow w("unknown", "English");
    ASSERT_NO_FATAL_FAILURE(LinkSample(w, model));
    // A page's receive, its start question answered OK; its panel's serial
    // number and its colour and ink.
    const auto receive = [&w](TTabNavigation::TRow row, const char* code, const char* prefix) {
        w.form->Navigation().SelectTab(row, code);
        QAbstractButton* button = nullptr;
        for (const TTabPage::TCommandButton& b : w.form->Page(code)->CommandButtons())
            if (b.Operation == TPageOperation::Recv && b.Button->isEnabled())
                button = b.Button;
        EXPECT_NE(button, nullptr) << code;
        w.prompt.Clear();
        w.prompt.QueueAnswer(IDOK);
        if (button)
            button->click();
        EXPECT_EQ(w.prompt.Boxes().size(), 2u) << code;
        const auto label = [&w, prefix](const char* item) {
            const auto* shown = w.form->findChild<QLabel*>(QString(prefix) + item + "Label");
            return shown ? shown->text().toStdString() : std::string();
        };
        return std::pair{label("Serial"), label("ColorType")};
    };
    const auto [serial, colour] = receive(TTabNavigation::ParamRow, "APR", "AP_");
    const std::string named = " (" + model + ")";
    ASSERT_GT(serial.size(), named.size());
    EXPECT_EQ(serial.substr(serial.size() - named.size()), named);
    EXPECT_NE(joined.find("its Parameters pages read \"" + serial + "\""), std::string::npos) << serial;
    const std::string byModuleId = serial.substr(0, serial.size() - named.size()) + " (KX-7529)";
    EXPECT_NE(joined.find("a " + model + " printer \"" + byModuleId + "\" on all three"), std::string::npos);
    EXPECT_NE(joined.find("The information panels of Error History, Monitoring and Panel information name the model "
                          "of the printer's module ID"),
              std::string::npos);
    for (const auto& [code, prefix] : {std::pair{"ELR", "EL_"}, {"MON", "MN_"}, {"PNR", "PN_"}}) {
        SCOPED_TRACE(code);
        const auto [pageSerial, pageColour] = receive(TTabNavigation::PageRow, code, prefix);
        EXPECT_EQ(pageSerial, byModuleId);
        EXPECT_EQ(pageColour, colour);
    }
}

// What the section says of the models it names beside the steps' model: the
// series-14 models' pages and side-menu entries and their panel's firmware
// text, the colour of KX-4712's and MQ-3586's head replacements, and
// IWL-7565DG's heater rows, which have no titles.
TEST_F(ReadmeWithoutPrinter, TheModelsTheSectionNamesShowWhatItSaysOfThem)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string joined = Joined(readme.Text);
    const auto quoted = [&joined](const std::string& text) { return joined.find(text) != std::string::npos; };
    const TPrinterInfoRecord series;

    // The series-14 models: Parameter edit alone, with no tab row (KZ-234Y
    // no page at all), the side-menu entries their line quotes (those of
    // all five, then those of the four KX models) and no "Diagnosis mode";
    // the panel's firmware text of their series.
    const size_t line = joined.find("- KX-212JB_100V, KX-212JB_200V, KX-216JB_100V and KX-216JB_200V show");
    ASSERT_NE(line, std::string::npos);
    const size_t kxOnly = joined.find("and the four KX models also", line);
    const size_t none = joined.find("; none of them has \"Diagnosis mode\"", line);
    ASSERT_TRUE(kxOnly != std::string::npos && none != std::string::npos && line < kxOnly && kxOnly < none);
    const std::string allFive = joined.substr(line, kxOnly - line), fourKx = joined.substr(kxOnly, none - kxOnly);
    for (const std::string model : {"KX-212JB_100V", "KX-212JB_200V", "KX-216JB_100V", "KX-216JB_200V", "KZ-234Y"}) {
        SCOPED_TRACE(model);
        EXPECT_NE(allFive.find(model), std::string::npos);
        TSimMainWindow w(model, "English");
        const TFunctionMenuLayout layout = BuildFunctionMenuLayout(*w.form->IniFile());
        EXPECT_EQ(layout.TabArea, model != "KZ-234Y");
        for (const std::vector<TTabLayout>* row : {&layout.PageTabs, &layout.ParamTabs})
            for (const TTabLayout& tab : *row)
                EXPECT_FALSE(tab.Shown) << tab.Def->Code;
        EXPECT_EQ(w.form->findChild<QWidget*>("TabSheet_BPE")->isVisible(), model != "KZ-234Y");
        for (const TMenuEntryLayout& entry : layout.Entries) {
            const QString base = QString::fromLatin1(entry.Def->Base);
            const std::string caption = w.form->findChild<QLabel*>(base + "Label")->text().trimmed().toStdString();
            const std::string quote = "\"" + caption + "\"";
            const bool named = allFive.find(quote) != std::string::npos ||
                               (model != "KZ-234Y" && fourKx.find(quote) != std::string::npos);
            EXPECT_EQ(named, entry.Offered) << caption;
        }
        EXPECT_FALSE(layout.Entry("DiagnosticMode")->Offered);
        EXPECT_EQ(GetFirmwareVersionText(unsigned(series.GetSeriesCode(model)), "1.14", "2.00"), "unsupported");
    }
    EXPECT_TRUE(quoted("their series (14)"));

    // The head-replacement card lists the colour "unknown".
    for (const std::string model : {"KX-4712", "MQ-3586"}) {
        SCOPED_TRACE(model);
        Make(model);
        ASSERT_EQ(Link(), model);
        const TSampleReceive logs = ReceiveLogs();
        const std::string card = std::to_string(HDR) + ":";
        const auto unknown = std::find_if(logs.Lines.begin(), logs.Lines.end(), [&card](const std::string& line) {
            return line.rfind(card, 0) == 0 && line.find(" unknown ") != std::string::npos;
        });
        EXPECT_NE(unknown, logs.Lines.end());
    }
    EXPECT_TRUE(quoted("KX-4712 and MQ-3586 among them"));

    // IWL-7565DG's three heater rows and charts have no titles; the other
    // models' read, from the top, as the section quotes them.
    const auto heaters = [this](const std::string& model) {
        const TMonitorModelNumbers n = MonitorModelNumbers(settings.FindModel(model));
        const THeaterStateLayout rows = ArrangeHeaterStateLayout(n.SeriesCode, n.HeaterLayout, n.ModelNumber, 75);
        std::vector<std::string> titles;
        for (int r = 0; r < kStateRows; ++r) {
            EXPECT_TRUE(rows.RowVisible[size_t(r)]) << model << " row " << r;
            titles.push_back(QString::fromStdString(rows.RowTitles[size_t(r)]).remove(':').trimmed().toStdString());
        }
        const auto counts = HeaterThermistorCounts(n.HeaterLayout);
        for (const std::string& caption : HeaterGroupCaptions(n.SeriesCode)) {
            EXPECT_GT(counts[titles.size() % kHeaterGroups], 0) << model;
            titles.push_back(QString::fromStdString(caption).trimmed().toStdString());
        }
        return titles;
    };
    EXPECT_EQ(heaters("IWL-7565DG"), std::vector<std::string>(6));
    EXPECT_EQ(heaters("KX-4712"), (std::vector<std::string>{"Pre", "Pla", "After", "Pre", "Platen", "After"}));
    EXPECT_TRUE(quoted("title \"Pre\", \"Pla\" (the chart's \"Platen\") and \"After\""));
    EXPECT_TRUE(quoted("IWL-7565DG's heater rows have no titles"));
}

// The description columns as the section says they read before a record-
// format file is chosen: the sample's param.prm opened on Parameter edit
// lists its records with the description empty, opened on Parameter compare
// with "unknown".
TEST_F(ReadmeWithoutPrinter, TheDescriptionColumnsReadAsTheSectionSaysWithoutAModelFile)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string joined = Joined(readme.Text);
    EXPECT_NE(joined.find("stays empty, and the \"説明\" column of the Parameter compare lists (Japanese in every "
                          "language) reads \"unknown\", until the model's record-format file"),
              std::string::npos);
    TSimMainWindow w(readme.Model, "English");
    std::string error;
    ASSERT_EQ(WriteSamplePrinter(readme.Model, kFixedSampleDay, w.dir.Path(), error), 0) << error;
    const std::string file = (w.dir / "param.prm").string();
    w.prompt.Clear();
    w.form->Page("BPE")->Open(file);
    w.form->Page("BPC")->OpenSide(file, 1);
    const auto* edit = w.form->findChild<QTreeView*>("PE_ListView");
    const auto* compare = w.form->findChild<QTreeWidget*>("PC_ListView1");
    ASSERT_TRUE(edit && compare);
    ASSERT_GT(edit->model()->rowCount(), 0);
    ASSERT_EQ(compare->topLevelItemCount(), edit->model()->rowCount());
    for (int row = 0; row < edit->model()->rowCount(); ++row) {
        EXPECT_EQ(edit->model()->index(row, 2).data().toString().toStdString(), "") << "row " << row;
        EXPECT_EQ(compare->topLevelItem(row)->text(2).toStdString(), "unknown") << "row " << row;
    }
}

// The NVRAM clear on the sample in its normal mode, as the section says it:
// its two questions, answered OK, and then the answer that the printer is not
// in boot mode, each as the section quotes it, in its order.
TEST_F(ReadmeWithoutPrinter, TheNvramClearAsksItsQuestionsAndThenAnswersNotInBootMode)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string joined = Joined(readme.Text);
    Make(readme.Model);
    ASSERT_EQ(Link(), readme.Model);
    const TLanguageTexts english;
    ASSERT_TRUE(english.Loaded());
    TZUFParamData paramSet3{&settings, nullptr};
    TFunctionContext fctx{ctx, paramSet3, nullptr};
    prompt.Clear();
    prompt.QueueAnswer(IDOK);
    prompt.QueueAnswer(IDOK);
    ClearNvram(fctx);
    const std::vector<std::string> asked = Texts();
    EXPECT_EQ(asked, (std::vector<std::string>{GetMessageText(MSGBOX_SEQ_START_CONF),
                                               GetMessageText(MSGBOX_SEQ_START_RECONF),
                                               GetMessageText(MSGBOX_OPEMODE_NOT_BM)}));
    const size_t named = joined.find("answer \"" + GetMessageText(MSGBOX_OPEMODE_NOT_BM) + "\" while it is in its normal mode");
    ASSERT_NE(named, std::string::npos);
    const size_t first = joined.find("the NVRAM clear asks \"" + asked.at(0) + "\" and then \"" + asked.at(1) +
                                     "\" before it answers so", named);
    EXPECT_NE(first, std::string::npos);
}

// The heater monitor's blank boxes as the section says: KX-533NF's layout has
// one thermistor in the pre- and after-heater rows and two in the platen
// heater's, so the boxes of the second are blank in the Pre and After rows.
TEST_F(ReadmeWithoutPrinter, TheHeaterMonitorLeavesBlankTheThermistorsTheModelHasNot)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string joined = Joined(readme.Text);
    const TMonitorModelNumbers n = MonitorModelNumbers(settings.FindModel("KX-533NF"));
    const THeaterStateLayout rows = ArrangeHeaterStateLayout(n.SeriesCode, n.HeaterLayout, n.ModelNumber, 75);
    EXPECT_EQ(rows.BlankFrom, (std::array<int, kStateRows>{1, 2, 1}));
    EXPECT_NE(joined.find("A box of the monitor left blank, without a value, stands for a thermistor the model does "
                          "not have: KX-533NF's pre- and after-heaters have one each and its platen heater two, so "
                          "the Pre and After rows leave their boxes under \"2\" blank."),
              std::string::npos);
}

// KZ-234Y linked: its window narrows to the side menu and its header keeps
// the model's name and its icons without the printer's serial number,
// firmware and address; the box of its "Serial number entry" shows the
// serial number the link read, as the section quotes it.
TEST_F(ReadmeWithoutPrinter, KZ234YsWindowAndWhereItsSerialNumberShowsAreAsTheSectionSays)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string joined = Joined(readme.Text);
    const auto quoted = [&joined](const std::string& text) { return joined.find(text) != std::string::npos; };
    const std::string model = "KZ-234Y";
    TSimMainWindow w("unknown", "English");
    ASSERT_NO_FATAL_FAILURE(LinkSample(w, model));

    EXPECT_TRUE(quoted("KZ-234Y shows no page at all, only its side menu: its window narrows to the side menu, and "
                       "its header keeps the model's name and its three icons (options, version, window size), "
                       "without the serial number, firmware and address"));
    EXPECT_FALSE(w.form->findChild<QWidget*>("TabPagePanel")->isVisible());
    EXPECT_EQ(w.form->width(), w.form->findChild<QWidget*>("MainMenuPanel")->width());
    EXPECT_FALSE(w.form->findChild<QWidget*>("MainHeaderInfoPanel")->isVisible());
    EXPECT_EQ(w.form->findChild<QLabel*>("PModelLabel")->text().toStdString(), model);
    for (const char* icon : {"OptionPanel", "InformationPanel", "FormSizeSwPanel"})
        EXPECT_TRUE(w.form->findChild<QWidget*>(icon)->isVisible()) << icon;

    const std::string serial = w.form->findChild<QLabel*>("Main_SerialLabel")->text().toStdString();
    ASSERT_NE(serial, "-");
    w.prompt.Clear();
    w.prompt.QueueAnswer(IDOK);
    w.form->findChild<QPushButton*>("SerialEntryButton")->click();
    const std::string box = FormatText(GetMessageText(MSGBOX_SNOENT_GT_ALRDYREG), {serial});
    EXPECT_EQ(w.prompt.Texts(), std::vector<std::string>{box});
    EXPECT_TRUE(quoted("On KZ-234Y the serial number the link read shows in the box of \"Serial number entry\": \"" +
                       box + "\"")) << box;
}

// The waveform page's way as the section gives it, on the sample of the model
// it names, whose page shows (MQ-3586's and KX-4712's do not): the wave
// type's question, the receive's question and the chosen waveform in the
// grid, the wave type's question again, which sets the grid to 0, then
// 新規作成 with the same question, which empties the lists, after which the
// receive names what it lacks. The captions, list names and boxes read as the
// section quotes them, in its order.
TEST_F(ReadmeWithoutPrinter, TheWaveformPagesWayReceivesTheChosenWaveform)
{
    ASSERT_NO_FATAL_FAILURE(ReadSection());
    const std::string joined = Joined(readme.Text);
    const std::string model = "IWL-7565DG";
    const auto shown = [this](const std::string& name, const std::string& code) {
        Select(name);
        const TFunctionMenuLayout layout = BuildFunctionMenuLayout(settings);
        const TTabLayout* tab = layout.PageTab(code) ? layout.PageTab(code) : layout.ParamTab(code);
        return tab && tab->Shown;
    };
    EXPECT_TRUE(shown(model, "DWE"));
    EXPECT_FALSE(shown("KX-4712", "DWE"));
    for (const char* code : {"SIR", "APR", "MON", "DWE"})
        EXPECT_FALSE(shown("MQ-3586", code)) << code;
    EXPECT_NE(joined.find("MQ-3586 no Setup, Adjustments, Monitoring or Waveform edit page. KX-4712 has no Waveform "
                          "edit page either; " + model + " has one."),
              std::string::npos);

    TSimMainWindow w(model, "English");
    std::string error;
    ASSERT_EQ(WriteSamplePrinter(model, kFixedSampleDay, w.dir.Path(), error), 0) << error;
    w.form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(w.form->findChild<QWidget*>("TabSheet_DWE"));
    auto* page = dynamic_cast<TDischargeWaveFormEditTabPage*>(w.form->Page("DWE"));
    ASSERT_NE(page, nullptr);
    QWidget* sheet = w.form->findChild<QWidget*>("TabSheet_DWE");
    const auto text = [sheet](const char* name) {
        return sheet->findChild<QAbstractButton*>(name)->text().remove(QRegularExpression("\\(&.\\).*")).toStdString();
    };
    const auto label = [sheet](const char* name) {
        return sheet->findChild<QLabel*>(name)->text().remove(QString::fromUtf8("：")).toStdString();
    };
    const auto choose = [sheet](const char* list, int index) {
        auto* box = sheet->findChild<QComboBox*>(list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    // The section's words, each after those before them.
    size_t at = 0;
    const auto next = [&joined, &at](const std::string& words) {
        const size_t found = joined.find(words, at);
        EXPECT_NE(found, std::string::npos) << "no \"" << words << "\" after the words before it";
        at = found == std::string::npos ? at : found + words.size();
    };
    next("the head (" + label("WE_HdSel_Label") + "), the nozzle row (" + label("WE_NzlSel_Label") +
         ") and the wave type (" + label("WE_WaveTypeSel_Label") + ")");
    const std::string receive = text("WE_DLButton");

    w.prompt.Clear();
    choose("WE_HdSel_ComboBox", 1);
    choose("WE_NzlSel_ComboBox", 1);
    w.prompt.QueueAnswer(IDOK);
    choose("WE_WaveTypeSel_ComboBox", 6);
    EXPECT_EQ(w.prompt.Texts(), std::vector<std::string>{kWaveTextResetQuestion});
    next(std::string("Choosing the wave type asks \"") + kWaveTextResetQuestion + "\", whether to clear what the page "
         "holds: that question is the choice's, not the receive's");

    w.prompt.Clear();
    w.prompt.QueueAnswer(IDOK);
    sheet->findChild<QAbstractButton*>("WE_DLButton")->click();
    EXPECT_EQ(w.prompt.Texts(), (std::vector<std::string>{kWaveTextSure, kWaveTextDownloaded}));
    EXPECT_EQ(page->Grid().Head.Index(), 1);
    EXPECT_EQ(page->Grid().WaveType.Index(), 6);
    EXPECT_EQ(page->Grid().SpData, "12315176");
    EXPECT_EQ(page->Grid().Cell(1, WaveRowTime), "2.00");
    EXPECT_TRUE(sheet->findChild<QWidget*>("WE_StringGrid")->isEnabled());
    next("Then " + receive + " asks \"" + kWaveTextSure + "\", and OK receives the waveform of the chosen head, "
         "nozzle row and type into the grid and the charts (\"" + kWaveTextDownloaded + "\"); before the three are "
         "chosen it says \"" + kWaveTextNoTarget + "\"");

    w.prompt.Clear();
    w.prompt.QueueAnswer(IDOK);
    choose("WE_WaveTypeSel_ComboBox", 5);
    EXPECT_EQ(w.prompt.Texts(), std::vector<std::string>{kWaveTextResetQuestion});
    EXPECT_EQ(page->Grid().Cell(1, WaveRowTime), "0");

    w.prompt.Clear();
    w.prompt.QueueAnswer(IDOK);
    sheet->findChild<QAbstractButton*>("WE_NewButton")->click();
    EXPECT_EQ(w.prompt.Texts(), std::vector<std::string>{kWaveTextResetQuestion});
    EXPECT_EQ(page->Grid().Head.Index(), -1);
    EXPECT_EQ(page->Grid().WaveType.Index(), -1);
    next(text("WE_NewButton") + " asks the same question as the wave type and, on OK, does the same and empties the "
         "three lists too; " + text("WE_OpenButton") + " opens a saved waveform file");

    // With the lists empty the receive names what it lacks.
    w.prompt.Clear();
    sheet->findChild<QAbstractButton*>("WE_DLButton")->click();
    EXPECT_EQ(w.prompt.Texts(), std::vector<std::string>{kWaveTextNoTarget});
}

// The section says how the sample's dates are laid out, as the simulator lays
// them out: the days its history goes back, the days of its chips, the days
// --date takes and the day the tests make their samples on.
TEST(ReadmeWithoutPrinterDates, TheSectionSaysHowTheSamplesDatesAreLaidOutAndNamesTheOption)
{
    std::string joined;
    std::istringstream words(Section("Without a printer"));
    for (std::string word; words >> word;)
        joined += word + " ";
    using namespace SampleHistory;
    const int usedAfter = kChipShelfDays - kChipsMade.DaysBefore;
    for (const std::string& text :
         {"its logs begin " + std::to_string(kFirstHeadReplaced.DaysBefore) + " days before it, with a head replacement",
          "made " + std::to_string(kChipsMade.DaysBefore) + " days before that day and are used by " +
              std::to_string(usedAfter) + " days after it",
          "`--date YYYY-MM-DD` at the end of the first command (from " + SampleDayText(kFirstSampleDay) + " to " +
              SampleDayText(kLastSampleDay) + ")",
          "the tests make theirs with `--date " + SampleDayText(kFixedSampleDay) + "`"})
        EXPECT_NE(joined.find(text), std::string::npos) << "the section does not say: " << text;
}

// The section names the log cards as the Log analysis page of each model it
// names shows them: the four of KX-4712, and the models whose "Show" list has
// the ink-expiration card (IWL-7593HG first, the others in the table's
// order), which have the printer usage and main-board cards it speaks of too.
TEST(ReadmeWithoutPrinterDates, TheSectionNamesTheLogCardsOfTheModelsAsTheirPagesShowThem)
{
    const TLanguageTexts english;
    std::string joined;
    std::istringstream words(Section("Without a printer"));
    for (std::string word; words >> word;)
        joined += word + " ";
    TMemorySettingsStore store;
    const TZUFIniFile settings(store);
    const auto cards = [&settings](const std::string& model) {
        std::vector<std::string> names;
        for (int id : LogBrowseTargets(settings, model))
            names.push_back(GetMessageText(id));
        return names;
    };
    // "A", "B" and "C"; A, B and C.
    const auto listed = [](const std::vector<std::string>& names, bool quoted) {
        std::string text;
        for (size_t i = 0; i < names.size(); ++i)
            text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") +
                    (quoted ? "\"" + names[i] + "\"" : names[i]);
        return text;
    };
    const char* const counts[] = {"no", "one", "two", "three", "four", "five", "six", "seven"};
    const std::vector<std::string> kx = cards("KX-4712");
    ASSERT_LT(kx.size(), std::size(counts));
    const std::string kxText = std::string("KX-4712 ") + counts[kx.size()] + ", " + listed(kx, true) + ".";
    EXPECT_NE(joined.find(kxText), std::string::npos) << "the section does not say: " << kxText;

    const std::string expiration = GetMessageText(LOG_CARD_FIRST_MESSAGE + IED);
    std::vector<std::string> others;
    bool first = false;
    for (const std::string& model : SampleModelNames()) {
        const std::vector<std::string> names = cards(model);
        if (std::find(names.begin(), names.end(), expiration) == names.end())
            continue;
        for (const int card : {PUS, MBR}) {
            const std::string name = GetMessageText(LOG_CARD_FIRST_MESSAGE + card);
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << model << " has no " << name;
            EXPECT_NE(joined.find("\"" + name + "\""), std::string::npos) << "the section does not name " << name;
        }
        if (model == "IWL-7593HG")
            first = true;
        else
            others.push_back(model);
    }
    EXPECT_TRUE(first) << "IWL-7593HG has no \"" << expiration << "\" card";
    const std::string modelsText = "IWL-7593HG, and the other models whose \"Show\" list has \"" + expiration +
                                   "\" (" + listed(others, false) + ")";
    EXPECT_NE(joined.find(modelsText), std::string::npos) << "the section does not say: " << modelsText;
}

}  // namespace ReadmeWithoutPrinterTest
