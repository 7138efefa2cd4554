/*
 * Answers panel reads from a script, records key writes, and passes the other requests to the
 * wrapped printer. Refusal has to be asked before Read: an entry with a refusal text is consumed
 * there, an entry with a reply in Read, so one request uses up one entry. The lock is released
 * before the wrapped printer is called.
 */
#include "PanelPrinter.h"

#include <algorithm>

void TPanelPrinter::SetFrames(std::vector<TPanelFrameEntry> frames)
{
    std::lock_guard lock(mutex_);
    frames_ = std::move(frames);
    next_ = 0;
}

void TPanelPrinter::SetKeyRefusal(const std::string& text)
{
    std::lock_guard lock(mutex_);
    keyRefusal_ = text;
}

std::vector<std::vector<uint8_t>> TPanelPrinter::KeyRecords() const
{
    std::lock_guard lock(mutex_);
    return keys_;
}

int TPanelPrinter::FrameReads() const
{
    std::lock_guard lock(mutex_);
    return reads_;
}

// The caller holds mutex_ for as long as it uses the pointer, since SetFrames replaces the vector.
// With three entries and next_ at 5, min gives index 2, the last entry.
const TPanelFrameEntry* TPanelPrinter::Current() const
{
    if (frames_.empty())
        return nullptr;
    return &frames_[std::min(next_, frames_.size() - 1)];
}

std::string TPanelPrinter::Refusal(const std::string& name, bool write)
{
    {
        std::lock_guard lock(mutex_);
        if (name == "RmtKey" && write && !keyRefusal_.empty())
            return keyRefusal_;
        if (name == "PnlDt" && !write) {
            const TPanelFrameEntry* entry = Current();
            if (entry && !entry->refusal.empty()) {
                ++reads_;
                ++next_;
                return entry->refusal;
            }
        }
    }
    return printer_.Refusal(name, write);
}

bool TPanelPrinter::Read(const std::string& name, std::vector<uint8_t>& bytes)
{
    {
        std::lock_guard lock(mutex_);
        if (name == "PnlDt") {
            if (const TPanelFrameEntry* entry = Current()) {
                ++reads_;
                ++next_;
                bytes = entry->bytes;
                return true;
            }
            // With an empty script the read still counts, although the wrapped printer answers it.
            ++reads_;
        }
    }
    return printer_.Read(name, bytes);
}

void TPanelPrinter::Written(const std::string& name, const std::vector<uint8_t>& bytes)
{
    if (name == "RmtKey") {
        std::lock_guard lock(mutex_);
        keys_.push_back(bytes);
    }
    printer_.Written(name, bytes);
}
