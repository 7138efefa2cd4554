#include "core/firmware/FwInstallFixture.h"
#include "firmware/JbInstallFile.h"

namespace FwInstallJbTest {

constexpr uint32_t kMainId = 0x40000010;
constexpr uint32_t kSubId = 0x40100020;
constexpr uint32_t kScbBoard = 0x30070000;

class JbInstall : public FwInstallTest {
protected:
    JbInstall()
    {
        context.modelName = "KX-216JB_200V";
        context.mainModuleId = kMainId;
        context.subCtrlFirst = kSubId;
        context.rx210Id = kScbBoard;
        printer.Serve("serialnum", {'A', 'B', 'C', '1'});
    }
    std::vector<uint8_t> Seq(size_t n, uint8_t seed) const
    {
        std::vector<uint8_t> v(n);
        for (size_t i = 0; i < n; ++i)
            v[i] = uint8_t(seed + i * 3);
        return v;
    }
};

using TPuts = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

TEST_F(JbInstall, PanelApplicationDataThenKind)
{
    const auto app = Seq(300, 1);
    Pick("p.apk", TFwImageBuilder::HeaderFile(kMainId, app), {IDOK});
    install.InstallPanelApp();
    EXPECT_EQ(printer.Puts(), (TPuts{{"g4cpanel.apk", app}, {"fwkind", {0, 0, 0, 1}}}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1917>"}));
    EXPECT_EQ(LastCaption(), "<88>");
    EXPECT_EQ(printer.Calls().at(0).file, "serialnum");
    EXPECT_FALSE(printer.Calls().at(0).showErrors);
    EXPECT_EQ(printer.timeoutRetry, (std::vector<bool>{false, true}));
    EXPECT_EQ(printer.modelChecks, 1);
    EXPECT_EQ(context.Folder(TFwFolder::PanelApp), dir.Path().string());
}

TEST_F(JbInstall, EngineControlPartsForKz234Y)
{
    context.modelName = "KZ-234Y";
    const auto p1 = Seq(40, 2);
    const auto p2 = Seq(25, 9);
    Pick("e.ctl", TFwImageBuilder::HeaderFile(kSubId, p1, &p2), {IDOK});
    install.InstallEngineCtl();
    EXPECT_EQ(printer.Puts(), (TPuts{{"eengine1.ctl", p1}, {"eengine2.ctl", p2}, {"fwkind", {0, 0, 0, 3}}}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1920>"}));
}

TEST_F(JbInstall, SubControllerImageWithoutTrailer)
{
    const auto image = TFwImageBuilder().ModuleId(0x3A070000).Entry(90).Version("105").Build();
    Pick("s.scb", image, {IDOK});
    install.InstallSubCtrlFw();
    EXPECT_EQ(printer.Puts(), (TPuts{{"msubcont.scb", WithoutTrailer(image)}, {"fwkind", {0, 0, 0, 2}}}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<1201>", "<1923>"}));
}

TEST_F(JbInstall, FileChecksComeBeforeAnyContact)
{
    struct Case { const char* name; int which; std::vector<uint8_t> file; std::string text; };
    const auto app = Seq(10, 1);
    auto badScb = TFwImageBuilder().ModuleId(kScbBoard).Entry(9).Build();
    badScb[30] ^= 1;
    const std::vector<Case> cases = {
        {"panel app for another model", 0, TFwImageBuilder::HeaderFile(kMainId + 1, app), "<1916>"},
        {"empty panel app", 0, {}, kJbNoDataText},
        {"engine file of wrong size", 1, TFwImageBuilder::HeaderFile(kSubId, app), "<1918>"},
        {"engine file of another model", 1, TFwImageBuilder::HeaderFile(kSubId + 1, app, &app), "<1919>"},
        {"broken sub-controller image", 2, badScb, "<1921:4>"},
        {"sub-controller of another board", 2, TFwImageBuilder().ModuleId(0x30080000).Build(), "<1922>"},
    };
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        prompt.Clear();
        Pick("f.bin", c.file, {});
        TFwInstallFunction fw(p, context);
        if (c.which == 0)
            fw.InstallPanelApp();
        else if (c.which == 1)
            fw.InstallEngineCtl();
        else
            fw.InstallSubCtrlFw();
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text}) << c.name;
        EXPECT_TRUE(p.Calls().empty()) << c.name;
    }
}

TEST_F(JbInstall, LinkAndPutFailures)
{
    struct Case {
        const char* name;
        std::string file;
        int result;
        int modelResult;
        std::vector<std::string> texts;
        std::vector<std::string> puts;
    };
    const std::vector<Case> cases = {
        {"printer does not answer", "serialnum", 1, 0, {"<1201>", "<1301>"}, {}},
        {"serial number refused", "serialnum", 2, 0, {"<1201>", "<1302>"}, {}},
        {"another model answers", "", 0, 1, {"<1201>"}, {}},
        {"part 1 refused", "rengine1.ctl", 2, 0, {"<1201>", "<1302>"}, {}},
        {"part 2 fails", "rengine2.ctl", 1, 0, {"<1201>", "<1301>"}, {"rengine1.ctl"}},
        {"kind refused", "fwkind", 2, 0, {"<1201>", "<1302>"}, {"rengine1.ctl", "rengine2.ctl"}},
    };
    const auto p1 = Seq(12, 1);
    const auto p2 = Seq(14, 2);
    for (const auto& c : cases) {
        TFakePrinterAccess p;
        p.Serve("serialnum", {'1'});
        if (!c.file.empty())
            p.AlwaysAnswer(c.file, c.result);
        p.modelResult = c.modelResult;
        prompt.Clear();
        Pick("e.ctl", TFwImageBuilder::HeaderFile(kSubId, p1, &p2), {IDOK});
        TFwInstallFunction(p, context).InstallEngineCtl();
        EXPECT_EQ(Texts(), c.texts) << c.name;
        std::vector<std::string> names;
        for (const auto& put : p.Puts())
            names.push_back(put.first);
        EXPECT_EQ(names, c.puts) << c.name;
        EXPECT_EQ(p.timeoutRetry, (std::vector<bool>{false, true})) << c.name;
        EXPECT_EQ(p.processDepth, 0) << c.name;
    }
}

}  // namespace FwInstallJbTest
