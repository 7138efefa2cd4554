// Sends datagrams with scripted faults: loss, duplication and reordering
// (a held datagram goes out after the next one), each with a rate, from a
// seeded generator, with a bound on losses in a row.
#pragma once

#include "SimSocket.h"

#include <mutex>
#include <optional>
#include <random>

struct TLinkFaults {
    double drop = 0;       // 0 to 1
    double duplicate = 0;
    double reorder = 0;
    int maxDropsInRow = 3;
    unsigned seed = 1;
};

class TFaultyLink {
public:
    explicit TFaultyLink(const TLinkFaults& faults = {});
    void SetFaults(const TLinkFaults& faults);
    // Sends (or drops, doubles, holds) one datagram.
    void Send(TSimSocket& socket, const TSimPeer& to, const std::vector<uint8_t>& datagram);
    // Sends a held datagram, if any.
    void Flush(TSimSocket& socket);

private:
    bool Roll(double rate);

    std::mutex mutex_;
    TLinkFaults faults_;
    std::mt19937 random_;
    int dropsInRow_ = 0;
    std::optional<std::pair<TSimPeer, std::vector<uint8_t>>> held_;
};
