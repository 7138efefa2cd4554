#include "InTftpd.h"

#include "SimSocket.h"
#include "transport/TftpPacket.h"

#include <csignal>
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

bool TInTftpd::Start()
{
    namespace fs = std::filesystem;
    // The server drops to its own user: the folder must be open to it.
    std::error_code ec;
    fs::permissions(root_, fs::perms::all, ec);
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = FreeLoopbackPort();
        const std::string address = "127.0.0.1:" + std::to_string(port_);
        const std::string root = root_.string();
        std::vector<const char*> args{kProgram, "-L", "-a", address.c_str(), "-s", root.c_str(),
                                      "-c", "-p", "-U", "000", nullptr};
        const pid_t pid = ::fork();
        if (pid < 0)
            return false;
        if (pid == 0) {
            ::execv(kProgram, const_cast<char* const*>(args.data()));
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
