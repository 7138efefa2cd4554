// The printer's side of the side-menu service functions, on top of another
// printer behaviour: the restart requests "ReBoot.Bm", "ReBoot.Dg" and
// "ReBoot.Mt" (a 24-byte answer; an accepted request restarts the printer,
// which answers "Ope.mod" with "BM", "DG" or "MT" after a few reads), the
// serial-number files of the models that keep their own ("serialnum" read,
// "mgrserial" written: the printer then reports the new serial number) and
// the plain files of the image package and the maintenance pieces, which the
// folder holds.
#pragma once

#include "SimBehaviour.h"

#include <cstdint>
#include <mutex>
#include <string>

struct TFunctionPrinterOptions {
    // The answer in bytes 16 and 17 of a restart reply (0: accepted).
    uint16_t rebootAnswer = 0;
    // Bytes of the restart reply.
    size_t rebootReplySize = 24;
    // false: the firmware does not know the restart files (requests are refused).
    bool rebootSupported = true;
    // Reads of Ope.mod after an accepted request that still see the old mode
    // (the printer restarting); -1: the printer never comes back in the new mode.
    int restartReads = 2;
    // true: a restart writes its mode into the folder's Ope.mod, where it
    // outlasts the simulator; false: the printer holds the mode until it is
    // switched off (SwitchOffAndOn, or the simulator stopped) and then comes
    // back in the mode its folder names.
    bool restartModeInFolder = true;
};

class TFunctionPrinter final : public TSimBehaviour {
public:
    explicit TFunctionPrinter(TSimBehaviour& printer) : printer_(printer) {}

    void SetOptions(const TFunctionPrinterOptions& options);
    int RebootRequests() const;
    // The printer switched off and on: a restart under way and the mode a
    // restart brought are gone, and it answers the mode of its folder, or the
    // mode it is started in ("BM": the engineer restarts it in boot mode)
    // until its next restart or switch-off.
    void SwitchOffAndOn(const std::string& mode = {});

    std::string Refusal(const std::string& name, bool write) override;
    bool Read(const std::string& name, std::vector<uint8_t>& bytes) override;
    void Written(const std::string& name, const std::vector<uint8_t>& bytes) override;

private:
    TSimBehaviour& printer_;
    mutable std::mutex mutex_;
    TFunctionPrinterOptions options_;
    int rebootRequests_ = 0;
    bool restarting_ = false;
    int readsUntilBm_ = 0;
    std::string restartMode_;
    std::string heldMode_;  // the mode of a restart or a start, when not the folder's
};
