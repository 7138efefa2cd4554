// A scripted peer on the master side of a pseudo-terminal that plays the far
// end of every serial job: the printer of the two-letter framed protocol, the
// main board's boot code, a microcontroller in its serial boot mode and a
// hand-held QR-code reader. It records every byte the host sends and notes
// where the host left the protocol; faults are scripted per step.
#pragma once

#include "PtyPair.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

enum class TPeerRole { Printer, BootCodeInstall, BootCodeErase, BootMode, QrReader };

// Values of TPeerScript::Replies besides a byte (0 to 255).
constexpr int kPeerSilent = -1;  // send nothing more in this exchange
constexpr int kPeerVanish = -2;  // hang the line up

struct TPeerScript {
    // The printer's data for "VU", "PU", "HU", "RU".
    std::vector<uint8_t> VuText;
    std::vector<uint8_t> PuData;
    std::vector<uint8_t> HuData;
    std::vector<uint8_t> RuData;
    // Announced length in place of the data size, for "VU", "PU", "HU", "RU".
    std::map<std::string, uint32_t> AnnouncedLength;
    // Boot code: the answer to the opening 0x55.
    uint8_t Handshake = 0xAA;
    // QR-code reader: the bytes sent after StartDelayMs.
    std::vector<uint8_t> QrLine;
    int StartDelayMs = 0;
    // Pause before each data byte the peer sends (lets a test cancel midway).
    int ByteDelayMs = 0;
    // Pause before the byte of these steps.
    std::map<std::string, int> DelayBeforeMs;
    // Fault injection: the byte sent at a step in place of the right one, or
    // kPeerSilent / kPeerVanish. Steps are named "<exchange>.<what>", such as
    // "PU.ready", "PU.len2", "PU.data5", "PU.sum", "PD.echo3", "PD.final",
    // "FD.ack2", "boot.handshake", "boot.erase", "boot.echo1", "boot.sum3",
    // "boot.final", "qr.5", "bm.00", "bm.E6", "bm.device", "bm.clock", "bm.bitrate1",
    // "bm.bitrate2", "bm.26", "bm.blank", "bm.select", "bm.write2", "bm.finish".
    std::map<std::string, int> Replies;
    // How long the peer waits for the host's next byte before it gives up.
    int IdleTimeoutMs = 3000;
    // Called on the peer's thread when it comes to a step's byte, before the
    // step's delay or fault: what the host sent before that byte is in (a
    // test presses a cancel there while the peer holds its answer back).
    std::function<void(const std::string& step)> BeforeStep;
};

class TSerialPeer {
public:
    explicit TSerialPeer(TPtyPair& pty);
    ~TSerialPeer();
    TSerialPeer(const TSerialPeer&) = delete;
    TSerialPeer& operator=(const TSerialPeer&) = delete;

    // Plays the role on its own thread until the host falls silent. What the
    // peer recorded of an earlier role is dropped.
    void Start(TPeerRole role, const TPeerScript& script);
    // Stops the role (at once) and waits for its thread; bytes still on the
    // line are added to Received().
    void Stop();
    // True while the role plays.
    bool Running() const { return running_.load(); }

    // Every byte the host sent, in order.
    std::vector<uint8_t> Received() const;
    // Where the host left the protocol; empty when it kept to it.
    std::vector<std::string> Errors() const;
    // What the host wrote: the "PD" and "FD" data, the boot-code image, the
    // flash image in address order; and the addresses of the programming frames.
    std::vector<uint8_t> Written() const;
    std::vector<uint32_t> FlashAddresses() const;
    // Events the host caused: "HE erased", "PU aborted", "FD aborted".
    std::vector<std::string> Events() const;
    // The line speed (bit/s) of the host's port when the boot-mode
    // confirmation byte of the new bit rate arrived; 0 before.
    int ConfirmationSpeed() const { return confirmationSpeed_.load(); }

private:
    struct TStop {};    // the role ends (silence, hang-up, stop)

    void Run(TPeerRole role);
    void RunPrinter();
    void RunBootCode(bool install);
    void RunBootMode();
    void RunQrReader();

    // Line primitives; they throw TStop when the role has to end.
    uint8_t ReadByte();
    bool TryReadByte(uint8_t& byte);  // a byte that is already there
    void WriteByte(uint8_t byte);
    // Sends the step's byte (normal, or the scripted fault). False when the
    // exchange is abandoned (kPeerSilent).
    bool Send(const std::string& step, uint8_t normal);
    void Expect(const std::string& step, uint8_t expected);
    void ExpectBytes(const std::string& step, const std::vector<uint8_t>& expected);
    void Note(const std::string& error);
    void Sleep(int ms);

    // Printer exchanges.
    void PrinterSend(const std::string& command, const std::vector<uint8_t>& data);
    void PrinterReceive(const std::string& command);

    TPtyPair& pty_;
    TPeerScript script_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::atomic<int> confirmationSpeed_{0};
    mutable std::mutex mutex_;
    std::vector<uint8_t> received_;
    std::vector<std::string> errors_;
    std::vector<std::string> events_;
    std::vector<uint8_t> written_;
    std::map<uint32_t, std::vector<uint8_t>> flash_;
};
