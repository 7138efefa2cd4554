// The transfers' datagram socket over a POSIX IPv4 UDP socket; a receive
// waits in the kernel with the socket's receive time-out.
#pragma once

#include "transport/DatagramSocket.h"

class CUdpSock final : public TDatagramSocket {
public:
    CUdpSock() = default;
    ~CUdpSock() override;
    CUdpSock(const CUdpSock&) = delete;
    CUdpSock& operator=(const CUdpSock&) = delete;

    // The socket service needs no start on this platform; kept for the
    // main window's start-up call. Always true.
    static bool Startup();
    // Installs CUdpSock as the factory of the transfers' sockets.
    static void Install();

    TSocketSetup Create() override;
    bool Resolve(const std::string& host, uint32_t& ip) override;
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
    int SendTo(const TNetAddress& to, const uint8_t* data, size_t length) override;
    int ReceiveFrom(uint8_t* buffer, size_t size, TNetAddress& from, int timeoutMs) override;

    // The local port the socket is bound to (0 when closed).
    uint16_t LocalPort() const;

private:
    int fd_ = -1;
    int timeoutMs_ = -1;  // the receive time-out set on the socket
};
