/*
 * Sends and receives datagrams through one IPv4 descriptor, fd_, where -1 means closed and makes
 * sending and receiving fail. Create opens and binds it, and Close puts the object back in its
 * starting state so that Create can run again. Callers see addresses and ports in host byte order;
 * they are converted at the system calls.
 */
#include "net/UdpSock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in ToSockaddr(const TNetAddress& a)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(a.port);
    sa.sin_addr.s_addr = htonl(a.ip);
    return sa;
}

}  // namespace

CUdpSock::~CUdpSock()
{
    Close();
}

bool CUdpSock::Startup()
{
    return true;
}

void CUdpSock::Install()
{
    SetDatagramSocketFactory([] { return std::make_unique<CUdpSock>(); });
}

TSocketSetup CUdpSock::Create()
{
    // An open socket is kept, so a repeated call changes neither its port nor its time-out.
    if (fd_ >= 0)
        return TSocketSetup::Ok;
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return TSocketSetup::CreateFailed;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Port 0 lets the system pick a free port at bind, so LocalPort has an answer before the first
    // send.
    local.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        Close();
        return TSocketSetup::BindFailed;
    }
    return TSocketSetup::Ok;
}

bool CUdpSock::Resolve(const std::string& host, uint32_t& ip)
{
    if (ParseDottedAddress(host, ip))
        return true;
    if (host.empty())
        return false;
    addrinfo hints{};
    // Asking for AF_INET alone makes the cast to sockaddr_in below valid; the first address in the
    // list is taken.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || !list)
        return false;
    ip = ntohl(reinterpret_cast<sockaddr_in*>(list->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(list);
    return true;
}

void CUdpSock::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        // A new descriptor starts with no time-out, so a remembered value would make ReceiveFrom
        // skip setting it.
        timeoutMs_ = -1;
    }
}

int CUdpSock::SendTo(const TNetAddress& to, const uint8_t* data, size_t length)
{
    if (fd_ < 0)
        return -1;
    const sockaddr_in sa = ToSockaddr(to);
    ssize_t n;
    do {
        n = ::sendto(fd_, data, length, 0, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -1 : static_cast<int>(n);
}

int CUdpSock::ReceiveFrom(uint8_t* buffer, size_t size, TNetAddress& from, int timeoutMs)
{
    from = TNetAddress{};
    if (fd_ < 0)
        return -1;
    // One blocking receive with the wait as the socket's receive time-out
    // (set again only when it changes). MSG_TRUNC gives the datagram's full
    // length, so an oversized one is seen as such.
    if (timeoutMs != timeoutMs_) {
        timeval tv{};
        // For example, 1500 ms becomes 1 s and 500000 µs.
        tv.tv_sec = timeoutMs / 1000;
        tv.tv_usec = (timeoutMs % 1000) * 1000;
        if (timeoutMs <= 0)
            tv.tv_usec = 1;  // zero would mean "wait for ever"
        if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
            return -1;
        timeoutMs_ = timeoutMs;
    }
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    // With a 512-byte buffer, a 600-byte datagram returns 600 though only 512 bytes were stored,
    // so the caller must compare the result with size before reading that far.
    const ssize_t n = ::recvfrom(fd_, buffer, size, MSG_TRUNC, reinterpret_cast<sockaddr*>(&sa), &len);
    if (n < 0) {
        // Nothing within the wait, an interrupted wait, or an ICMP "port
        // unreachable" from an earlier send: nothing arrived.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNREFUSED)
            return 0;
        return -1;
    }
    // An empty datagram also returns 0; its filled-in sender tells it from a wait that ended with
    // nothing.
    from.ip = ntohl(sa.sin_addr.s_addr);
    from.port = ntohs(sa.sin_port);
    return static_cast<int>(n);
}

uint16_t CUdpSock::LocalPort() const
{
    if (fd_ < 0)
        return 0;
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        return 0;
    return ntohs(sa.sin_port);
}
