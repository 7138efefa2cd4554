// The five inspection steps end to end against the simulated board, with the
// message-box and file-dialog seam answering.
#include "app/pages/BoardCheckFixture.h"

#include "boardcheck/InspectionLog.h"
#include "common/BigEndian.h"
#include "core/firmware/FwImageBuilder.h"

#include <atomic>
#include <map>
#include <thread>

namespace MainBoardCheckStepsTest {

namespace fs = std::filesystem;

constexpr uint32_t kBoardId = 0x10001001;       // KX-5812's main board
constexpr uint32_t kInspectionId = 0x90004001;  // its board-inspection firmware
constexpr uint32_t kOtherBoardId = 0x10009999;

const std::string kMainFwDone =
    "メインF/Wの転送が完了しました。\n\n続けてバックアップパラメータを送信する場合は、インストール完了後にボードマネージャモードで再起動してください。";
const std::string kBackupDone = "バックアップパラメータの送信が完了しました。";
const std::string kBoardOfOtherModel =
    "WYKの選択機種とプリンタに互換性がありません。\n\nWYKで選択した機種を再度確認してください。";
const std::string kInitDone =
    "メイン基板のデータ初期化が完了しました。\n\n続けて基板検査F/Wをインストールする場合はプリンタの電源を切らないでください。";
const std::string kClockDone =
    "年月日・時刻のインストールが完了しました。\n\nプリンタを自己診断モードで起動し、年月日・時刻が正しくインストールされているか確認してください。";
const std::string kInspectionDone =
    "基板検査F/Wの転送が完了しました。\n\nインストール完了後プリンタの電源を切り、メイン基板をプリンタから取り外してください。";
const std::string kInspectionFwOfOtherModel =
    "WYKの選択機種と基板検査F/Wデータに互換性がありません。\n\nWYKで選択した機種及びインストールしようとした基板検査F/Wデータを再度確認してください。";
const std::string kHistoryNotInitialised =
    "障害履歴が不正もしくは初期化されていません。\n\nStep.4の「メイン基板データ初期化」を行ったか確認してください。";
const std::string kParamsNotInitialised =
    "バックアップパラメータが不正もしくは初期化されていません。\n\nStep.4の「メイン基板データ初期化」を行ったか確認してください。";

std::vector<uint8_t> FwImage(uint32_t moduleId)
{
    TFwImageBuilder b;
    b.ModuleId(moduleId).Entry(300).Entry(40, 9);
    return b.Body();
}

// An error history as a board writes it: "1(", version, then used entries.
std::vector<uint8_t> UsedHistory()
{
    std::vector<uint8_t> h(256, 0x11);
    h[0] = 0x31;
    h[1] = 0x28;
    h[2] = h[3] = 0;
    return h;
}

std::vector<uint8_t> InitialisedHistory(size_t size)
{
    std::vector<uint8_t> h(size, 0xFF);
    h[0] = 0x31;
    h[1] = 0x28;
    if (size > 3)
        h[2] = h[3] = 0;
    return h;
}

class MainBoardCheckSteps : public BoardCheckFixture {
protected:
    void SetUp() override
    {
        BoardCheckFixture::SetUp();
        Board(kBoardId);
        Put("param.prm", ParamImage({SerialRecord("QU2-0007"), {0x10, {1, 2}}}));
        Put("errlog.hst", UsedHistory());
        Put("inst.iq", InstIq("1.00", "1.00"));
        ConfirmSerial("QB1234");
        prompt.Clear();
    }

    void Board(uint32_t id) { Put("OrvikModuleId", Be32(id)); }

    // The file the engineer picks for the next step.
    void Pick(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        WriteBytes(picked.Path() / name, bytes);
        prompt.QueuePath((picked.Path() / name).string());
    }
    // Runs a step whatever the lock says; the text of its last box.
    std::string RunAny(int step)
    {
        SetHold(true);
        RunStep(step);
        const auto texts = prompt.Texts();
        return texts.empty() ? "" : texts.back();
    }
    fs::path Saved(const std::string& ext) const
    {
        return logDir.Path() / "InitBoardLog" / "InitBoardData" / "KX-5812" / ("QB1234" + ext);
    }
    std::vector<std::vector<uint8_t>> EngineImages() const
    {
        std::vector<std::vector<uint8_t>> images;
        for (const auto& r : fw.Received())
            if (r.first == "engine.jfl")
                images.push_back(r.second);
        return images;
    }
    // The board as Step 4 leaves it.
    void InitialisedBoard(size_t historySize = 512)
    {
        Put("errlog.hst", InitialisedHistory(historySize));
        Put("param.prm", ParamImage({}));
    }

    TMessageIds texts{{{1878, "#1878:%d"}, {1690, "#1690:%s"}}};
    TTempDir picked;
};

// A whole inspection in the lock's order: the board's saved files, one log
// line, and what the board received.
TEST_F(MainBoardCheckSteps, WholeInspectionOfOneBoard)
{
    Pick("main.jfl", FwImage(kBoardId));
    RunStep(1);
    Pick("backup.prm", ParamImage({SerialRecord("QU2-0042"), {0x20, {7}}}));
    RunStep(2);
    RunStep(3);
    RunStep(4);
    Pick("check.jfl", FwImage(kInspectionId));
    RunStep(5);

    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"#1201", kMainFwDone, "#1201", kBackupDone, "#1201",
                                                          kClockDone, "#1201", kInitDone, "#1201",
                                                          kInspectionDone}));
    EXPECT_EQ(ReadBytes(Saved(".hst")), InitialisedHistory(256));
    const std::vector<uint8_t> blank = Got("param.prm");
    EXPECT_EQ(ReadBytes(Saved(".prm")), blank);
    TZUFParamData set;
    set.Image = blank;
    ASSERT_TRUE(set.Parse(ImageTexts()));
    EXPECT_TRUE(set.Records.empty());

    std::vector<TInspectionLogRow> rows;
    ASSERT_TRUE(ReadInspectionLog(ModelLogPath(logDir.Path(), "KX-5812"), rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].serial, "QB1234");
    EXPECT_TRUE(SerialEdit().text().isEmpty());

    ASSERT_EQ(EngineImages().size(), 2u);
    EXPECT_EQ(EngineImages()[1], FwImage(kInspectionId));
    for (const char* file : {"Bp.erase", "date.tim", "history.erase"})
        EXPECT_TRUE(Has(file)) << file;
    EXPECT_EQ(settings.FIPass, picked.Path().string());
    EXPECT_EQ(settings.BprmDirPath, picked.Path().string());
    EXPECT_EQ(settings.MbcfOpenDirPath, picked.Path().string());
    EXPECT_EQ(pageHost.busy, 0);
    EXPECT_EQ(host.open, 0);
}

TEST_F(MainBoardCheckSteps, MainFirmwareIsCheckedAndFlagged)
{
    // Bit 7 of byte 4 set and the checksum raised by 128.
    auto flagged = [](uint32_t id) {
        std::vector<uint8_t> image = FwImage(id);
        image[4] |= 0x80;
        WriteBe32(&image[8], ReadBe32(&image[8]) + 128);
        return image;
    };
    std::vector<uint8_t> badMagic = FwImage(kBoardId);
    badMagic[0] ^= 0xFF;
    struct TCase {
        const char* name;
        std::vector<uint8_t> image;
        std::string box;
        std::vector<uint8_t> sent;  // empty: nothing sent
    };
    const TCase cases[] = {
        {"flag clear", FwImage(kBoardId), kMainFwDone, flagged(kBoardId)},
        // No model's main board carries the flag, so such an image is another model's.
        {"flag set", FwImage(kBoardId | 0x80000000), "#1438", {}},
        {"bits 20 to 27 ignored", FwImage(kBoardId | 0x0FF00000), kMainFwDone, flagged(kBoardId | 0x0FF00000)},
        {"other model", FwImage(kOtherBoardId), "#1438", {}},
        {"not an image", badMagic, "#1878:2", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = EngineImages().size();
        Pick("main.jfl", c.image);
        EXPECT_EQ(RunAny(1), c.box);
        if (c.sent.empty()) {
            EXPECT_EQ(EngineImages().size(), before);
        } else {
            ASSERT_EQ(EngineImages().size(), before + 1);
            EXPECT_EQ(EngineImages().back(), c.sent);
        }
        EXPECT_EQ(pageHost.busy, 0);
    }
}

TEST_F(MainBoardCheckSteps, BackupParametersOfTheModelAreSentUnchanged)
{
    auto serialOf = [](size_t size) {
        std::vector<uint8_t> data(size, 0);
        data[0] = 'Q', data[1] = 'U', data[2] = '2';
        return TParamRecord{5, data};
    };
    struct TCase {
        const char* name;
        uint32_t board;
        TParamRecordList records;
        std::string box;
    };
    const TCase cases[] = {
        {"model's tag", kBoardId, {SerialRecord("QU2-0042"), {0x20, {7}}}, kBackupDone},
        {"bits 20 to 27 of the board", kBoardId | 0x0FF00000, {SerialRecord("QU2-0042")}, kBackupDone},
        {"record of 11 bytes", kBoardId, {serialOf(11)}, "#1824"},
        {"record of 13 bytes", kBoardId, {serialOf(13)}, "#1824"},
        {"another tag", kBoardId, {SerialRecord("ZI2-0042")}, "#1825"},
        {"board of another model", kOtherBoardId, {SerialRecord("QU2-0042")}, kBoardOfOtherModel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> before = ParamImage({SerialRecord("QU2-0007")});
        Put("param.prm", before);
        Board(c.board);
        const std::vector<uint8_t> file = ParamImage(c.records, 2048);
        Pick("backup.prm", file);
        EXPECT_EQ(RunAny(2), c.box);
        EXPECT_EQ(Got("param.prm"), c.box == kBackupDone ? file : before);
        EXPECT_EQ(pageHost.busy, 0);
    }
}

TEST_F(MainBoardCheckSteps, ClockAndBoardDataWithOverwriteQuestions)
{
    EXPECT_EQ(RunAny(3), kClockDone);
    EXPECT_TRUE(Has("date.tim"));

    ASSERT_EQ(RunAny(4), kInitDone);
    struct TCase {
        int hst;
        int prm;
        std::string box;
    };
    const TCase cases[] = {{IDYES, IDYES, kInitDone}, {IDNO, 0, "#1444"}, {IDYES, IDNO, "#1444"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hst) + "/" + std::to_string(c.prm));
        // The board as it came: an initialised one fails the serial check.
        Put("param.prm", ParamImage({SerialRecord("QU2-0007")}));
        Put("errlog.hst", UsedHistory());
        WriteBytes(Saved(".hst"), {1});
        WriteBytes(Saved(".prm"), {2});
        prompt.QueueAnswer(IDOK);
        prompt.QueueAnswer(c.hst);
        if (c.prm)
            prompt.QueueAnswer(c.prm);
        SetHold(true);
        StepButton(4)->click();
        EXPECT_EQ(prompt.Texts().back(), c.box);
        EXPECT_EQ(ReadBytes(Saved(".hst")).size(), c.hst == IDYES ? 256u : 1u);
        EXPECT_EQ(ReadBytes(Saved(".prm")).size() > 1, c.prm == IDYES);
    }
}

TEST_F(MainBoardCheckSteps, SaveWritesNoHistoryWithoutItsHeader)
{
    const std::vector<uint8_t> histories[] = {{}, {0x31}, {0x31, 0x29, 0xFF, 0xFF}, {0x32, 0x28}};
    for (const auto& h : histories) {
        SCOPED_TRACE(h.size());
        Put("errlog.hst", h);
        EXPECT_EQ(page->SaveBoardData(), 1);
        EXPECT_FALSE(fs::exists(Saved(".hst")));
    }
    // A printer that stays busy past the transfer's own attempts is asked again.
    Put("errlog.hst", InitialisedHistory(64));
    Busy("errlog.hst", 2 * transfer.MaxAttempts + 3);
    Busy("param.prm", transfer.MaxAttempts + 1);
    EXPECT_EQ(page->SaveBoardData(), 0);
    EXPECT_EQ(ReadBytes(Saved(".hst")), InitialisedHistory(64));

    // The serial names the files with its safe characters only, inside the folder.
    SerialEdit().setText("../../AB");
    EXPECT_EQ(page->SaveBoardData(), 0);
    EXPECT_TRUE(fs::exists(Saved(".prm").parent_path() / "AB.hst"));
    EXPECT_FALSE(fs::exists(logDir.Path() / "InitBoardLog" / "AB.hst"));
}

// A board that keeps answering busy keeps the save waiting until the
// engineer cancels the transfer in the header.
TEST_F(MainBoardCheckSteps, EndlessBusyEndsWithTheHeadersCancel)
{
    Put("errlog.hst", InitialisedHistory(64));
    Busy("errlog.hst", 40 * transfer.MaxAttempts);
    TSimScript script = sim.Script();
    script.delayMs = 20;  // each attempt runs long enough to be cancelled
    sim.SetScript(script);
    std::atomic<int> pauses{0};
    std::atomic<bool> done{false};
    transfer.Pause = [&pauses](int) { ++pauses; };
    // The cancel button, pressed once the save has been asked again and again.
    std::thread engineer([&] {
        while (!done) {
            if (pauses > 2 * transfer.MaxAttempts)
                routine.Cancel();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const int result = page->SaveBoardData();
    done = true;
    engineer.join();
    EXPECT_EQ(result, 1);
    EXPECT_GT(pauses, 2 * transfer.MaxAttempts);
    EXPECT_FALSE(fs::exists(Saved(".hst")));
}

TEST_F(MainBoardCheckSteps, InspectionFirmwareNeedsAnInitialisedBoardOfTheModel)
{
    std::vector<uint8_t> badSum = FwImage(kInspectionId);
    badSum[40] ^= 0x01;
    struct TCase {
        const char* name;
        std::function<void()> board;
        std::vector<uint8_t> image;
        std::string box;
    };
    const TCase cases[] = {
        {"board of another model", [this] { Board(kOtherBoardId); }, FwImage(kInspectionId), kBoardOfOtherModel},
        {"inspection ID of another board", [] {}, FwImage(kInspectionId + 1), kInspectionFwOfOtherModel},
        {"checksum error", [] {}, badSum, "基板検査F/Wデータが不正です。エラーコード [4]"},
        {"history used", [this] { Put("errlog.hst", UsedHistory()); }, FwImage(kInspectionId), kHistoryNotInitialised},
        {"history under 4 bytes", [this] { Put("errlog.hst", {0x31, 0x28, 0}); }, FwImage(kInspectionId),
         kHistoryNotInitialised},
        {"parameters hold records", [this] { Put("param.prm", ParamImage({SerialRecord("QU2-1")})); },
         FwImage(kInspectionId), kParamsNotInitialised},
        {"history of exactly 4 bytes", [this] { Put("errlog.hst", {0x31, 0x28, 7, 7}); }, FwImage(kInspectionId),
         kInspectionDone},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfirmSerial("QB1234");
        Board(kBoardId);
        InitialisedBoard();
        c.board();
        const size_t before = EngineImages().size();
        Pick("check.jfl", c.image);
        EXPECT_EQ(RunAny(5), c.box);
        EXPECT_EQ(EngineImages().size(), before + (c.box == kInspectionDone ? 1 : 0));
        EXPECT_EQ(pageHost.busy, 0);
        EXPECT_EQ(host.open, 0);
    }
    // Only the accepted board was logged.
    std::vector<TInspectionLogRow> rows;
    ASSERT_TRUE(ReadInspectionLog(AllModelsLogPath(logDir.Path()), rows));
    EXPECT_EQ(rows.size(), 1u);

    // A board not in mode "BM": the mode check's own box, nothing sent, never busy.
    Put("Ope.mod", Bytes("NM"));
    ConfirmSerial("QB1234");
    prompt.Clear();
    Pick("check.jfl", FwImage(kInspectionId));
    host.processes.clear();
    const size_t before = EngineImages().size();
    const std::string box = RunAny(5);
    EXPECT_NE(box, kInspectionDone);
    EXPECT_EQ(EngineImages().size(), before);
    EXPECT_EQ(std::count(host.processes.begin(), host.processes.end(), kProcessUpload), 0);
}

}  // namespace MainBoardCheckStepsTest
