// The install files of the printers that take a panel application, engine
// control files and sub-controller firmware (models KX-212JB, KX-216JB in
// their 100 V and 200 V variants, and KZ-234Y): the checks of each file
// against the selected model and the printer file names they are put as.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool IsJbInstallModel(const std::string& modelName);

struct TJbPrinterFiles {
    std::string panelApp;
    std::string engine1;
    std::string engine2;
    std::string subCtrl;
};
// KZ-234Y takes the "e" names, the other four the "g4c", "r" and "m" names.
TJbPrinterFiles GetJbPrinterFiles(const std::string& modelName);

// Kind codes of the "fwkind" file put after the image.
inline constexpr uint32_t kFwKindPanelApp = 1;
inline constexpr uint32_t kFwKindSubCtrl = 2;
inline constexpr uint32_t kFwKindEngineCtl = 3;
std::vector<uint8_t> FwKindBytes(uint32_t kind);

// Shown when a file holds nothing to put.
inline constexpr const char* kJbNoDataText = "[FW] The install file holds no data.";

// Results of the file checks: 0 the file may be sent, a message ID, or -1 for
// kJbNoDataText.
inline constexpr int kJbNoData = -1;

// A panel application file with its 16-byte header (size N + 16) must be built
// for the model's main module; its data is the N bytes after the header. Any
// other size is a bare application, sent whole. 1916 for another module.
int CheckPanelAppFile(const std::vector<uint8_t>& file, uint32_t modelModuleId, std::vector<uint8_t>& data);

// An engine control file: header, part 1 (N1 bytes), part 2 (N2 bytes), size
// exactly 16 + N1 + N2 with both parts present, else 1918; built for the
// model's first sub-controller module, else 1919.
int SplitEngineCtlFile(const std::vector<uint8_t>& file, uint32_t modelSubCtrlId, std::vector<uint8_t>& part1,
                       std::vector<uint8_t>& part2);

// A sub-controller image: parsed as a firmware install image (parser result r
// other than 0: 1921, with r in parseResult), its module family must be the
// model's sub-controller board (1922). The image to send is the file without
// its version trailer when it has one.
int CheckSubCtrlFile(const std::vector<uint8_t>& file, uint32_t modelSubCtrlBoardId, std::vector<uint8_t>& image,
                     int& parseResult);
