// The simulated printer as the firmware installs meet it: the printer
// behaviour of the information services (module-ID files, BoardDependent,
// inst.iq, serialnum, the write session ...) plus the install files. Every
// install file it takes is kept byte for byte in arrival order; a firmware
// image ("engine.jfl", "miscctl.mfl", "blower.rfl", "motledcnt.mlc",
// "ledcnt.lcf") or the kind file "fwkind" that closes a panel-application,
// engine-control or sub-controller install starts the install, and while it
// runs the printer answers "Ope.mod" busy; then it answers its mode again.
// The command "history.erase" leaves "errlog.hst" in its initialised state.
#pragma once

#include "PrinterBehaviour.h"
#include "SimBehaviour.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// An install keeps the printer busy until both its time has passed and it
// has answered busy often enough.
struct TFwInstallOptions {
    // How long an install keeps the printer busy; negative: it never ends.
    int installMs = 300;
    // How many "Ope.mod" reads it answers busy at least.
    int busyReads = 0;
    // The answer to "Ope.mod" when the folder holds none; empty: a board
    // without main firmware, which refuses the file until "engine.jfl" is
    // installed and then answers "BM".
    std::string mode = "BM";
    // After an "engine.jfl" install the board reports the image's module ID
    // (bytes 4 to 7, without the bit 7 mark of byte 4) in "OrvikModuleId"
    // and "BoardDependent", and this main version in "inst.iq" when it is
    // not empty ("1.30").
    std::string installedVersion;
};

class TFwPrinterBehaviour final : public TSimBehaviour {
public:
    explicit TFwPrinterBehaviour(std::filesystem::path folder);

    void SetInstallOptions(const TFwInstallOptions& options);
    // The printer's options of the information services.
    void SetOptions(const TPrinterOptions& options) { printer_.SetOptions(options); }

    std::string Refusal(const std::string& name, bool write) override;
    bool Read(const std::string& name, std::vector<uint8_t>& bytes) override;
    void Written(const std::string& name, const std::vector<uint8_t>& bytes) override;

    // The error history after an erase: "1(", the history's version (bytes 2
    // and 3 of the one it replaces), 0xFF to the size of the one it replaces.
    static std::vector<uint8_t> ErasedHistory(const std::vector<uint8_t>& before);

    // True for the names of the files an install puts.
    static bool IsInstallFile(const std::string& name);
    // Install files received, in order, with their bytes.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> Received() const;
    std::vector<std::string> ReceivedNames() const;
    // Installs started, and "Ope.mod" reads answered busy.
    int Installs() const;
    int BusyAnswers() const;
    // Every request served or taken, in order ("R name", "W name").
    std::vector<std::string> Log() const { return printer_.Log(); }

private:
    bool Installing() const;
    // The board as a main-firmware install leaves it.
    void TakeMainFirmware(const std::vector<uint8_t>& image);

    void EraseHistory() const;

    std::filesystem::path folder_;
    TPrinterBehaviour printer_;
    mutable std::mutex mutex_;
    TFwInstallOptions options_;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> received_;
    int installs_ = 0;
    int busyAnswers_ = 0;
    int busyLeft_ = 0;
    bool installing_ = false;
    std::chrono::steady_clock::time_point readyAt_{};
};
