#include "core/firmware/FwInstallFixture.h"

#include <functional>

namespace FwInstallMainTest {

constexpr uint32_t kPrinterId = 0x10000100;

std::vector<uint8_t> Identity(uint8_t tag)
{
    std::vector<uint8_t> b(16, 0);
    for (int i = 4; i < 10; ++i)
        b[size_t(i)] = uint8_t(tag + i);
    return b;
}

class MainInstall : public FwInstallTest {
protected:
    MainInstall() { Ready(printer); }
    static void Ready(TFakePrinterAccess& p)
    {
        p.ServeId("OrvikModuleId", kPrinterId);
        p.printerModuleId = kPrinterId;
        p.Serve("BoardDependent", Identity(1));
        p.Serve("inst.iq", TFwImageBuilder::InstIq("1.23", "1.00", 0));
        p.Serve("Ope.mod", {'B', 'M'});
        p.Serve("S_Key", {1});
    }
    static TFwImageBuilder Image(uint32_t id)
    {
        TFwImageBuilder b;
        b.ModuleId(id).Entry(200).Entry(30, 5).Entry(7, 77);
        return b;
    }
};

TEST_F(MainInstall, AdaptedImageReachesThePrinterByteForByte)
{
    // The image names variant 2 of the printer's family; the printer's board
    // has none. Sent: the body without its trailer, brought to the printer's
    // variant, marked.
    Pick("m.jfl", Image(0x12000100).Version("123").Build(), {IDOK});
    install.InstallMainFw();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1279>"}));
    ASSERT_EQ(printer.Puts().size(), 1u);
    EXPECT_EQ(printer.Puts()[0].first, "engine.jfl");
    EXPECT_EQ(printer.Puts()[0].second, Image(0x90000100).Body());
    EXPECT_EQ(printer.Calls().back().file, "Ope.mod");
    EXPECT_EQ(printer.CountCalls("BoardDependent"), 2u);
    EXPECT_EQ(printer.clockSets, 1);
    EXPECT_EQ(printer.backupTags, std::vector<std::string>{"WYK_AC_005"});
    EXPECT_EQ(context.Folder(TFwFolder::MainFw), dir.Path().string());
    EXPECT_EQ(prompt.Dialogs().at(0).filter, "Main F/W files(*.jfl)|*.jfl");
    EXPECT_EQ(printer.processDepth, 0);
}

TEST_F(MainInstall, VersionAndPrinterChecks)
{
    struct Case {
        const char* name;
        std::string version;  // empty: a plain image
        std::function<void(TFakePrinterAccess&, TFakeFwContext&)> setup;
        std::vector<int> answers;
        std::vector<std::string> texts;
        bool sent;
    };
    const auto none = [](auto&, auto&) {};
    const std::vector<Case> cases = {
        {"newer image", "130", none, {IDOK, IDOK}, {"<1201>", "<1894:1.30/1.23>", "<1279>"}, true},
        {"older image", "120", none, {IDOK, IDYES},
         {"<1201>", "<1883>\n JFL file F/W version : 1.20\n Printer F/W version : 1.23", "<1279>"}, true},
        {"older image declined", "120", none, {IDOK, IDNO},
         {"<1201>", "<1883>\n JFL file F/W version : 1.20\n Printer F/W version : 1.23"}, false},
        {"early model below 1.00", "098",
         [](auto& p, auto& c) {
             c.earlyVersion = true;
             p.Serve("inst.iq", TFwImageBuilder::InstIq("0.99", "1.00", 0));
         },
         {IDOK, IDCANCEL}, {"<1201>", "<1894:0.98/0.99>"}, false},
        {"inst.iq refused", "130", [](auto& p, auto&) { p.AlwaysAnswer("inst.iq", 2); }, {IDOK, IDOK},
         {"<1201>", "<1884:1.30>", "<1279>"}, true},
        {"status word set", "130",
         [](auto& p, auto&) { p.Serve("inst.iq", TFwImageBuilder::InstIq("1.23", "1.00", 5)); }, {IDOK},
         {"<1201>", "<1301>"}, false},
        {"printer version not a number", "130",
         [](auto& p, auto&) { p.Serve("inst.iq", TFwImageBuilder::InstIq("x.yz", "1.00", 0)); }, {IDOK},
         {"<1201>", "<1301>"}, false},
        {"image version not a number", "1.3", none, {IDOK}, {"<1201>", "<1878:6>"}, false},
        {"another printer answers", "123",
         [](auto& p, auto&) {
             p.ServeNext("BoardDependent", Identity(1));
             p.ServeNext("BoardDependent", Identity(9));
         },
         {IDOK}, {"<1201>", "<1896>"}, false},
        {"second identity read fails", "123",
         [](auto& p, auto&) {
             p.Answer("BoardDependent", 0);
             p.Answer("BoardDependent", 1);
         },
         {IDOK}, {"<1201>", "<1279>"}, true},
        {"first identity read fails", "123", [](auto& p, auto&) { p.Answer("BoardDependent", 1); }, {IDOK},
         {"<1201>"}, false},
        {"plain image, inst.iq refused, session opens", "",
         [](auto& p, auto&) { p.AlwaysAnswer("inst.iq", 2); }, {IDOK}, {"<1201>", "<1279>"}, true},
        {"plain image, inst.iq busy", "", [](auto& p, auto&) { p.AlwaysAnswer("inst.iq", 3); }, {IDOK},
         {"<1201>", "<1301>"}, false},
        {"another family declined", "123",
         [](auto& p, auto&) { p.printerModuleId = 0x10000200; }, {IDOK, IDNO}, {"<1201>", "<1880>"}, false},
        {"printer not in mode BM", "123", [](auto& p, auto&) { p.modeResult = 1; }, {IDOK}, {"<1201>"}, false},
        {"module ID read fails", "123", [](auto& p, auto&) { p.AlwaysAnswer("OrvikModuleId", 1); }, {IDOK},
         {"<1201>", "<1301>"}, false},
    };
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        TFakeFwContext ctx;
        Ready(p);
        c.setup(p, ctx);
        prompt.Clear();
        auto b = Image(kPrinterId);
        if (!c.version.empty())
            b.Version(c.version);
        prompt.QueuePath(WriteFile("m.jfl", b.Build()));
        for (int a : c.answers)
            prompt.QueueAnswer(a);
        TFwInstallFunction(p, ctx).InstallMainFw();
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_EQ(p.Puts().size(), c.sent ? 1u : 0u) << c.name;
        if (c.sent && c.version.empty()) {
            EXPECT_EQ(p.Puts()[0].second, Image(0x90000100).Body()) << c.name;  // whole, marked
        }
        EXPECT_EQ(p.processDepth, 0) << c.name;
    }
}

TEST_F(MainInstall, ReducedPathWithoutModuleId)
{
    printer.AlwaysAnswer("OrvikModuleId", 2);
    context.modelModuleIds = {0x10000300};
    Pick("m.jfl", Image(0x10000100).Version("123").Build(), {IDOK, IDYES});
    install.InstallMainFw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1886>", "<1252>"}));
    ASSERT_EQ(printer.Puts().size(), 1u);
    EXPECT_EQ(printer.Puts()[0].second, Image(0x90000100).Body());
    EXPECT_TRUE(printer.modeChecks.empty());
    EXPECT_EQ(printer.CountCalls("Ope.mod"), 0u);
    EXPECT_EQ(printer.CountCalls("inst.iq"), 0u);

    // The unknown model is not asked about.
    TFakePrinterAccess p;
    p.Serve("OrvikModuleId", {1, 2});  // not 4 bytes
    context.modelNumber = kModelNumberUnknown;
    prompt.Clear();
    Pick("m.jfl", Image(0x10000100).Build(), {IDOK});
    TFwInstallFunction(p, context).InstallMainFw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1252>"}));
}

TEST_F(MainInstall, DeclinedStartKeepsTheFolder)
{
    context.folders[TFwFolder::MainFw] = "/no/such/folder";
    Pick("m.jfl", Image(kPrinterId).Build(), {IDCANCEL});
    install.InstallMainFw();
    EXPECT_EQ(prompt.Dialogs().at(0).initialDir, "");
    EXPECT_EQ(context.Folder(TFwFolder::MainFw), "/no/such/folder");
    EXPECT_TRUE(printer.Calls().empty());
}

TEST_F(MainInstall, CompletionWaitIsBounded)
{
    printer.AlwaysAnswer("Ope.mod", 3);
    Pick("m.jfl", Image(kPrinterId).Version("123").Build(), {IDOK});
    install.InstallMainFw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1304>"}));
    EXPECT_LE(printer.CountCalls("Ope.mod"), 61u);
    EXPECT_TRUE(printer.backupTags.empty());
}

}  // namespace FwInstallMainTest
