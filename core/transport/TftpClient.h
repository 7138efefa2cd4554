// The tool's TFTP client on one datagram socket. It keeps no thread of its
// own and never waits longer than one receive wait (2 s): the transfer thread
// drives it step by step and decides about resends, cancel and results.
//
// One object serves one transfer (one read or one write). The printer answers
// from a transfer port of its own: the first datagram from the printer's
// address after a request fixes the peer; datagrams from any other address or
// port are dropped.
#pragma once

#include "transport/DatagramSocket.h"
#include "transport/TftpPacket.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Results of the client's operations.
enum TTftpResult : int {
    TFTP_OK = 0,
    TFTP_READ_COMPLETE = 20,      // packet sent and the read is complete
    TFTP_WRITE_COMPLETE = 21,     // nothing left to send
    TFTP_ACK_AHEAD = 23,          // acknowledgement one above the current block
    TFTP_PACKET_TOO_LONG = -2,
    TFTP_DATAGRAM_TOO_LONG = -3,
    TFTP_REQUEST_NOT_BUILT = -4,
    TFTP_DATA_NOT_BUILT = -5,
    TFTP_ACK_NOT_BUILT = -6,
    TFTP_NO_VALID_ACK = -7,
    TFTP_NOT_STORED = -9,
    TFTP_SEND_SHORT = -10,
    TFTP_PRINTER_ERROR = -11,
    TFTP_NOT_DATA = -12,
    TFTP_RECEIVE_FAILED = -14,
    TFTP_NOTHING_RECEIVED = -15,
    TFTP_CANCEL_NOT_BUILT = -17,
};

// Message IDs of the socket's own boxes.
enum TUdpSockMessage : int {
    MSG_SOCK_CREATE_ERROR = 1604,
    MSG_SOCK_CLEANUP_ERROR = 1605,
    MSG_SOCK_BIND_ERROR = 1607,
    TTL_SOCK_STARTUP_ERROR = 1608,
    TTL_SOCK_CREATE_ERROR = 1609,
    TTL_SOCK_BIND_ERROR = 1610,
};

class TTftpClient {
public:
    // Uses the given socket; with none, a socket of the installed factory.
    explicit TTftpClient(std::unique_ptr<TDatagramSocket> socket = nullptr);
    ~TTftpClient();
    TTftpClient(const TTftpClient&) = delete;
    TTftpClient& operator=(const TTftpClient&) = delete;

    // Target and fresh transfer state, then CreateSocket.
    bool Open(int port, const std::string& host);
    // Socket, bound to any local port, and the peer. Shows its own box and
    // gives false when the socket cannot be made, the printer's address
    // cannot be resolved or the socket cannot be bound.
    bool CreateSocket();
    void Close();
    bool IsOpen() const;

    // One datagram from the peer within the wait: its length (may exceed
    // size; size bytes are stored), 0 when nothing arrived, -1 on failure.
    int Receive(uint8_t* buffer, size_t size);
    // Sends to the peer: bytes sent, 0 when nothing was sent.
    int Send(const uint8_t* data, size_t length);

    int PrepareReadRequest(const std::string& name);
    int PrepareWriteRequest(const std::string& name);
    int PrepareAck();
    int PrepareNextData();
    int SendPacket();
    int ReceiveData();
    int ReceiveAck();
    int SendCancel();

    // Starts a read again on the open socket (a repeated read).
    void RestartRead();

    // The wait of one receive, in milliseconds.
    int WaitTime = 2000;

    // Transfer state (names as the thread reads them).
    int Port = 0;
    std::string Host;
    TNetAddress Peer;
    int LastLength = 0;
    long long SendTotal = 0;
    uint8_t FirstPacket = 0;
    uint8_t EmptyBlockDue = 1;
    uint8_t MoreData = 1;
    int PacketLength = 0;
    uint16_t Block = 0;
    uint16_t AckBlock = 0;
    int LastSent = 0;
    int LastReceived = 0;
    std::vector<uint8_t> FileBytes;
    size_t SendPos = 0;
    std::string ErrorMessage;

    std::array<uint8_t, 600> RecvBuffer{};
    std::array<uint8_t, 600> SendBuffer{};

private:
    int PrepareRequest(uint16_t opcode, const std::string& name);

    std::unique_ptr<TDatagramSocket> socket_;
    uint32_t printerIp_ = 0;
    bool peerFixed_ = false;
};
