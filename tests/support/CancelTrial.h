// What the cancel trials share: the seed their presses are drawn with, the
// printer's paces, the moments a press is drawn from, and the log of what the
// tool sends on the sockets of its transfers.
#pragma once

#include "transport/DatagramSocket.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The seed the presses are drawn with.
constexpr unsigned kCancelTrialSeed = 156;
// The printer's paces: its pause before each datagram it sends.
constexpr int kCancelTrialPaces[] = {0, 50, 300};
// At the slowest pace moments are drawn from the first part of a run.
constexpr int kCancelTrialSlowPaceLastMoment = 2500;

// The moments of a run that a press is drawn from: every 10 ms of its first
// 400 ms, then every 50 ms up to last (at least one).
inline std::vector<int> CancelTrialMoments(int last)
{
    std::vector<int> grid;
    for (int t = 10; t <= std::min(400, last); t += 10)
        grid.push_back(t);
    for (int t = 450; t <= last; t += 50)
        grid.push_back(t);
    if (grid.empty())
        grid.push_back(1);
    return grid;
}

// The last moment drawn at a pace: the run's length at once and its
// datagrams at the pace, bounded at the slowest pace.
inline int CancelTrialLastMoment(int length, int datagrams, int pace)
{
    const int last = length + datagrams * pace;
    return pace >= 300 ? std::min(last, kCancelTrialSlowPaceLastMoment) : last;
}

// What the tool sends, in order, on every socket of its transfers.
struct TSendLog {
    std::mutex m;
    std::vector<uint16_t> opcodes;
    size_t Size()
    {
        std::lock_guard l(m);
        return opcodes.size();
    }
    // What was sent from index on, the printer's cancel aside: the opcodes
    // (1 read request, 2 write request, 3 data, 4 acknowledgement).
    std::string SentFrom(size_t index)
    {
        std::lock_guard l(m);
        std::string sent;
        for (size_t i = index; i < opcodes.size(); ++i)
            if (opcodes[i] != 5)
                sent += " " + std::to_string(opcodes[i]);
        return sent;
    }
};

// A socket that logs the opcode of every datagram it sends.
class TLoggingSocket final : public TDatagramSocket {
public:
    TLoggingSocket(std::unique_ptr<TDatagramSocket> socket, std::shared_ptr<TSendLog> log)
        : socket_(std::move(socket)), log_(std::move(log))
    {
    }
    TSocketSetup Create() override { return socket_->Create(); }
    bool Resolve(const std::string& host, uint32_t& ip) override { return socket_->Resolve(host, ip); }
    void Close() override { socket_->Close(); }
    bool IsOpen() const override { return socket_->IsOpen(); }
    int SendTo(const TNetAddress& to, const uint8_t* data, size_t length) override
    {
        {
            std::lock_guard l(log_->m);
            log_->opcodes.push_back(length >= 2 ? static_cast<uint16_t>(data[0] << 8 | data[1]) : 0);
        }
        return socket_->SendTo(to, data, length);
    }
    int ReceiveFrom(uint8_t* buffer, size_t size, TNetAddress& from, int timeoutMs) override
    {
        return socket_->ReceiveFrom(buffer, size, from, timeoutMs);
    }

private:
    std::unique_ptr<TDatagramSocket> socket_;
    std::shared_ptr<TSendLog> log_;
};

// The factory of logging sockets for a transfer context.
inline TDatagramSocketFactory LoggingSockets(std::shared_ptr<TSendLog> log)
{
    return [log = std::move(log)] { return std::make_unique<TLoggingSocket>(MakeDatagramSocket(), log); };
}
