// The printer's side of the panel emulator, on top of another printer
// behaviour: "PnlDt" is served from a script of frames (one entry a read, the
// last entry repeats; an entry can be a short reply or a refusal) and every
// "RmtKey" record the printer takes is kept in order.
#pragma once

#include "SimBehaviour.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct TPanelFrameEntry {
    std::vector<uint8_t> bytes;  // the reply (any length)
    std::string refusal;         // non-empty: the read is refused with this text
};

class TPanelPrinter final : public TSimBehaviour {
public:
    explicit TPanelPrinter(TSimBehaviour& printer) : printer_(printer) {}

    // Replaces the frame script; an empty script serves the inner printer's file.
    void SetFrames(std::vector<TPanelFrameEntry> frames);
    // Refuses key records with this text (empty: take them).
    void SetKeyRefusal(const std::string& text);
    std::vector<std::vector<uint8_t>> KeyRecords() const;
    int FrameReads() const;

    std::string Refusal(const std::string& name, bool write) override;
    bool Read(const std::string& name, std::vector<uint8_t>& bytes) override;
    void Written(const std::string& name, const std::vector<uint8_t>& bytes) override;

private:
    const TPanelFrameEntry* Current() const;

    TSimBehaviour& printer_;
    mutable std::mutex mutex_;
    std::vector<TPanelFrameEntry> frames_;
    size_t next_ = 0;
    int reads_ = 0;
    std::string keyRefusal_;
    std::vector<std::vector<uint8_t>> keys_;
};
