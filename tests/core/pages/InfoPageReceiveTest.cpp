// The receive of the information pages against the tests' printer: the order
// of its steps, where it stops and what each stop shows, and the rows of a
// full receive.
#include "pages/InfoPageReceive.h"

#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/FakePrinterAccess.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "ui/UserPrompt.h"

#include <gtest/gtest.h>

namespace InfoPageReceiveTest {

constexpr uint32_t kKx5812Module = 0x10001001;

class InfoPageReceive : public ::testing::Test {
public:
    InfoPageReceive() : ini(store), set(&ini, nullptr)
    {
        ini.CurrentModelName = ini.FileName = "KX-5812";
        ini.CurrentModel = ini.ModelMap.at("KX-5812");
        printer.BindJob(CJ_LAN_WORK_PARAM_GET, &set.Image);
        printer.printerModuleId = kKx5812Module;
        printer.Serve("PnlDt", std::vector<uint8_t>(128, 0x20));
        printer.Serve("param.prm", Image());
        printer.OnCall = [this](const std::string& what) { log.push_back(what); };
        steps.CaptionId = 128;
        steps.FirstFile = "PnlDt";
        steps.PrinterKnown = [this](const TInfoPrinter& p) { log.push_back("known " + p.ModelName); };
        steps.ClearPage = [this] { log.push_back("clear"); };
        steps.TakeReply = [this](const std::vector<uint8_t>& reply) {
            log.push_back("reply " + std::to_string(reply.size()));
            return takeReply;
        };
    }

    std::vector<uint8_t> Image()
    {
        TZUFParamData s(&ini, nullptr);
        s.InitHeader(4096);
        s.BuildImage();
        return s.Image;
    }

    bool Run()
    {
        log.clear();
        return RunInfoPageReceive(printer, set, steps, rows, info);
    }

    TMessageIds ids;
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TZUFIniFile ini;
    TZUFParamData set;
    TFakePrinterAccess printer;
    TInfoReceiveSteps steps;
    TInfoPanelRows rows;
    TInfoPrinter info;
    bool takeReply = true;
    std::vector<std::string> log;
};

TEST_F(InfoPageReceive, FullReceiveReadsInOrderAndFillsTheRows)
{
    prompt.QueueAnswer(IDOK);
    ASSERT_TRUE(Run());
    EXPECT_EQ(log, (std::vector<std::string>{"known KX-5812", "clear", "begin 0", "versions", "transfer 22",
                                             "reply 128", "transfer 19", "end"}));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"#1201"});
    EXPECT_EQ(prompt.Boxes().at(0).caption, "#128");
    EXPECT_EQ(printer.modeChecks.size(), 0u);  // the panel page reads no operation mode
    EXPECT_EQ(printer.serialChecks, 1);
    // Only the page's own file runs without the transport's error box.
    ASSERT_EQ(printer.Calls().size(), 2u);
    EXPECT_FALSE(printer.Calls()[0].showErrors);
    EXPECT_TRUE(printer.Calls()[1].showErrors);
    EXPECT_EQ(printer.Calls()[0].message, 530);
    EXPECT_EQ(printer.processDepth, 0);
    EXPECT_EQ(rows.Serial, "QU2A000123 (KX-5812)");
    EXPECT_EQ(rows.ActTag, "unsupported");
    EXPECT_EQ(rows.FilePath, "-");
    EXPECT_EQ(rows.FpgaDigaVer, "unsupported / unsupported");
    EXPECT_NE(rows.AppVer.find(" (WYK)"), std::string::npos);
    EXPECT_FALSE(rows.CreDate.empty());
    EXPECT_FALSE(rows.FirmVer.empty());
}

TEST_F(InfoPageReceive, StopsAndWhatTheyShow)
{
    struct Case {
        const char* name;
        std::function<void(InfoPageReceive&)> setUp;
        std::vector<std::string> boxes;
        bool cleared;
    };
    const std::vector<Case> cases = {
        {"cancel", [](InfoPageReceive& t) { t.prompt.QueueAnswer(IDCANCEL); }, {"#1201"}, false},
        {"mode", [](InfoPageReceive& t) { t.steps.RequireOperationMode = true; t.printer.modeResult = 1; }, {"#1201"}, false},
        {"model", [](InfoPageReceive& t) { t.printer.modelResult = 1; }, {"#1201"}, false},
        {"serial", [](InfoPageReceive& t) { t.printer.serialResult = 1; }, {"#1201"}, false},
        {"versions", [](InfoPageReceive& t) { t.printer.versionsResult = 1; }, {"#1201"}, true},
        {"first refused", [](InfoPageReceive& t) { t.printer.Answer("PnlDt", TR_REFUSED); }, {"#1201", "#1302"}, true},
        {"first busy", [](InfoPageReceive& t) { t.printer.Answer("PnlDt", TR_BUSY); }, {"#1201", "#1301"}, true},
        {"first failed", [](InfoPageReceive& t) { t.printer.Answer("PnlDt", TR_FAILED); }, {"#1201", "#1301"}, true},
        {"reply refused", [](InfoPageReceive& t) { t.takeReply = false; }, {"#1201"}, true},
        {"param refused", [](InfoPageReceive& t) { t.printer.Answer("param.prm", TR_REFUSED); }, {"#1201", "#1302"}, true},
        {"param busy", [](InfoPageReceive& t) { t.printer.Answer("param.prm", TR_BUSY); }, {"#1201", "#1301"}, true},
    };
    for (const Case& c : cases) {
        InfoPageReceive& t = *this;
        t.printer = TFakePrinterAccess();
        t.printer.BindJob(CJ_LAN_WORK_PARAM_GET, &t.set.Image);
        t.printer.Serve("PnlDt", std::vector<uint8_t>(128, 0x20));
        t.printer.Serve("param.prm", Image());
        t.printer.OnCall = [this](const std::string& what) { log.push_back(what); };
        t.steps.RequireOperationMode = false;
        t.takeReply = true;
        t.prompt.Clear();
        c.setUp(t);
        t.prompt.QueueAnswer(IDOK);  // after the cancel case's own answer
        EXPECT_FALSE(Run()) << c.name;
        EXPECT_EQ(prompt.Texts(), c.boxes) << c.name;
        EXPECT_EQ(std::count(log.begin(), log.end(), "clear"), c.cleared ? 1 : 0) << c.name;
        EXPECT_EQ(printer.processDepth, 0) << c.name;
    }
}

TEST_F(InfoPageReceive, ModeCheckAndFaultyParameterImage)
{
    steps.RequireOperationMode = true;
    printer.Serve("param.prm", std::vector<uint8_t>(600, 0xEE));
    prompt.QueueAnswer(IDOK);
    EXPECT_FALSE(Run());
    EXPECT_EQ(printer.modeChecks, std::vector<std::string>{"PR"});
    // The parser has shown its own box; the notice is ended.
    EXPECT_GE(prompt.Texts().size(), 2u);
    EXPECT_EQ(printer.processDepth, 0);
}

TEST_F(InfoPageReceive, UnknownModuleGivesDashAndSeriesZero)
{
    printer.printerModuleId = 0x7FFFFFFF;
    prompt.QueueAnswer(IDOK);
    ASSERT_TRUE(Run());
    EXPECT_EQ(info.ModelName, "-");
    EXPECT_EQ(info.SeriesCode, 0u);
    EXPECT_EQ(rows.Serial, "QU2A000123 (-)");
}

}  // namespace InfoPageReceiveTest
