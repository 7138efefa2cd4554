// Every serial job run through the job routine against the scripted peer on
// a pseudo-terminal: the bytes on the line, the outcome in the state word,
// the boxes, the buffers and the port after the job.
#include "PtyPair.h"
#include "SerialPeer.h"
#include "common/BigEndian.h"
#include "serial/Comm.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TestBytes.h"
#include "transport/CommJobRoutine.h"
#include "transport/serial/TransferSerialHost.h"
#include "ui/WorkScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <functional>
#include <string>

namespace SerialJobsTest {

using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

uint8_t Sum(const Bytes& b, size_t from = 0, size_t count = SIZE_MAX)
{
    uint8_t s = 0;
    for (size_t i = from; i < b.size() && i - from < count; ++i)
        s = static_cast<uint8_t>(s + b[i]);
    return s;
}

struct TProgress {
    int min, max, pos;
};

// The communication dialog as the serial jobs see it.
class TRecordingView final : public TTransferView, public TSerialJobView {
public:
    void ShowStatus(const std::string& text) override
    {
        statuses.push_back(text);
        if (onStatus)
            onStatus();
    }
    void ShowProgress(int min, int max, int pos) override
    {
        progress.push_back({min, max, pos});
        if (onProgress)
            onProgress(progress.back());
    }
    void SetStatusColour(uint32_t colour) override { colours.push_back(colour); }

    std::vector<std::string> statuses;
    std::vector<TProgress> progress;
    std::vector<uint32_t> colours;
    std::function<void()> onStatus;
    std::function<void(const TProgress&)> onProgress;
};

// Long enough that a busy machine (the suite run with three times as many
// jobs as cores) never delays the peer past it.
constexpr int kTimeoutMs = 1500;

class SerialJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        comm.SelectPort(pty.SlavePath());
        comm.TimeoutMs = kTimeoutMs;
        ctx.LinkKind = 0;
        ctx.JobStartWaitMs = 0;
        ctx.View = &view;
        host.View = &view;
        InstallSerialLink(&host, config);
    }
    void TearDown() override
    {
        InstallSerialLink(nullptr);
        peer.Stop();
    }

    // Runs the job against the peer and returns the state word it left.
    // arm, when given, sets the view's hooks for this run.
    int Run(int job, TPeerRole role, const TPeerScript& script = {}, const std::function<void()>& arm = {})
    {
        pty.Flush();
        prompt.Clear();
        view = TRecordingView{};
        if (arm)
            arm();
        peer.Start(role, script);
        routine.SetJob(job);
        routine.Run();
        peer.Stop();
        EXPECT_FALSE(comm.IsOpen()) << "job " << job << " left the port open";
        sent = peer.Received();
        return ctx.State.load();
    }

    // An arm for Run that cancels the job when the progress bar reaches pos
    // (of max; of any maximum when max is 0).
    std::function<void()> CancelAtProgress(int max, int pos)
    {
        return [this, max, pos] {
            view.onProgress = [this, max, pos](const TProgress& p) {
                if ((max == 0 || p.max == max) && p.pos == pos)
                    routine.Cancel();
            };
        };
    }

    // The flags of the one box shown; 0 when there was none or more than one.
    unsigned OneBox() const
    {
        const auto boxes = prompt.Boxes();
        return boxes.size() == 1 ? (boxes[0].flags | 0x1000) : 0;
    }

    TPtyPair pty;
    Comm comm{pty.SlavePath()};
    TSerialPeer peer{pty};
    TTransferContext ctx;
    TTransferSerialHost host{ctx, &comm};
    TRecordingView view;
    TCommJobRoutine routine{ctx};
    TScriptedPrompt prompt;
    TSerialJobConfig config = TSerialJobConfig::WithoutWaits();
    Bytes sent;  // what the host sent during the last Run
};

constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR | 0x1000;
constexpr unsigned kInfoBox = MB_OK | MB_ICONINFORMATION | 0x1000;
constexpr unsigned kWarningBox = MB_OK | MB_ICONWARNING | 0x1000;

// ---- Jobs 0 to 5: the two-letter framed protocol ------------------------------------

TEST_F(SerialJobs, ParamReadTakesTheTextUpToItsZeroThenTheImage)
{
    TPeerScript s;
    s.VuText = B("V1.23") + Bytes{0} + B("junk");
    s.PuData = Pattern(300, 1);
    EXPECT_EQ(Run(CJ_SERIAL_PARAM_READ, TPeerRole::Printer, s), CJS_DONE);
    EXPECT_EQ(host.ParamTextOwn, "V1.23");
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ParamSet1), s.PuData);
    EXPECT_EQ(sent, B("VU") + Bytes{0x55} + Be32Bytes(10) + B("PU") + Bytes{0x55} + Be32Bytes(300));
    EXPECT_TRUE(prompt.Boxes().empty());
    EXPECT_TRUE(peer.Errors().empty());
    // The bar stays at 0 during the text and moves once per image byte.
    ASSERT_FALSE(view.progress.empty());
    EXPECT_EQ(view.progress.back().max, 300);
    EXPECT_EQ(view.progress.back().pos, 299);
    int textMoves = 0;
    for (const auto& p : view.progress)
        textMoves += p.max == 10 && p.pos != 0;
    EXPECT_EQ(textMoves, 0);
}

TEST_F(SerialJobs, ParamReadGoesOnWithTheImageWhenTheTextIsNotAnswered)
{
    host.ParamTextOwn = "kept";
    TPeerScript s;
    s.Replies["VU.ready"] = kPeerSilent;
    s.PuData = Pattern(40, 2);
    EXPECT_EQ(Run(CJ_SERIAL_PARAM_READ, TPeerRole::Printer, s), CJS_DONE);
    EXPECT_EQ(host.ParamTextOwn, "kept");
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ParamSet1), s.PuData);
    EXPECT_EQ(sent, B("VUPU") + Bytes{0x55} + Be32Bytes(40));
}

TEST_F(SerialJobs, ASumMismatchLeavesTheTargetUntouched)
{
    ctx.Buffer(TJobBuffer::ParamSet1) = B("old image");
    TPeerScript s;
    s.VuText = B("T");
    s.PuData = Pattern(20, 3);
    s.Replies["PU.sum"] = Sum(s.PuData) ^ 0x01;
    EXPECT_EQ(Run(CJ_SERIAL_PARAM_READ, TPeerRole::Printer, s), CJS_ERROR);
    EXPECT_EQ(host.LastMessageId, 1584);
    EXPECT_EQ(OneBox(), kErrorBox);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ParamSet1), B("old image"));
    EXPECT_EQ(host.ParamTextOwn, "T");  // the text was already handed over
}

TEST_F(SerialJobs, HistoryAndRippleReadsHandOverWhatThePrinterSent)
{
    TPeerScript s;
    s.HuData = Pattern(77, 4);
    s.RuData = Pattern(8192, 5);
    EXPECT_EQ(Run(CJ_SERIAL_HISTORY_READ, TPeerRole::Printer, s), CJS_DONE);
    // The history keeps the printer's sum byte after the data.
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ErrorHistory), s.HuData + Bytes{Sum(s.HuData)});
    EXPECT_EQ(ctx.ErrorHistoryReceived, 1);
    EXPECT_EQ(sent, B("HU") + Bytes{0x55} + Be32Bytes(77));

    EXPECT_EQ(Run(CJ_SERIAL_RIPPLE_READ, TPeerRole::Printer, s), CJS_DONE);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::SpeedRipple), s.RuData);
    EXPECT_EQ(ctx.SpeedRippleReceived, 1);

    // A length of 0: no data byte, the sum 0, the history holds the sum alone.
    s.HuData.clear();
    EXPECT_EQ(Run(CJ_SERIAL_HISTORY_READ, TPeerRole::Printer, s), CJS_DONE);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ErrorHistory), Bytes{0x00});
}

TEST_F(SerialJobs, ParamWriteSendsLengthDataAndSum)
{
    ctx.Buffer(TJobBuffer::ParamSet1) = Pattern(1000, 6);
    EXPECT_EQ(Run(CJ_SERIAL_PARAM_WRITE, TPeerRole::Printer), CJS_DONE);
    const Bytes image = ctx.Buffer(TJobBuffer::ParamSet1);
    EXPECT_EQ(sent, B("PD") + Be32Bytes(1000) + image + Bytes{Sum(image)});
    EXPECT_EQ(peer.Written(), image);
    EXPECT_EQ(view.progress.back().max, 1000);
    EXPECT_EQ(view.progress.back().pos, 999);

    ctx.Buffer(TJobBuffer::ParamSet1).clear();
    EXPECT_EQ(Run(CJ_SERIAL_PARAM_WRITE, TPeerRole::Printer), CJS_DONE);
    EXPECT_EQ(sent, B("PD") + Be32Bytes(0) + Bytes{0x00});
}

TEST_F(SerialJobs, BootImageGoesInAcknowledgedBlocksOf4096)
{
    const Bytes image = Pattern(4097, 7);
    ctx.Buffer(TJobBuffer::BootImage) = image;
    EXPECT_EQ(Run(CJ_SERIAL_FLASH_DATA, TPeerRole::Printer), CJS_DONE);
    EXPECT_EQ(sent, B("FD") + Be32Bytes(4097) + image);
    EXPECT_EQ(peer.Written(), image);
    EXPECT_TRUE(ctx.Buffer(TJobBuffer::BootImage).empty());
    EXPECT_EQ(view.progress.back().pos, 4097);
    EXPECT_EQ(view.progress.back().max, 4097);

    EXPECT_EQ(Run(CJ_SERIAL_FLASH_DATA, TPeerRole::Printer), CJS_DONE);  // empty image
    EXPECT_EQ(sent, B("FD") + Be32Bytes(0));
}

TEST_F(SerialJobs, HistoryEraseConfirmsAndShowsAFullBar)
{
    EXPECT_EQ(Run(CJ_SERIAL_HISTORY_ERASE, TPeerRole::Printer), CJS_DONE);
    EXPECT_EQ(sent, B("HE") + Bytes{0x55});
    ASSERT_EQ(view.progress.size(), 1u);
    EXPECT_EQ(view.progress[0].max, 100);
    EXPECT_EQ(view.progress[0].pos, 1000);
    EXPECT_EQ(peer.Events(), std::vector<std::string>{"HE erased"});
}

TEST_F(SerialJobs, EveryFramedFailureEndsWithItsMessageOneBoxAndTheStateError)
{
    struct Case {
        int job;
        std::string step;
        int reply;
        int message;
    };
    const Case cases[] = {
        // No reply, and a wrong reply, to each command.
        {CJ_SERIAL_PARAM_READ, "PU.ready", kPeerSilent, 1549},
        {CJ_SERIAL_PARAM_WRITE, "PD.ready", kPeerSilent, 1550},
        {CJ_SERIAL_FLASH_DATA, "FD.ready", kPeerSilent, 1551},
        {CJ_SERIAL_HISTORY_READ, "HU.ready", kPeerSilent, 1552},
        {CJ_SERIAL_HISTORY_ERASE, "HE.ready", kPeerSilent, 1553},
        {CJ_SERIAL_RIPPLE_READ, "RU.ready", kPeerSilent, 1554},
        {CJ_SERIAL_PARAM_READ, "VU.ready", 0x12, 1571},
        {CJ_SERIAL_PARAM_READ, "PU.ready", 0x12, 1572},
        {CJ_SERIAL_PARAM_WRITE, "PD.ready", 0x12, 1573},
        {CJ_SERIAL_FLASH_DATA, "FD.ready", 0x12, 1574},
        {CJ_SERIAL_HISTORY_READ, "HU.ready", 0x12, 1575},
        {CJ_SERIAL_HISTORY_ERASE, "HE.ready", 0x12, 1576},
        {CJ_SERIAL_RIPPLE_READ, "RU.ready", 0x00, 1577},
        {CJ_SERIAL_RIPPLE_READ, "RU.ready", 0x88, 1586},
        // Lengths, data and sums from the printer.
        {CJ_SERIAL_PARAM_READ, "PU.len2", kPeerSilent, 1561},
        {CJ_SERIAL_PARAM_READ, "VU.data2", kPeerSilent, 1560},
        {CJ_SERIAL_PARAM_READ, "PU.data3", kPeerSilent, 1564},
        {CJ_SERIAL_HISTORY_READ, "HU.data3", kPeerSilent, 1564},
        {CJ_SERIAL_RIPPLE_READ, "RU.data3", kPeerSilent, 1562},
        {CJ_SERIAL_HISTORY_READ, "HU.sum", kPeerSilent, 1563},
        // Lengths and replies to the host's data.
        {CJ_SERIAL_PARAM_WRITE, "PD.echo3", kPeerSilent, 1566},
        {CJ_SERIAL_PARAM_WRITE, "PD.echo4", 0x77, 1578},
        {CJ_SERIAL_PARAM_WRITE, "PD.final", kPeerSilent, 1558},
        {CJ_SERIAL_PARAM_WRITE, "PD.final", 0x00, 1579},
        {CJ_SERIAL_FLASH_DATA, "FD.ack1", kPeerSilent, 1559},
        {CJ_SERIAL_FLASH_DATA, "FD.ack1", 0x55, 1580},
        // The device goes away in the middle of the data.
        {CJ_SERIAL_PARAM_READ, "PU.data2", kPeerVanish, 1544},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step + " " + std::to_string(c.reply));
        TPeerScript s;
        s.VuText = B("text");
        s.PuData = s.HuData = s.RuData = Pattern(8, 8);
        s.Replies[c.step] = c.reply;
        ctx.Buffer(TJobBuffer::ParamSet1) = Pattern(8, 9);
        ctx.Buffer(TJobBuffer::BootImage) = Pattern(8, 9);
        ctx.Buffer(TJobBuffer::ErrorHistory) = B("old");
        ctx.Buffer(TJobBuffer::SpeedRipple) = B("old");
        EXPECT_EQ(Run(c.job, TPeerRole::Printer, s), CJS_ERROR);
        EXPECT_EQ(host.LastMessageId, c.message);
        EXPECT_EQ(OneBox(), kErrorBox);
        EXPECT_EQ(ctx.Buffer(TJobBuffer::ErrorHistory), B("old"));
        EXPECT_EQ(ctx.Buffer(TJobBuffer::SpeedRipple), B("old"));
        if (c.reply == kPeerVanish)
            break;  // the line is gone
    }
}

TEST_F(SerialJobs, ALengthBeyondTheJobsBoundEndsTheJobBeforeAnyDataIsRead)
{
    config.MaxHistoryLength = 4096;
    InstallSerialLink(&host, config);
    ctx.Buffer(TJobBuffer::ErrorHistory) = B("old");
    TPeerScript s;
    s.AnnouncedLength["HU"] = 0xFFFFFFF0;
    EXPECT_EQ(Run(CJ_SERIAL_HISTORY_READ, TPeerRole::Printer, s), CJS_ERROR);
    EXPECT_EQ(host.LastMessageId, 1544);
    EXPECT_EQ(OneBox(), kErrorBox);
    EXPECT_EQ(sent, B("HU") + Bytes{0x55} + Be32Bytes(0xFFFFFFF0));
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ErrorHistory), B("old"));

    // The bound itself is still accepted.
    s.HuData = Pattern(4096, 10);
    s.AnnouncedLength.clear();
    EXPECT_EQ(Run(CJ_SERIAL_HISTORY_READ, TPeerRole::Printer, s), CJS_DONE);
}

TEST_F(SerialJobs, APortThatCannotBeOpenedGivesOneBoxAndNoByte)
{
    comm.PortIndex = -1;
    for (int job = CJ_SERIAL_PARAM_READ; job <= CJ_BOOT_FLASH_WRITE; ++job) {
        SCOPED_TRACE(job);
        EXPECT_EQ(Run(job, TPeerRole::Printer), CJS_ERROR);
        EXPECT_EQ(host.LastMessageId, 1542);
        EXPECT_EQ(OneBox(), kErrorBox);
        EXPECT_TRUE(sent.empty());
    }
}

// ---- Cancels ----------------------------------------------------------------------

TEST_F(SerialJobs, CancelWhileThePrinterSendsTellsItToStopAndEndsAsAnError)
{
    ctx.Buffer(TJobBuffer::ParamSet1) = B("old");
    TPeerScript s;
    s.Replies["VU.ready"] = kPeerSilent;
    s.PuData = Pattern(200, 11);
    s.ByteDelayMs = 2;
    const int state = Run(CJ_SERIAL_PARAM_READ, TPeerRole::Printer, s, CancelAtProgress(200, 20));
    EXPECT_EQ(state, CJS_ERROR);
    EXPECT_EQ(host.LastMessageId, 1546);
    EXPECT_EQ(OneBox(), kErrorBox);  // no cancel box from the routine after 40
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), 0xFF);
    EXPECT_EQ(sent, B("VUPU") + Bytes{0x55} + Be32Bytes(200) + Bytes{0xFF});
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ParamSet1), B("old"));
}

TEST_F(SerialJobs, CancelWhileTheHostSendsClosesThePortWithoutAbortByte)
{
    ctx.Buffer(TJobBuffer::ParamSet1) = Pattern(500, 12);
    const int state = Run(CJ_SERIAL_PARAM_WRITE, TPeerRole::Printer, {}, CancelAtProgress(500, 10));
    EXPECT_EQ(state, CJS_CANCEL);
    // Command, length and the data bytes up to the one after which the cancel was seen.
    EXPECT_EQ(sent, B("PD") + Be32Bytes(500) + Bytes(ctx.Buffer(TJobBuffer::ParamSet1).begin(),
                                                 ctx.Buffer(TJobBuffer::ParamSet1).begin() + 11));
    EXPECT_EQ(OneBox(), kInfoBox);  // the routine's cancelled message alone
}

TEST_F(SerialJobs, CancelBetweenBootImageBlocksSendsTheAbortByte)
{
    const Bytes image = Pattern(3 * 4096, 13);
    ctx.Buffer(TJobBuffer::BootImage) = image;
    const int state = Run(CJ_SERIAL_FLASH_DATA, TPeerRole::Printer, {}, CancelAtProgress(0, 4096));
    EXPECT_EQ(state, CJS_ERROR);
    EXPECT_EQ(host.LastMessageId, 1546);
    EXPECT_EQ(sent, B("FD") + Be32Bytes(3 * 4096) + Bytes(image.begin(), image.begin() + 4096) + Bytes{0xFF});
}

TEST_F(SerialJobs, CancelAtTheStartOfEveryJobClosesThePortQuietly)
{
    for (int job = CJ_SERIAL_PARAM_READ; job <= CJ_BOOT_FLASH_WRITE; ++job) {
        SCOPED_TRACE(job);
        ctx.Buffer(TJobBuffer::ScanBuffer) = B("old");
        const int state = Run(job, TPeerRole::Printer, {}, [&] {
            view.onStatus = [&] {
                if (view.statuses.size() == 1)
                    routine.Cancel();
            };
        });
        EXPECT_TRUE(sent.empty());
        if (job == CJ_QR_SCAN) {
            // The scan reports the cancel itself and ends as an error.
            EXPECT_EQ(state, CJS_ERROR);
            EXPECT_EQ(host.LastMessageId, 1546);
            EXPECT_EQ(ctx.Buffer(TJobBuffer::ScanBuffer), B("old"));
        } else {
            EXPECT_EQ(state, CJS_CANCEL);
        }
        EXPECT_EQ(OneBox(), kInfoBox);
    }
}

// A serial port that logs every byte the jobs write on the line.
class TLoggingPort final : public TCommPort {
public:
    explicit TLoggingPort(TCommPort& port) : port_(port) {}
    bool Open() override { return port_.Open(); }
    void Close() override { port_.Close(); }
    int Write(const uint8_t* bytes, int count) override
    {
        {
            std::lock_guard l(m_);
            written_.insert(written_.end(), bytes, bytes + count);
        }
        return port_.Write(bytes, count);
    }
    int Read(uint8_t* buffer, int count) override { return port_.Read(buffer, count); }
    uint8_t LastStatus() const override { return port_.LastStatus(); }
    int GetTimeoutMs() const override { return port_.GetTimeoutMs(); }
    bool SetLineSpeed(int baud) override { return port_.SetLineSpeed(baud); }

    size_t Size() const
    {
        std::lock_guard l(m_);
        return written_.size();
    }
    // The bytes written from index on, in hexadecimal.
    std::string WrittenFrom(size_t index) const
    {
        std::lock_guard l(m_);
        std::string text;
        char hex[4];
        for (size_t i = index; i < written_.size(); ++i) {
            std::snprintf(hex, sizeof hex, " %02X", written_[i]);
            text += hex;
        }
        return text;
    }

private:
    TCommPort& port_;
    mutable std::mutex m_;
    std::vector<uint8_t> written_;
};

// A cancel pressed while a job shows the status of its next write (the window
// is serviced then) sends nothing more: neither that write nor any after it.
// The job ends cancelled, with the dialog's notice alone.
TEST_F(SerialJobs, ACancelWhileAJobShowsItsNextWriteSendsNothingMore)
{
    struct TCase {
        int job;
        TPeerRole role;
        int status;  // the status shown before the write
    };
    const TCase cases[] = {
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, 1528},  // the opening 0x55
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, 1539},  // the erase request
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, 1534},  // the image size
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, 1540},  // the first block
        {CJ_BOOT_ERASE, TPeerRole::BootCodeErase, 1528},
        {CJ_BOOT_ERASE, TPeerRole::BootCodeErase, 1539},  // the block count
        {CJ_SERIAL_PARAM_WRITE, TPeerRole::Printer, 1523},  // "PD"
        {CJ_SERIAL_HISTORY_ERASE, TPeerRole::Printer, 1532},  // the 0x55 after "HE"
    };
    TLoggingPort logging(comm);
    host.SerialPort = &logging;
    TPeerScript script;
    script.Handshake = 0xEE;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.job) + " at " + std::to_string(c.status));
        ctx.Buffer(TJobBuffer::BootImage) = Pattern(1000, 21);
        ctx.Buffer(TJobBuffer::ParamSet1) = Pattern(300, 22);
        size_t writtenAtCancel = 0;
        bool cancelled = false;
        const int state = Run(c.job, c.role, script, [&] {
            view.onStatus = [&] {
                if (cancelled || host.LastMessageId != c.status)
                    return;
                cancelled = true;
                writtenAtCancel = logging.Size();
                routine.Cancel();
            };
        });
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(logging.WrittenFrom(writtenAtCancel), "");
        EXPECT_EQ(state, CJS_CANCEL);
        EXPECT_EQ(OneBox(), kInfoBox);
    }
}

// ---- Job 6: the QR-code reader --------------------------------------------------

TEST_F(SerialJobs, ScanHandsOverTheLineWithoutItsCarriageReturn)
{
    Bytes long130 = Pattern(130, 14);
    for (auto& b : long130)
        if (b == 0x0D)
            b = 0x0A;
    const Bytes line48 = B("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijkl");
    struct Case {
        Bytes line;
        Bytes expected;
    };
    const Case cases[] = {
        {line48 + Bytes{0x0D}, line48},
        {long130, Bytes(long130.begin(), long130.begin() + 128)},  // the last 2 bytes are not read
        {Bytes{0x0D}, Bytes{}},
        {B("a\nb") + Bytes{0x0D, 'z'}, B("a\nb")},  // a line feed is data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.size());
        TPeerScript s;
        s.QrLine = c.line;
        EXPECT_EQ(Run(CJ_QR_SCAN, TPeerRole::QrReader, s), CJS_DONE);
        EXPECT_EQ(ctx.Buffer(TJobBuffer::ScanBuffer), c.expected);
        EXPECT_TRUE(sent.empty());  // the host only listens
        EXPECT_TRUE(prompt.Boxes().empty());
        EXPECT_EQ(view.colours, (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xC0C0C0}));
    }
}

TEST_F(SerialJobs, ScanTimeStoppingALineDropsItWithAWarning)
{
    ctx.Buffer(TJobBuffer::ScanBuffer) = B("old");
    TPeerScript s;
    s.QrLine = B("0123456789") + Bytes{0x0D};
    s.DelayBeforeMs["qr.6"] = kTimeoutMs + 150;
    EXPECT_EQ(Run(CJ_QR_SCAN, TPeerRole::QrReader, s), CJS_ERROR);
    EXPECT_EQ(host.LastMessageId, 1568);
    EXPECT_EQ(OneBox(), kWarningBox);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ScanBuffer), B("old"));
    EXPECT_EQ(view.colours.back(), 0xC0C0C0u);

    s.QrLine.clear();  // the reader sends nothing at all
    EXPECT_EQ(Run(CJ_QR_SCAN, TPeerRole::QrReader, s), CJS_ERROR);
    EXPECT_EQ(host.LastMessageId, 1568);
}

TEST_F(SerialJobs, ScanChecksTheDotPositionForHeadKindsOneAndFour)
{
    struct Case {
        int kind;
        size_t before;  // characters before the first '.', or npos for none
        bool passes;
    };
    const Case cases[] = {
        {1, 24, true}, {1, 23, false}, {1, std::string::npos, true},
        {4, 23, false}, {2, 23, true}, {0, 3, true},
    };
    host.RankDataLength = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.before));
        host.HeadKind = c.kind;
        ctx.Buffer(TJobBuffer::ScanBuffer) = B("old");
        Bytes line = c.before == std::string::npos ? B(std::string(30, 'R'))
                                                   : B(std::string(c.before, 'R') + ".5" + std::string(5, 'S'));
        TPeerScript s;
        s.QrLine = line + Bytes{0x0D};
        const int state = Run(CJ_QR_SCAN, TPeerRole::QrReader, s);
        if (c.passes) {
            EXPECT_EQ(state, CJS_DONE);
            EXPECT_EQ(ctx.Buffer(TJobBuffer::ScanBuffer), line);
        } else {
            EXPECT_EQ(state, CJS_ERROR);
            EXPECT_EQ(host.LastMessageId, 1663);
            EXPECT_EQ(OneBox(), kErrorBox);
            EXPECT_EQ(ctx.Buffer(TJobBuffer::ScanBuffer), B("old"));
        }
    }
}

TEST_F(SerialJobs, CancelDuringTheScanIsReportedByTheScanAsAnError)
{
    ctx.Buffer(TJobBuffer::ScanBuffer) = B("old");
    TPeerScript s;
    s.QrLine = B("12345") + Bytes{0x0D};
    s.StartDelayMs = 100;
    const int state = Run(CJ_QR_SCAN, TPeerRole::QrReader, s, [&] {
        view.onStatus = [&] {
            if (view.colours.size() == 2)  // lime: the engineer may scan now
                routine.Cancel();
        };
    });
    EXPECT_EQ(state, CJS_ERROR);
    EXPECT_EQ(host.LastMessageId, 1546);
    EXPECT_EQ(OneBox(), kInfoBox);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ScanBuffer), B("old"));
    EXPECT_EQ(view.colours.back(), 0xC0C0C0u);
}

// ---- Jobs 7 and 8: boot code ---------------------------------------------------------

TEST_F(SerialJobs, BootCodeInstallSendsTheImageInTheBlocksTheHandshakeChose)
{
    const Bytes image = Pattern(1030, 15);
    for (uint8_t handshake : {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00}) {
        SCOPED_TRACE(handshake);
        ctx.Buffer(TJobBuffer::BootImage) = image;
        TPeerScript s;
        s.Handshake = handshake;
        EXPECT_EQ(Run(CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, s), CJS_DONE);
        EXPECT_EQ(sent, (Bytes{0x55, 0x08} + Be32Bytes(1030) + image));
        EXPECT_EQ(peer.Written(), image);
        EXPECT_TRUE(ctx.Buffer(TJobBuffer::BootImage).empty());
        EXPECT_EQ(view.progress.back().pos, 1030);
    }
}

TEST_F(SerialJobs, BootCodeInstallFailuresEndWithTheirMessages)
{
    struct Case {
        std::string step;
        int reply;
        int message;
    };
    const Case cases[] = {
        {"boot.handshake", kPeerSilent, 1555}, {"boot.handshake", 0x12, 1581},
        {"boot.erase", kPeerSilent, 1556},     {"boot.erase", 0x01, 1547},
        {"boot.erase", 0x02, 1582},            {"boot.echo2", kPeerSilent, 1566},
        {"boot.echo4", 0x99, 1578},            {"boot.sum2", kPeerSilent, 1567},
        {"boot.sum2", 0x00, 1585},             {"boot.final", kPeerSilent, 1557},
        {"boot.final", 0x04, 1548},            {"boot.final", 0x00, 1583},
    };
    const Bytes image = Pattern(10, 16);  // 5 blocks of 2 with handshake 0xBB
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step + " " + std::to_string(c.reply));
        ctx.Buffer(TJobBuffer::BootImage) = image;
        TPeerScript s;
        s.Handshake = 0xBB;
        if (c.step == "boot.handshake")
            s.Handshake = static_cast<uint8_t>(c.reply < 0 ? 0xBB : c.reply);
        s.Replies[c.step] = c.reply;
        EXPECT_EQ(Run(CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, s), CJS_ERROR);
        EXPECT_EQ(host.LastMessageId, c.message);
        EXPECT_EQ(OneBox(), kErrorBox);
        if (c.step == "boot.sum2" && c.reply == 0x00) {
            // No block follows a wrong sum.
            EXPECT_EQ(sent, (Bytes{0x55, 0x08} + Be32Bytes(10) + Bytes(image.begin(), image.begin() + 4)));
        }
    }
}

TEST_F(SerialJobs, BootCodeInstallOfAnEmptyImageSendsTheSizeAlone)
{
    EXPECT_EQ(Run(CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall), CJS_DONE);
    EXPECT_EQ(sent, (Bytes{0x55, 0x08} + Be32Bytes(0)));
}

TEST_F(SerialJobs, BootCodeEraseSendsTheBlockCountAndWaitsTheFullTime)
{
    for (int count : {0, 71}) {
        host.EraseBlocks = count;
        EXPECT_EQ(Run(CJ_BOOT_ERASE, TPeerRole::BootCodeErase), CJS_DONE);
        EXPECT_EQ(sent, (Bytes{0x55, static_cast<uint8_t>(count)}));
        // 6000 steps after the bar's start.
        ASSERT_EQ(view.progress.size(), 6001u);
        EXPECT_EQ(view.progress.back().max, 6000);
        EXPECT_EQ(view.progress.back().pos, 6000);
    }
}

TEST_F(SerialJobs, BootCodeEraseFailuresAndCancel)
{
    struct Case {
        uint8_t handshake;
        std::string step;
        int reply;
        int message;
    };
    const Case cases[] = {
        {0x00, "", 0, 1581},  // 0x00 is no answer for an erase
        {0x42, "", 0, 1581},
        {0xFF, "boot.erase", 0x01, 1547},
        {0xFF, "boot.erase", 0x00, 1582},
        {0xFF, "boot.erase", kPeerSilent, 1556},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TPeerScript s;
        s.Handshake = c.handshake;
        if (!c.step.empty())
            s.Replies[c.step] = c.reply;
        EXPECT_EQ(Run(CJ_BOOT_ERASE, TPeerRole::BootCodeErase, s), CJS_ERROR);
        EXPECT_EQ(host.LastMessageId, c.message);
        EXPECT_EQ(OneBox(), kErrorBox);
    }

    // A cancel during the wait takes effect within one step.
    const int state = Run(CJ_BOOT_ERASE, TPeerRole::BootCodeErase, {}, CancelAtProgress(6000, 100));
    EXPECT_EQ(state, CJS_CANCEL);
    EXPECT_EQ(view.progress.back().pos, 100);
    EXPECT_EQ(OneBox(), kInfoBox);
}

// ---- Job 9: boot-mode flash write -----------------------------------------------------

Bytes ProgramFrame(uint32_t address, const Bytes& unit)
{
    Bytes f = Bytes{0x50} + Be32Bytes(address) + unit;
    f.push_back(static_cast<uint8_t>(0x100 - Sum(f)));
    return f;
}

Bytes FlashPrologue()
{
    return Bytes(50, 0x00) + Bytes{0x55} + Bytes{0x10, 0x04, 0x37, 0x38, 0x42, 0x35, 0x06} +
           Bytes{0x11, 0x01, 0x00, 0xEE} + Bytes{0x3F, 0x07, 0x00, 0xC0, 0x0C, 0x80, 0x02, 0x01, 0x01, 0x6A} +
           Bytes{0x06, 0x40, 0x4D, 0x43};
}

const Bytes kFinishFrame = {0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0xB4};

TEST_F(SerialJobs, FlashWriteRunsTheBootModeProtocolAtTheNewBitRate)
{
    comm.Baud = 57600;
    const Bytes image = Pattern(512, 17);
    ctx.Buffer(TJobBuffer::BootImage) = image;
    EXPECT_EQ(Run(CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode), CJS_DONE);
    EXPECT_EQ(sent, FlashPrologue() + ProgramFrame(0, Bytes(image.begin(), image.begin() + 256)) +
                        ProgramFrame(0x100, Bytes(image.begin() + 256, image.end())) + kFinishFrame);
    EXPECT_TRUE(peer.Errors().empty());
    EXPECT_EQ(peer.FlashAddresses(), (std::vector<uint32_t>{0, 0x100}));
    EXPECT_EQ(peer.Written(), image);
    // The host moved to 19200 bit/s before it confirmed the new rate.
    EXPECT_EQ(peer.ConfirmationSpeed(), 19200);
    EXPECT_EQ(view.progress.back().pos, 512);
    EXPECT_TRUE(ctx.Buffer(TJobBuffer::BootImage).empty());
}

TEST_F(SerialJobs, FlashWriteFrameSumsAndImageSizes)
{
    // 256 bytes of 0xFF at address 0: the frame's sum byte is 0xB0.
    ctx.Buffer(TJobBuffer::BootImage) = Bytes(256, 0xFF);
    EXPECT_EQ(Run(CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode), CJS_DONE);
    const Bytes frame = ProgramFrame(0, Bytes(256, 0xFF));
    EXPECT_EQ(frame.back(), 0xB0);
    EXPECT_EQ(sent, FlashPrologue() + frame + kFinishFrame);

    // An empty image: the end frame follows the programming selection.
    EXPECT_EQ(Run(CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode), CJS_DONE);
    EXPECT_EQ(sent, FlashPrologue() + kFinishFrame);

    // A last unit the image does not fill is padded with erased-flash bytes.
    const Bytes image = Pattern(300, 18);
    ctx.Buffer(TJobBuffer::BootImage) = image;
    EXPECT_EQ(Run(CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode), CJS_DONE);
    EXPECT_EQ(peer.Written(), image + Bytes(212, 0xFF));
    EXPECT_TRUE(peer.Errors().empty());
    EXPECT_EQ(view.progress.back().pos, 300);
}

TEST_F(SerialJobs, FlashWriteFailuresNameTheirStep)
{
    struct Case {
        const char* step;
        const char* name;
    };
    const Case cases[] = {
        {"bm.00", "[Bitrate tuning - 00h recv]"},
        {"bm.E6", "[Bitrate tuning - E6h recv]"},
        {"bm.device", "[Device Select - 06h recv]"},
        {"bm.clock", "[Clock Mode Select - 06h recv]"},
        {"bm.bitrate1", "[New Bit Rate Select - 06h recv_1]"},
        {"bm.bitrate2", "[New Bit Rate Select - 06h recv_2]"},
        {"bm.26", "[P/E Select Mode Transition - 26h recv]"},
        {"bm.blank", "[Blank Check - 06h recv]"},
        {"bm.select", "[Write Wait Mode Transition - 06h recv]"},
        {"bm.write2", "[Write - 06h recv]"},
        {"bm.finish", "[Write Finish - 06h recv]"},
    };
    for (const Case& c : cases) {
        for (int reply : {0x16, kPeerSilent}) {
            SCOPED_TRACE(std::string(c.step) + " " + std::to_string(reply));
            ctx.Buffer(TJobBuffer::BootImage) = Pattern(768, 19);
            TPeerScript s;
            s.Replies[c.step] = reply;
            EXPECT_EQ(Run(CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode, s), CJS_ERROR);
            const auto boxes = prompt.Boxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, std::string(c.name) + (reply < 0 ? " timeout error" : " data error"));
            EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONERROR);
            if (std::string(c.step) == "bm.blank") {
                // No programming frame after a failed blank check.
                EXPECT_EQ(sent.size(), FlashPrologue().size() - 1);
            }
        }
    }
}

// ---- Cancels past the last block ------------------------------------------------------

// A cancel pressed once the last block of a write has gone (the peer holds its
// answer back until the cancel is in) no longer cuts the exchange short: the
// job reads the board's answers to their end and sends nothing more (no abort
// byte, no end of programming). It ends cancelled, and its one notice tells
// what the board holds: the whole image when it answered ready, maybe the
// whole image when it did not answer or answered otherwise.
TEST_F(SerialJobs, ACancelPastTheLastBlockTellsWhatTheBoardHolds)
{
    const TMessageIds ids;
    const Bytes boot = Pattern(1000, 23);   // blocks of 256, 256, 256 and 232 bytes (handshake 0xEE)
    const Bytes fd = Pattern(5000, 24);     // 2 "FD" blocks
    const Bytes flash = Pattern(512, 25);   // 2 programming frames
    const Bytes params = Pattern(300, 26);
    const Bytes bootSent = Bytes{0x55, 0x08} + Be32Bytes(1000) + boot;
    const Bytes fdSent = B("FD") + Be32Bytes(5000) + fd;
    const Bytes flashSent = FlashPrologue() + ProgramFrame(0, Bytes(flash.begin(), flash.begin() + 256)) +
                            ProgramFrame(0x100, Bytes(flash.begin() + 256, flash.end()));
    const Bytes paramSent = B("PD") + Be32Bytes(300) + params + Bytes{Sum(params)};
    struct TCase {
        int job;
        TPeerRole role;
        std::string lastAnswer;  // the peer's answer to the last block
        std::string faultStep;   // and what it answers differently, if anything
        int fault;
        int notice;
        const Bytes* sent;
    };
    const TCase cases[] = {
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, "boot.sum4", "", 0, 816, &bootSent},
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, "boot.sum4", "boot.sum4", kPeerSilent, 817, &bootSent},
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, "boot.sum4", "boot.final", 0x04, 817, &bootSent},
        {CJ_BOOT_INSTALL, TPeerRole::BootCodeInstall, "boot.sum4", "boot.sum4", 0x00, 817, &bootSent},
        {CJ_SERIAL_FLASH_DATA, TPeerRole::Printer, "FD.ack2", "", 0, 816, &fdSent},
        {CJ_SERIAL_FLASH_DATA, TPeerRole::Printer, "FD.ack2", "FD.ack2", kPeerSilent, 817, &fdSent},
        {CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode, "bm.write2", "", 0, 816, &flashSent},
        {CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode, "bm.write2", "bm.write2", kPeerSilent, 817, &flashSent},
        {CJ_SERIAL_PARAM_WRITE, TPeerRole::Printer, "PD.final", "", 0, 818, &paramSent},
        {CJ_SERIAL_PARAM_WRITE, TPeerRole::Printer, "PD.final", "PD.final", kPeerSilent, 819, &paramSent},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.job) + " " + c.faultStep + " " + std::to_string(c.fault));
        ctx.Buffer(TJobBuffer::BootImage) = c.job == CJ_BOOT_INSTALL ? boot : c.job == CJ_SERIAL_FLASH_DATA ? fd : flash;
        ctx.Buffer(TJobBuffer::ParamSet1) = params;
        TPeerScript s;
        s.Handshake = 0xEE;
        if (!c.faultStep.empty())
            s.Replies[c.faultStep] = c.fault;
        bool cancelled = false;
        s.BeforeStep = [&](const std::string& step) {
            if (step == c.lastAnswer && !cancelled) {
                cancelled = true;
                routine.Cancel();
            }
        };
        EXPECT_EQ(Run(c.job, c.role, s), CJS_CANCEL);
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(sent, *c.sent);
        ASSERT_EQ(prompt.Boxes().size(), 1u);
        EXPECT_EQ(prompt.Boxes()[0].text, TMessageIds::Text(c.notice));
        EXPECT_EQ(OneBox(), kInfoBox);
    }

    // The header's control, pressed as the end of programming is about to go
    // (the board has answered ready to every frame): the end is not sent, and
    // the function's one notice tells the same.
    {
        ctx.Buffer(TJobBuffer::BootImage) = flash;
        TWorkScope function;
        const auto arm = [&] {
            view.onStatus = [&] {
                if (view.statuses.back() == "Write Finish command send")
                    Work().CancelFunction();
            };
        };
        EXPECT_EQ(Run(CJ_BOOT_FLASH_WRITE, TPeerRole::BootMode, {}, arm), CJS_CANCEL);
        EXPECT_TRUE(function.Cancelled());
        EXPECT_EQ(sent, flashSent);
        ASSERT_EQ(prompt.Boxes().size(), 1u);
        EXPECT_EQ(prompt.Boxes()[0].text, TMessageIds::Text(816));
    }

    // The board erases once it has the count: a cancel in the wait ends it at
    // once and tells that the boot code may be erased; one once the wait is
    // over reads the board's answer.
    struct TEraseCase {
        int atStep;
        int answer;
        int notice;
    };
    const TEraseCase erases[] = {{100, 0xAA, 821}, {6000, 0xAA, 820}, {6000, kPeerSilent, 821}};
    host.EraseBlocks = 12;
    for (const TEraseCase& e : erases) {
        SCOPED_TRACE(std::to_string(e.atStep) + " " + std::to_string(e.answer));
        TPeerScript s;
        s.Replies["boot.erase"] = e.answer;
        EXPECT_EQ(Run(CJ_BOOT_ERASE, TPeerRole::BootCodeErase, s, CancelAtProgress(6000, e.atStep)), CJS_CANCEL);
        EXPECT_EQ(view.progress.back().pos, e.atStep);
        EXPECT_EQ(sent, (Bytes{0x55, 12}));
        ASSERT_EQ(prompt.Boxes().size(), 1u);
        EXPECT_EQ(prompt.Boxes()[0].text, TMessageIds::Text(e.notice));
    }
}

}  // namespace SerialJobsTest
