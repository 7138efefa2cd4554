/*
 * Runs one serial job on a worker thread: it takes the job code and the port from the host, runs
 * the exchange for that code and leaves the result in the host's state word. The steps are bool
 * functions chained with &&; false means that the step has already ended the job, so callers just
 * return. Apart from the gated write in WriteBytes, host calls go through RunOnUi. Once the last
 * block of a write has gone, PastLastBlock changes what a cancel does: the job goes on to the
 * board's answer, and the final report records what the board may hold.
 */
#include "transport/serial/CommThread.h"

#include "lang/MessageText.h"
#include "transport/CommJob.h"
#include "transport/serial/SerialJobHost.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <chrono>

namespace {

// Bytes of the two-letter framed protocol.
constexpr uint8_t kReady = 0xAA;
constexpr uint8_t kGo = 0x55;
constexpr uint8_t kAbort = 0xFF;
constexpr uint8_t kRefused = 0x88;
constexpr size_t kFdBlockSize = 4096;

// Label1 colours of the QR-code scan (Windows colour values 0x00BBGGRR).
constexpr uint32_t kColourRed = 0x0000FF;
constexpr uint32_t kColourLime = 0x00FF00;
constexpr uint32_t kColourSilver = 0xC0C0C0;

constexpr size_t kScanMaxLength = 128;
constexpr int kEraseSteps = 6000;
constexpr uint8_t kCarriageReturn = 0x0D;

// Message IDs shared by every serial job.
constexpr int kMsgStarting = 1520;
constexpr int kMsgWaitingReply = 1530;
constexpr int kMsgOpenFailed = 1542;
constexpr int kMsgWriteFailed = 1543;
constexpr int kMsgReadFailed = 1544;
constexpr int kMsgCancelled = 1546;
constexpr int kCaptionError = 1588;
constexpr int kCaptionInformation = 1589;
constexpr int kCaptionWarning = 1590;

}  // namespace

CommThread::CommThread(TSerialJobHost& host, const TSerialJobConfig& config)
    : host_(host), config_(config)
{
    // Comes after the member initialisers because the new thread enters Execute, which uses host_
    // and config_.
    Start();
}

CommThread::~CommThread()
{
    // Stops the thread here, while the members that Execute works on still exist.
    Stop();
}

void CommThread::Execute()
{
    TakeRequest();
    switch (Job) {
    case CJ_SERIAL_PARAM_READ: ReceiveParamImage(); break;
    case CJ_SERIAL_PARAM_WRITE: SendParamImage(); break;
    case CJ_SERIAL_FLASH_DATA: SendBootImage(); break;
    case CJ_SERIAL_HISTORY_READ: ReceiveErrorHistory(); break;
    case CJ_SERIAL_HISTORY_ERASE: EraseErrorHistory(); break;
    case CJ_SERIAL_RIPPLE_READ: ReceiveSpeedRipple(); break;
    case CJ_QR_SCAN: ScanQrCode(); break;
    case CJ_BOOT_INSTALL: InstallBootCode(); break;
    case CJ_BOOT_ERASE: EraseBootCode(); break;
    case CJ_BOOT_FLASH_WRITE: WriteFlashBootMode(); break;
    default:
        // No serial job behind the code: end it so the dialog stops waiting.
        RunOnUi([&] { host_.SetState(CJS_ERROR); });
        break;
    }
}

// ---- Steps on the user-interface thread -------------------------------------

void CommThread::TakeRequest()
{
    // The state word carries the job code only until a cancel or the job's end replaces it, so Job
    // keeps a copy for the later tests in the shared steps.
    RunOnUi([&] {
        Port = host_.Port();
        Job = host_.GetState();
        State = Job;
    });
}

void CommThread::ShowStatus()
{
    RunOnUi([&] {
        host_.NoteMessageId(messageId_);
        host_.ShowStatus(StatusText);
    });
}

void CommThread::ShowProgress()
{
    RunOnUi([&] { host_.ShowProgress(ProgressMin, ProgressMax, ProgressPos); });
}

void CommThread::FetchState()
{
    RunOnUi([&] { State = host_.GetState(); });
}

// True lets the job go on. On a cancel the port is closed and the state word stays at cancelled,
// without a message box or a byte to the printer; ContinueUnlessCancelled is the variant that
// sends the abort byte.
bool CommThread::CheckCancel()
{
    // From here on a cancel must not cut the job short: the board's answer still has to be read to
    // know whether it took everything.
    if (pastLastBlock_)
        return true;
    FetchState();
    if (State == CJS_CANCEL) {
        if (Port)
            Port->Close();
        return false;
    }
    return true;
}

void CommThread::ReportDone()
{
    // After a late cancel the state word must stay at cancelled, so just the note of what the
    // board holds is added. Setting CJS_DONE there would wipe out the cancel.
    RunOnUi([&] {
        if (pastLastBlock_ && host_.GetState() == CJS_CANCEL)
            host_.SetLateCancel(heldWhole_);
        else
            host_.SetState(CJS_DONE);
    });
}

void CommThread::ReportError()
{
    RunOnUi([&] {
        host_.NoteMessageId(messageId_);
        if (pastLastBlock_ && host_.GetState() == CJS_CANCEL) {
            // The board's answer did not come or was not ready: the cancel
            // notice tells that it may hold the whole image; no error box.
            host_.SetLateCancel(heldMaybe_);
            return;
        }
        // The state changes before the box opens. ReportCancelled and ReportScanTimeout do it the
        // other way round.
        host_.SetState(CJS_ERROR);
        Caption = GetMessageText(kCaptionError);
        ShowMessageBox(StatusText, Caption, MB_OK | MB_ICONERROR);
    });
}

void CommThread::ReportCancelled()
{
    RunOnUi([&] {
        host_.NoteMessageId(messageId_);
        Caption = GetMessageText(kCaptionInformation);
        ShowMessageBox(StatusText, Caption, MB_OK | MB_ICONINFORMATION);
        // Written after ShowMessageBox has returned, so until then the state word does not show
        // the end of the job. The cancelled state is replaced by an error here.
        host_.SetState(CJS_ERROR);
    });
}

void CommThread::ReportScanTimeout()
{
    RunOnUi([&] {
        host_.NoteMessageId(messageId_);
        Caption = GetMessageText(kCaptionWarning);
        ShowMessageBox(StatusText, Caption, MB_OK | MB_ICONWARNING);
        host_.SetState(CJS_ERROR);
    });
}

void CommThread::ReportScanFormatError()
{
    messageId_ = 1663;
    RunOnUi([&] {
        host_.NoteMessageId(messageId_);
        host_.SetState(CJS_ERROR);
        ShowMessageBox(GetMessageText(1663), GetMessageText(1671), MB_OK | MB_ICONERROR);
    });
}

void CommThread::TakeBootImage()
{
    // Both are reset first, so nothing of an earlier use remains if the host leaves them
    // untouched.
    RunOnUi([&] {
        Data.clear();
        Address = 0;
        host_.TakeBootImage(Data, Address);
    });
}

void CommThread::TakeParamImage()
{
    RunOnUi([&] { Data = host_.ParamImage(); });
}

void CommThread::PutParamImage()
{
    // The image goes over before the state turns to done, because the requester reads it once it
    // has seen done. The other Put steps that set the state keep the same order.
    RunOnUi([&] {
        host_.PutParamImage(Data);
        host_.SetState(CJS_DONE);
    });
}

void CommThread::PutParamText()
{
    // The text ends at the first zero, or takes all of Data when there is none. The state word is
    // left alone, since the parameter image is still to be read.
    const auto end = std::find(Data.begin(), Data.end(), uint8_t{0});
    const std::string text(Data.begin(), end);
    RunOnUi([&] { host_.PutParamText(text); });
}

void CommThread::PutErrorHistory()
{
    RunOnUi([&] {
        host_.PutErrorHistory(Data);
        Data.clear();
        host_.SetState(CJS_DONE);
    });
}

void CommThread::PutSpeedRipple()
{
    RunOnUi([&] {
        host_.PutSpeedRipple(Data);
        Data.clear();
        host_.SetState(CJS_DONE);
    });
}

void CommThread::PutScanData()
{
    RunOnUi([&] {
        host_.PutScanData(ScanData);
        host_.SetState(CJS_DONE);
    });
}

void CommThread::SetLabelColour(uint32_t colour)
{
    RunOnUi([&] { host_.SetStatusColour(colour); });
}

// ---- Status phrases and port calls -------------------------------------------

void CommThread::SetStatus(const TMsg& msg)
{
    messageId_ = msg.id;
    // Id 0 marks a ready-made text, which is shown as it is. Any other id is looked up, and the
    // text found serves as a format when there are arguments.
    if (msg.id == 0) {
        StatusText = msg.fixed;
        return;
    }
    if (msg.args.empty()) {
        StatusText = GetMessageText(msg.id);
        return;
    }
    FormatText = GetMessageText(msg.id);
    // The :: is needed: inside the class the plain name means the string member that holds the
    // format.
    StatusText = ::FormatText(FormatText, msg.args);
}

void CommThread::SetStatusShown(const TMsg& msg)
{
    SetStatus(msg);
    ShowStatus();
}

// Gives back false so that a step can report and leave in one statement. It uses Port unchecked,
// so it may be called only after OpenPort has succeeded.
bool CommThread::Fail(const TMsg& msg)
{
    SetStatus(msg);
    ReportError();
    Port->Close();
    return false;
}

bool CommThread::WriteBytes(const uint8_t* bytes, size_t count)
{
    // A cancel that came since the last check (while a status was shown, say)
    // ends the job as the check does: nothing more goes out on the line.
    bool written = false;
    // Two different failures are kept apart: a cancel seen by the host ends the job here without
    // an error box, while a write that ran but did not send every byte goes on to Fail below.
    if (!host_.WriteUnlessCancelled([&] { written = Port->Write(bytes, static_cast<int>(count)) == 1; })) {
        // Past the last block (the end of programming, say), the board has
        // answered ready to all of it.
        if (pastLastBlock_)
            EndLateCancel(heldWhole_);
        else
            Port->Close();
        return false;
    }
    return written || Fail(kMsgWriteFailed);
}

// Reads one byte. A time-out is reported with the caller's phrase, which tells the step that got
// no answer; any other read failure gets the common message. In both cases the job has ended when
// this returns false.
bool CommThread::ReadReply(uint8_t& byte, const TMsg& timeoutMsg)
{
    if (Port->Read(&byte, 1) == 1)
        return true;
    if (Port->LastStatus() == COMM_STATUS_TIMEOUT)
        return Fail(timeoutMsg);
    return Fail(kMsgReadFailed);
}

void CommThread::Wait(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// ---- The two-letter framed exchanges ------------------------------------------

bool CommThread::OpenPort()
{
    // A null port counts as one that did not open. Fail cannot be used on this path because it
    // would call Close through that pointer.
    if (Port && Port->Open())
        return true;
    // Nothing to close.
    SetStatus(kMsgOpenFailed);
    ReportError();
    return false;
}

bool CommThread::FrameStart()
{
    SetStatusShown(kMsgStarting);
    return OpenPort() && CheckCancel();
}

// Opens an exchange: two command letters go out, one byte comes back, and only 0xAA lets the job
// go on. The refusal messages differ by command, so the callers pass their ids.
bool CommThread::FrameCommand(const char* command, int statusId, int timeoutId, int badReplyId)
{
    SetStatusShown(statusId);
    const uint8_t letters[2] = {static_cast<uint8_t>(command[0]), static_cast<uint8_t>(command[1])};
    if (!WriteBytes(letters, 2) || !CheckCancel())
        return false;
    if (Job == CJ_SERIAL_HISTORY_ERASE) {
        // The erase has no data: the bar shows full.
        ProgressMin = 0;
        ProgressMax = 100;
        ProgressPos = 1000;
        ShowProgress();
    }
    SetStatusShown(kMsgWaitingReply);
    uint8_t reply = 0;
    if (!ReadReply(reply, timeoutId))
        return false;
    // The byte 0x88 has a message of its own for this job alone. In the others it ends in the
    // general bad-reply message, which shows the value.
    if (Job == CJ_SERIAL_RIPPLE_READ && reply == kRefused)
        return Fail(1586);
    if (reply != kReady)
        return Fail(TMsg(badReplyId, {static_cast<int>(reply)}));
    return CheckCancel();
}

bool CommThread::FrameGo()
{
    SetStatusShown(1532);
    return WriteByte(kGo) && CheckCancel();
}

// Reads four length bytes, highest first, and echoes each one before it reads the next. The bytes
// 00 00 12 34 build up to 0x1234, which is 4660.
bool CommThread::FrameLengthFromPrinter(uint32_t& length, uint32_t maxLength)
{
    SetStatusShown(1533);
    length = 0;
    for (int n = 1; n <= 4; ++n) {
        uint8_t b = 0;
        if (!ReadReply(b, TMsg(1561, {n})))
            return false;
        length = (length << 8) | b;
        if (!WriteByte(b) || !CheckCancel())
            return false;
    }
    // A length beyond what this exchange can carry is not trusted: no buffer
    // is sized from it.
    if (length > maxLength)
        return Fail(kMsgReadFailed);
    return true;
}

bool CommThread::FrameLengthToPrinter(uint32_t& length)
{
    SetStatusShown(1534);
    length = static_cast<uint32_t>(Data.size());
    // The next byte to send is always the top one: a length of 4660 goes out as 00 00 12 34.
    uint32_t shifted = length;
    for (int n = 1; n <= 4; ++n) {
        const uint8_t b = static_cast<uint8_t>(shifted >> 24);
        if (!WriteByte(b))
            return false;
        uint8_t echo = 0;
        if (!ReadReply(echo, TMsg(1566, {n})))
            return false;
        // A wrong echo ends the job before any of the data has gone out.
        if (echo != b)
            return Fail(1578);
        shifted <<= 8;
        if (!CheckCancel())
            return false;
    }
    return true;
}

void CommThread::StartProgress(size_t max, const TMsg& status)
{
    ProgressMin = 0;
    ProgressMax = static_cast<int>(max);
    // The block writers add to this position, so it has to start at 0 for each transfer.
    ProgressPos = 0;
    ShowProgress();
    SetStatusShown(status);
}

bool CommThread::FrameDataFromPrinter(uint32_t length, int timeoutId, bool moveBar, bool withSumByte)
{
    // With withSumByte the buffer gets one byte more, into which FrameSumFromPrinter stores the
    // checksum at index length. Both steps must be given the same choice, or that store would fall
    // outside the vector.
    Data.assign(static_cast<size_t>(length) + (withSumByte ? 1 : 0), 0);
    uint8_t sum = 0;
    for (uint32_t i = 0; i < length; ++i) {
        // The message counts bytes from 1, so a time-out at index 0 is reported as byte 1.
        if (!ReadReply(Data[i], TMsg(timeoutId, {static_cast<long long>(i) + 1})))
            return false;
        sum = static_cast<uint8_t>(sum + Data[i]);
        ProgressPos = static_cast<int>(i);
        if (moveBar)
            ShowProgress();
        if (!ContinueUnlessCancelled())
            return false;
    }
    return true;
}

bool CommThread::ContinueUnlessCancelled()
{
    // After the last block no abort byte is sent; the job reads on to the board's answer.
    if (pastLastBlock_)
        return true;
    FetchState();
    if (State != CJS_CANCEL)
        return true;
    // Tell the printer to stop; the cancel ends as an error.
    if (Port->Write(&kAbort, 1) != 1)
        return Fail(kMsgWriteFailed);
    // Fail replaces the cancelled state with an error and shows a box, whereas CheckCancel leaves
    // the state at cancelled.
    return Fail(kMsgCancelled);
}

// Has to be called once the last part has been written and before its answer is read. ReportDone
// uses the first value after a late cancel and ReportError the second, so they stand for a
// confirmed and an unconfirmed result.
void CommThread::PastLastBlock(TLateCancel whole, TLateCancel maybe)
{
    pastLastBlock_ = true;
    heldWhole_ = whole;
    heldMaybe_ = maybe;
}

// Ends the job at once after a cancel. The state word already says cancelled and is not touched;
// only the note of what the board holds is added.
void CommThread::EndLateCancel(TLateCancel held)
{
    Port->Close();
    RunOnUi([&] { host_.SetLateCancel(held); });
}

bool CommThread::FrameSumFromPrinter(uint32_t length, bool intoData)
{
    SetStatusShown(1535);
    uint8_t received = 0;
    if (!ReadReply(received, 1563))
        return false;
    if (intoData)
        Data[length] = received;
    // The checksum is the low byte of the sum of the data: F0 and 20 add up to 110 hex, so 10 is
    // expected. The loop stops before index length, so a stored checksum does not count itself.
    uint8_t sum = 0;
    for (uint32_t i = 0; i < length; ++i)
        sum = static_cast<uint8_t>(sum + Data[i]);
    if (received != sum)
        return Fail(TMsg(1584, {static_cast<int>(sum), static_cast<int>(received)}));
    return CheckCancel();
}

bool CommThread::FrameReceive(const char* command, int statusId, int timeoutId, int badReplyId,
                              uint32_t maxLength, int dataStatusId, int dataTimeoutId, bool moveBar,
                              bool withSumByte)
{
    uint32_t length = 0;
    // The chain stops at the first step that fails, and that step has already ended the job.
    // StartProgress returns nothing, so the comma expression makes it count as true.
    return FrameCommand(command, statusId, timeoutId, badReplyId) && FrameGo() &&
           FrameLengthFromPrinter(length, maxLength) && (StartProgress(length, dataStatusId), true) &&
           FrameDataFromPrinter(length, dataTimeoutId, moveBar, withSumByte) &&
           FrameSumFromPrinter(length, withSumByte);
}

void CommThread::ReceiveParamImage()
{
    if (!FrameStart())
        return;
    // "VU": the printer's text. A printer without it stays silent; then the
    // image is read all the same.
    SetStatusShown(1521);
    const uint8_t vu[2] = {'V', 'U'};
    if (!WriteBytes(vu, 2) || !CheckCancel())
        return;
    SetStatusShown(kMsgWaitingReply);
    uint8_t reply = 0;
    bool haveText = true;
    // Read directly and not through ReadReply, because ReadReply would end the job on a time-out,
    // and here a time-out just means that there is no text.
    if (Port->Read(&reply, 1) != 1) {
        if (Port->LastStatus() != COMM_STATUS_TIMEOUT) {
            Fail(kMsgReadFailed);
            return;
        }
        haveText = false;
        SetStatusShown(1569);
        Wait(config_.VuRetryWaitMs);
    }
    if (haveText) {
        if (reply != kReady) {
            Fail(TMsg(1571, {static_cast<int>(reply)}));
            return;
        }
        uint32_t length = 0;
        if (!CheckCancel() || !FrameGo() || !FrameLengthFromPrinter(length, config_.MaxTextLength))
            return;
        StartProgress(length, 1529);
        if (!FrameDataFromPrinter(length, 1560, false, false) || !FrameSumFromPrinter(length, false))
            return;
        PutParamText();
    }
    // Runs with or without the text before it, on the port that is still open. A text exchange
    // that failed for another reason than the first time-out has already returned.
    if (!FrameReceive("PU", 1522, 1549, 1572, config_.MaxParamImageLength, 1536, 1564, true, false))
        return;
    // The port is closed first, so it is free again by the time the requester sees the done state.
    Port->Close();
    PutParamImage();
}

void CommThread::SendParamImage()
{
    // Fetched before the exchange starts, because FrameLengthToPrinter announces the size of Data.
    TakeParamImage();
    uint32_t length = 0;
    if (!FrameStart() || !FrameCommand("PD", 1523, 1550, 1573) || !FrameLengthToPrinter(length))
        return;
    StartProgress(length, 1537);
    uint8_t sum = 0;
    for (uint32_t i = 0; i < length; ++i) {
        // The data bytes go out one by one without an answer to any of them; the board replies
        // once, after the checksum.
        if (!WriteByte(Data[i]))
            return;
        sum = static_cast<uint8_t>(sum + Data[i]);
        ProgressPos = static_cast<int>(i);
        ShowProgress();
        if (!CheckCancel())
            return;
    }
    if (!WriteByte(sum))
        return;
    // The checksum was the last byte to send, so the board may now hold the complete set, whatever
    // happens to its reply.
    PastLastBlock(TLateCancel::ParamsWhole, TLateCancel::ParamsMaybeWhole);
    uint8_t reply = 0;
    if (!ReadReply(reply, 1558))
        return;
    if (reply != kReady) {
        Fail(TMsg(1579, {static_cast<int>(reply)}));
        return;
    }
    if (!CheckCancel())
        return;
    Port->Close();
    ReportDone();
}

void CommThread::SendBootImage()
{
    TakeBootImage();
    uint32_t length = 0;
    if (!FrameStart() || !FrameCommand("FD", 1524, 1551, 1574) || !FrameLengthToPrinter(length))
        return;
    StartProgress(length, 1538);
    size_t remaining = length;
    size_t offset = 0;
    while (remaining > 0) {
        // Each block waits for its own 0xAA. An image of 10000 bytes goes as 4096, 4096 and 1808.
        const size_t n = std::min(remaining, kFdBlockSize);
        remaining -= n;
        if (!WriteBytes(Data.data() + offset, n))
            return;
        // Set between the write and the read of the answer: a cancel that comes during this wait
        // must not send an abort byte or drop the reply.
        if (remaining == 0)
            PastLastBlock(TLateCancel::BootWhole, TLateCancel::BootMaybeWhole);
        offset += n;
        ProgressPos += static_cast<int>(n);
        ShowProgress();
        uint8_t ack = 0;
        if (!ReadReply(ack, 1559))
            return;
        if (ack != kReady) {
            Fail(TMsg(1580, {static_cast<int>(ack)}));
            return;
        }
        if (!ContinueUnlessCancelled())
            return;
    }
    Port->Close();
    ReportDone();
}

void CommThread::ReceiveErrorHistory()
{
    // The last argument keeps the checksum in the buffer, so a history of 100 bytes is handed over
    // as 101. The parameter and ripple reads leave it out.
    if (!FrameStart() ||
        !FrameReceive("HU", 1525, 1552, 1575, config_.MaxHistoryLength, 1536, 1564, true, true))
        return;
    Port->Close();
    PutErrorHistory();
}

void CommThread::EraseErrorHistory()
{
    if (!FrameStart() || !FrameCommand("HE", 1526, 1553, 1576))
        return;
    SetStatusShown(1532);
    // No answer follows the go byte, so done means here that the command was accepted and the go
    // byte was written.
    if (!WriteByte(kGo) || !CheckCancel())
        return;
    Port->Close();
    ReportDone();
}

void CommThread::ReceiveSpeedRipple()
{
    if (!FrameStart() ||
        !FrameReceive("RU", 1527, 1554, 1577, config_.MaxRippleLength, 1587, 1562, true, false))
        return;
    Port->Close();
    PutSpeedRipple();
}

// ---- QR-code reader (job 6) ----------------------------------------------------

void CommThread::ScanCancel()
{
    // Turns the cancelled state into an error by way of ReportCancelled and resets the label
    // colour. Some callers come here with the port already closed, which Close allows.
    SetStatus(kMsgCancelled);
    ReportCancelled();
    Port->Close();
    SetLabelColour(kColourSilver);
}

void CommThread::ScanQrCode()
{
    SetLabelColour(kColourRed);
    SetStatusShown(kMsgStarting);
    if (!OpenPort())
        return;
    FetchState();
    // Tested by hand, because CheckCancel would close the port without the notice and without
    // resetting the label.
    if (State == CJS_CANCEL)
        return ScanCancel();
    Wait(config_.ScanArmWaitMs);
    SetLabelColour(kColourLime);
    SetStatusShown(1541);

    int headKind = 0;
    int rankLength = 0;
    RunOnUi([&] {
        headKind = host_.ScanHeadKind();
        rankLength = host_.ScanRankDataLength();
    });
    // For other head kinds the text is handed over without a look at its dot.
    const bool dotCheck = headKind == 1 || headKind == 4;
    ScanData.assign(kScanMaxLength, 0);

    size_t length = 0;
    // Ends at a carriage return or after 128 bytes, whichever comes first. The cancel is looked at
    // before each byte, so a cancel can wait for as long as one read.
    while (length < kScanMaxLength) {
        FetchState();
        if (State == CJS_CANCEL)
            return ScanCancel();
        if (Port->Read(&ScanData[length], 1) != 1) {
            if (Port->LastStatus() == COMM_STATUS_TIMEOUT) {
                SetStatus(1568);
                ReportScanTimeout();
            } else {
                SetStatus(kMsgReadFailed);
                ReportError();
            }
            Port->Close();
            SetLabelColour(kColourSilver);
            return;
        }
        // The carriage return is not counted, so the resize below cuts it off: five bytes read as
        // 12.5 and a return leave four.
        if (ScanData[length] == kCarriageReturn)
            break;
        ++length;
    }
    Port->Close();
    ScanData.resize(length);

    if (dotCheck) {
        for (size_t i = 0; i < ScanData.size(); ++i) {
            FetchState();
            if (State == CJS_CANCEL)
                return ScanCancel();
            if (ScanData[i] == '.') {
                // Only the first dot counts, and its index must equal the rank length. With 2, the
                // text 12.5 passes and 1.25 is refused; a text without a dot passes.
                if (static_cast<long long>(i) != rankLength) {
                    ReportScanFormatError();
                    return;
                }
                break;
            }
        }
    }
    FetchState();
    if (State == CJS_CANCEL)
        return ScanCancel();
    PutScanData();
    SetLabelColour(kColourSilver);
}

// ---- Boot-code installation and erase (jobs 7 and 8) --------------------------

namespace {

// The board's answer to the opening 0x55: the image bytes per summed block of
// an installation, 0 when the byte is no valid answer. The erase accepts only
// the answers 0xAA to 0xFF.
int BootCodeBlockSize(uint8_t reply, bool install)
{
    switch (reply) {
    case 0xAA: return 1;
    case 0xBB: return 2;
    case 0xCC: return 3;
    case 0xDD: return 4;
    case 0xEE: return 256;
    case 0xFF: return 512;
    case 0x00: return install ? 1024 : 0;
    default: return 0;
    }
}

}  // namespace

bool CommThread::BootHandshake(int& blockSize, bool install)
{
    SetStatusShown(kMsgStarting);
    if (!OpenPort() || !CheckCancel())
        return false;
    SetStatusShown(1528);
    if (!WriteByte(kGo) || !CheckCancel())
        return false;
    SetStatusShown(kMsgWaitingReply);
    uint8_t reply = 0;
    if (!ReadReply(reply, 1555))
        return false;
    blockSize = BootCodeBlockSize(reply, install);
    // Besides refusing an unknown answer, this keeps a size of 0 away from InstallBootCode, whose
    // loop would not advance with it.
    if (blockSize == 0)
        return Fail(TMsg(1581, {static_cast<int>(reply)}));
    return CheckCancel();
}

void CommThread::InstallBootCode()
{
    TakeBootImage();
    int blockSize = 0;
    if (!BootHandshake(blockSize, true))
        return;

    // The board first erases 8 blocks.
    SetStatusShown(1539);
    if (!WriteByte(0x08) || !CheckCancel())
        return;
    Wait(config_.BootEraseRequestWaitMs);
    SetStatusShown(kMsgWaitingReply);
    uint32_t size = 0;
    // The erase reply has to be in before the length goes out, since both sides take turns on the
    // line and the next bytes read are the length's echoes.
    if (!ReadEraseReply() || !CheckCancel() || !FrameLengthToPrinter(size))
        return;

    StartProgress(Data.size(), 1540);
    size_t offset = 0;
    while (offset < Data.size()) {
        ShowStatus();
        // The last block may be shorter: with a block size of 512, an image of 1000 bytes goes as
        // 512 and 488, each with its own sum.
        const size_t n = std::min(static_cast<size_t>(blockSize), Data.size() - offset);
        uint8_t sum = 0;
        for (size_t i = 0; i < n; ++i)
            sum = static_cast<uint8_t>(sum + Data[offset + i]);
        if (!WriteBytes(Data.data() + offset, n))
            return;
        offset += n;
        // Must follow the increase of offset, and come before the reply is read, so that a cancel
        // during the last wait still learns the result.
        if (offset == Data.size())
            PastLastBlock(TLateCancel::BootWhole, TLateCancel::BootMaybeWhole);
        ProgressPos += static_cast<int>(n);
        ShowProgress();
        if (!CheckCancel())
            return;
        uint8_t reply = 0;
        if (!ReadReply(reply, TMsg(1567, {static_cast<long long>(offset)})) || !CheckCancel())
            return;
        // The board answers a block with its 8-bit sum. A different value ends the installation;
        // the block is not sent again.
        if (reply != sum) {
            Fail(1585);
            return;
        }
        if (!CheckCancel())
            return;
    }

    SetStatusShown(kMsgWaitingReply);
    // One more reply comes after the last block's sum. Only 0xAA here makes the installation a
    // success, and 0x04 has a message of its own.
    uint8_t reply = 0;
    if (!ReadReply(reply, 1557))
        return;
    if (reply == 0x04) {
        Fail(TMsg(1548, {static_cast<int>(reply)}));
        return;
    }
    if (reply != kReady) {
        Fail(TMsg(1583, {static_cast<int>(reply)}));
        return;
    }
    if (!CheckCancel())
        return;
    Port->Close();
    ReportDone();
}

void CommThread::EraseBootCode()
{
    int blockSize = 0;
    if (!BootHandshake(blockSize, false))
        return;
    SetStatusShown(1539);
    int count = 0;
    RunOnUi([&] { count = host_.EraseBlockCount(); });
    if (!WriteByte(static_cast<uint8_t>(count)))
        return;

    // The board erases once it has the count, and is given a fixed time for
    // it; its reply is read after it. A cancel in that time ends the job at
    // once: the board may erase all the same. One once the time is over
    // reads the reply.
    const auto erasing = [&] {
        FetchState();
        if (State != CJS_CANCEL)
            return true;
        // CheckCancel would close the port as well, but would leave no note that the erase may
        // have gone through.
        EndLateCancel(TLateCancel::MaybeErased);
        return false;
    };
    if (!erasing())
        return;
    SetStatusShown(1531);
    ProgressMin = 0;
    ProgressMax = kEraseSteps;
    ProgressPos = 0;
    ShowProgress();
    // The wait is at least 6000 times EraseStepMs: a step of 5 ms would make 30 seconds. A cancel
    // is noticed within about one step.
    for (int step = 0; step < kEraseSteps; ++step) {
        Wait(config_.EraseStepMs);
        ++ProgressPos;
        ShowProgress();
        ShowStatus();
        // The last step skips the check. A cancel from then on is left to PastLastBlock below, so
        // that the reply is still read.
        if (step + 1 < kEraseSteps && !erasing())
            return;
    }
    // No block has gone out in this job; the call marks the end of the erase time. A ready reply
    // after a late cancel is then noted as Erased, any other end as MaybeErased.
    PastLastBlock(TLateCancel::Erased, TLateCancel::MaybeErased);
    if (!ReadEraseReply() || !CheckCancel())
        return;
    Port->Close();
    ReportDone();
}

// Serves both boot jobs. In the installation it runs before PastLastBlock, so a bad reply there is
// an ordinary error; in the erase it is the final answer.
bool CommThread::ReadEraseReply()
{
    uint8_t reply = 0;
    if (!ReadReply(reply, 1556))
        return false;
    if (reply == 0x01)
        return Fail(TMsg(1547, {static_cast<int>(reply)}));
    if (reply != kReady)
        return Fail(TMsg(1582, {static_cast<int>(reply)}));
    return true;
}

// ---- Boot-mode flash write (job 9) --------------------------------------------

namespace {

constexpr uint8_t kAck = 0x06;
constexpr size_t kFlashUnit = 256;
constexpr uint8_t kFlashProgram = 0x50;
constexpr int kBitRateAdjustCount = 50;

// Fixed command frames; the last byte makes every frame add up to 0.
const std::vector<uint8_t> kDeviceSelect = {0x10, 0x04, 0x37, 0x38, 0x42, 0x35, 0x06};
// An example of the rule above: 11, 01, 00 and EE add up to 100 hex, whose low byte is 0.
const std::vector<uint8_t> kClockModeSelect = {0x11, 0x01, 0x00, 0xEE};
// New bit rate 0x00C0 x 100 bps, input clock 0x0C80 x 0.01 MHz, two ratios of 1.
const std::vector<uint8_t> kNewBitRateSelect = {0x3F, 0x07, 0x00, 0xC0, 0x0C, 0x80, 0x02, 0x01, 0x01, 0x6A};
// 0x00C0 is 192, so the rate is 19200 bps. It must agree with the rate bytes in the frame above,
// or the two sides would go on at different speeds.
constexpr int kNewBitRate = 0x00C0 * 100;
const std::vector<uint8_t> kWriteFinish = {0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0xB4};

}  // namespace

bool CommThread::FlashAwait(uint8_t expected, const char* timeoutText, const char* dataErrorText,
                            bool showWaiting)
{
    // Off during programming, where the sending phrase should stay on the screen between the
    // units.
    if (showWaiting)
        SetStatusShown(kMsgWaitingReply);
    uint8_t reply = 0;
    if (!ReadReply(reply, timeoutText))
        return false;
    if (reply != expected)
        return Fail(dataErrorText);
    return CheckCancel();
}

bool CommThread::FlashSendAndAwait(const std::vector<uint8_t>& bytes, const char* status, uint8_t expected,
                                   const char* timeoutText, const char* dataErrorText)
{
    SetStatusShown(status);
    return WriteBytes(bytes.data(), bytes.size()) && CheckCancel() &&
           FlashAwait(expected, timeoutText, dataErrorText, true);
}

// Takes the controller through fixed stages: rate adjustment, device and clock selection, the new
// rate, the programming state, blank check, write wait, the units and the finish. Each stage needs
// the answer of the one before it, so the order cannot change; a wrong or absent answer ends the
// job.
void CommThread::WriteFlashBootMode()
{
    TakeBootImage();
    SetStatusShown(kMsgStarting);
    if (!OpenPort() || !CheckCancel())
        return;

    // Bit-rate adjustment: the controller measures the rate from 0x00 bytes.
    for (int i = 0; i < kBitRateAdjustCount; ++i) {
        SetStatusShown("00h send");
        if (!WriteByte(0x00) || !CheckCancel())
            return;
    }
    // Read once, after all 50 zero bytes have gone; there is no answer to look for between them.
    if (!FlashAwait(0x00, "[Bitrate tuning - 00h recv] timeout error", "[Bitrate tuning - 00h recv] data error",
                    true))
        return;
    if (!FlashSendAndAwait({0x55}, "55h send", 0xE6, "[Bitrate tuning - E6h recv] timeout error",
                           "[Bitrate tuning - E6h recv] data error") ||
        !FlashSendAndAwait(kDeviceSelect, "Device Select command send", kAck,
                           "[Device Select - 06h recv] timeout error", "[Device Select - 06h recv] data error") ||
        !FlashSendAndAwait(kClockModeSelect, "Clock Mode Select command send", kAck,
                           "[Clock Mode Select - 06h recv] timeout error",
                           "[Clock Mode Select - 06h recv] data error"))
        return;

    // New bit rate: after the controller's acknowledgement both sides move to
    // the new rate, and the confirmation already goes at that rate.
    SetStatusShown("New Bit Rate Select command send");
    if (!WriteBytes(kNewBitRateSelect.data(), kNewBitRateSelect.size()) || !CheckCancel())
        return;
    SetStatusShown(kMsgWaitingReply);
    uint8_t reply = 0;
    if (!ReadReply(reply, "[New Bit Rate Select - 06h recv_1] timeout error"))
        return;
    if (reply != kAck) {
        Fail("[New Bit Rate Select - 06h recv_1] data error");
        return;
    }
    Wait(config_.FlashBitRateWaitMs);
    if (!CheckCancel())
        return;
    // Must come after the first acknowledgement, which still arrives at the old rate, and before
    // the 0x06 below, which goes at the new one.
    if (!Port->SetLineSpeed(kNewBitRate)) {
        Fail(kMsgWriteFailed);
        return;
    }
    if (!FlashSendAndAwait({kAck}, "06h send", kAck, "[New Bit Rate Select - 06h recv_2] timeout error",
                           "[New Bit Rate Select - 06h recv_2] data error"))
        return;

    // Programming/erasure state.
    SetStatusShown("40h send");
    if (!WriteByte(0x40) || !CheckCancel())
        return;
    Wait(config_.FlashTransitionWaitMs);
    if (!FlashAwait(0x26, "[P/E Select Mode Transition - 26h recv] timeout error",
                    "[P/E Select Mode Transition - 26h recv] data error", true))
        return;
    if (!FlashSendAndAwait({0x4D}, "4Dh send", kAck, "[Blank Check - 06h recv] timeout error",
                           "[Blank Check - 06h recv] data error") ||
        !FlashSendAndAwait({0x43}, "43h send", kAck, "[Write Wait Mode Transition - 06h recv] timeout error",
                           "[Write Wait Mode Transition - 06h recv] data error"))
        return;

    // Programming in 256-byte units. A last unit that the image does not fill
    // is padded with 0xFF, the value of erased flash.
    StartProgress(Data.size(), "F/W image sending...");
    uint32_t address = Address;
    size_t offset = 0;
    while (offset < Data.size()) {
        std::vector<uint8_t> frame;
        frame.reserve(1 + 4 + kFlashUnit + 1);
        frame.push_back(kFlashProgram);
        // The address goes highest byte first: 0x00012300 is sent as 00 01 23 00.
        for (int shift = 24; shift >= 0; shift -= 8)
            frame.push_back(static_cast<uint8_t>(address >> shift));
        const size_t n = std::min(kFlashUnit, Data.size() - offset);
        frame.insert(frame.end(), Data.begin() + static_cast<std::ptrdiff_t>(offset),
                     Data.begin() + static_cast<std::ptrdiff_t>(offset + n));
        // The padding has to be in place before the sum is taken, because the checksum covers it.
        // For an image of 600 bytes the third unit holds 88 image bytes and 168 of 0xFF.
        frame.resize(1 + 4 + kFlashUnit, 0xFF);
        uint8_t sum = 0;
        for (uint8_t b : frame)
            sum = static_cast<uint8_t>(sum + b);
        // Makes the whole frame add up to 0 in its low byte: a sum of 0x34 gives 0xCC, and a sum
        // of 0 gives 0x100, which the cast cuts to 0.
        frame.push_back(static_cast<uint8_t>(0x100 - sum));
        if (!WriteBytes(frame.data(), frame.size()))
            return;
        // The bar counts image bytes without the padding, so it ends exactly at its maximum.
        ProgressPos += static_cast<int>(n);
        offset += n;
        if (offset == Data.size())
            PastLastBlock(TLateCancel::BootWhole, TLateCancel::BootMaybeWhole);
        address += static_cast<uint32_t>(kFlashUnit);
        ShowProgress();
        if (!CheckCancel())
            return;
        if (!FlashAwait(kAck, "[Write - 06h recv] timeout error", "[Write - 06h recv] data error", false))
            return;
    }

    // A cancel no longer stops the job at the checks, but WriteBytes still holds this frame back
    // if one is in. It then notes the image as whole, because the last unit has been acknowledged.
    if (!FlashSendAndAwait(kWriteFinish, "Write Finish command send", kAck, "[Write Finish - 06h recv] timeout error",
                           "[Write Finish - 06h recv] data error"))
        return;
    Port->Close();
    ReportDone();
}
