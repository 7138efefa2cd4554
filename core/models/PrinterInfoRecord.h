// The built-in model-definition table: one row per model the tool can be set to,
// with the numbers and texts of the model's per-model record (the settings build
// their model map from it) and the series code, support level and backup family
// that only TPrinterInfoRecord reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Model numbers of the two placeholder rows.
constexpr int kModelNumberUnknown = 110;
constexpr int kModelNumberDisconnect = 109;

struct TModelDefineRow {
    uint8_t versionCheckFlag;     // 1: main firmware install asks before installing over a newer version
    uint8_t modelNumber;          // 1 to 110; 0 ends the table
    const char* modelName;
    uint32_t colorIndex;          // 0 to 5
    uint16_t headCount;
    uint16_t headChannelCount;
    const char* headChannelColors;  // 12 hexadecimal digits
    uint16_t inkSlotCount;
    const char* inkSlotColors;      // 12 characters, one slot code each
    uint8_t boardDataKind;        // 0, 1 or 2
    uint16_t serialRecordId;
    uint16_t serialRecordSize;
    uint16_t modelCodeRecordId;   // 29 or 50; 0: none
    uint16_t modelCodeRecordSize;
    uint16_t firstHeadRankRecordId;
    uint16_t headRankSize;
    uint16_t headType;            // 0 to 12
    uint16_t fittedHeadMask;      // bit i: head slot i fitted
    uint16_t headSlotCount;
    uint16_t historyCount;        // head-rank history records from 700: 0, 3, 5, 10 or 20
    int8_t historyKind;           // 0 to 20
    int8_t resetMode;             // 0 to 14
    int8_t inkListNumber;         // 0-32 a list, 33 placeholder rows, 34 no list
    uint16_t seriesCode;
    uint16_t spareNumber;
    uint16_t monitorKind;
    uint16_t reservedFlag;
    uint16_t supportLevel;        // 1 partially supported, 0 fully
    uint8_t backupFamily;         // 1 to 27
    const char* numberText;
    uint8_t serialPrefixKind;     // 0 to 7
    uint8_t userTypeFlag;
    uint16_t mediaRecordNumber;
    uint8_t mediaNameCount;
    uint8_t spareByteA;
    uint8_t inkSupplyType;        // 0 to 5: 5 ink bags, 3 S/C card at the near-end position
    uint8_t heaterShiftFlag;
    uint8_t modelCodeRecordFlag;
    uint8_t wizardFirmwareFlag;
    uint8_t clockAfterInstallFlag;
};

// The rows in table order (row 0 "unknown", the last "disconnect"), without the end row.
std::span<const TModelDefineRow> ModelDefineTable();
// The first row with exactly that name, or nullptr (an empty name matches none).
const TModelDefineRow* FindModelDefine(const std::string& modelName);

class TPrinterInfoRecord {
public:
    uint16_t GetSeriesCode(const std::string& modelName) const;     // 0 when no row
    uint8_t GetBackupCategory(const std::string& modelName) const;  // 0 when no row
    // Nozzles per nozzle row and nozzle rows per head of a head type.
    void GetHeadNozzleLayout(int headType, int& nozzlesPerRow, int& rowsPerHead) const;

    void GetSeriesCode(const std::string& modelName, uint16_t& out) const { out = GetSeriesCode(modelName); }
    void GetBackupCategory(const std::string& modelName, uint8_t& out) const { out = GetBackupCategory(modelName); }
};
