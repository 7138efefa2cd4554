// The datagram socket under the TFTP client: an IPv4 UDP socket that the
// platform layer implements over POSIX sockets and tests replace with a fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// An IPv4 address and port in host byte order.
struct TNetAddress {
    uint32_t ip = 0;
    uint16_t port = 0;
    bool operator==(const TNetAddress&) const = default;
};

// Dotted text of an address ("127.0.0.1").
std::string AddressText(uint32_t ip);
// Parses a dotted IPv4 address; false when the text is not one.
bool ParseDottedAddress(const std::string& text, uint32_t& ip);

enum class TSocketSetup {
    Ok,
    CreateFailed,   // no socket could be created
    ResolveFailed,  // the printer's address is neither dotted nor a known name
    BindFailed,     // the socket could not be bound to a local port
};

class TDatagramSocket {
public:
    virtual ~TDatagramSocket() = default;
    // Creates the socket, bound to any local address and port.
    virtual TSocketSetup Create() = 0;
    // Looks up the printer's address: dotted text or a host name.
    virtual bool Resolve(const std::string& host, uint32_t& ip) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Sends one datagram; the number of bytes sent, or -1.
    virtual int SendTo(const TNetAddress& to, const uint8_t* data, size_t length) = 0;
    // Waits up to timeoutMs for one datagram; its length (the datagram may be
    // longer than size: the full length is returned, size bytes are stored),
    // 0 when nothing arrived, -1 on failure.
    virtual int ReceiveFrom(uint8_t* buffer, size_t size, TNetAddress& from, int timeoutMs) = 0;
};

// Makes the sockets of the transfers; the platform installs its own. With none
// installed, transfers fail at the socket set-up.
using TDatagramSocketFactory = std::function<std::unique_ptr<TDatagramSocket>()>;
void SetDatagramSocketFactory(TDatagramSocketFactory factory);
std::unique_ptr<TDatagramSocket> MakeDatagramSocket();
