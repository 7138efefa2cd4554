/*
 * Serves TFTP reads and writes, each request on a thread and socket of its own while the listener
 * waits for the next one. Serve copies the script, settles refusals and then runs ServeRead or
 * ServeWrite, which both use Await for waiting, resending and sorting answers. The mutex guards
 * the script, the request counts and the thread list, and is not held during a transfer. A
 * behaviour object, if set, replaces the folder as the source and target of files and is called
 * from several session threads, so it needs its own locking.
 */
#include "PrinterSim.h"

#include "common/FileBytes.h"
#include "transport/TftpPacket.h"

#include <chrono>

namespace fs = std::filesystem;


TPrinterSim::TPrinterSim(fs::path root, uint16_t port) : root_(std::move(root)), requestedPort_(port)
{
}

TPrinterSim::~TPrinterSim()
{
    // Destroying a std::thread that is still joinable ends the program, so both kinds of thread
    // are joined first.
    Stop();
}

bool TPrinterSim::Start()
{
    if (!listen_.Bind(requestedPort_))
        return false;
    port_ = listen_.Port();
    stop_ = false;
    listener_ = std::thread([this] { Listen(); });
    return true;
}

void TPrinterSim::Stop()
{
    stop_ = true;
    if (listener_.joinable())
        listener_.join();
    // The listener has ended by now, so no session can be added. The list is swapped out and
    // joined without the lock, because a session takes mutex_ in Serve and would otherwise wait
    // for Stop while Stop waits for it.
    std::vector<std::thread> sessions;
    {
        std::lock_guard lock(mutex_);
        sessions.swap(sessions_);
    }
    for (std::thread& t : sessions)
        if (t.joinable())
            t.join();
    listen_.Close();
}

void TPrinterSim::SetScript(const TSimScript& script)
{
    std::lock_guard lock(mutex_);
    script_ = script;
}

TSimScript TPrinterSim::Script() const
{
    std::lock_guard lock(mutex_);
    return script_;
}

int TPrinterSim::Requests(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    auto it = requests_.find(name);
    return it == requests_.end() ? 0 : it->second;
}

void TPrinterSim::Listen()
{
    while (!stop_) {
        std::vector<uint8_t> d;
        TSimPeer from;
        if (!listen_.Receive(d, from, 50))
            continue;
        std::lock_guard lock(mutex_);
        sessions_.emplace_back([this, d = std::move(d), from] { Serve(d, from); });
    }
}

// The name is appended to a folder path, so it must be a single component: "a/b", ".." and other
// names with a leading dot are turned down.
bool TPrinterSim::SafeName(const std::string& name) const
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.front() != '.' && name.find('\0') == std::string::npos;
}

void TPrinterSim::SendPacket(TSimSocket& socket, TFaultyLink& link, const TSimPeer& to,
                             const std::vector<uint8_t>& d, const TSimScript& script)
{
    // The delay applies to resends too, but holds up only this request's thread.
    if (script.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
    link.Send(socket, to, d);
}

// Returns true with the accepted answer in datagram. False means that the simulator is stopping,
// the client sent an error packet, or the resend limit is used up; the callers then abandon the
// transfer.
bool TPrinterSim::Await(TSimSocket& socket, TFaultyLink& link, const TSimPeer& client,
                        const std::vector<uint8_t>& last, const TSimScript& script, std::vector<uint8_t>& datagram,
                        const std::function<TVerdict(const std::vector<uint8_t>&)>& judge)
{
    int resends = 0;
    while (!stop_) {
        TSimPeer from;
        if (!socket.Receive(datagram, from, script.resendWaitMs)) {
            link.Flush(socket);
            // With a limit of 3, the first three timeouts resend and the fourth gives up. The
            // count covers the whole wait for one answer; resends asked for by judge are not
            // counted.
            if (++resends > script.resendLimit)
                return false;
            SendPacket(socket, link, client, last, script);
            continue;
        }
        // A datagram from another address or port gets an error of its own and does not disturb
        // the running transfer.
        if (!(from == client)) {
            socket.SendTo(from, BuildTftpError(TFTP_EBADID, "Unknown transfer ID"));
            continue;
        }
        ++transferDatagrams_;
        if (datagram.size() >= 2 && TftpWord(datagram.data()) == TFTP_ERROR) {
            ++cancels_;
            return false;
        }
        switch (judge(datagram)) {
        case TVerdict::Take:
            return true;
        case TVerdict::Resend:
            SendPacket(socket, link, client, last, script);
            break;
        case TVerdict::Ignore:
            break;
        }
    }
    return false;
}

void TPrinterSim::Serve(std::vector<uint8_t> request, TSimPeer client)
{
    TSimSocket socket;
    if (!socket.Bind(0))
        return;
    TTftpPacket p;
    if (!ParseTftpPacket(request.data(), request.size(), p) || (p.opcode != TFTP_RRQ && p.opcode != TFTP_WRQ)) {
        socket.SendTo(client, BuildTftpError(TFTP_EBADOP, "Invalid request"));
        return;
    }
    TSimScript script;
    std::string refusal;
    {
        std::lock_guard lock(mutex_);
        // Counted before any refusal, so silent, refused and busy requests are included.
        ++requests_[p.fileName];
        // This transfer works on a copy, so a later SetScript affects only later requests. The
        // busy counter below is changed in script_ itself, because it has to carry over: a value
        // of 2 refuses two requests and lets the third through.
        script = script_;
        if (script_.silent.count(p.fileName) && script_.silent[p.fileName])
            return;
        if (auto it = script_.refuse.find(p.fileName); it != script_.refuse.end())
            refusal = it->second;
        else if (auto b = script_.busy.find(p.fileName); b != script_.busy.end() && b->second > 0) {
            --b->second;
            refusal = script_.busyText;
        }
    }
    TFaultyLink link(script.faults);
    // Runs before the behaviour is asked, so a behaviour sees only names that passed the check.
    if (refusal.empty() && !SafeName(p.fileName))
        refusal = kSimNotAllowed;
    if (refusal.empty() && behaviour_)
        refusal = behaviour_->Refusal(p.fileName, p.opcode == TFTP_WRQ);
    if (!refusal.empty()) {
        SendPacket(socket, link, client, BuildTftpError(TFTP_EACCESS, refusal), script);
        return;
    }
    if (p.opcode == TFTP_RRQ)
        ServeRead(socket, link, client, p.fileName, script);
    else
        ServeWrite(socket, link, client, p.fileName, script);
    link.Flush(socket);
}

void TPrinterSim::ServeRead(TSimSocket& socket, TFaultyLink& link, const TSimPeer& client,
                            const std::string& name, const TSimScript& script)
{
    std::vector<uint8_t> file;
    if (behaviour_ ? !behaviour_->Read(name, file) : !ReadFileBytes(root_ / name, file)) {
        SendPacket(socket, link, client, BuildTftpError(TFTP_ENOTFOUND, kSimFileNotFound), script);
        return;
    }
    uint16_t block = 1;
    // A block shorter than kTftpBlockSize ends the transfer, so a file that fills its last block
    // is followed by an empty one: with 512-byte blocks, 1024 bytes go out as 512, 512 and 0. An
    // empty file is one empty block. The block number wraps from 65535 to 0.
    for (size_t offset = 0;; offset += kTftpBlockSize, ++block) {
        const size_t n = offset < file.size() ? std::min(kTftpBlockSize, file.size() - offset) : 0;
        const std::vector<uint8_t> data = BuildTftpData(block, file.data() + offset, n);
        SendPacket(socket, link, client, data, script);
        std::vector<uint8_t> answer;
        const bool acked = Await(socket, link, client, data, script, answer, [block](const std::vector<uint8_t>& d) {
            if (d.size() < 4 || TftpWord(d.data()) != TFTP_ACK)
                return TVerdict::Ignore;
            const uint16_t got = TftpWord(d.data() + 2);
            if (got == block)
                return TVerdict::Take;
            // The acknowledgement of the block before: this block was lost.
            return got == static_cast<uint16_t>(block - 1) ? TVerdict::Resend : TVerdict::Ignore;
        });
        if (!acked || n < kTftpBlockSize)
            return;
    }
}

void TPrinterSim::ServeWrite(TSimSocket& socket, TFaultyLink& link, const TSimPeer& client,
                             const std::string& name, const TSimScript& script)
{
    // The data is collected here and handed over only after the last block, so a broken transfer
    // leaves the stored file as it was.
    std::vector<uint8_t> file;
    uint16_t block = 0;
    // Acknowledging block 0 accepts the write request and asks for block 1.
    std::vector<uint8_t> ack = BuildTftpAck(0);
    SendPacket(socket, link, client, ack, script);
    for (;;) {
        std::vector<uint8_t> d;
        const uint16_t want = static_cast<uint16_t>(block + 1);
        const bool got = Await(socket, link, client, ack, script, d, [want](const std::vector<uint8_t>& x) {
            if (x.size() < 4 || TftpWord(x.data()) != TFTP_DATA || x.size() > kTftpMaxPacket)
                return TVerdict::Ignore;
            const uint16_t b = TftpWord(x.data() + 2);
            if (b == want)
                return TVerdict::Take;
            // The block before again: our acknowledgement was lost.
            return b == static_cast<uint16_t>(want - 1) ? TVerdict::Resend : TVerdict::Ignore;
        });
        if (!got)
            return;
        block = want;
        // The first four bytes are the opcode and the block number.
        file.insert(file.end(), d.begin() + 4, d.end());
        ack = BuildTftpAck(block);
        // The printer takes the file before it acknowledges the last block, so
        // the sender's next request already meets it.
        const bool last = d.size() - 4 < kTftpBlockSize;
        if (last) {
            if (behaviour_)
                behaviour_->Written(name, file);
            else
                WriteFileBytes(root_ / name, file);
        }
        SendPacket(socket, link, client, ack, script);
        if (last)
            break;
    }
    // Dally: a repeated last block means our last acknowledgement was lost.
    TSimScript dally = script;
    // A limit of 0 makes the first quiet wait end the dally, without a resend.
    dally.resendLimit = 0;
    std::vector<uint8_t> d;
    // The judge never returns Take, so Await answers repeated blocks inside its own loop and
    // returns only false; the body is never entered.
    while (Await(socket, link, client, ack, dally, d, [block](const std::vector<uint8_t>& x) {
        return x.size() >= 4 && TftpWord(x.data()) == TFTP_DATA && TftpWord(x.data() + 2) == block
                   ? TVerdict::Resend : TVerdict::Ignore;
    })) {
    }
}
