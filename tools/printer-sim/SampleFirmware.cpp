/*
 * Picks the version texts that a sample printer of a model reports and lays them out as the bytes
 * of inst.iq. SampleFirmwareOf leaves a field empty where it has no version for it, and InstIqFile
 * takes the file's length and the "-" from those empty fields.
 */
#include "SampleFirmware.h"

#include "firmware/FwCtrlInstallKind.h"
#include "mainform/FirmwareVersionText.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"

#include <algorithm>

namespace {

// The main firmware of the tables' record 400, the sub-controllers', the
// RX210 board's and the NVRAM's.
constexpr const char* kMainVersion = "1.14";
constexpr const char* kSubVersion = "1.05";
constexpr const char* kSecondSubVersion = "1.02";
constexpr const char* kBoardVersion = "1.03";
constexpr const char* kNvramVersion = "1.10";

// Whether the information panels show a second version beside the main one on the series.
bool ShowsSecondVersion(int series)
{
    // Asks the panel text itself: the main version must not contain the NVRAM's, or the search
    // could match without a second version.
    return GetFirmwareVersionText(static_cast<unsigned>(series), kMainVersion, kNvramVersion).find(kNvramVersion) !=
           std::string::npos;
}

}  // namespace

TSampleFirmware SampleFirmwareOf(const std::string& model)
{
    const TMachineTypeRecord machines;
    TSampleFirmware firmware{kMainVersion, {}, {}};
    uint32_t sub1 = 0, sub2 = 0;
    machines.GetSubCtrlModuleIds(model, sub1, sub2);
    const uint32_t board = machines.GetRx210ModuleId(model);
    if (sub1 || sub2) {
        firmware.Sub = kSubVersion;
        // A single module ID, even the second one, fills only Sub; SecondSub needs both.
        if (sub1 && sub2)
            firmware.SecondSub = kSecondSubVersion;
    } else if (board == kBoardBlowerHeater || board == kBoardMotorLedCtrl || board == kBoardLedCtrl) {
        firmware.SecondSub = kBoardVersion;
    } else if (ShowsSecondVersion(TPrinterInfoRecord().GetSeriesCode(model))) {
        firmware.Sub = kNvramVersion;
    }
    return firmware;
}

std::vector<uint8_t> InstIqFile(const TSampleFirmware& firmware)
{
    // With only a board version, 1.03, the file has 32 bytes: 1.14 at 0, "-" at 8 and 1.03 at 16.
    std::vector<uint8_t> file(firmware.SecondSub.empty() ? 24 : 32, 0);
    const auto put = [&file](size_t at, const std::string& text) { std::copy(text.begin(), text.end(), file.begin() + at); };
    put(0, firmware.Main);
    put(8, firmware.Sub.empty() ? "-" : firmware.Sub);
    if (!firmware.SecondSub.empty())
        put(16, firmware.SecondSub);
    return file;
}
