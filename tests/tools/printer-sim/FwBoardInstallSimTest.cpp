// The main and controller firmware installs end to end against the simulated
// printer: the image the printer receives, its refusal, version questions,
// images for another board, and a printer that never finishes installing.
#include "FwInstallSimFixture.h"

#include <functional>

namespace FwBoardInstallSimTest {

using TBytes = std::vector<uint8_t>;

struct TBoardKind {
    const char* name;
    std::function<void(TFwInstallFunction&)> run;
    const char* model;
    uint32_t mainId;
    const char* idFile;  // the board's module-ID file (nullptr: the main board's)
    uint32_t boardId;
    std::vector<std::string> confirm;  // the start confirmation's texts
    int newerQuestion;                 // OK/Cancel for a newer image
    int mismatchQuestion;              // Yes/No for an image of another board
    const char* printerFile;
    bool dropsTrailer;
    int finished;                      // final box after the backup
    const char* actionTag;
};

const TBoardKind kKinds[] = {
    {"Main", [](TFwInstallFunction& f) { f.InstallMainFw(); }, "IWL-7563CG", 0x10001032, nullptr, 0x10001032,
     {"#1201"}, 1894, 1880, "engine.jfl", true, 1279, "WYK_AC_005"},
    {"Heater", [](TFwInstallFunction& f) { f.InstallHeaterCtrlFw(); }, "IWL-7563CG", 0x10001032, "OrvikHModuleId",
     0x20002004, {"#1201"}, 1895, 1892, "miscctl.mfl", true, 1280, "WYK_AC_006"},
    {"Blower", [](TFwInstallFunction& f) { f.InstallBlowerHeaterFw(520); }, "KX-7526K", 0x1000100D, "OrvikRModuleId",
     0x30000000, {"#1201#1336"}, 1901, 1899, "blower.rfl", false, 1281, "WYK_AC_007"},
    {"MotorLed", [](TFwInstallFunction& f) { f.InstallLedCtrlFw(521); }, "IWL-6974HY", 0x1000103F, "OrvikMModuleId",
     0x30060100, {"#1201"}, 1907, 1906, "motledcnt.mlc", true, 1282, "WYK_AC_028"},
    {"Led", [](TFwInstallFunction& f) { f.InstallLedCtrlFw(522); }, "IWL-7593HG", 0x10001040, "OrvikMModuleId",
     0x30060200, {"#1201"}, 1913, 1912, "ledcnt.lcf", true, 1283, "WYK_AC_029"},
};

// An image with the mark that tells the printer it was sent for another
// board: bit 7 of byte 4 set, the sum field in bytes 8 to 11 grown by 128.
TBytes Marked(TBytes image)
{
    image[4] |= 0x80;
    fwimage::WriteBe32(&image[8], fwimage::ReadBe32(&image[8]) + 128);
    return image;
}

// Test listings name the board instead of dumping the record's bytes.
void PrintTo(const TBoardKind& kind, std::ostream* out)
{
    *out << kind.name;
}

std::string KindName(const ::testing::TestParamInfo<TBoardKind>& info)
{
    return info.param.name;
}

std::string Q(int id, const std::string& a, const std::string& b)
{
    return "#" + std::to_string(id) + ":" + a + "/" + b;
}

class FwBoardInstallSim : public FwInstallSimFixture, public ::testing::WithParamInterface<TBoardKind> {
protected:
    FwBoardInstallSim()
    {
        const TBoardKind& k = GetParam();
        Printer(k.model, k.mainId);
        if (k.idFile)
            Put(k.idFile, Be32Bytes(k.boardId));
        PrinterVersion("1.25");
    }
    // The version the printer reports for the board (both sub-controller texts
    // and the main text: every install reads its own).
    void PrinterVersion(const std::string& v)
    {
        Put("inst.iq", TFwImageBuilder::InstIq(v, v, 0, &v));
    }
    // The image the engineer picks for the board: the main image names variant
    // 2 of the printer's board, which the install takes out again.
    uint32_t FileId() const
    {
        const TBoardKind& k = GetParam();
        return k.idFile ? k.boardId : k.boardId | 0x02000000;
    }
    // What the printer must receive of an image of FileId(): the main image
    // brought to the printer's variant and marked, a controller image as it
    // is; without its trailer where the kind drops it.
    TBytes Expected(const std::string& version) const
    {
        const TBoardKind& k = GetParam();
        if (!k.idFile)
            return BoardImage(k.boardId | 0x80000000).Body();
        return k.dropsTrailer ? BoardImage(k.boardId).Body() : BoardImage(k.boardId).Version(version).Build();
    }
    std::vector<std::string> Boxes(std::initializer_list<std::string> after) const
    {
        std::vector<std::string> b = GetParam().confirm;
        b.insert(b.end(), after);
        return b;
    }
};

TEST_P(FwBoardInstallSim, NewerImageInstallsWaitsForThePrinterAndBacksUp)
{
    const TBoardKind& k = GetParam();
    Pick("fw.bin", BoardImage(FileId()).Version("130").Build(), {IDOK, IDOK});
    k.run(install);

    const std::string fin = "#" + std::to_string(k.finished);
    EXPECT_EQ(Texts(), Boxes({Q(k.newerQuestion, "1.30", "1.25"), fin}));
    ASSERT_EQ(fw.ReceivedNames(), std::vector<std::string>{k.printerFile});
    EXPECT_EQ(fw.Received()[0].second, Expected("130"));
    EXPECT_EQ(fw.BusyAnswers(), kBusyReads);  // the printer was polled until it had installed
    EXPECT_EQ(host.backups, 1);
    EXPECT_EQ(ctx.ActionTag, k.actionTag);
    EXPECT_EQ(host.open, 0);
    EXPECT_EQ(comm.ShowTransferErrors, 1);
    EXPECT_EQ(Has("date.tim"), !k.idFile);  // only the main install sets the clock
}

TEST_P(FwBoardInstallSim, PrinterRefusesTheImage)
{
    const TBoardKind& k = GetParam();
    Refuse(k.printerFile, "Not allowed to access");
    Pick("fw.bin", BoardImage(FileId()).Version("130").Build(), {IDOK, IDOK});
    k.run(install);

    EXPECT_EQ(Texts(), Boxes({Q(k.newerQuestion, "1.30", "1.25"), "#1302"}));
    EXPECT_TRUE(fw.ReceivedNames().empty());
    EXPECT_EQ(host.backups, 0);
    EXPECT_EQ(fw.BusyAnswers(), 0);
}

TEST_P(FwBoardInstallSim, OlderImageDeclinedSendsNothing)
{
    const TBoardKind& k = GetParam();
    Pick("fw.bin", BoardImage(FileId()).Version("120").Build(), {IDOK, IDNO});
    k.run(install);

    const auto texts = Texts();
    ASSERT_EQ(texts.size(), k.confirm.size() + 1);
    const std::string& question = texts.back();
    EXPECT_EQ(question.rfind("#1883\n", 0), 0u) << question;
    EXPECT_NE(question.find(": 1.20\n"), std::string::npos) << question;
    EXPECT_NE(question.find(": 1.25"), std::string::npos) << question;
    EXPECT_TRUE(fw.ReceivedNames().empty());
    EXPECT_EQ(fw.Installs(), 0);
}

TEST_P(FwBoardInstallSim, ImageForAnotherBoard)
{
    const TBoardKind& k = GetParam();
    // Another family for the main install, another board for the controllers.
    const uint32_t other = k.boardId ^ 0x00000700;
    const TBytes image = BoardImage(other).Version("130").Build();
    const std::string mismatch = "#" + std::to_string(k.mismatchQuestion);

    Pick("fw.bin", image, {IDOK, IDNO});
    k.run(install);
    EXPECT_EQ(Texts(), Boxes({mismatch}));
    EXPECT_TRUE(fw.ReceivedNames().empty());

    // Yes sends it marked, so the printer can tell; the version check follows.
    prompt.Clear();
    Pick("fw.bin", image, {IDOK, IDYES, IDOK});
    k.run(install);
    EXPECT_EQ(Texts(), Boxes({mismatch, Q(k.newerQuestion, "1.30", "1.25"), "#" + std::to_string(k.finished)}));
    ASSERT_EQ(fw.ReceivedNames(), std::vector<std::string>{k.printerFile});
    TBytes expected = image;
    if (k.dropsTrailer)
        expected.resize(expected.size() - 8);
    EXPECT_EQ(fw.Received()[0].second, Marked(expected));
}

TEST_P(FwBoardInstallSim, PrinterThatNeverFinishesEndsWithTheCheckError)
{
    const TBoardKind& k = GetParam();
    SetInstall(-1, 0);
    install.SetReadyWaitLimit(std::chrono::milliseconds(600));
    Pick("fw.bin", BoardImage(FileId()).Version("130").Build(), {IDOK, IDOK});
    const auto start = std::chrono::steady_clock::now();
    k.run(install);

    EXPECT_EQ(Texts(), Boxes({Q(k.newerQuestion, "1.30", "1.25"), "#1304"}));
    EXPECT_EQ(fw.Received().at(0).second, Expected("130"));
    EXPECT_EQ(host.backups, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(host.open, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, FwBoardInstallSim, ::testing::ValuesIn(kKinds), KindName);

class FwBoardCheckSim : public FwInstallSimFixture {};

TEST_F(FwBoardCheckSim, PrinterBoardNotTheSelectedModelsIsRefusedBeforeTheFileChoice)
{
    struct Case {
        const char* model;
        uint32_t mainId;
        const char* idFile;
        uint32_t boardId;
        std::function<void(TFwInstallFunction&)> run;
        std::string box;
    };
    const Case cases[] = {
        // A heater board the model does not accept.
        {"IWL-7563CG", 0x10001032, "OrvikHModuleId", 0x20002777, [](TFwInstallFunction& f) { f.InstallHeaterCtrlFw(); },
         "#1889"},
        // The LED board where the model has the motor/LED board: told as the LED board.
        {"IWL-6974HY", 0x1000103F, "OrvikMModuleId", 0x30060200, [](TFwInstallFunction& f) { f.InstallLedCtrlFw(521); },
         "#1909"},
        // A board the LED-controller install has no printer file for.
        {"IWL-6974HY", 0x1000103F, "OrvikMModuleId", 0x30060300, [](TFwInstallFunction& f) { f.InstallLedCtrlFw(521); },
         "#1903"},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        Printer(c.model, c.mainId);
        Put(c.idFile, Be32Bytes(c.boardId));
        c.run(install);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.box}) << c.box;
        EXPECT_TRUE(prompt.Dialogs().empty()) << c.box;
    }
    EXPECT_TRUE(fw.ReceivedNames().empty());
}

TEST_F(FwBoardCheckSim, PrinterOfAnotherModelGetsNothing)
{
    Printer("IWL-7563CG", 0x10001032);
    Put("OrvikModuleId", Be32Bytes(0x1000100D));  // a KX-7526K answers
    Put("inst.iq", TFwImageBuilder::InstIq("1.25", "1.25", 0));
    Pick("m.jfl", BoardImage(0x10001032).Version("130").Build(), {IDOK, IDCANCEL});
    install.InstallMainFw();

    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0], "#1201");
    EXPECT_TRUE(fw.ReceivedNames().empty());
    EXPECT_EQ(host.linkStarts, 0);
}

TEST_F(FwBoardCheckSim, MainImageWithoutPrinterModuleIdIsSentWithoutCompletionCheck)
{
    // A printer that keeps its module ID to itself: the image is checked
    // against the model's boards only, sent marked, and no backup follows.
    Printer("IWL-7563CG", 0x10001032);
    Refuse("OrvikModuleId");
    const auto image = BoardImage(0x10001032).Version("130").Build();
    Pick("m.jfl", image, {IDOK});
    install.InstallMainFw();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1201", "#1252"}));
    ASSERT_EQ(fw.ReceivedNames(), std::vector<std::string>{"engine.jfl"});
    EXPECT_EQ(fw.Received()[0].second, BoardImage(0x90001032).Body());
    EXPECT_EQ(sim.Requests("Ope.mod"), 0);
    EXPECT_EQ(host.backups, 0);
}

}  // namespace FwBoardInstallSimTest
