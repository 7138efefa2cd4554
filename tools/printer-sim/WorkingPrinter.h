// The printer that "printer-sim --printer yes" makes of a folder: the
// information services with a status report that moves from read to read and
// the firmware installs (TFwPrinterBehaviour), under the restarts that the
// side menu's switch to boot mode and the panel emulator ask for
// (TFunctionPrinter); the panel emulator's frames and keys are the folder's
// "PnlDt" and "RmtKey". A restart's mode lasts until the printer is switched
// off: started again, the simulator finds it in the mode its folder names,
// as a printer switched off and on comes back in its normal mode, or in the
// mode it is started in.
#pragma once

#include "FunctionPrinter.h"
#include "FwPrinterBehaviour.h"

#include <filesystem>

class TWorkingPrinter final : public TSimBehaviour {
public:
    explicit TWorkingPrinter(std::filesystem::path folder, const TFwInstallOptions& install = {});

    std::string Refusal(const std::string& name, bool write) override { return functions_.Refusal(name, write); }
    bool Read(const std::string& name, std::vector<uint8_t>& bytes) override { return functions_.Read(name, bytes); }
    void Written(const std::string& name, const std::vector<uint8_t>& bytes) override { functions_.Written(name, bytes); }

    // Switched off and on, in the mode of its folder or in the mode given.
    void SwitchOffAndOn(const std::string& mode = {}) { functions_.SwitchOffAndOn(mode); }
    // How the firmware installs behave from now on.
    void SetInstallOptions(const TFwInstallOptions& install) { printer_.SetInstallOptions(install); }
    // Every request served or taken, in order ("R name", "W name").
    std::vector<std::string> Log() const { return printer_.Log(); }

private:
    TFwPrinterBehaviour printer_;
    TFunctionPrinter functions_{printer_};
};
