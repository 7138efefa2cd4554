// An in-memory datagram network for transfer tests: the sockets the transfers
// make hand what they send to a scripted peer, and receive what it delivers.
// TFakePrinter is a small TFTP peer on it that serves and accepts files.
#pragma once

#include "transport/DatagramSocket.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

class TFakeNet : public std::enable_shared_from_this<TFakeNet> {
public:
    // The printer's address as the tests name it.
    static constexpr uint32_t kPrinterIp = 0x0A000002;  // 10.0.0.2
    static constexpr uint16_t kPrinterPort = 69;
    static constexpr uint16_t kTransferPort = 40000;

    // Called for every datagram a socket sends (with the lock released).
    std::function<void(TFakeNet&, const TNetAddress& to, const TBytes&)> Responder;
    // Set-up results of the sockets made from now on.
    TSocketSetup CreateResult = TSocketSetup::Ok;
    bool ResolveOk = true;

    // Puts a datagram into the socket's inbox.
    void Deliver(const TNetAddress& from, const TBytes& datagram);
    // Every datagram sent so far, in order.
    std::vector<TBytes> Sent() const;
    std::vector<TNetAddress> SentTo() const;

    TDatagramSocketFactory Factory();

private:
    friend class TFakeDatagramSocket;
    void Record(const TNetAddress& to, const TBytes& datagram);
    bool Take(TNetAddress& from, TBytes& datagram, int timeoutMs);

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::pair<TNetAddress, TBytes>> inbox_;
    std::vector<TBytes> sent_;
    std::vector<TNetAddress> sentTo_;
};

// A TFTP peer on a TFakeNet: answers from kTransferPort, serves Files,
// stores writes into Received, and follows its script.
class TFakePrinter {
public:
    explicit TFakePrinter(std::shared_ptr<TFakeNet> net);

    std::map<std::string, TBytes> Files;
    std::map<std::string, TBytes> Received;
    // Error texts answered to the next requests of a file, in order.
    std::map<std::string, std::deque<std::string>> Errors;
    // Requests of these files get no answer at all.
    std::map<std::string, bool> Silent;
    // Called with each data block number before it is acknowledged; false drops it.
    std::function<bool(uint16_t block)> AcceptData;
    int Requests(const std::string& name) const;

private:
    void OnDatagram(const TNetAddress& to, const TBytes& datagram);
    void SendBlock();

    std::shared_ptr<TFakeNet> net_;
    std::map<std::string, int> requests_;
    std::string current_;
    bool writing_ = false;
    uint16_t block_ = 0;
    TBytes incoming_;
};
