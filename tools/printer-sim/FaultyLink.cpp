#include "FaultyLink.h"

TFaultyLink::TFaultyLink(const TLinkFaults& faults) : faults_(faults), random_(faults.seed)
{
}

void TFaultyLink::SetFaults(const TLinkFaults& faults)
{
    std::lock_guard lock(mutex_);
    faults_ = faults;
    random_.seed(faults.seed);
}

bool TFaultyLink::Roll(double rate)
{
    return rate > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < rate;
}

void TFaultyLink::Send(TSimSocket& socket, const TSimPeer& to, const std::vector<uint8_t>& datagram)
{
    std::unique_lock lock(mutex_);
    if (dropsInRow_ < faults_.maxDropsInRow && Roll(faults_.drop)) {
        ++dropsInRow_;
        return;
    }
    dropsInRow_ = 0;
    if (!held_ && Roll(faults_.reorder)) {
        held_.emplace(to, datagram);
        return;
    }
    const bool twice = Roll(faults_.duplicate);
    auto held = std::move(held_);
    held_.reset();
    lock.unlock();
    socket.SendTo(to, datagram);
    if (twice)
        socket.SendTo(to, datagram);
    if (held)
        socket.SendTo(held->first, held->second);
}

void TFaultyLink::Flush(TSimSocket& socket)
{
    std::unique_lock lock(mutex_);
    auto held = std::move(held_);
    held_.reset();
    lock.unlock();
    if (held)
        socket.SendTo(held->first, held->second);
}
