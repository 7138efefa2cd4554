/*
 * Opens, uses and closes one IPv4 UDP descriptor bound to loopback. Bind must succeed before
 * datagrams can pass; until then, and after Close, sending and receiving return false and the port
 * reads 0. Peers hold host byte order, converted on the way into and out of each sockaddr_in.
 */
#include "SimSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TSimSocket::~TSimSocket()
{
    Close();
}

bool TSimSocket::Bind(uint16_t port)
{
    // A second Bind would otherwise leak the descriptor already held.
    Close();
    bindError_.clear();
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        bindError_ = std::error_code(errno, std::generic_category());
        return false;
    }
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        // Taken before Close, whose system call may overwrite errno.
        bindError_ = std::error_code(errno, std::generic_category());
        Close();
        return false;
    }
    return true;
}

void TSimSocket::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

uint16_t TSimSocket::Port() const
{
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    // Asked of the system, so after Bind(0) this is the port it picked.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        return 0;
    return ntohs(sa.sin_port);
}

bool TSimSocket::SendTo(const TSimPeer& to, const std::vector<uint8_t>& datagram)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(to.port);
    sa.sin_addr.s_addr = htonl(to.ip);
    return fd_ >= 0 && ::sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&sa),
                                sizeof sa) == static_cast<ssize_t>(datagram.size());
}

bool TSimSocket::Receive(std::vector<uint8_t>& datagram, TSimPeer& from, int timeoutMs)
{
    if (fd_ < 0)
        return false;
    pollfd p{fd_, POLLIN, 0};
    int r;
    do {
        // A signal starts the wait again with the full timeout, so the total can exceed timeoutMs.
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r <= 0)
        return false;
    datagram.resize(65535);
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    const ssize_t n = ::recvfrom(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&sa), &len);
    if (n < 0)
        return false;
    // An empty datagram is valid in UDP: n is 0 and the call still returns true.
    datagram.resize(static_cast<size_t>(n));
    from.ip = ntohl(sa.sin_addr.s_addr);
    from.port = ntohs(sa.sin_port);
    return true;
}
