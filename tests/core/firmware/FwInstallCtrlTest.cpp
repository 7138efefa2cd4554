#include "core/firmware/FwInstallFixture.h"
#include "firmware/FwImageEdit.h"

#include <functional>

namespace FwInstallCtrlTest {

constexpr uint32_t kHeaterId = 0x20000001;

class CtrlInstall : public FwInstallTest {
protected:
    CtrlInstall()
    {
        printer.ServeId("OrvikHModuleId", kHeaterId);
        printer.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "1.25", 0));
        printer.Serve("Ope.mod", {'B', 'M'});
        printer.Serve("S_Key", {1});
    }
    std::vector<uint8_t> HeaterImage(const std::string& version = "130", uint32_t id = kHeaterId) const
    {
        TFwImageBuilder b;
        b.ModuleId(id).Entry(100).Entry(20, 9);
        if (!version.empty())
            b.Version(version);
        return b.Build();
    }
};

TEST_F(CtrlInstall, HeaterImageGoesWithoutItsTrailer)
{
    const auto image = HeaterImage();
    Pick("h.mfl", image, {IDOK, IDOK});
    install.InstallHeaterCtrlFw();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1895:1.30/1.25>", "<1280>"}));
    ASSERT_EQ(printer.Puts().size(), 1u);
    EXPECT_EQ(printer.Puts()[0].first, "miscctl.mfl");
    EXPECT_EQ(printer.Puts()[0].second, WithoutTrailer(image));
    EXPECT_EQ(prompt.Dialogs().at(0).filter, "<517>");
    EXPECT_EQ(context.Folder(TFwFolder::HeaterFw), dir.Path().string());
    EXPECT_EQ(printer.backupTags, std::vector<std::string>{"WYK_AC_006"});
    EXPECT_EQ(printer.CountCalls("inst.iq"), 3u);
    EXPECT_EQ(printer.modeChecks.size(), 2u);
    EXPECT_EQ(printer.processDepth, 0);
    EXPECT_EQ(LastCaption(), "<1366>");
}

TEST_F(CtrlInstall, HeaterVersionQuestions)
{
    struct Case {
        const char* name;
        std::string fileVersion;
        std::function<void(TFakePrinterAccess&)> setup;
        std::vector<int> answers;
        std::vector<std::string> texts;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"printer reports no version", "130",
         [](auto& p) { p.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "-", 0)); }, {IDOK, IDOK},
         {"<1201>", "<1893:1.30>", "<1280>"}, true},
        {"another generation", "230", [](auto&) {}, {IDOK, IDOK}, {"<1201>", "<1893:2.30>", "<1280>"}, true},
        {"downgrade accepted", "120", [](auto&) {}, {IDOK, IDYES},
         {"<1201>", "<1883>\n MFL file F/W version : 1.20\n Printer H-cnt F/W version : 1.25", "<1280>"}, true},
        {"downgrade declined", "120", [](auto&) {}, {IDOK, IDNO},
         {"<1201>", "<1883>\n MFL file F/W version : 1.20\n Printer H-cnt F/W version : 1.25"}, false},
        {"equal version declined", "125", [](auto&) {}, {IDOK, IDCANCEL}, {"<1201>", "<1895:1.25/1.25>"}, false},
        {"status word set", "130",
         [](auto& p) { p.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "1.25", 1)); }, {IDOK},
         {"<1201>", "<1301>"}, false},
        {"inst.iq refused, session opens", "130", [](auto& p) { p.AlwaysAnswer("inst.iq", 2); }, {IDOK},
         {"<1201>", "<1280>"}, true},
        {"inst.iq refused, session fails", "130",
         [](auto& p) {
             p.AlwaysAnswer("inst.iq", 2);
             p.AlwaysAnswer("S_Key", 1);
         },
         {IDOK}, {"<1201>", "<1301>"}, false},
        {"read after the question fails", "130", [](auto& p) { p.Answer("inst.iq", 0), p.Answer("inst.iq", 1); },
         {IDOK, IDOK}, {"<1201>", "<1895:1.30/1.25>", "<1301>"}, false},
        {"printer version not a number", "130",
         [](auto& p) { p.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "1.x5", 0)); }, {IDOK},
         {"<1201>", "<1301>"}, false},
        {"file version not a number", "1x0", [](auto&) {}, {IDOK}, {"<1201>", "<1890:6>"}, false},
    };
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        p.ServeId("OrvikHModuleId", kHeaterId);
        p.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "1.25", 0));
        p.Serve("Ope.mod", {'B', 'M'});
        p.Serve("S_Key", {1});
        c.setup(p);
        prompt.Clear();
        prompt.QueuePath(WriteFile("h.mfl", HeaterImage(c.fileVersion)));
        for (int a : c.answers)
            prompt.QueueAnswer(a);
        TFwInstallFunction(p, context).InstallHeaterCtrlFw();
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_EQ(p.Puts().size(), c.sent ? 1u : 0u) << c.name;
        EXPECT_EQ(p.processDepth, 0) << c.name;
    }
}

TEST_F(CtrlInstall, HeaterRefusalsBeforeTheFileChoice)
{
    struct Case {
        const char* name;
        std::function<void(TFakePrinterAccess&, TFakeFwContext&)> setup;
        std::string text;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {"board ID read fails", [](auto& p, auto&) { p.AlwaysAnswer("OrvikHModuleId", 1); }, "<1301>", "<1395>"},
        {"board ID refused", [](auto& p, auto&) { p.AlwaysAnswer("OrvikHModuleId", 2); }, "<1302>", "<1395>"},
        {"no board ID", [](auto& p, auto&) { p.ServeId("OrvikHModuleId", 0xFFFFFFFF); }, "<1888>", "<1366>"},
        {"board of another model", [](auto& p, auto&) { p.ServeId("OrvikHModuleId", 0x20000007); }, "<1889>",
         "<1366>"},
    };
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        TFakeFwContext ctx;
        c.setup(p, ctx);
        prompt.Clear();
        TFwInstallFunction(p, ctx).InstallHeaterCtrlFw();
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text}) << c.name;
        EXPECT_EQ(LastCaption(), c.caption) << c.name;
        EXPECT_TRUE(prompt.Dialogs().empty()) << c.name;
    }
}

TEST_F(CtrlInstall, UnknownModelTakesAnyHeaterBoard)
{
    context.modelNumber = kModelNumberUnknown;
    printer.ServeId("OrvikHModuleId", 0x20000099);
    Pick("h.mfl", HeaterImage("130", 0x20000099), {IDOK, IDOK});
    install.InstallHeaterCtrlFw();
    EXPECT_EQ(prompt.Dialogs().at(0).filter, "<519>");
    EXPECT_EQ(PutNames(), std::vector<std::string>{"miscctl.mfl"});
}

TEST_F(CtrlInstall, FileForAnotherBoardIsSentMarkedOnlyWhenAccepted)
{
    const auto image = HeaterImage("", 0x20000009);
    Pick("h.mfl", image, {IDOK, IDNO});
    install.InstallHeaterCtrlFw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1892>"}));
    EXPECT_TRUE(printer.Puts().empty());

    prompt.Clear();
    Pick("h.mfl", image, {IDOK, IDYES});
    install.InstallHeaterCtrlFw();
    auto marked = image;
    AdjustFirmwareImage(marked);
    ASSERT_EQ(printer.Puts().size(), 1u);
    EXPECT_EQ(printer.Puts()[0].second, marked);  // a plain image goes whole
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1892>", "<1280>"}));
}

TEST_F(CtrlInstall, ParseErrorShowsItsCode)
{
    auto image = HeaterImage();
    image[40] ^= 1;
    Pick("h.mfl", image, {IDOK});
    install.InstallHeaterCtrlFw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1890:4>"}));
    EXPECT_EQ(printer.CountCalls("inst.iq"), 0u);
}

TEST_F(CtrlInstall, TransferOutcomes)
{
    struct Case { const char* name; int result; bool cancel; std::vector<std::string> texts; };
    const std::vector<Case> cases = {
        {"refused", 2, false, {"<1201>", "<1302>"}},
        {"failed", 1, false, {"<1201>", "<1301>"}},
        {"busy", 3, false, {"<1201>", "<1301>"}},
        {"cancelled", 1, true, {"<1201>"}},
    };
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        p.ServeId("OrvikHModuleId", kHeaterId);
        p.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "1.25", 0));
        p.AlwaysAnswer("miscctl.mfl", c.result);
        p.cancelOnFailure = c.cancel;
        prompt.Clear();
        Pick("h.mfl", HeaterImage(""), {IDOK});
        TFwInstallFunction(p, context).InstallHeaterCtrlFw();
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_TRUE(p.backupTags.empty()) << c.name;
    }
}

TEST_F(CtrlInstall, CompletionWaitIsBounded)
{
    printer.AlwaysAnswer("Ope.mod", 3);
    Pick("h.mfl", HeaterImage(""), {IDOK});
    install.InstallHeaterCtrlFw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1304>"}));
    // 10 s per read on the fake clock: about ten minutes of reads, then the error.
    EXPECT_GE(printer.CountCalls("Ope.mod"), 60u);
    EXPECT_LE(printer.CountCalls("Ope.mod"), 61u);
    EXPECT_TRUE(printer.backupTags.empty());
    EXPECT_EQ(printer.processDepth, 0);
}

TEST_F(CtrlInstall, CompletionAndBackupOutcomes)
{
    struct Case { const char* name; int busyReads; bool due; bool saved; std::vector<std::string> texts; };
    const std::vector<Case> cases = {
        {"busy for a while", 4, true, true, {"<1201>", "<1280>"}},
        {"backup not due", 0, false, true, {"<1201>", "<1252>"}},
        {"backup fails", 0, true, false, {"<1201>", "<1323:WYK_AC_006>"}},
    };
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        p.ServeId("OrvikHModuleId", kHeaterId);
        p.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "1.25", 0));
        p.Serve("Ope.mod", {'B', 'M'});
        p.Answer("Ope.mod", 3, c.busyReads);
        p.backupSaved = c.saved;
        context.backupDue = c.due;
        prompt.Clear();
        Pick("h.mfl", HeaterImage(""), {IDOK});
        TFwInstallFunction(p, context).InstallHeaterCtrlFw();
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_EQ(p.CountCalls("Ope.mod"), c.due ? size_t(c.busyReads + 1) : 0u) << c.name;
    }
    EXPECT_EQ(LastCaption(), "<84>");
}

TEST_F(CtrlInstall, BlowerHeaterKeepsItsTrailerAndComparesNumbersOnly)
{
    const std::string second = "1.25";
    printer.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "9.99", 0, &second));
    printer.ServeId("OrvikRModuleId", 0x30000000);
    const auto image = HeaterImage("230", 0x30000000);
    Pick("b.rfl", image, {IDOK, IDOK});
    install.InstallBlowerHeaterFw(520);

    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201><1336>", "<1901:2.30/1.25>", "<1281>"}));
    EXPECT_EQ(printer.modeChecks.size(), 1u);  // only after the confirmation
    ASSERT_EQ(printer.Puts().size(), 1u);
    EXPECT_EQ(printer.Puts()[0].first, "blower.rfl");
    EXPECT_EQ(printer.Puts()[0].second, image);
    EXPECT_EQ(printer.Calls().back().file, "Ope.mod");
    EXPECT_EQ(printer.backupTags, std::vector<std::string>{"WYK_AC_007"});
    EXPECT_EQ(LastCaption(), "<56>");
    EXPECT_EQ(context.Folder(TFwFolder::BlowerFw), dir.Path().string());
}

TEST_F(CtrlInstall, LedControllerFollowsTheReportedBoard)
{
    const std::string second = "1.00";
    printer.Serve("inst.iq", TFwImageBuilder::InstIq("2.00", "-", 0, &second));
    printer.ServeId("OrvikMModuleId", 0x30060200);
    context.modelNumber = kModelNumberUnknown;
    const auto image = HeaterImage("110", 0x30060200);
    Pick("m.mlc", image, {IDOK, IDOK});
    install.InstallLedCtrlFw(521);  // the motor/LED entry was picked

    EXPECT_EQ(prompt.Dialogs().at(0).filter, "<521>");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1913:1.10/1.00>", "<1283>"}));
    ASSERT_EQ(printer.Puts().size(), 1u);
    EXPECT_EQ(printer.Puts()[0].first, "ledcnt.lcf");
    EXPECT_EQ(printer.Puts()[0].second, WithoutTrailer(image));
    EXPECT_EQ(printer.backupTags, std::vector<std::string>{"WYK_AC_029"});
    EXPECT_EQ(LastCaption(), "<58>");
    EXPECT_EQ(printer.CountCalls("inst.iq"), 2u);  // the version check and right before the send
}

TEST_F(CtrlInstall, LedControllerRefusals)
{
    struct Case {
        const char* name;
        uint32_t board;
        uint32_t modelBoard;
        int model;
        bool plainImage;
        std::vector<std::string> texts;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {"board this install has no file for", 0x30060300, 0x30060100, kModelNumberUnknown, false, {"<1903>"},
         "<57>"},
        {"board of another model", 0x30060200, 0x30060100, 12, false, {"<1909>"}, "<58>"},
        {"no board ID", 0xFFFFFFFF, 0x30060100, 12, false, {"<1902>"}, "<57>"},
        {"plain image, inst.iq refused", 0x30060100, 0x30060100, 12, true, {"<1201>", "<1301>"}, "<57>"},
    };
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        p.ServeId("OrvikMModuleId", c.board);
        p.AlwaysAnswer("inst.iq", 2);
        p.Serve("S_Key", {1});
        context.rx210Id = c.modelBoard;
        context.modelNumber = c.model;
        prompt.Clear();
        Pick("m.mlc", HeaterImage(c.plainImage ? "" : "100", c.board), {IDOK});
        TFwInstallFunction(p, context).InstallLedCtrlFw(521);
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_EQ(LastCaption(), c.caption) << c.name;
        EXPECT_TRUE(p.Puts().empty()) << c.name;
    }
}

TEST_F(CtrlInstall, VanishedFileIsAskedForAgain)
{
    prompt.QueuePath((dir / "gone.mfl").string());
    install.InstallHeaterCtrlFw();  // then the dialog is cancelled
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(LastIcon(), unsigned(MB_ICONWARNING));
    EXPECT_EQ(prompt.Dialogs().size(), 2u);
    EXPECT_TRUE(printer.Puts().empty());
}

}  // namespace FwInstallCtrlTest
