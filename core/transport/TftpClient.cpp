#include "transport/TftpClient.h"

#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

void ShowSocketBox(int textId, int captionId)
{
    ShowMessageBox(GetMessageText(textId), GetMessageText(captionId), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

TTftpClient::TTftpClient(std::unique_ptr<TDatagramSocket> socket) : socket_(std::move(socket))
{
    if (!socket_)
        socket_ = MakeDatagramSocket();
}

TTftpClient::~TTftpClient()
{
    Close();
}

bool TTftpClient::Open(int port, const std::string& host)
{
    Port = port;
    Host = host;
    EmptyBlockDue = 1;
    MoreData = 1;
    Block = 0;
    return CreateSocket();
}

bool TTftpClient::CreateSocket()
{
    if (IsOpen())
        return true;
    if (!socket_ || socket_->Create() == TSocketSetup::CreateFailed) {
        ShowSocketBox(MSG_SOCK_CREATE_ERROR, TTL_SOCK_CREATE_ERROR);
        return false;
    }
    // An address that is neither dotted nor a known name fails the set-up:
    // nothing is ever sent to a guessed (broadcast) address.
    uint32_t ip = 0;
    if (Port <= 0 || Port > 65535 || !socket_->Resolve(Host, ip)) {
        socket_->Close();
        ShowSocketBox(MSG_SOCK_CREATE_ERROR, TTL_SOCK_CREATE_ERROR);
        return false;
    }
    printerIp_ = ip;
    Peer = TNetAddress{ip, static_cast<uint16_t>(Port)};
    peerFixed_ = false;
    return true;
}

void TTftpClient::Close()
{
    if (socket_ && socket_->IsOpen())
        socket_->Close();
}

bool TTftpClient::IsOpen() const
{
    return socket_ && socket_->IsOpen();
}

int TTftpClient::Receive(uint8_t* buffer, size_t size)
{
    if (!IsOpen() || Port == 0)
        return 0;
    std::memset(buffer, 0, size);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(WaitTime);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const int waitMs = static_cast<int>(std::max<long long>(0, left.count()));
        TNetAddress from;
        const int n = socket_->ReceiveFrom(buffer, size, from, waitMs);
        if (n < 0) {
            LastLength = -1;
            return LastLength;
        }
        if (n == 0 && waitMs == 0) {
            LastLength = 0;
            return 0;
        }
        if (n > 0 || from.ip != 0) {
            // The transfer-ID rule: the first reply after a request may come
            // from any port of the printer; later ones only from that port.
            const bool accepted = peerFixed_ ? from == Peer : from.ip == printerIp_;
            if (accepted) {
                if (!peerFixed_) {
                    Peer = from;
                    peerFixed_ = true;
                }
                LastLength = n;
                return n;
            }
            std::memset(buffer, 0, size);
        } else {
            LastLength = 0;
            return 0;
        }
    }
}

int TTftpClient::Send(const uint8_t* data, size_t length)
{
    if (!IsOpen() || Port == 0)
        return 0;
    const int n = socket_->SendTo(Peer, data, length);
    LastLength = std::max(n, 0);
    return LastLength;
}

int TTftpClient::PrepareRequest(uint16_t opcode, const std::string& name)
{
    const std::vector<uint8_t> packet = BuildTftpRequest(opcode, name);
    if (packet.empty())
        return TFTP_PACKET_TOO_LONG;
    SendBuffer.fill(0);
    std::copy(packet.begin(), packet.end(), SendBuffer.begin());
    PacketLength = static_cast<int>(packet.size());
    // A new request: the printer's next answer may come from a new port.
    Peer = TNetAddress{printerIp_, static_cast<uint16_t>(Port)};
    peerFixed_ = false;
    return TFTP_OK;
}

int TTftpClient::PrepareReadRequest(const std::string& name)
{
    return PrepareRequest(TFTP_RRQ, name);
}

int TTftpClient::PrepareWriteRequest(const std::string& name)
{
    const int r = PrepareRequest(TFTP_WRQ, name);
    if (r == TFTP_OK) {
        SendPos = 0;
        FirstPacket = 1;
    }
    return r;
}

int TTftpClient::PrepareAck()
{
    PacketLength = static_cast<int>(WriteTftpAck(SendBuffer.data(), Block));
    return TFTP_OK;
}

int TTftpClient::PrepareNextData()
{
    const size_t count = SendPos < FileBytes.size() ? std::min(kTftpBlockSize, FileBytes.size() - SendPos) : 0;
    if (count > 0) {
        std::memcpy(SendBuffer.data() + 4, FileBytes.data() + SendPos, count);
        SendPos += count;
        PacketLength = static_cast<int>(count + 4);
        Block = static_cast<uint16_t>(Block + 1);
        WriteTftpDataHeader(SendBuffer.data(), Block);
        FirstPacket = 0;
        return TFTP_OK;
    }
    if (EmptyBlockDue == 1 && SendTotal % static_cast<long long>(kTftpBlockSize) == 0) {
        EmptyBlockDue = 0;
        PacketLength = 4;
        Block = static_cast<uint16_t>(Block + 1);
        WriteTftpDataHeader(SendBuffer.data(), Block);
        return TFTP_OK;
    }
    return TFTP_WRITE_COMPLETE;
}

int TTftpClient::SendPacket()
{
    const int n = Send(SendBuffer.data(), static_cast<size_t>(PacketLength));
    if (n < PacketLength)
        return TFTP_SEND_SHORT;
    return MoreData == 0 ? TFTP_READ_COMPLETE : TFTP_OK;
}

int TTftpClient::ReceiveData()
{
    const int n = Receive(RecvBuffer.data(), RecvBuffer.size());
    if (n < 4)
        return TFTP_NOTHING_RECEIVED;
    if (n > static_cast<int>(kTftpMaxPacket))
        return TFTP_DATAGRAM_TOO_LONG;
    const uint16_t op = TftpWord(RecvBuffer.data());
    if (op == TFTP_ERROR) {
        ErrorMessage = TftpErrorText(RecvBuffer.data(), static_cast<size_t>(n));
        return TFTP_PRINTER_ERROR;
    }
    if (op != TFTP_DATA)
        return TFTP_NOT_DATA;
    const int block = TftpWord(RecvBuffer.data() + 2);
    if (block != Block + 1) {
        // A repeated or stray block: nothing stored, the last acknowledgement
        // goes out again, and no bytes count as received.
        LastReceived = 0;
        return TFTP_OK;
    }
    const size_t length = static_cast<size_t>(n) - 4;
    try {
        FileBytes.insert(FileBytes.end(), RecvBuffer.begin() + 4, RecvBuffer.begin() + 4 + static_cast<long>(length));
    } catch (const std::bad_alloc&) {
        return TFTP_NOT_STORED;
    }
    if (FileBytes.size() % kTftpBlockSize != 0 || length == 0)
        MoreData = 0;
    LastReceived = static_cast<int>(length);
    Block = static_cast<uint16_t>(block);
    return TFTP_OK;
}

int TTftpClient::ReceiveAck()
{
    using Clock = std::chrono::steady_clock;
    const int fullWait = WaitTime;
    const auto deadline = Clock::now() + std::chrono::milliseconds(fullWait);
    int result = TFTP_NO_VALID_ACK;
    for (;;) {
        const int n = Receive(RecvBuffer.data(), RecvBuffer.size());
        if (n < 0) {
            result = TFTP_RECEIVE_FAILED;
            break;
        }
        if (n > static_cast<int>(kTftpMaxPacket)) {
            result = TFTP_DATAGRAM_TOO_LONG;
            break;
        }
        if (n < 4) {
            result = TFTP_NO_VALID_ACK;
            break;
        }
        const uint16_t op = TftpWord(RecvBuffer.data());
        if (op == TFTP_ERROR) {
            ErrorMessage = TftpErrorText(RecvBuffer.data(), static_cast<size_t>(n));
            result = TFTP_PRINTER_ERROR;
            break;
        }
        if (op != TFTP_ACK) {
            result = TFTP_NO_VALID_ACK;
            break;
        }
        AckBlock = TftpWord(RecvBuffer.data() + 2);
        if (AckBlock == Block) {
            if (FirstPacket == 0)
                LastSent = PacketLength - 4;
            result = TFTP_OK;
            break;
        }
        if (AckBlock == static_cast<uint16_t>(Block + 1)) {
            result = TFTP_ACK_AHEAD;
            break;
        }
        // A late repeat of an earlier acknowledgement: answering it with a
        // resend would double every later block (and again with every further
        // repeat). Wait on for the current one within the same wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result = TFTP_NO_VALID_ACK;
            break;
        }
        WaitTime = static_cast<int>(left);
    }
    WaitTime = fullWait;
    return result;
}

int TTftpClient::SendCancel()
{
    const std::vector<uint8_t> packet = BuildTftpError(TFTP_EUNDEF, "User cancelled transfer");
    if (packet.size() != 28)
        return TFTP_CANCEL_NOT_BUILT;
    SendBuffer.fill(0);
    std::copy(packet.begin(), packet.end(), SendBuffer.begin());
    const int n = Send(SendBuffer.data(), packet.size());
    return n < static_cast<int>(packet.size()) ? TFTP_SEND_SHORT : TFTP_OK;
}

void TTftpClient::RestartRead()
{
    FileBytes.clear();
    Block = 0;
    MoreData = 1;
    LastReceived = 0;
}
