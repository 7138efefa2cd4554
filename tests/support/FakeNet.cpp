/*
 * Stands in for the network and for a TFTP printer at its far end, all in memory. A socket's send
 * is recorded in the shared net and handed at once to the net's responder, which the printer sets
 * to its own handler. The printer's reply goes into the net's inbox, where a receive waits for it.
 * So an answer is already queued when the send returns, and the printer's work runs on the sending
 * thread.
 */
#include "support/FakeNet.h"

#include "transport/TftpPacket.h"

#include <algorithm>
#include <chrono>

class TFakeDatagramSocket final : public TDatagramSocket {
public:
    explicit TFakeDatagramSocket(std::shared_ptr<TFakeNet> net) : net_(std::move(net)) {}
    TSocketSetup Create() override
    {
        open_ = net_->CreateResult == TSocketSetup::Ok;
        return net_->CreateResult;
    }
    bool Resolve(const std::string& host, uint32_t& ip) override
    {
        if (!net_->ResolveOk)
            return false;
        // A dotted address is taken as it is; any other host name gives the printer's address.
        if (!ParseDottedAddress(host, ip))
            ip = TFakeNet::kPrinterIp;
        return true;
    }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    int SendTo(const TNetAddress& to, const uint8_t* data, size_t length) override
    {
        net_->Record(to, TBytes(data, data + length));
        return static_cast<int>(length);
    }
    int ReceiveFrom(uint8_t* buffer, size_t size, TNetAddress& from, int timeoutMs) override
    {
        TBytes d;
        // A timeout gives 0, not an error.
        if (!net_->Take(from, d, timeoutMs))
            return 0;
        std::copy_n(d.begin(), std::min(size, d.size()), buffer);
        return static_cast<int>(d.size());
    }

private:
    std::shared_ptr<TFakeNet> net_;
    bool open_ = false;
};

void TFakeNet::Deliver(const TNetAddress& from, const TBytes& datagram)
{
    {
        std::lock_guard lock(mutex_);
        inbox_.emplace_back(from, datagram);
    }
    cv_.notify_all();
}

std::vector<TBytes> TFakeNet::Sent() const
{
    std::lock_guard lock(mutex_);
    return sent_;
}

std::vector<TNetAddress> TFakeNet::SentTo() const
{
    std::lock_guard lock(mutex_);
    return sentTo_;
}

TDatagramSocketFactory TFakeNet::Factory()
{
    // Needs a net already owned by a shared_ptr. The factory and each socket it makes then keep
    // the net alive.
    std::shared_ptr<TFakeNet> self = shared_from_this();
    return [self] { return std::make_unique<TFakeDatagramSocket>(self); };
}

void TFakeNet::Record(const TNetAddress& to, const TBytes& datagram)
{
    {
        std::lock_guard lock(mutex_);
        sent_.push_back(datagram);
        sentTo_.push_back(to);
    }
    // Called with the mutex released: the responder answers through Deliver, which locks it again.
    if (Responder)
        Responder(*this, to, datagram);
}

bool TFakeNet::Take(TNetAddress& from, TBytes& datagram, int timeoutMs)
{
    std::unique_lock lock(mutex_);
    // The condition is checked before waiting, so a datagram delivered earlier is taken even with
    // a timeout of 0.
    if (!cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !inbox_.empty(); }))
        return false;
    from = inbox_.front().first;
    datagram = std::move(inbox_.front().second);
    inbox_.pop_front();
    return true;
}

TFakePrinter::TFakePrinter(std::shared_ptr<TFakeNet> net) : net_(std::move(net))
{
    // Replaces any earlier responder. The handler holds a bare this, so it must not run once the
    // printer is gone.
    net_->Responder = [this](TFakeNet&, const TNetAddress& to, const TBytes& d) { OnDatagram(to, d); };
}

int TFakePrinter::Requests(const std::string& name) const
{
    auto it = requests_.find(name);
    return it == requests_.end() ? 0 : it->second;
}

void TFakePrinter::SendBlock()
{
    const TBytes& file = Files[current_];
    const size_t from = static_cast<size_t>(block_ - 1) * kTftpBlockSize;
    // Blocks count from 1. At 512 bytes a block, a 1024-byte file gives two full blocks, then an
    // empty third that ends the transfer.
    const size_t n = from < file.size() ? std::min(kTftpBlockSize, file.size() - from) : 0;
    net_->Deliver({TFakeNet::kPrinterIp, TFakeNet::kTransferPort}, BuildTftpData(block_, file.data() + from, n));
}

void TFakePrinter::OnDatagram(const TNetAddress&, const TBytes& d)
{
    TTftpPacket p;
    if (!ParseTftpPacket(d.data(), d.size(), p))
        return;
    const TNetAddress me{TFakeNet::kPrinterIp, TFakeNet::kTransferPort};
    switch (p.opcode) {
    case TFTP_RRQ:
    case TFTP_WRQ: {
        // Counted before the silence and error checks, so unanswered and refused requests count
        // too.
        ++requests_[p.fileName];
        if (Silent[p.fileName])
            return;
        auto& errors = Errors[p.fileName];
        if (!errors.empty()) {
            const std::string text = errors.front();
            // Each request uses up one queued error, so a retry succeeds once the queue is empty.
            errors.pop_front();
            net_->Deliver(me, BuildTftpError(TFTP_EUNDEF, text));
            return;
        }
        current_ = p.fileName;
        writing_ = p.opcode == TFTP_WRQ;
        if (writing_) {
            incoming_.clear();
            block_ = 0;
            net_->Deliver(me, BuildTftpAck(0));
        } else {
            if (!Files.count(p.fileName)) {
                net_->Deliver(me, BuildTftpError(TFTP_ENOTFOUND, "File Not Found"));
                return;
            }
            block_ = 1;
            SendBlock();
        }
        return;
    }
    case TFTP_ACK: {
        // A repeated or stale acknowledgement sends nothing, so no block goes out twice.
        if (writing_ || p.block != block_)
            return;
        const size_t sentEnd = static_cast<size_t>(block_) * kTftpBlockSize;
        // With 512-byte blocks and 1000 bytes, block 2 ends at 1024 and was the last; with 1024
        // bytes it was full, so the empty block 3 must follow.
        if (sentEnd > Files[current_].size())
            return;  // the last block was acknowledged
        ++block_;
        SendBlock();
        return;
    }
    case TFTP_DATA: {
        if (!writing_)
            return;
        // A refused block is neither stored nor acknowledged, as if lost on the way.
        if (AcceptData && !AcceptData(p.block))
            return;
        // The cast lets the number wrap from 65535 to 0. A repeated block is acknowledged again
        // but not appended.
        if (p.block == static_cast<uint16_t>(block_ + 1)) {
            block_ = p.block;
            incoming_.insert(incoming_.end(), p.data, p.data + p.dataLength);
            // Only a short block, possibly empty, completes the file; until then Received has
            // nothing from this transfer.
            if (p.dataLength < kTftpBlockSize)
                Received[current_] = incoming_;
        }
        net_->Deliver(me, BuildTftpAck(p.block));
        return;
    }
    default:
        return;
    }
}
