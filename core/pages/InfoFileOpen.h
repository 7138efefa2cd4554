// Opening stored files on the monitoring- and panel-information pages.
//
// Monitoring page: ".mnt" (a monitoring block alone, 16400 bytes, for the
// selected model), ".msr" (a 64-byte part header, then a monitoring block,
// 16464 bytes) and ".rdi" (a remote-diagnosis package with a "[msr file]"
// part). Panel page: ".pnl" (a part header, then the stored panel data, 208 or
// 288 bytes in all) and ".rdi" (its "[PnlDt file]" part). The extension is
// compared with its case.
//
// Each open stops at its first failed check with one box (or the parameter
// parser's own); the boxes carry the page's caption. Nothing is read outside
// the file, its header or its parts, whatever lengths the bytes hold.
#pragma once

#include "monitor/SysRptBinaryData.h"
#include "pages/InfoPanelRows.h"
#include "report/PicsvData.h"
#include "report/RdiPackage.h"

#include <cstdint>
#include <string>
#include <vector>

class TTolvLinkage;
class TZUFIniFile;
class TZUFParamData;

// Message IDs of the two opens.
enum TInfoOpenMessage : int {
    MAIN_TAB_PANEL_INFO_CAP = 128,
    MAIN_TAB_MONI_INFO_CAP = 129,
    MSGBOX_UNSUPPORT_MACHINE_PNLINFO = 1312,
    MSGBOX_UNSUPPORT_MACHINE_MONINFO = 1313,
    MSGBOX_PNLI_FILEOPEN_PNLSZ_NG = 1498,
    MSGBOX_PNLI_FILEOPEN_PNLFMT_NG = 1499,
    MSGBOX_PNLI_FILEOPEN_PNLMDL_DIF = 1500,
    MSGBOX_PNLI_FILEOPEN_RDIFMT_NG = 1501,  // with a result code
    MSGBOX_PNLI_FILEOPEN_FILEMDL_DIF = 1502,
    MSGBOX_PNLI_FILEOPEN_RDIPNLI_NONE = 1503,
    MSGBOX_PNLI_FILEOPEN_RDIPISZ_NG = 1504,
    MSGBOX_PNLI_FILEOPEN_RDIFILE_NG = 1505,  // with a result code
    MSGBOX_PNLI_FILEOPEN_PNLIFMT_NG = 1506,
    MSGBOX_MONI_FILEOPEN_MNTMDL_UKWN = 1509,
    MSGBOX_MONI_FILEOPEN_MNTSZ_NG = 1510,
    MSGBOX_MONI_FILEOPEN_MSRSZ_NG = 1511,
    MSGBOX_MONI_FILEOPEN_MSRFMT_NG = 1512,
    MSGBOX_MONI_FILEOPEN_MSRMDL_DIF = 1513,
    MSGBOX_MONI_FILEOPEN_RDIFMT_NG = 1514,  // with a result code
    MSGBOX_MONI_FILEOPEN_FILEMDL_DIF = 1515,
    MSGBOX_MONI_FILEOPEN_RDIMONI_NONE = 1516,
    MSGBOX_MONI_FILEOPEN_RDIMISZ_NG = 1517,
    MSGBOX_MONI_FILEOPEN_RDIFILE_NG = 1518,  // with a result code
    MSGBOX_MONI_FILEOPEN_MONIFMT_NG = 1519,
};

// Tab flags of the two pages.
constexpr int TAB_PANEL_INFO = 24;
constexpr int TAB_MONITORING_INFO = 25;

inline constexpr size_t kMsrFileBytes = 16464;
inline constexpr size_t kPnlGen1FileBytes = 208;
inline constexpr size_t kPnlGen2FileBytes = 288;

// What an open changes outside the page.
class TInfoOpenHost {
public:
    virtual ~TInfoOpenHost() = default;
    virtual TZUFIniFile& IniFile() = 0;
    // Parameter set 2: a package's parameter image replaces its image and is
    // parsed there.
    virtual TZUFParamData& WorkParamSet() = 0;
};

// The monitoring page changes more: the main window's serial-number text and
// record-54 value, the page's monitor menu, the monitoring record and the
// model under which the monitors find their data.
class TMonitoringOpenHost : public TInfoOpenHost {
public:
    virtual void SetPrinterSerial(const std::string& serial) = 0;
    virtual void SetMachineTypeValue(uint32_t value) = 0;
    virtual void SetMonitoringMenu(const std::string& modelName, int seriesCode) = 0;
    virtual sysrpt_binary_data& MonitoringRecord() = 0;
    virtual void SetMonitorModelName(const std::string& name) = 0;
};

// The texts an open gathers for the information panel; a text the file kind
// does not give keeps its start value.
struct TOpenedFileTexts {
    bool HasHeader = false;  // .msr, .pnl, .rdi
    bool HasReport = false;  // .rdi
    std::string CreationDate;  // "y/mm/dd hh:mm" or "y/mm/dd hh:mm:ss"
    std::string CreatorName, CreatorVersion, Serial, ModelName, MainVersion, SubVersion;
    unsigned SeriesCode = 0;
    std::string Account = "unsupported", ActionTag = "unsupported", InstVersion;
    std::string OpeTime, Fpga, Diga, InkColour, InkType, TotalPrint;
};

// The extension of the file name, from its last "." on ("" without one).
std::string FileExtensionOf(const std::string& path);

// The header's texts: date, creator, version, serial number, the model by the
// serial number's tag ("-" when none), its series code and the firmware versions.
void TakeHeaderTexts(const rdihd_data_struct& header, TOpenedFileTexts& texts);
// The report's texts and the values of the parameter records.
void TakeReportTexts(const picsv_data_struct& report, TOpenedFileTexts& texts);
void TakeRecordTexts(const TParamRecordList& records, TOpenedFileTexts& texts);

// Whether the settings' model of that name offers the tab (its flag is 1).
// "-", "" and names missing from the model map offer nothing; the map is
// never added to.
bool InfoTabOffered(const TZUFIniFile& ini, const std::string& modelName, int tabFlag);

// The record-54 value the monitors consult: record 54 of 4 bytes, big-endian;
// 0 when missing or of another size.
uint32_t MachineTypeValueOf(const TParamRecordList& records);
// The two models whose monitors consult it.
bool UsesMachineTypeValue(const std::string& modelName);

// The ten rows of an opened file, in UTF-8 (the header's 8-bit texts are
// converted as the report writer converts printer texts).
TInfoPanelRows OpenedInfoRows(const TOpenedFileTexts& texts, const std::string& path);

// The whole open of the monitoring page after the page was cleared for a
// file: the folder goes to MNFilePath, the file is read and checked, its
// status report replaces the monitoring record. True with rows filled; false
// after the stop's box. A file that cannot be read gives an error box naming it.
bool OpenMonitoringFile(TMonitoringOpenHost& host, TTolvLinkage& report, const std::string& path,
                        TInfoPanelRows& rows);
// The same over the file's bytes, read already.
bool OpenMonitoringBytes(TMonitoringOpenHost& host, TTolvLinkage& report, const std::string& path,
                         const std::vector<uint8_t>& bytes, TInfoPanelRows& rows);

// The open of the panel page: the folder goes to PNFilePath; true with the
// rows and the panel data frame (128 or 208 bytes) filled.
bool OpenPanelFile(TInfoOpenHost& host, TTolvLinkage& report, const std::string& path, TInfoPanelRows& rows,
                   std::vector<uint8_t>& frame);
bool OpenPanelBytes(TInfoOpenHost& host, TTolvLinkage& report, const std::string& path,
                    const std::vector<uint8_t>& bytes, TInfoPanelRows& rows, std::vector<uint8_t>& frame);
