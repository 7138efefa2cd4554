// A loopback UDP relay between a TFTP client and a server that loses,
// duplicates and reorders datagrams in both directions. The client sends its
// requests to the relay's port; each transfer port of the server appears to
// the client as a port of the relay of its own.
#pragma once

#include "FaultyLink.h"
#include "SimSocket.h"

#include <atomic>
#include <map>
#include <memory>
#include <thread>

class TLossyRelay {
public:
    TLossyRelay(uint16_t serverPort, const TLinkFaults& toServer, const TLinkFaults& toClient);
    ~TLossyRelay();
    TLossyRelay(const TLossyRelay&) = delete;
    TLossyRelay& operator=(const TLossyRelay&) = delete;

    bool Start();
    void Stop();
    // The port the client sends to.
    uint16_t Port() const { return clientSide_.Port(); }

private:
    void Run();
    TSimSocket& MirrorOf(uint16_t serverPort);

    uint16_t serverPort_;
    TSimSocket clientSide_;
    TSimSocket serverSide_;
    TFaultyLink toServer_;
    TFaultyLink toClient_;
    std::map<uint16_t, std::unique_ptr<TSimSocket>> mirrors_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};
