// The program's persistent settings and the per-model data for the whole run.
// Read from the settings store once when created (missing keys are created with
// their defaults) and written back once when destroyed; in between the program
// reads and changes the public fields directly.
#pragma once

#include "settings/ModelData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TSettingsStore;

class TZUFIniFile {
public:
    // Reads the settings from store, which must outlive the object.
    explicit TZUFIniFile(TSettingsStore& store);
    // Writes every setting back to the store.
    ~TZUFIniFile();
    TZUFIniFile(const TZUFIniFile&) = delete;
    TZUFIniFile& operator=(const TZUFIniFile&) = delete;

    std::string FileName = "unknown";  // the current model's name
    std::string Port = "COM1";         // serial port name
    int32_t BaudRate = 57600;
    int32_t Parity = 0;                // 0 none, 1 odd, 2 even
    int32_t Timeout = 1000;            // ms
    std::string Language;              // empty: the user's own language
    std::string BlockNum = "1";        // "1" to "4"
    bool RtcSetAuto = true;            // set the printer's clock after a firmware install
    bool PriInfoBuAuto = false;        // automatic printer-information backup
    std::string IpAddress = "192.168.1.253";

    // Remembered folders of the file dialogs, named as their stored values.
    std::string FIPass;           // main firmware
    std::string SIPass;           // sub-controller firmware
    std::string BIPass;           // blower firmware
    std::string MlcPass;          // motor/LED-controller firmware: this run only, never stored
    std::string PRPass;           // parameter files, open
    std::string PSPass;           // parameter files, save
    std::string ErlbOpenDirPath;  // error history, open
    std::string HSPass;           // error history, save
    std::string RPPass;           // speed ripple, open
    std::string SrpSaveDirPath;   // speed ripple, save
    std::string MIPass;           // maintenance bundles
    std::string SuibOpenDirPath;  // setup information, open
    std::string SSPass;           // setup information, save
    std::string AjpbOpenDirPath;  // adjustment parameters, open
    std::string ASPass;           // adjustment parameters, save
    std::string LAPrmPath;        // log analysis, open
    std::string LARsvPath;        // log analysis, save
    std::string PNFilePath;       // panel information
    std::string MNFilePath;       // monitoring information
    std::string CFGPass;          // record-format files
    std::string BCPass;           // boot-code images
    std::string BprmDirPath;      // backup parameters
    std::string MbcfOpenDirPath;  // main-board check files

    // Temperature logging: folder, duration (hours) and interval (seconds) as
    // decimal texts; empty when never set.
    std::string HTLFldPass, HTLTime, HTLInterval;      // head
    std::string ATLFldPass, ATLTime, ATLInterval;      // air knife
    std::string UTLFldPass, UTLTime, UTLInterval;      // UV lamp
    std::string HtTLFldPath, HtTLTime, HtTLInterval;   // heater

    std::string GtApkPath;  // newer series: panel application (.apk)
    std::string GtCtlPath;  // newer series: engine controller firmware (.ctl)
    std::string GtScbPath;  // newer series: sub board firmware (.scb)
    std::string PiePath;    // printer-information files

    std::string CommKind = "TFTP";  // "TFTP" or "Serial"

    // Member service of the service server: its host name and the member
    // login ID; empty until the user enters them. The password is kept in
    // the secret store (settings/MemberPassword.h), never here.
    std::string ServiceHost;
    std::string MemberLoginId;

    // Main window placement and list layout.
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    uint8_t State = 0;
    std::string ColSize;
    int32_t SortState = 2;
    int32_t ColumnToSort = 0;

    std::string CurrentModelName;             // "unknown" when none
    TModelData CurrentModel;                  // the current model's data
    std::vector<std::string> ModelNameList;   // every model of the table, in table order
    std::map<std::string, TModelData> ModelMap;

    // The model map's record of a name; nullptr for a name the map lacks.
    // Looking up never adds a name to the map.
    const TModelData* FindModel(const std::string& name) const;

private:
    void ReadInitInfo();
    void ReadWindow();
    void BuildModelData();
    // Put every value of the key into the store; the caller flushes it.
    bool WriteInitInfo();
    bool WriteWindow();

    TSettingsStore& store_;
};
