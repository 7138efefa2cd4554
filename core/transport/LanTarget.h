// The live LAN target: the printer's address (dotted IPv4 text or a host
// name) and its TFTP port. The options dialog writes it on its creation and
// its OK, the printer link sets the port, the board-replacement wizard changes
// it while it is open; every TFTP transfer reads it when it opens its socket.
#pragma once

#include <mutex>
#include <string>

constexpr int kTftpPortStandard = 69;
constexpr int kTftpPortAlternate = 55611;

struct TLanAddress {
    std::string host;
    int port = kTftpPortStandard;
};

class TLanTarget {
public:
    TLanAddress Get() const;
    void Set(const std::string& host, int port);
    void SetHost(const std::string& host);
    void SetPort(int port);
    std::string Host() const;
    int Port() const;

private:
    mutable std::mutex mutex_;
    TLanAddress target_;
};

// The one live target of the run.
TLanTarget& LiveLanTarget();

// The TFTP port of a model: 55611 for the models that listen there, else 69.
int TftpPortForModel(const std::string& modelName);
