#include "InTftpd.h"

#include "SimSocket.h"
#include "transport/TftpPacket.h"

#include <arpa/inet.h>
#include <csignal>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

uint16_t FreeLoopbackPort()
{
    TSimSocket s;
    return s.Bind(0) ? s.Port() : 0;
}

TInTftpd::TInTftpd(std::filesystem::path root) : root_(std::move(root))
{
}

TInTftpd::~TInTftpd()
{
    Stop();
}

bool TInTftpd::Available()
{
    return ::access(kProgram, X_OK) == 0;
}

bool HasNonLoopbackIpv4()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return true;  // unknown: the narrow form
    bool found = false;
    for (const ifaddrs* a = list; a && !found; a = a->ifa_next)
        if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET) {
            const uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr.s_addr);
            found = ip >> 24 != 127;
        }
    ::freeifaddrs(list);
    return found;
}

namespace {

// The server's listen arguments for the port.
std::vector<std::string> ListenArguments(uint16_t port, bool nonLoopbackIpv4)
{
    // in.tftpd resolves the address it is given with AI_ADDRCONFIG, which
    // counts no loopback address: where loopback is the only IPv4 interface
    // (a container, a small CI runner) "127.0.0.1" does not resolve and the
    // server exits (66). There the IPv4 wildcard, and no IPv6 socket, reaches
    // loopback alone; elsewhere only 127.0.0.1 is listened on.
    if (nonLoopbackIpv4)
        return {"-a", "127.0.0.1:" + std::to_string(port)};
    return {"-4", "-a", ":" + std::to_string(port)};
}

}  // namespace

bool TInTftpd::Start()
{
    namespace fs = std::filesystem;
    // The server drops to its own user: the folder must be open to it.
    std::error_code ec;
    fs::permissions(root_, fs::perms::all, ec);
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = FreeLoopbackPort();
        std::vector<std::string> words{kProgram, "-L"};
        for (std::string& word : ListenArguments(port_, HasNonLoopbackIpv4()))
            words.push_back(std::move(word));
        for (const char* word : {"-s", root_.c_str(), "-c", "-p", "-U", "000"})
            words.emplace_back(word);
        std::vector<char*> args;
        for (std::string& word : words)
            args.push_back(word.data());
        args.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0)
            return false;
        if (pid == 0) {
            ::execv(kProgram, args.data());
            ::_exit(127);
        }
        pid_ = pid;
        // Ready when it answers a request for a file that is not there.
        TSimSocket probe;
        probe.Bind(0);
        for (int i = 0; i < 40; ++i) {
            probe.SendTo({0x7F000001, port_}, BuildTftpRequest(TFTP_RRQ, "no-such-file.probe", "octet"));
            std::vector<uint8_t> d;
            TSimPeer from;
            if (probe.Receive(d, from, 50))
                return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;  // the port was taken after all: try another
            }
        }
        Stop();
    }
    return false;
}

void TInTftpd::Stop()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}
