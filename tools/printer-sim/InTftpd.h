// Debian's TFTP server (tftpd-hpa) as a test peer: started in the foreground
// on a free loopback port, serving and accepting the files of a folder, and
// stopped with the object. It listens on loopback alone, also where loopback
// is the machine's only interface.
#pragma once

#include <cstdint>
#include <filesystem>

class TInTftpd {
public:
    static constexpr const char* kProgram = "/usr/sbin/in.tftpd";

    explicit TInTftpd(std::filesystem::path root);
    ~TInTftpd();
    TInTftpd(const TInTftpd&) = delete;
    TInTftpd& operator=(const TInTftpd&) = delete;

    static bool Available();
    // Starts the server and waits until it answers; false when it does not.
    bool Start();
    void Stop();
    uint16_t Port() const { return port_; }

private:
    std::filesystem::path root_;
    uint16_t port_ = 0;
    int pid_ = -1;
};

// A free UDP port on 127.0.0.1 (free when asked).
uint16_t FreeLoopbackPort();

// Whether an interface of the machine has an IPv4 address outside 127.0.0.0/8
// (true when the interfaces cannot be read).
bool HasNonLoopbackIpv4();
