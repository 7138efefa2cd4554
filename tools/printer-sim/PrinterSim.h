// The printer simulator: a TFTP server on 127.0.0.1 that serves and accepts
// the files of a folder the way the printer answers. Each transfer gets its
// own socket (its own transfer port). Scripted answers: refusals with the
// printer's error texts, busy answers, a delay before every answer, and loss,
// duplication and reordering of what it sends.
#pragma once

#include "FaultyLink.h"
#include "SimBehaviour.h"
#include "SimSocket.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The printer's texts for its answers.
inline constexpr const char* kSimFileNotFound = "File Not Found";
inline constexpr const char* kSimBusy = "Sorry. Occupied";
inline constexpr const char* kSimNotAllowed = "Not allowed to access";

struct TSimScript {
    // Every request of the file is answered with this error text.
    std::map<std::string, std::string> refuse;
    // The next n requests of the file get the busy text, then it is served.
    std::map<std::string, int> busy;
    std::string busyText = kSimBusy;
    // Requests of these files get no answer at all.
    std::map<std::string, bool> silent;
    // Pause before every datagram the simulator sends.
    int delayMs = 0;
    // Faults of what the simulator sends.
    TLinkFaults faults;
    // The simulator's own resend wait and count for an unanswered packet.
    int resendWaitMs = 1000;
    int resendLimit = 5;
};

class TPrinterSim {
public:
    // Serves the files of root; port 0 takes a free port.
    TPrinterSim(std::filesystem::path root, uint16_t port = 0);
    ~TPrinterSim();
    TPrinterSim(const TPrinterSim&) = delete;
    TPrinterSim& operator=(const TPrinterSim&) = delete;

    // false when the port cannot be listened on, with the system's reason in ListenError.
    bool Start();
    std::error_code ListenError() const { return listen_.BindError(); }
    void Stop();
    uint16_t Port() const { return port_; }
    const std::filesystem::path& Root() const { return root_; }

    void SetScript(const TSimScript& script);
    // A printer behaviour that answers reads and takes writes in place of the
    // folder (nullptr: the folder); set before Start, it must outlive the run.
    void SetBehaviour(TSimBehaviour* behaviour) { behaviour_ = behaviour; }
    TSimScript Script() const;

    // Counts: requests per file, cancel packets received, files stored.
    int Requests(const std::string& name) const;
    int Cancels() const { return cancels_.load(); }
    // Datagrams received on transfer ports (the client's acknowledgements and data).
    int TransferDatagrams() const { return transferDatagrams_.load(); }

private:
    void Listen();
    void Serve(std::vector<uint8_t> request, TSimPeer client);
    void ServeRead(TSimSocket& socket, TFaultyLink& link, const TSimPeer& client, const std::string& name,
                   const TSimScript& script);
    void ServeWrite(TSimSocket& socket, TFaultyLink& link, const TSimPeer& client, const std::string& name,
                    const TSimScript& script);
    void SendPacket(TSimSocket& socket, TFaultyLink& link, const TSimPeer& to, const std::vector<uint8_t>& d,
                    const TSimScript& script);
    // What Await makes of a datagram from the client.
    enum class TVerdict { Take, Ignore, Resend };
    // Waits for the datagram the exchange needs; the last packet goes out
    // again after each unanswered wait. false after the resends are used up,
    // or on the client's ERROR.
    bool Await(TSimSocket& socket, TFaultyLink& link, const TSimPeer& client, const std::vector<uint8_t>& last,
               const TSimScript& script, std::vector<uint8_t>& datagram,
               const std::function<TVerdict(const std::vector<uint8_t>&)>& judge);
    bool SafeName(const std::string& name) const;

    std::filesystem::path root_;
    TSimBehaviour* behaviour_ = nullptr;
    uint16_t requestedPort_;
    uint16_t port_ = 0;
    TSimSocket listen_;
    std::thread listener_;
    std::atomic<bool> stop_{false};

    mutable std::mutex mutex_;
    TSimScript script_;
    std::map<std::string, int> requests_;
    std::vector<std::thread> sessions_;
    std::atomic<int> cancels_{0};
    std::atomic<int> transferDatagrams_{0};
};
