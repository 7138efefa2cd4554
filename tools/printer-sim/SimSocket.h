// A loopback UDP socket for the simulator and the relay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <system_error>
#include <vector>

struct TSimPeer {
    uint32_t ip = 0;  // host byte order
    uint16_t port = 0;
    bool operator==(const TSimPeer&) const = default;
};

class TSimSocket {
public:
    TSimSocket() = default;
    ~TSimSocket();
    TSimSocket(const TSimSocket&) = delete;
    TSimSocket& operator=(const TSimSocket&) = delete;

    // Binds to 127.0.0.1 and the port (0: any free one); false with the
    // system's reason in BindError.
    bool Bind(uint16_t port);
    std::error_code BindError() const { return bindError_; }
    void Close();
    uint16_t Port() const;
    int Fd() const { return fd_; }
    bool SendTo(const TSimPeer& to, const std::vector<uint8_t>& datagram);
    // Waits up to timeoutMs: true with a datagram (at most 65535 bytes).
    bool Receive(std::vector<uint8_t>& datagram, TSimPeer& from, int timeoutMs);

private:
    int fd_ = -1;
    std::error_code bindError_;
};
