// The write session and the printer file operations against the simulated
// printer: byte sums it confirms and refuses, refusals and busy answers of the
// session files, the clock, the erase commands and the image re-initialisation.
#include "ServiceFixture.h"

#include "services/ACSProcess.h"
#include "services/PrinterFileOps.h"
#include "services/ServiceMessages.h"

#include <algorithm>

namespace WriteSessionSimTest {

class WriteSessionSim : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        Select("KX-4712");
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x36, {0, 0, 0, 2}}}, 16372));
    }

    std::vector<std::string> Log() { return printer.Log(); }
    bool Logged(const std::string& entry)
    {
        const auto log = Log();
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
};

// The blank image the re-initialisation leaves on the printer.
void ExpectBlankImage(const std::vector<uint8_t>& image, size_t size)
{
    ASSERT_EQ(image.size(), size);
    TZUFParamData set;
    set.Image = image;
    ASSERT_TRUE(set.Parse(ImageTexts()));
    EXPECT_TRUE(set.Records.empty());
    EXPECT_TRUE(std::all_of(image.begin() + 512, image.end(), [](uint8_t b) { return b == 0xFF; }));
}

TEST_F(WriteSessionSim, SumIsSentAsFourBigEndianBytes)
{
    TACSProcess session(ctx);
    ctx.TransferBuffer().assign(10, 0x55);
    EXPECT_EQ(session.SendSessionSum(0x1F2A3), TR_DONE);
    EXPECT_EQ(Got("SB_Key"), (std::vector<uint8_t>{0x00, 0x01, 0xF2, 0xA3}));
}

TEST_F(WriteSessionSim, CheckedRewriteConfirmedByThePrinter)
{
    EXPECT_EQ(RewriteParamPrmChecked(ctx), 0);
    EXPECT_EQ(ctx.LastSessionCheck, TSessionCheck::Verified);
    EXPECT_EQ(Log(), (std::vector<std::string>{"R SA_Key", "W Bp.erase", "R param.prm", "W param.prm", "W SB_Key",
                                               "R SC_Key"}));
    EXPECT_TRUE(Got("Bp.erase").empty());
    ExpectBlankImage(Got("param.prm"), 16372);
    // The sum the tool sent is the sum of the image it wrote.
    uint32_t sum = 0;
    for (uint8_t b : Got("param.prm"))
        sum += b;
    EXPECT_EQ(Got("SB_Key"), Be32Bytes(sum));
    EXPECT_EQ(printer.PrinterSum(), sum);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(WriteSessionSim, CheckedRewriteRefusedByThePrinter)
{
    printer.SetOptions({.miscountSum = true});
    EXPECT_EQ(RewriteParamPrmChecked(ctx), 1);
    EXPECT_EQ(ctx.LastSessionCheck, TSessionCheck::Mismatch);
    // The image has been written; nothing is rolled back.
    ExpectBlankImage(Got("param.prm"), 16372);
}

TEST_F(WriteSessionSim, VerdictAnswersOfOtherSizes)
{
    struct Case { size_t bytes; int result; TSessionCheck check; size_t boxes; };
    for (const Case c : {Case{5, 0, TSessionCheck::Verified, 0}, Case{2, 1, TSessionCheck::Failed, 1},
                         Case{0, 1, TSessionCheck::Failed, 1}}) {
        prompt.Clear();
        printer.SetOptions({.verdictBytes = c.bytes});
        EXPECT_EQ(RewriteParamPrmChecked(ctx), c.result) << c.bytes;
        EXPECT_EQ(ctx.LastSessionCheck, c.check) << c.bytes;
        ASSERT_EQ(prompt.Boxes().size(), c.boxes) << c.bytes;
        if (c.boxes) {
            EXPECT_EQ(prompt.Boxes()[0].text, kVerdictSizeError);
        }
    }
}

TEST_F(WriteSessionSim, RefusedSessionFilesNeverFailTheWrite)
{
    {
        // No checksummed session on this printer: the plain check, no sum.
        Refuse("SA_Key");
        EXPECT_EQ(RewriteParamPrmChecked(ctx), 0);
        EXPECT_EQ(Log(), (std::vector<std::string>{"R S_Key", "W Bp.erase", "R param.prm", "W param.prm"}));
        EXPECT_EQ(ctx.ChecksumSessionOpen, 0);
    }
    {
        // The verdict file refused: written, but the sum stays unconfirmed.
        ResetScript();
        Refuse("SC_Key");
        EXPECT_EQ(RewriteParamPrmChecked(ctx), 0);
        EXPECT_EQ(ctx.LastSessionCheck, TSessionCheck::NotVerified);
    }
    {
        // The sum refused: the verdict is read all the same.
        ResetScript();
        Refuse("SB_Key");
        const auto before = Log().size();
        EXPECT_EQ(RewriteParamPrmChecked(ctx), 0);
        EXPECT_EQ(Log().back(), "R SC_Key");
        EXPECT_GT(Log().size(), before);
        EXPECT_EQ(ctx.LastSessionCheck, TSessionCheck::NotVerified);
    }
}

TEST_F(WriteSessionSim, BusyOrSilentSessionStopsTheWriteBeforeAnything)
{
    Busy("SA_Key", 10);
    EXPECT_EQ(RewriteParamPrmChecked(ctx), 1);
    EXPECT_EQ(sim.Requests("SA_Key"), 10);
    EXPECT_FALSE(Logged("W Bp.erase"));

    Busy("S_Key", 10);
    EXPECT_EQ(SetPrinterClock(ctx), 1);
    EXPECT_FALSE(Has("date.tim"));
    Busy("S_Key", 10);
    EXPECT_EQ(RewriteParamPrm(ctx), 1);
    EXPECT_FALSE(Logged("W param.prm"));
}

TEST_F(WriteSessionSim, PlainSessionRefusedStillWrites)
{
    Refuse("S_Key");
    TACSProcess session(ctx);
    EXPECT_FALSE(session.OpenWriteSession());
    TSystemTime t;
    t.year = 2026, t.month = 4, t.day = 14, t.dayOfWeek = 2, t.hour = 7, t.minute = 5, t.second = 59;
    EXPECT_EQ(SetPrinterClockTo(ctx, t), 0);
    EXPECT_EQ(Got("date.tim"), Bytes("2026/4/14/2/7/5"));
}

TEST_F(WriteSessionSim, PlainRewriteKeepsThePrinterImageLength)
{
    EXPECT_EQ(RewriteParamPrm(ctx), 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"R param.prm", "R S_Key", "W param.prm"}));
    ExpectBlankImage(Got("param.prm"), 16372);
}

TEST_F(WriteSessionSim, ShortPrinterImageIsNotRewritten)
{
    Put("param.prm", std::vector<uint8_t>(300, 0xFF));
    EXPECT_EQ(RewriteParamPrm(ctx), 1);
    EXPECT_EQ(Got("param.prm").size(), 300u);
    EXPECT_FALSE(Logged("W param.prm"));
    ASSERT_EQ(prompt.Boxes().size(), 1u);  // the image builder's own box
}

TEST_F(WriteSessionSim, EraseCommandsAreEmptyFiles)
{
    ctx.TransferBuffer().assign(8, 1);
    EXPECT_EQ(EraseBackupParams(ctx), 0);
    ctx.TransferBuffer().assign(8, 1);
    EXPECT_EQ(EraseHistory(ctx), 0);
    EXPECT_TRUE(Has("Bp.erase") && Got("Bp.erase").empty());
    EXPECT_TRUE(Has("history.erase") && Got("history.erase").empty());
    Refuse("history.erase", "Not allowed to write");
    EXPECT_EQ(EraseHistory(ctx), 1);
}

TEST_F(WriteSessionSim, EngineFileIsSentEvenWhenInstIqIsRefused)
{
    const std::vector<uint8_t> image = Pattern(1500, 3);
    Refuse("inst.iq");
    EXPECT_EQ(SendEngineJfl(ctx, image), 0);
    EXPECT_EQ(Got("engine.jfl"), image);

    Busy("S_Key", 10);
    std::filesystem::remove(dir / "engine.jfl");
    EXPECT_EQ(SendEngineJfl(ctx, image), 1);
    EXPECT_FALSE(Has("engine.jfl"));
}

}  // namespace WriteSessionSimTest
