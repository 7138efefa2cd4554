// The panel-application, engine-control and sub-controller installs end to end
// against the simulated printer: what it receives under which names and in
// which order, its refusal, files for another model, a printer that does not
// answer and a printer of another model.
#include "FwInstallSimFixture.h"

#include <functional>

namespace FwJbInstallSimTest {

using TBytes = std::vector<uint8_t>;
using TPuts = std::vector<std::pair<std::string, TBytes>>;

struct TJbModel {
    const char* name;
    uint32_t mainId;
    uint32_t engineId;    // the model's first sub-controller module ID
    uint32_t subCtrlId;   // its sub-controller board
    const char* prefix;   // "e" or the other group's names
};

const TJbModel kKz234y = {"KZ-234Y", 0x40001051, 0x50002007, 0x30000420, "e"};
const TJbModel kKx212 = {"KX-212JB_100V", 0x40001044, 0x50002005, 0x30000404, "r"};

TBytes Counting(size_t n, uint8_t seed)
{
    TBytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(seed + i * 7);
    return b;
}

TBytes Kind(uint8_t k)
{
    return {0, 0, 0, k};
}

class FwJbInstallSim : public FwInstallSimFixture {
protected:
    void Link(const TJbModel& m) { Printer(m.name, m.mainId); }
};

TEST_F(FwJbInstallSim, EachKindReachesThePrinterAsTheModelNamesIt)
{
    const TBytes app = Counting(1500, 3);
    const TBytes part1 = Counting(700, 11);
    const TBytes part2 = Counting(513, 90);
    struct Case {
        const char* what;
        TJbModel model;
        std::function<void(TFwInstallFunction&)> run;
        TBytes file;
        TPuts expected;
        std::string finished;
    };
    const TBytes scb = BoardImage(0x30A00420).Version("130").Build();  // other variant digits
    const TBytes plainScb = BoardImage(0x30000404).Build();
    const Case cases[] = {
        {"panel application", kKz234y, [](TFwInstallFunction& f) { f.InstallPanelApp(); },
         TFwImageBuilder::HeaderFile(kKz234y.mainId, app), {{"edbpanel.apk", app}, {"fwkind", Kind(1)}}, "#1917"},
        {"bare panel application", kKx212, [](TFwInstallFunction& f) { f.InstallPanelApp(); }, app,
         {{"g4cpanel.apk", app}, {"fwkind", Kind(1)}}, "#1917"},
        {"engine control", kKx212, [](TFwInstallFunction& f) { f.InstallEngineCtl(); },
         TFwImageBuilder::HeaderFile(kKx212.engineId, part1, &part2),
         {{"rengine1.ctl", part1}, {"rengine2.ctl", part2}, {"fwkind", Kind(3)}}, "#1920"},
        {"engine control", kKz234y, [](TFwInstallFunction& f) { f.InstallEngineCtl(); },
         TFwImageBuilder::HeaderFile(kKz234y.engineId, part1, &part2),
         {{"eengine1.ctl", part1}, {"eengine2.ctl", part2}, {"fwkind", Kind(3)}}, "#1920"},
        {"sub-controller with trailer", kKz234y, [](TFwInstallFunction& f) { f.InstallSubCtrlFw(); }, scb,
         {{"esubcont.scb", TBytes(scb.begin(), scb.end() - 8)}, {"fwkind", Kind(2)}}, "#1923"},
        {"plain sub-controller", kKx212, [](TFwInstallFunction& f) { f.InstallSubCtrlFw(); }, plainScb,
         {{"msubcont.scb", plainScb}, {"fwkind", Kind(2)}}, "#1923"},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        prompt.Clear();
        Link(c.model);
        Pick("jb.bin", c.file, {IDOK});
        c.run(install);
        EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", c.finished})) << c.what;
        const TPuts received = fw.Received();
        ASSERT_EQ(received.size(), before + c.expected.size()) << c.what;
        EXPECT_EQ(TPuts(received.begin() + long(before), received.end()), c.expected) << c.what;
        before = received.size();
    }
    EXPECT_EQ(host.backups, 0);
    EXPECT_EQ(host.open, 0);
    EXPECT_EQ(comm.RetryOnTimeout, 1);
}

TEST_F(FwJbInstallSim, RefusedKindFileKeepsTheImage)
{
    Link(kKz234y);
    Refuse("fwkind", "Not allowed to access");
    const TBytes app = Counting(100, 1);
    Pick("a.apk", TFwImageBuilder::HeaderFile(kKz234y.mainId, app), {IDOK});
    install.InstallPanelApp();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1302"}));
    EXPECT_EQ(fw.Received(), (TPuts{{"edbpanel.apk", app}}));
    EXPECT_EQ(fw.Installs(), 0);
}

TEST_F(FwJbInstallSim, FileForAnotherModelNeverReachesThePrinter)
{
    const TBytes app = Counting(64, 1);
    struct Case {
        std::function<void(TFwInstallFunction&)> run;
        TBytes file;
        std::string box;
    };
    const Case cases[] = {
        {[](TFwInstallFunction& f) { f.InstallPanelApp(); }, TFwImageBuilder::HeaderFile(kKx212.mainId, app), "#1916"},
        {[](TFwInstallFunction& f) { f.InstallEngineCtl(); }, TFwImageBuilder::HeaderFile(kKx212.engineId, app, &app),
         "#1919"},
        {[](TFwInstallFunction& f) { f.InstallSubCtrlFw(); }, BoardImage(kKx212.subCtrlId).Build(), "#1922"},
    };
    Link(kKz234y);
    for (const Case& c : cases) {
        prompt.Clear();
        Pick("x.bin", c.file, {});
        c.run(install);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.box});
    }
    EXPECT_TRUE(fw.ReceivedNames().empty());
    EXPECT_EQ(sim.Requests("serialnum"), 0);
}

TEST_F(FwJbInstallSim, SilentPrinterFailsAtTheFirstTimeOut)
{
    Link(kKz234y);
    Silent("serialnum");
    Pick("a.apk", TFwImageBuilder::HeaderFile(kKz234y.mainId, Counting(64, 1)), {IDOK});
    install.InstallPanelApp();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1301"}));
    EXPECT_EQ(sim.Requests("serialnum"), 1);  // not resent
    EXPECT_TRUE(fw.ReceivedNames().empty());
    EXPECT_EQ(comm.RetryOnTimeout, 1);        // resending allowed again
    EXPECT_EQ(comm.ShowTransferErrors, 1);
}

TEST_F(FwJbInstallSim, PrinterOfAnotherModelGetsNothing)
{
    Link(kKz234y);
    Put("OrvikModuleId", Be32Bytes(kKx212.mainId));
    Pick("a.apk", TFwImageBuilder::HeaderFile(kKz234y.mainId, Counting(64, 1)), {IDOK, IDCANCEL});
    install.InstallPanelApp();

    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0], "#1201");
    EXPECT_TRUE(fw.ReceivedNames().empty());
}

}  // namespace FwJbInstallSimTest
