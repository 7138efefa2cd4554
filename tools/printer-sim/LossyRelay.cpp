/*
 * One background thread forwards datagrams between two fixed sockets and a growing set of mirror
 * sockets. What arrives on the client side goes to the server's request port; an answer from a
 * server port leaves through the mirror kept for that port, and what the client sends to the
 * mirror goes back to the same server port. Once started, only that thread uses the mirrors and
 * links, so they need no lock, and Stop joins it.
 */
#include "LossyRelay.h"

#include "transport/TftpPacket.h"

#include <poll.h>

namespace {

constexpr uint32_t kLoopback = 0x7F000001;

}  // namespace

TLossyRelay::TLossyRelay(uint16_t serverPort, const TLinkFaults& toServer, const TLinkFaults& toClient)
    : serverPort_(serverPort), toServer_(toServer), toClient_(toClient)
{
}

TLossyRelay::~TLossyRelay()
{
    Stop();
}

bool TLossyRelay::Start()
{
    if (!clientSide_.Bind(0) || !serverSide_.Bind(0))
        return false;
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void TLossyRelay::Stop()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

TSimSocket& TLossyRelay::MirrorOf(uint16_t serverPort)
{
    std::unique_ptr<TSimSocket>& s = mirrors_[serverPort];
    if (!s) {
        s = std::make_unique<TSimSocket>();
        s->Bind(0);
    }
    return *s;
}

void TLossyRelay::Run()
{
    TSimPeer client;
    while (!stop_) {
        // The request port, the server side, and one mirror port per transfer
        // port of the server, so that the client sees the server's ports as they are.
        std::vector<pollfd> fds{{clientSide_.Fd(), POLLIN, 0}, {serverSide_.Fd(), POLLIN, 0}};
        // Indexes run parallel to fds; the two zeros stand for the fixed sockets, so mirror ports
        // begin at index 2.
        std::vector<uint16_t> ports{0, 0};
        for (auto& [port, socket] : mirrors_) {
            fds.push_back({socket->Fd(), POLLIN, 0});
            ports.push_back(port);
        }
        // The 5 ms timeout also bounds how long an idle relay takes to notice stop_.
        if (::poll(fds.data(), fds.size(), 5) <= 0) {
            toServer_.Flush(serverSide_);
            for (auto& [port, socket] : mirrors_)
                toClient_.Flush(*socket);
            continue;
        }
        std::vector<uint8_t> d;
        TSimPeer from;
        if ((fds[0].revents & POLLIN) && clientSide_.Receive(d, from, 0)) {
            client = from;
            toServer_.Send(serverSide_, {kLoopback, serverPort_}, d);
        }
        // The first answer from a port adds a mirror, but fds is already built, so that mirror is
        // polled from the next round on.
        if ((fds[1].revents & POLLIN) && serverSide_.Receive(d, from, 0))
            toClient_.Send(MirrorOf(from.port), client, d);
        for (size_t i = 2; i < fds.size(); ++i) {
            if ((fds[i].revents & POLLIN) && mirrors_[ports[i]]->Receive(d, from, 0)) {
                client = from;
                toServer_.Send(serverSide_, {kLoopback, ports[i]}, d);
            }
        }
    }
}
