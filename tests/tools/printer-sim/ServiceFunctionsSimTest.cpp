// The side-menu service functions end to end against the simulated printer,
// with the message-box seam answering their questions.
#include "FunctionPrinter.h"
#include "ServiceFixture.h"

#include "common/Scrambler.h"
#include "functions/FunctionMessages.h"
#include "functions/GlpmBundle.h"
#include "functions/HeadRankEntry.h"
#include "headrank/HeadRankMessages.h"
#include "headrank/RankHistory.h"
#include "functions/ServiceFunctions.h"
#include "services/ServiceMessages.h"
#include "report/TolvLinkage.h"
#include "support/ReportFixture.h"

#include <algorithm>

namespace ServiceFunctionsSimTest {

namespace fs = std::filesystem;

// The main window's side as the functions ask it.
class TFakeFunctionHost : public TFunctionHost {
public:
    void ClearArpCache() override { ++arpClears; }
    void SetUiEnabled(bool enabled) override { uiStates.push_back(enabled); }
    void DimMainWindow(bool dim) override { dims.push_back(dim); }
    std::string ModelLabel() override { return modelLabel; }
    std::string BmModeCaption() override { return "BM switch"; }
    // A null dateEntry plays the engineer cancelling the date window: the method returns false and
    // leaves entered as the caller had it. Otherwise the date is copied out and accepted.
    bool RunRtcDateEntry(TSystemTime& entered) override
    {
        if (!dateEntry)
            return false;
        entered = *dateEntry;
        return true;
    }
    // The count is written in both cases, but a negative one reports a cancelled entry. The
    // default of -1 therefore cancels until a test sets a number such as 71.
    bool RunEraseBlockCount(int32_t& count) override
    {
        count = eraseCount;
        return eraseCount >= 0;
    }
    // Nothing is run here. The job, its image and its count are kept for the test to compare, and
    // jobState decides how the job is said to have ended.
    int RunSerialJob(int job, int, const std::vector<uint8_t>& image, int32_t count) override
    {
        jobs.push_back(job);
        jobImage = image;
        jobCount = count;
        return jobState;
    }
    // The lengths are stored before the callback runs, so a test can check them even when the
    // entry is refused. With no callback set, the entry counts as cancelled.
    bool RunHeadRankEntry(const std::vector<int>& lengths, int rankLength) override
    {
        editLengths = lengths;
        lastRankLength = rankLength;
        return rankEntry ? rankEntry() : false;
    }
    // The comma expression counts the call and then returns 0 whatever the count is, so repeated
    // calls don't change the result.
    int WriteHeadRankLog() override { return ++rankLogs, 0; }
    // The tag is recorded before the choice of path, so it can be checked with either. With no
    // builder set, the package is the three bytes "RDI", filled in even when packageResult reports
    // a failure.
    int BuildRdiPackage(const std::string& tag, std::vector<uint8_t>& package) override
    {
        packageTags.push_back(tag);
        if (builder)
            return builder(tag, package);
        package = {'R', 'D', 'I'};
        return packageResult;
    }
    void AutoModelSelect() override { ++autoSelects; }

    int arpClears = 0;
    std::vector<bool> uiStates, dims;
    std::string modelLabel = "KX-4712";
    // Not owned: it points at a date in the test's own body, which has to outlive the call that
    // reads it.
    const TSystemTime* dateEntry = nullptr;
    int32_t eraseCount = -1;
    std::vector<int> jobs;
    std::vector<uint8_t> jobImage;
    int32_t jobCount = -1;
    int jobState = CJS_DONE;
    std::vector<int> editLengths;
    int lastRankLength = 0;
    // Plays the engineer at the rank window. It runs in the middle of RegisterHeadRanks, so it
    // sees and may change the parameter set that the function is working on.
    std::function<bool()> rankEntry;
    int rankLogs = 0;
    std::vector<std::string> packageTags;
    int packageResult = 1;
    std::function<int(const std::string&, std::vector<uint8_t>&)> builder;
    int autoSelects = 0;
};

// Puts the simulated printer, the fake main window and a hand-driven clock around the service
// functions. A test queues the answers and paths first, runs one function, and then compares the
// printer's files, the boxes shown and the remembered settings. An answer queued too few or too
// many shifts the ones behind it, so the queue has to match the boxes in number and order.
class ServiceFunctionsSim : public ServiceFixture {
protected:
    void SetUp() override
    {
        sim.SetBehaviour(&functionPrinter);
        ServiceFixture::SetUp();
        paramSet2.IniFile = &settings;
        // The printer that the tests start from: a KX-4712 with the serial number XQ7A123456, in
        // board manager mode, whose parameter image holds two records in 4096 bytes. A test that
        // needs another state overwrites these files with Put.
        Select("KX-4712");
        Put("OrvikModuleId", Be32Bytes(0x10001002));
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x36, {0, 0, 0, 2}}}, 4096));
        Put("inst.iq", InstIq("1.23", ""));
        Put("Ope.mod", Bytes("BM"));
        // A pause takes no real time. It adds to slept, which tests compare as a total in
        // milliseconds, and moves the clock on by the same amount, so that time limits measured
        // with Now still expire.
        fctx.Sleep = [this](int ms) { slept += ms; clock += std::chrono::milliseconds(ms); };
        fctx.Now = [this] { return clock; };
    }
    // The boxes' texts, without the question answered first.
    bool Shown(int id) const
    {
        // The whole list is searched, so a box counts wherever it came in the sequence. Tests that
        // care which box closed the function look at Texts().back() instead.
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), Id(id)) != texts.end();
    }
    void Answer(std::initializer_list<int> answers)
    {
        // Answers are used up in the order of the boxes, so {IDOK, IDNO} confirms the first
        // question and says No to the second.
        for (int a : answers)
            prompt.QueueAnswer(a);
    }
    // Head ranks of a one-head model in two slots: records 10 and 11 of 24
    // bytes, rank code type 1.
    void OneHeadInTwoSlots()
    {
        // The settings are text, as the model's entries hold them. Two slots with one head mean
        // that the same rank code belongs in both records, which the tests below rely on.
        settings.CurrentModel.HeadRankId = "10";
        settings.CurrentModel.HeadRankSize = "24";
        settings.CurrentModel.HeadCount = "1";
        settings.CurrentModel.HeadSlotCount = "2";
        settings.CurrentModel.HeadMask = "1";
        settings.CurrentModel.HeadKind = "1";
    }

    // Members are initialised in the order of their declaration. fctx is built from paramSet3 and
    // the address of fhost, so it has to stay below both.
    TFunctionPrinter functionPrinter{printer};
    TFakeFunctionHost fhost;
    TZUFParamData paramSet3{&settings, nullptr};
    TFunctionContext fctx{ctx, paramSet3, &fhost};
    int slept = 0;
    // Starts at the clock's epoch, so time_since_epoch() is the simulated time passed since the
    // start of the test.
    std::chrono::steady_clock::time_point clock{};
};

// Two runs, one with the flag and one without, give one cache clearing, so the flag alone decides
// it. Both runs disable the controls first and enable them again at the end, hence the four
// states.
TEST_F(ServiceFunctionsSim, FrameClearsTheCacheAndHoldsTheBusyState)
{
    RunMenuFunction(fctx, true, [] {});
    RunMenuFunction(fctx, false, [] {});
    EXPECT_EQ(fhost.arpClears, 1);
    EXPECT_EQ(fhost.uiStates, (std::vector<bool>{false, true, false, true}));
}

// The second answer picks the source of the time: No takes the PC's clock, Yes opens the date
// entry of the host.
TEST_F(ServiceFunctionsSim, ClockToThePcTimeOrAnEnteredDate)
{
    Answer({IDOK, IDNO});
    SetPrinterDateTime(fctx);
    // This local hides the fixture's member of the same name for the rest of the test, so the
    // simulated time can't be read below by that name.
    const std::vector<uint8_t> clock = Got("date.tim");
    const std::string sent(clock.begin(), clock.end());
    const TSystemTime now = GetLocalSystemTime();
    // Just the year and its slash are compared, five characters in all, because the smaller fields
    // may have moved on between the sending and the reading of the time here. The five slashes
    // then show that six fields were sent.
    EXPECT_EQ(sent.substr(0, 5), std::to_string(now.year) + "/");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '/'), 5);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_DATE_SEND_FIN));

    TSystemTime entered;
    entered.year = 2024;
    entered.month = 3;
    entered.day = 15;
    entered.hour = 14;
    entered.minute = 5;
    fhost.dateEntry = &entered;
    Answer({IDOK, IDYES});
    SetPrinterDateTime(fctx);
    // Numbers go out without leading zeros: month 3 and minute 5 stay single digits.
    EXPECT_EQ(Got("date.tim"), Bytes("2024/3/15/0/14/5"));
}

TEST_F(ServiceFunctionsSim, ClockFailuresAndCancels)
{
    // Cancel in the choice: nothing written.
    Answer({IDOK, IDCANCEL});
    // The first answer confirms the function and the second cancels the choice of the source, so
    // the function ends before any transfer.
    SetPrinterDateTime(fctx);
    EXPECT_FALSE(Has("date.tim"));

    // A refused clock file: the error box and no completion.
    prompt.Clear();
    Refuse("date.tim", "Not allowed to write");
    Answer({IDOK, IDNO});
    SetPrinterDateTime(fctx);
    EXPECT_TRUE(Shown(MSGBOX_PACK_COMM_ERR));
    EXPECT_FALSE(Shown(MSGBOX_DATE_SEND_FIN));
    EXPECT_EQ(prompt.Boxes().back().caption, Id(TTL_PACK_COMM_ERROR));

    // A failed automatic backup: the warning with the tag, no completion box.
    ResetScript();
    prompt.Clear();
    // The printer takes the clock file this time, but the backup that follows reports 0, a
    // failure. Its warning then takes the place of the completion box, and is the last box shown.
    host.autoBackup = true;
    host.backupResult = 0;
    Answer({IDOK, IDNO});
    SetPrinterDateTime(fctx);
    // The tag tells the backup which function asked for it. The exit and the remote diagnosis use
    // tags of their own, checked in their tests.
    EXPECT_EQ(ctx.ActionTag, "WYK_AC_001");
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PINFOBU_BKUP_FAIL));
    EXPECT_FALSE(Shown(MSGBOX_DATE_SEND_FIN));
}

TEST_F(ServiceFunctionsSim, ParameterBackupSavesTheImageByteForByte)
{
    TTempDir out;
    // Taken before the run, so the saved file is compared with what the printer held at the start.
    const std::vector<uint8_t> image = Got("param.prm");
    Answer({IDOK});
    prompt.QueuePath((out / "saved.prm").string());
    EXPECT_EQ(ReceiveParameters(fctx, true), 0);
    EXPECT_EQ(ReadBytes(out / "saved.prm"), image);
    // The proposed name begins with the ten characters of the serial number and an underscore,
    // eleven together. What follows is not compared.
    EXPECT_EQ(prompt.Dialogs().back().fileName.substr(0, 11), "XQ7A123456_");
    EXPECT_EQ(settings.BprmDirPath, out.Path().string());
    // The working set has to let go of its image after the backup, so that a later function
    // doesn't start from old data.
    EXPECT_TRUE(paramSet2.Image.empty());
    EXPECT_EQ(Texts().back(), Id(MSGBOX_BKUP_PRM_SAVED));

    // Declining to overwrite saves nothing.
    WriteBytes(out / "saved.prm", {1});
    // The file exists by now, so a second question comes up. No leaves the one-byte marker written
    // above in place, and the function returns 1 as for any backup that saved nothing.
    Answer({IDOK, IDNO});
    prompt.QueuePath((out / "saved.prm").string());
    EXPECT_EQ(ReceiveParameters(fctx, true), 1);
    EXPECT_EQ(ReadBytes(out / "saved.prm"), std::vector<uint8_t>{1});

    // A file the PC cannot write: the box names it and the system's reason.
    const std::filesystem::path lost = out / "gone" / "saved.prm";
    // No overwrite answer is queued, as the file doesn't exist. Its folder "gone" doesn't exist
    // either and isn't created, which is what makes the write fail.
    Answer({IDOK});
    prompt.QueuePath(lost.string());
    EXPECT_EQ(ReceiveParameters(fctx, true), 1);
    EXPECT_EQ(Texts().back(), "[GE] File write error: " + lost.string() + "\n" +
                                  std::make_error_code(std::errc::no_such_file_or_directory).message());
}

TEST_F(ServiceFunctionsSim, ParameterBackupKeepsTheImageWhenTheAutomaticBackupFails)
{
    TTempDir out;
    host.autoBackup = true;
    host.backupResult = 0;
    Answer({IDOK});
    prompt.QueuePath((out / "saved.prm").string());
    // The result is still 0: the engineer's file has been saved, and a failed automatic backup
    // afterwards doesn't take that back. It merely replaces the completion box with the warning.
    EXPECT_EQ(ReceiveParameters(fctx, true), 0);
    EXPECT_EQ(ReadBytes(out / "saved.prm"), Got("param.prm"));
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PINFOBU_BKUP_FAIL));
    EXPECT_FALSE(Shown(MSGBOX_BKUP_PRM_SAVED));
}

TEST_F(ServiceFunctionsSim, RestoreSendsTheFileOnlyToABoardManagerPrinter)
{
    TTempDir in;
    // Record 0x100 is in the file but not in the printer's image, so the two images differ and a
    // comparison shows whether the file was sent.
    const std::vector<uint8_t> file = ParamImage({SerialRecord("XQ7A123456"), {0x100, {1, 2, 3}}}, 4096);
    WriteBytes(in / "backup.prm", file);

    // The mode is checked before anything is written. The serial numbers agree, so the mode is the
    // sole obstacle in this half of the test.
    Put("Ope.mod", Bytes("PR"));
    prompt.QueuePath((in / "backup.prm").string());
    Answer({IDYES});
    RestoreParameters(fctx);
    EXPECT_TRUE(Shown(MSGBOX_OPEMODE_NOT_BM));
    EXPECT_NE(Got("param.prm"), file);

    Put("Ope.mod", Bytes("BM"));
    prompt.Clear();
    prompt.QueuePath((in / "backup.prm").string());
    // Yes chooses the whole file, which is why the printer's image must then equal the file byte
    // for byte.
    Answer({IDYES});
    RestoreParameters(fctx);
    EXPECT_EQ(Got("param.prm"), file);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PRM_SEND_FIN));
}

// A parameter file is written to another printer than the one it was saved
// from only when the engineer says so: a set of another model, or one that
// would give the printer another serial number, first shows a box naming both
// printers, which answers No unless Yes is chosen.
TEST_F(ServiceFunctionsSim, RestoreOfAnotherPrintersFileAsksFirst)
{
    // The cases combine three things: whether the models agree, whether the serial numbers agree,
    // and whether the whole file or just the backup IDs are sent. A different model asks with both
    // choices. A different serial number asks for the whole file alone, since a restore by backup
    // IDs doesn't replace it.
    const struct {
        const char* name;
        const char* model;   // selected and linked
        uint32_t moduleId;   // of the linked printer
        const char* printerSerial;
        const char* fileSerial;
        int choice;          // whole file (Yes) or backup IDs only (No)
        std::vector<int> otherPrinterAnswer;  // none: the box's own default
        std::string box;     // "" when none is shown
        bool written;
    } cases[] = {
        {"its own file, whole", "KX-4712", 0x10001002, "XQ7A123456", "XQ7A123456", IDYES, {}, "", true},
        {"another KX-4712's file, whole", "KX-4712", 0x10001002, "XQ7A123456", "XQ7B999999", IDYES, {},
         "XQ7B999999 (KX-4712) / XQ7A123456 (KX-4712)", false},
        {"another KX-4712's file, whole, answered Yes", "KX-4712", 0x10001002, "XQ7A123456", "XQ7B999999", IDYES,
         {IDYES}, "XQ7B999999 (KX-4712) / XQ7A123456 (KX-4712)", true},
        // The printer keeps its own serial-number record.
        {"another KX-4712's file, backup IDs", "KX-4712", 0x10001002, "XQ7A123456", "XQ7B999999", IDNO, {}, "",
         true},
        {"a KX-4712 file onto an IWL-T563CG-F, whole", "IWL-T563CG-F", 0x10001039, "YI5A000777", "XQ7A123456",
         IDYES, {}, "XQ7A123456 (KX-4712) / YI5A000777 (IWL-T563CG-F)", false},
        {"a KX-4712 file onto an IWL-T563CG-F, backup IDs", "IWL-T563CG-F", 0x10001039, "YI5A000777",
         "XQ7A123456", IDNO, {}, "XQ7A123456 (KX-4712) / YI5A000777 (IWL-T563CG-F)", false},
    };
    // Replaces the box's text with a bare format, which makes the four inserted values and their
    // order visible: the file's serial number and model, then the printer's.
    const TMessageIds texts{{{MSGBOX_PRMSEND_OTHER_PRINTER_CONF, "%s (%s) / %s (%s)"}}};
    TTempDir in;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The selected model and the module ID are changed together, so that the printer counts as
        // linked and the restore gets as far as comparing it with the file.
        Select(c.model);
        Put("OrvikModuleId", Be32Bytes(c.moduleId));
        const std::vector<uint8_t> printerImage =
            ParamImage({SerialRecord(c.printerSerial), {0x36, {0, 0, 0, 2}}}, 4096);
        Put("param.prm", printerImage);
        const std::vector<uint8_t> file = ParamImage({SerialRecord(c.fileSerial), {0x100, {1, 2, 3}}}, 4096);
        WriteBytes(in / "backup.prm", file);
        prompt.Clear();
        prompt.QueuePath((in / "backup.prm").string());
        Answer({c.choice});
        // Where the case lists no answer, none is queued and the box falls back to its default
        // button. With MB_DEFBUTTON2 on a Yes/No box that is No, so nothing is written.
        for (int a : c.otherPrinterAnswer)
            Answer({a});
        RestoreParameters(fctx);

        const std::vector<TMessageBoxRequest> boxes = prompt.Boxes();
        // The only warning among the restore's boxes.
        const auto other = std::find_if(boxes.begin(), boxes.end(), [](const TMessageBoxRequest& b) {
            // The icon is a number within the mask, not a single bit. The question icon is 0x20
            // and the warning icon 0x30, so a plain test of the bits would take a question for a
            // warning.
            return (b.flags & MB_ICONMASK) == MB_ICONWARNING;
        });
        if (c.box.empty()) {
            EXPECT_EQ(other, boxes.end());
        } else {
            // Has to stop the test here when the box is absent, as the lines below read through
            // the iterator.
            ASSERT_NE(other, boxes.end());
            EXPECT_EQ(other->text, c.box);
            EXPECT_EQ(other->caption, Id(TTL_PRM_SEND_CONF));
            EXPECT_EQ(other->flags, unsigned(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
        }
        // Compared with the printer's earlier image and not with the file, because a restore by
        // backup IDs writes a mixture of the two that equals neither.
        const bool sent = Got("param.prm") != printerImage;
        EXPECT_EQ(sent, c.written);
        // Two truth values are compared, so this fails both when the completion box is missing
        // after a write and when it appears without one.
        EXPECT_EQ(Texts().back() == Id(MSGBOX_PRM_SEND_FIN), c.written);
        if (c.written && c.choice == IDYES) {
            EXPECT_EQ(Got("param.prm"), file);
        }
        // The header names the serial number the printer now holds.
        if (c.written) {
            // After a whole file the printer has taken over the file's serial number. After a
            // restore by backup IDs it has kept its own, and the label has to follow the matching
            // one.
            EXPECT_EQ(ctx.SerialLabel, c.choice == IDYES ? c.fileSerial : c.printerSerial);
        }
    }
}

// A parameter read the printer refuses, or answers only with busy, ends the
// backup and the restore with a box under the function's own title instead
// of ending them without a word.
TEST_F(ServiceFunctionsSim, RefusedParameterReadsAreReportedUnderTheFunctionsTitle)
{
    TTempDir in;
    WriteBytes(in / "backup.prm", ParamImage({SerialRecord("XQ7A123456"), {0x100, {1, 2, 3}}}, 4096));
    // Both functions meet both kinds of failure. A refusal is reported as not supported and
    // endless busy answers as a communication error, whichever function was reading.
    const struct {
        const char* name;
        bool restore;
        bool busy;
        int text;
    } cases[] = {
        {"backup, refused", false, false, MSGBOX_RFN_NONSPT_ERR},
        {"backup, busy", false, true, MSGBOX_PACK_COMM_ERR},
        {"restore by the backup list, refused", true, false, MSGBOX_RFN_NONSPT_ERR},
        {"restore by the backup list, busy", true, true, MSGBOX_PACK_COMM_ERR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the refusal or the busy answers of the previous case. Without it they would
        // still be in force when the next one is set up.
        ResetScript();
        // A hundred busy answers are meant to outlast the retries of one read, so the function
        // sees a printer that never gets ready.
        c.busy ? Busy("param.prm", 100) : Refuse("param.prm");
        prompt.Clear();
        if (c.restore) {
            prompt.QueuePath((in / "backup.prm").string());
            // No selects the restore by the backup list, which needs the printer's own records and
            // so can't get past the failed read.
            Answer({IDNO});
            RestoreParameters(fctx);
        } else {
            Answer({IDOK});
            EXPECT_EQ(ReceiveParameters(fctx, false), 1);
        }
        const std::vector<TMessageBoxRequest> boxes = prompt.Boxes();
        ASSERT_EQ(boxes.size(), 2u) << "the question, then the failure";
        const int title = c.restore ? TTL_PRM_SEND_CONF : TTL_PRM_RECV_CONF;
        for (const TMessageBoxRequest& b : boxes)
            EXPECT_EQ(b.caption, Id(title)) << b.text;
        EXPECT_EQ(boxes.back().text, Id(c.text));
        EXPECT_EQ(boxes.back().flags, unsigned(MB_OK | MB_ICONERROR));
        // The restore has asked for its file before it reads the printer, hence one dialog. The
        // backup reads first and asks for a path afterwards, so a failed read leaves it with none.
        EXPECT_TRUE(prompt.Dialogs().size() == (c.restore ? 1u : 0u)) << "no save dialog after a failed read";
    }
}

// On the printers whose firmware version decides which records a restore
// takes from them, a version that is not a number stops the restore by the
// backup list with the conversion error: nothing is written to the printer.
TEST_F(ServiceFunctionsSim, RestoreStopsAtAVersionThatIsNotANumber)
{
    // Neither version converts: "1.1.5" has a second point and "1.1A" ends in a letter.
    const struct {
        const char* model;
        uint32_t moduleId;
        const char* serial;
        const char* instIqMain;  // as the printer's inst.iq holds it
    } cases[] = {
        {"KX-7515K", 0x1000100B, "XS4A123456", "1.1.5"},
        {"KX-7515KC", 0x1000100C, "ZQ4A123456", "1.1A"},
    };
    TTempDir in;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Select(c.model);
        Put("OrvikModuleId", Be32Bytes(c.moduleId));
        Put("inst.iq", InstIq(c.instIqMain, ""));
        // Record 360 holds 2 in the printer and 1 in the file, so a restore that went on despite
        // the version would leave a visible change.
        const std::vector<uint8_t> printerImage = ParamImage({SerialRecord(c.serial), {360, {2}}}, 4096);
        Put("param.prm", printerImage);
        WriteBytes(in / "backup.prm", ParamImage({SerialRecord(c.serial), {360, {1}}, {0x100, {1, 2, 3}}}, 4096));
        prompt.Clear();
        prompt.QueuePath((in / "backup.prm").string());
        Answer({IDNO});
        // Marks the end of the log before the run, so that requests from earlier cases aren't
        // counted below.
        const size_t logFrom = printer.Log().size();
        RestoreParameters(fctx);

        const std::vector<TMessageBoxRequest> boxes = prompt.Boxes();
        ASSERT_EQ(boxes.size(), 2u) << "the question, then the conversion error";
        EXPECT_EQ(boxes.back().caption, Id(1624));
        EXPECT_EQ(boxes.back().flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_EQ(Got("param.prm"), printerImage);
        const std::vector<std::string> log = printer.Log();
        // Comparing the image can't tell a missing write from a write of the same bytes. The log
        // can: no write request for param.prm may follow the mark.
        EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(logFrom), log.end(), "W param.prm"), 0);
    }
}

TEST_F(ServiceFunctionsSim, OwnSerialFileRegistration)
{
    // This model keeps its serial number in a file of its own, not in the parameter set: it is
    // read from serialnum and written to mgrserial.
    Select("KX-212JB_100V");
    Put("serialnum", Bytes("N/A"));
    ctx.HostPtr = &host;
    // Plays the entry window: it fills in the new number as three parts, and returning true
    // accepts them.
    host.entry = [](TSerialEntryForm& f) {
        f.NewSerialModel = "GTA";
        f.NewSerialDest = "J";
        f.NewSerialNum = "000123";
        return true;
    };
    Answer({IDOK});
    RegisterJbSerialNumber(fctx);
    // The three parts are joined without separators: 3 characters of model, 1 of destination and 6
    // digits, ten in all.
    EXPECT_EQ(Got("mgrserial"), Bytes("GTAJ000123"));
    EXPECT_EQ(Texts().back(), Id(MSGBOX_SERIAL_ENT_FIN));
    EXPECT_EQ(ctx.SerialLabel, "GTAJ000123");
    // Resending after a time-out is held back during the serial-number read. It has to be allowed
    // again afterwards, or later transfers would give up at their first time-out.
    EXPECT_EQ(comm.RetryOnTimeout, 1);

    // Now registered: never overwritten.
    prompt.Clear();
    // No answer is queued: the refusal comes before the confirmation, and is the one box shown.
    RegisterJbSerialNumber(fctx);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_SNOENT_GT_ALRDYREG)});
}

TEST_F(ServiceFunctionsSim, OwnSerialFileRefusesAWrongLengthAndReportsSilence)
{
    Select("KX-212JB_100V");
    Put("serialnum", Bytes("N/A"));
    // The fields set here make 3 + 2 characters, against the ten of a full number. The length is
    // checked before the confirmation, so the format error is the single box and no file is
    // written.
    host.entry = [](TSerialEntryForm& f) {
        f.NewSerialModel = "GTA";
        f.NewSerialNum = "12";
        return true;
    };
    RegisterJbSerialNumber(fctx);
    EXPECT_FALSE(Has("mgrserial"));
    EXPECT_EQ(Texts(), std::vector<std::string>{kSerialFormatError});

    prompt.Clear();
    // Silence and refusal are told apart: no answer at all is a communication error, while a
    // refused read further down is reported as not supported.
    Silent("serialnum");
    RegisterJbSerialNumber(fctx);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_PACK_COMM_ERR)});
    // The resend permission has to come back on the failing path as well, not just after a
    // successful registration.
    EXPECT_EQ(comm.RetryOnTimeout, 1);

    prompt.Clear();
    ResetScript();
    Refuse("serialnum");
    RegisterJbSerialNumber(fctx);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_RFN_NONSPT_ERR)});
}

TEST_F(ServiceFunctionsSim, StandardSerialRegistrationWritesTheSet)
{
    // Besides filling the form, the callback replaces record 5, the serial number, in the working
    // set. It is this set that the function sends once the second confirmation is given.
    host.entry = [this](TSerialEntryForm& f) {
        f.NewSerialModel = "XQ7";
        f.NewSerialDest = "B";
        f.NewSerialNum = "654321";
        for (TParamRecord& r : paramSet2.Records)
            if (r.ID == 5)
                r = SerialRecord("XQ7B654321");
        return true;
    };
    // The state of a printer already linked under its old number. It lets the checks below show
    // that the serial number changes while the firmware label "1.23" stays.
    ctx.PrinterSerial = "XQ7A123456";
    ctx.SetHeaderLabels("XQ7A123456", "1.23");
    Answer({IDOK, IDOK});
    RegisterSerialNumber(fctx);
    // The image is parsed again from the printer's side, so the check covers what arrived and not
    // what the function had in memory.
    TZUFParamData sent;
    sent.Image = Got("param.prm");
    ASSERT_TRUE(sent.Parse(ImageTexts()));
    EXPECT_EQ(sent.Records[0].Data, SerialRecord("XQ7B654321").Data);
    EXPECT_EQ(ctx.PrinterModuleId, 0x10001002u);
    // The header names the printer by its new serial number at once.
    EXPECT_EQ(ctx.SerialLabel, "XQ7B654321");
    EXPECT_EQ(ctx.FwVerLabel, "1.23");
    EXPECT_EQ(ctx.PrinterSerial, "XQ7B654321");
    EXPECT_EQ(fhost.autoSelects, 1);
    ASSERT_EQ(host.entryForms.size(), 1u);
    // The form opens with the old number already split: XQ7A123456 becomes "XQ7", "A" and
    // "123456".
    EXPECT_EQ(host.entryForms[0].OldSerialModel, "XQ7");
    EXPECT_EQ(host.entryForms[0].OldSerialDest, "A");
    EXPECT_EQ(host.entryForms[0].OldSerialNum, "123456");

    // Cancelling the second confirmation leaves the printer unchanged.
    const std::vector<uint8_t> before = Got("param.prm");
    host.entry = [](TSerialEntryForm& f) {
        f.NewSerialModel = "XQ7";
        f.NewSerialDest = "C";
        f.NewSerialNum = "000001";
        return true;
    };
    // The entry itself is accepted, and the Cancel falls on the question after it. That is the
    // last point at which the registration can be stopped without a write.
    Answer({IDOK, IDCANCEL});
    RegisterSerialNumber(fctx);
    EXPECT_EQ(Got("param.prm"), before);
    EXPECT_EQ(ctx.SerialLabel, "XQ7B654321");
}

TEST_F(ServiceFunctionsSim, HeadRanksCheckTheRecordsFirst)
{
    // The model's rank records: base 10, one head, 24 bytes.
    settings.CurrentModel.HeadRankId = "10";
    settings.CurrentModel.HeadRankSize = "24";
    settings.CurrentModel.HeadSlotCount = "1";
    settings.CurrentModel.HeadMask = "1";
    // The image from the set-up has no record 10, so the function ends with the parameter error
    // before the rank window opens. No callback is needed yet.
    Answer({IDOK});
    RegisterHeadRanks(fctx);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_HDRANK_PRM_ERR));

    Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {10, std::vector<uint8_t>(24, 'A')}}, 4096));
    // Index 1 is record 10, behind the serial number. Returning true makes the function send the
    // changed set.
    fhost.rankEntry = [this] {
        paramSet2.Records[1].Data.assign(24, 'Z');
        return true;
    };
    prompt.Clear();
    Answer({IDOK});
    RegisterHeadRanks(fctx);
    TZUFParamData sent;
    sent.Image = Got("param.prm");
    ASSERT_TRUE(sent.Parse(ImageTexts()));
    EXPECT_EQ(sent.Records[1].Data, std::vector<uint8_t>(24, 'Z'));
    // One log for two runs: the first, which stopped at the missing record, wrote none.
    EXPECT_EQ(fhost.rankLogs, 1);
    // One entry for the one head. The edit field takes 60 characters although the code has 24, so
    // the two lengths must not be mixed up.
    EXPECT_EQ(fhost.editLengths, std::vector<int>{60});
    EXPECT_EQ(fhost.lastRankLength, 24);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_HDRANK_ENT_FIN));
}

TEST_F(ServiceFunctionsSim, HeadRankEntryNamesTheHeadOfARecordTooShortForItsCode)
{
    // One head in two slots: the unfitted slot's record is shorter than the
    // code that the head's row gives it.
    TMessageIds texts({{MSGBOX_HRNKENT_UNJUST_INPUT_SIZE, "Head %d: wrong length."}});
    OneHeadInTwoSlots();
    Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {10, std::vector<uint8_t>(24, 'A')},
                                 {11, std::vector<uint8_t>(20, 'A')}},
                                4096));
    // Kept to show at the end that the refused entry left the printer's image exactly as it was.
    const std::vector<uint8_t> received = Got("param.prm");
    bool registered = true;
    fhost.rankEntry = [&] {
        THeadRankRows rows;
        // Received holds the code that the printer had and Texts what the engineer typed. The row
        // is the head's, and from it both slots' records are to be filled.
        rows.Received[0] = std::string(24, 'A');
        rows.Texts[0] = "01A2B3C4D5E6FKLMNPQRSBX3";
        int type = 0;
        registered = RegisterRankRows(fctx, rows, 24, type);
        return registered;
    };
    // The first OK confirms the start and the second closes the error box. The function never gets
    // to its closing questions.
    Answer({IDOK, IDOK});
    RegisterHeadRanks(fctx);
    EXPECT_FALSE(registered);
    // Record 10 has room for the 24 characters but record 11 has just 20. The box names head 1,
    // whose row it is, and not the second slot.
    EXPECT_EQ(Texts().back(), "Head 1: wrong length.");
    ASSERT_GE(paramSet2.Records.size(), 3u);
    // The first slot's record would have fitted, yet it is unchanged: one slot that is too short
    // keeps the whole row from being entered, so the two slots can't end up with different codes.
    EXPECT_EQ(paramSet2.Records[1].Data, std::vector<uint8_t>(24, 'A'));
    EXPECT_EQ(Got("param.prm"), received);
}

TEST_F(ServiceFunctionsSim, HeadRankQuestionFollowsTheHistoryKind)
{
    // The first question depends on the history settings of the model. Kinds 16 and 8 get the
    // start question, whereas kind 0 with a count of 3 gets the other one.
    struct Case {
        int16_t kind;
        uint16_t count;
        int question;
    } cases[] = {{16, 0, MSGBOX_HDRKENT_START_CONF}, {8, 10, MSGBOX_HDRKENT_START_CONF}, {0, 3, MSGBOX_TYPE_RECV_CONF}};
    for (const Case& c : cases) {
        settings.CurrentModel.HistoryKind = c.kind;
        settings.CurrentModel.HistoryCount = c.count;
        prompt.Clear();
        // Cancelling at once keeps the run to a single box, so the comparison below sees that
        // question alone.
        Answer({IDCANCEL});
        RegisterHeadRanks(fctx);
        EXPECT_EQ(Texts(), std::vector<std::string>{Id(c.question)}) << "kind " << c.kind;
    }
}

TEST_F(ServiceFunctionsSim, HeadRankEntryWritesRanksHistoryAndRefusesWithoutChange)
{
    const std::string code = "01A2B3C4D5E6FKLMNPQRSBX3";  // valid rank code of type 1
    OneHeadInTwoSlots();
    settings.CurrentModel.HistoryKind = 0;
    settings.CurrentModel.HistoryCount = 3;
    // The order matters, as the checks below go by index: five fixed records at 0 to 4, then the
    // three history records at 5 to 7, then the rest.
    std::vector<TParamRecord> records = {SerialRecord("XQ7A123456"),
                                         {10, std::vector<uint8_t>(24, 'A')},
                                         {11, std::vector<uint8_t>(24, 'A')},
                                         {158, {0, 0, 0, 0x58}},
                                         {10580, {1, 2, 3, 4}}};
    for (uint8_t counter : {4, 5, 3}) {
        std::vector<uint8_t> ring(kRankHistoryShortSize, 0);
        ring[0] = counter;
        // The ID follows from the number of records so far: with five present the first becomes
        // 700, the next 701 and the last 702. Another record added above would shift these IDs
        // unless the 5 is changed too.
        records.push_back({static_cast<uint16_t>(700 + records.size() - 5), ring});
    }
    for (uint16_t id : {11004, 11005, 12004, 12005, 13004, 13005, 14004, 14005})
        records.push_back({id, std::vector<uint8_t>(8, 7)});
    Put("param.prm", ParamImage(records, 4096));

    // The rows: first the received text, which is no valid code (refused),
    // then empty (refused), then a new code, registered after both questions.
    std::vector<std::string> attempts = {std::string(24, 'A'), "", code};
    std::vector<bool> results;
    std::vector<TParamRecordList> setAfter;
    fhost.rankEntry = [&] {
        for (const std::string& text : attempts) {
            THeadRankRows rows;
            rows.Received[0] = std::string(24, 'A');
            rows.Texts[0] = text;
            int type = 0;
            results.push_back(RegisterRankRows(fctx, rows, 24, type));
            // A copy after each attempt, since the third one changes the set and would hide
            // whether the refused ones had touched it.
            setAfter.push_back(paramSet2.Records);
        }
        return results.back();
    };
    // Five boxes: the start question, one error box for each of the two refused rows, and the two
    // questions before the third row is registered, the last of which is answered Yes.
    Answer({IDOK, IDOK, IDOK, IDOK, IDYES});
    RegisterHeadRanks(fctx);
    ASSERT_EQ(results, (std::vector<bool>{false, false, true}));
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), Id(MSGBOX_HRNKENT_UNJUST_FORMAT)), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), Id(MSGBOX_HRNKENT_NOT_INPUT_EDIT)), texts.end());
    // A refused row neither adds nor removes a record, and the next line shows that it leaves the
    // old code in place.
    EXPECT_EQ(setAfter[0].size(), records.size());
    EXPECT_EQ(setAfter[1][1].Data, std::vector<uint8_t>(24, 'A'));

    TZUFParamData sent;
    sent.Image = Got("param.prm");
    ASSERT_TRUE(sent.Parse(ImageTexts()));
    // Guards the index 7 used below.
    ASSERT_GE(sent.Records.size(), 8u);
    EXPECT_EQ(std::string(sent.Records[1].Data.begin(), sent.Records[1].Data.end()), code);
    EXPECT_EQ(std::string(sent.Records[2].Data.begin(), sent.Records[2].Data.end()), code);  // one head, two slots
    // Counters 4, 5, 3: the newest is 701, so the entry replaces 702.
    const TParamRecord& ring = sent.Records[7];
    ASSERT_EQ(ring.ID, 702);
    // The newest counter was 5, so the new entry gets 6. It overwrites the record with counter 3,
    // the oldest of the three.
    EXPECT_EQ(ring.Data[0], 6);
    // The history keeps the code that was replaced, not the new one: the 24 characters from byte 8
    // up to byte 31 are the old row of A's.
    EXPECT_EQ(std::string(ring.Data.begin() + 8, ring.Data.begin() + 32), std::string(24, 'A'));
    // Index 5 is record 700, which keeps its counter 4, so the other entries of the history stay
    // as they were.
    EXPECT_EQ(sent.Records[5].Data[0], 4);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_HDRANK_ENT_FIN));
}

TEST_F(ServiceFunctionsSim, BootCodeRunsOnTheSerialLink)
{
    TTempDir in;
    WriteBytes(in / "boot.raw", {1, 2, 3});
    prompt.QueuePath((in / "boot.raw").string());
    Answer({IDOK});
    InstallBootCode(fctx);
    EXPECT_EQ(fhost.jobs, std::vector<int>{CJ_BOOT_INSTALL});
    EXPECT_EQ(fhost.jobImage, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(comm.LinkKind, 0);
    // The folder of the chosen file is remembered, without the file's name.
    EXPECT_EQ(settings.BCPass, in.Path().string());
    // The main window is dimmed for the job and brought back after it. A missing second entry
    // would mean that it stays dimmed.
    EXPECT_EQ(fhost.dims, (std::vector<bool>{true, false}));
    EXPECT_EQ(Texts().back(), Id(MSGBOX_BTCD_UL_FIN));

    prompt.Clear();
    // Any count from 0 up is taken as entered, and it must reach the job unchanged. The job then
    // fails, so it has been started but no completion box may follow.
    fhost.eraseCount = 71;
    fhost.jobState = CJS_ERROR;
    Answer({IDOK});
    EraseBootCode(fctx);
    EXPECT_EQ(fhost.jobCount, 71);
    EXPECT_FALSE(Shown(MSGBOX_BTCD_ERS_FIN));
}

TEST_F(ServiceFunctionsSim, NvramClearWritesAnEmptyImageOfTheSameSize)
{
    // Four times the size used in the set-up, so the test fails if the function sends a fixed size
    // instead of the printer's own.
    Put("param.prm", ParamImage({SerialRecord("XQ7A123456")}, 16384));
    Answer({IDOK, IDOK});
    ClearNvram(fctx);
    const std::vector<uint8_t> sent = Got("param.prm");
    ASSERT_EQ(sent.size(), 16384u);
    TZUFParamData set;
    set.Image = sent;
    // The cleared image must still be readable as a parameter image. It is one without records,
    // not just a block of bytes of the right length.
    ASSERT_TRUE(set.Parse(ImageTexts()));
    EXPECT_TRUE(set.Records.empty());
    EXPECT_EQ(Texts().back(), Id(MSGBOX_NVRAM_INIT_FIN));

    // Print mode: the mode box and no transfer of param.prm at all.
    Put("Ope.mod", Bytes("PR"));
    prompt.Clear();
    // The count is taken before the run and must not move. This also rules out a mere read, which
    // comparing the file's contents would miss.
    const int reads = sim.Requests("param.prm");
    Answer({IDOK, IDOK});
    ClearNvram(fctx);
    EXPECT_TRUE(Shown(MSGBOX_OPEMODE_NOT_BM));
    EXPECT_EQ(sim.Requests("param.prm"), reads);
}

TEST_F(ServiceFunctionsSim, BoardManagerSwitchWaitsForTheNewMode)
{
    Put("Ope.mod", Bytes("PR"));
    Answer({IDOK});
    SwitchToBoardManagerMode(fctx);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_BMMODESW_FIN));
    EXPECT_EQ(functionPrinter.RebootRequests(), 1);
    // The first poll comes without a pause. Poll, pause, poll, pause, poll: three polls cost two
    // pauses.
    EXPECT_EQ(slept, 2 * kBmSwitchPollPauseMs);  // BM at the third poll
    EXPECT_EQ(host.open, 0);

    // Already in BM: no request.
    prompt.Clear();
    SwitchToBoardManagerMode(fctx);
    // The current mode is looked at before the question, so no answer is queued and the number of
    // restart requests stays at 1.
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_BMMODESW_ALREADY_BM)});
    EXPECT_EQ(functionPrinter.RebootRequests(), 1);
}

TEST_F(ServiceFunctionsSim, BoardManagerSwitchRefusals)
{
    // Each case sets the options it names and leaves the others at their defaults. Mode "IS" is
    // turned down for the mode itself, while "PR", "DG" and "MT" get as far as the request and
    // fail there or later.
    struct Case {
        const char* what;
        std::string mode;
        TFunctionPrinterOptions options;
        int box;
    } cases[] = {
        {"other mode", "IS", {}, MSGBOX_BMMODESW_SUMODE_NG},
        {"firmware without the request", "PR", {.rebootSupported = false}, MSGBOX_BMMODESW_FWNONSPT},
        {"short reply", "DG", {.rebootReplySize = 20}, MSGBOX_BMMODESW_FWNONSPT},
        {"declined", "MT", {.rebootAnswer = 1}, MSGBOX_BMMODESW_SWITCH_NG},
        {"never comes back", "PR", {.restartReads = -1}, MSGBOX_BMMODESW_BMREBOOT_NG},
    };
    for (const Case& c : cases) {
        Put("Ope.mod", Bytes(c.mode));
        functionPrinter.SetOptions(c.options);
        prompt.Clear();
        // Set back for each case, so that the total checked after the loop belongs to the last one
        // alone.
        slept = 0;
        Answer({IDOK});
        SwitchToBoardManagerMode(fctx);
        EXPECT_EQ(Texts().back(), Id(c.box)) << c.what;
        EXPECT_EQ(prompt.Boxes().back().caption, "BM switch") << c.what;
        EXPECT_EQ(host.open, 0) << c.what;
    }
    // The printer that never comes back uses up all polls, with a pause for each of them.
    EXPECT_EQ(slept, kBmSwitchPolls * kBmSwitchPollPauseMs);
}

TEST_F(ServiceFunctionsSim, BoardManagerSwitchPollsAreTimeBound)
{
    // Each poll costs 10 s (a printer that answers busy until the retries run
    // out): the wait still ends within the bound, with the error box.
    Put("Ope.mod", Bytes("PR"));
    // The printer accepts the restart but never reports the new mode, so the time limit has to end
    // the wait.
    functionPrinter.SetOptions({.restartReads = -1});
    transfer.Pause = [this](int) { clock += std::chrono::seconds(10); };
    Busy("Ope.mod", 1);  // the first read answers busy once, then PR
    Answer({IDOK});
    // Replaces the fixture's pause: each one now costs 10 s of simulated time, whatever length the
    // function asks for. The number of polls alone would let the wait run far too long.
    fctx.Sleep = [this](int) { clock += std::chrono::seconds(10); };
    SwitchToBoardManagerMode(fctx);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_BMMODESW_BMREBOOT_NG));
    // The limit can be passed by the step under way when it expires. The extra 20 s leave room for
    // two steps of 10 s, one pause between polls and one within a transfer.
    EXPECT_LE(clock.time_since_epoch(), std::chrono::steady_clock::duration(kBmSwitchTimeBound + std::chrono::seconds(20)));
}

TEST_F(ServiceFunctionsSim, MaintenanceBundleFromThePrinter)
{
    Put("serialnum", Bytes("XQ7A123456"));
    Put("maintlog.txt", Bytes("log lines"));
    // An empty answer is a valid piece and not a failure: the bundle is still completed.
    Put("gethistory", {});
    Put("getparam", Pattern(700, 3));
    TTempDir out;
    Answer({IDOK});
    // The folder choice takes its path from the same queue as the file dialogs.
    prompt.QueuePath(out.Path().string());
    BuildGlpm(fctx);
    ASSERT_EQ(Texts().back(), Id(MSGBOX_GT_GLPM_OBTAIN_FIN));
    std::vector<fs::path> folders(fs::directory_iterator(out.Path()), fs::directory_iterator{});
    ASSERT_EQ(folders.size(), 1u);
    // The name of the new folder, serial number first, is also the name of the three files in it,
    // which differ by their extension.
    const std::string stem = folders[0].filename().string();
    EXPECT_EQ(stem.substr(0, 11), "XQ7A123456_");
    EXPECT_EQ(ReadBytes(folders[0] / (stem + ".txt")), Bytes("log lines"));
    EXPECT_TRUE(ReadBytes(folders[0] / (stem + ".flog")).empty());
    // The bundle is decoded again rather than compared as bytes, so the test checks its contents.
    // The third piece, index 2, is the printer's getparam answer.
    TGlpmBundle bundle;
    ASSERT_EQ(DecodeGlpmBundle(ReadBytes(folders[0] / (stem + ".glpm")), bundle), TGlpmReadResult::Ok);
    EXPECT_EQ(bundle.SerialField, Bytes("XQ7A123456"));
    EXPECT_EQ(bundle.Pieces[2], Pattern(700, 3));
    // What is remembered is the folder made for this bundle, not the one the engineer chose above
    // it.
    EXPECT_EQ(settings.MIPass, folders[0].string());
    EXPECT_EQ(comm.RetryOnTimeout, 1);
}

TEST_F(ServiceFunctionsSim, MaintenanceBundleRefusals)
{
    TTempDir out;
    // "N/A" and a serial number of another model end before the folder choice.
    const std::pair<std::string, int> serials[] = {{"N/A", MSGBOX_LINK_MODEL_NOT_FOUND},
                                                   {"ZX7A000001", MSGBOX_PRINTER_SERIAL_MISMATCH}};
    for (const auto& [serial, box] : serials) {
        // Both answers arrive without an error, so it is their content that is refused. "N/A"
        // names no model, and ZX7 doesn't belong to the selected one.
        Put("serialnum", Bytes(serial));
        prompt.Clear();
        Answer({IDOK});
        BuildGlpm(fctx);
        EXPECT_EQ(Texts().back(), Id(box)) << serial;
        EXPECT_EQ(prompt.Dialogs().size(), 0u) << serial;
    }

    // A refused third piece: the two files, no bundle.
    Put("serialnum", Bytes("XQ7A123456"));
    Put("maintlog.txt", Bytes("x"));
    Put("gethistory", Bytes("y"));
    Refuse("getparam");
    prompt.Clear();
    Answer({IDOK});
    prompt.QueuePath(out.Path().string());
    BuildGlpm(fctx);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_RFN_NONSPT_ERR));
    std::vector<fs::path> files;
    // Just the extensions are compared, as the names depend on the run. They are sorted because a
    // directory is listed in no fixed order.
    for (const auto& e : fs::recursive_directory_iterator(out.Path()))
        if (e.is_regular_file())
            files.push_back(e.path().extension());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{".flog", ".txt"}));

    // No answer to the serial-number read: at its first time-out, box 1301,
    // and the resend permission is given back.
    ResetScript();
    Silent("serialnum");
    prompt.Clear();
    Answer({IDOK});
    BuildGlpm(fctx);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PACK_COMM_ERR));
    // The counter runs on through ResetScript, so the earlier runs of this test are part of it.
    EXPECT_EQ(sim.Requests("serialnum"), 3 + 1);  // the three runs before, then one request without resends
    EXPECT_EQ(comm.RetryOnTimeout, 1);
}

TEST_F(ServiceFunctionsSim, ImagePackageSendsTheFileAsIdpAl)
{
    TTempDir in;
    WriteBytes(in / "pack.idp", Pattern(1500, 9));
    prompt.QueuePath((in / "pack.idp").string());
    Answer({IDOK});
    InstallImagePackage(fctx);
    // The name on the printer is fixed, whatever the chosen file is called, and the bytes arrive
    // unchanged.
    EXPECT_EQ(Got("idp.al"), Pattern(1500, 9));
    EXPECT_EQ(Texts().back(), Id(MSGBOX_DATA_SEND_FIN));

    Refuse("idp.al", "Not allowed to write");
    prompt.Clear();
    prompt.QueuePath((in / "pack.idp").string());
    Answer({IDOK});
    InstallImagePackage(fctx);
    // The same refusal that the clock function reports as a communication error is reported here
    // as not supported.
    EXPECT_EQ(Texts().back(), Id(MSGBOX_RFN_NONSPT_ERR));
}

TEST_F(ServiceFunctionsSim, RemoteDiagnosisPackageIsSaved)
{
    TTempDir out;
    Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x36, {0, 0, 0, 2}}}, 4096));
    prompt.QueuePath((out / "p.rdi").string());
    EXPECT_EQ(GetRemoteDiagnosisInfo(fctx), 0);
    EXPECT_EQ(ReadBytes(out / "p.rdi"), Bytes("RDI"));
    EXPECT_EQ(fhost.packageTags, std::vector<std::string>{"WYK_AC_025"});
    EXPECT_EQ(prompt.Dialogs().back().fileName.substr(0, 11), "XQ7A123456_");
    EXPECT_EQ(settings.PiePath, out.Path().string());

    // The package is still filled in but the result says that it failed, and the result is what
    // counts. No path is queued for this run.
    fhost.packageResult = 0;
    prompt.Clear();
    EXPECT_EQ(GetRemoteDiagnosisInfo(fctx), 1);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PINFOBU_BKUP_FAIL));
}

TEST_F(ServiceFunctionsSim, RemoteDiagnosisOfTheSimulatedPrinterIsSavedWholeAndReadsBack)
{
    TTempDir backup, out;
    TFixedReportHost reportHost;
    reportHost.folder = backup.Path().string();
    TTolvLinkage report(&reportHost);
    // Hands the build to the real report code in place of the three fixed bytes. The lambda refers
    // to locals of this test, so it may be called just as long as they live.
    fhost.builder = [&](const std::string& tag, std::vector<uint8_t>& package) {
        return report.BuildRdiPackage(ctx, tag, package);
    };
    Put("errlog.hst", {0x31, 0x28, 0x00, 0x01, 0, 0, 0, 0, 0x12, 0x34});
    Put("Sys.rpt", std::vector<uint8_t>(16384, 0x5A));
    Put("event.iq", Bytes("event log"));
    Put("PnlDt", std::vector<uint8_t>(208, 0x21));
    prompt.QueuePath((out / "p.rdi").string());
    ASSERT_EQ(GetRemoteDiagnosisInfo(fctx), 0);
    EXPECT_EQ(prompt.Dialogs().back().fileName.substr(0, 11), "XQ7A123456_");

    // The file is read back with the same report object, so writing and reading are checked
    // against each other, down to the serial number in the header and in the data.
    const std::vector<uint8_t> saved = ReadBytes(out / "p.rdi");
    rdihd_data_struct header;
    picsv_data_struct data;
    ASSERT_EQ(report.ReadRdiFile(header, data, saved), 1);
    EXPECT_EQ(header.serial_no, "XQ7A123456");
    EXPECT_EQ(data.prtinfo.serial_number, "XQ7A123456");
    std::vector<uint8_t> bytes, panel, event, monitoring, reportPart;
    ASSERT_EQ(report.SplitRdiPackage(bytes, reportPart, panel, event, monitoring, saved), 1);
    EXPECT_EQ(event, Bytes("event log"));
    EXPECT_EQ(monitoring.size(), kRdiMonitoringPartSize);
    // The panel part is larger than the 208 bytes put into the printer, so its size is not that of
    // the raw file.
    EXPECT_EQ(panel.size(), 224u);
    // Only the package is left: no working report, no half-written file.
    EXPECT_TRUE(fs::is_empty(backup.Path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1);

    // A failed build saves nothing and says so.
    Refuse("errlog.hst");
    prompt.Clear();
    // A path is ready, so the missing file shows that the function didn't save and not that nobody
    // chose a name. The working folder must be empty after a failure too.
    prompt.QueuePath((out / "q.rdi").string());
    EXPECT_EQ(GetRemoteDiagnosisInfo(fctx), 1);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PINFOBU_BKUP_FAIL));
    EXPECT_FALSE(fs::exists(out / "q.rdi"));
    EXPECT_TRUE(fs::is_empty(backup.Path()));
}

TEST_F(ServiceFunctionsSim, ExitOffersTheBackupWhileLinked)
{
    // The label "-" means that no printer is linked. The question is then whether to exit at all,
    // and No gives 1, which keeps the program open.
    ctx.SerialLabel = "-";
    Answer({IDNO});
    EXPECT_EQ(ConfirmExit(fctx), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_WYK_EXIT_CONF)});

    ctx.SerialLabel = "XQ7A123456";
    host.backupResult = 0;
    prompt.Clear();
    Answer({IDYES});
    // A failed backup also gives 1, so the engineer can try again before leaving.
    EXPECT_EQ(ConfirmExit(fctx), 1);
    EXPECT_EQ(ctx.ActionTag, "WYK_AC_026");
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PINFOBU_BKUP_FAIL));

    host.backupResult = 1;
    prompt.Clear();
    Answer({IDYES});
    EXPECT_EQ(ConfirmExit(fctx), 0);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_WYK_EXIT_PRNINFOBU_FIN));
    prompt.Clear();
    // While linked, the question is about the backup. No declines just that and the exit goes
    // ahead with 0, unlike the No without a linked printer.
    Answer({IDNO});
    EXPECT_EQ(ConfirmExit(fctx), 0);
}

}  // namespace ServiceFunctionsSimTest
