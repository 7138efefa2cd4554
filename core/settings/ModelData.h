// The per-model data the settings object keeps for every model of the built-in
// model-definition table. Numbers that callers convert themselves are held as
// decimal texts (record IDs, sizes, counts, series code).
#pragma once

#include <cstdint>
#include <string>

struct TModelDefineRow;

struct TModelData {
    std::string OsMagic;            // tag of the parameter-image header, "josL"
    std::string InitMark;           // its bytewise complement is the image's magic, "OrvikNvm"
    std::string SystemName;         // platform name in the image header, "QUILN"
    uint32_t ColorIndex = 0;        // the model's theme colour
    std::string HeadChannelCount;   // head channels (one column each in the head voltage monitor)
    std::string HeadChannelColors;  // 12 hex digits, colour code of each head channel
    std::string InkSlotCount;       // ink slots
    std::string InkSlotColors;      // 12 characters, slot code of each ink slot position (0: none)
    uint8_t MainFwImageCheck = 0;   // 1: main firmware install compares versions first
    std::string HeadCount;          // print heads
    uint8_t BoardDataKind = 0;      // 1 or 2; 2: the wizard's data-save step asks first
    std::string Reserved;           // always empty
    std::string SerialRecordId;     // record ID of the printer's serial number
    std::string SerialRecordSize;   // its size in bytes
    std::string ModelCodeRecordId;  // record holding the model number (29 or 50; 0: none)
    std::string ModelCodeRecordSize;
    std::string HeadRankId;         // head slot i's rank record is this ID plus i
    std::string HeadRankSize;
    std::string HeadKind;           // head type number
    std::string HeadMask;           // bit i: head slot i fitted
    std::string HeadSlotCount;
    uint16_t HistoryCount = 0;      // head-rank history ring: records 700 .. 700 + count - 1
    int16_t HistoryKind = 0;        // 0: 104-byte history records; 1 to 20: 128-byte, by source records
    int16_t ResetMode = 0;          // which value records a new head rank resets (0 to 14)
    int16_t InkTableNo = 0;         // the model's ink list in the value formatters
    std::string SeriesCode;
    std::string SpareNumber;
    std::string MonitorKind;        // 0 or 1, read with the series code by the monitoring launcher
    uint8_t SerialPrefixKind = 0;   // fixed first letter of a new serial number (0: none)
    uint8_t UserTypeFlag = 0;       // non-zero: the media-name editor edits user types
    uint16_t MediaRecordNumber = 0; // record number of the user media names
    uint8_t MediaNameCount = 0;
    uint8_t SpareByteA = 0;
    // How ink reaches the heads, 0 to 5 (1 for most models): 5 ink bags, whose
    // units carry an S/C card lamp in place of the near-end sensor; 3 the
    // near-end position carries the S/C card.
    uint8_t InkSupplyType = 0;
    uint8_t HeaterShiftFlag = 0;    // 0: the heater monitor hides its temperature-shift panels
    uint8_t ModelCodeRecordFlag = 0;  // non-zero: the model-code record is written on restore
    uint8_t WizardFirmwareFlag = 0;   // 1: the board wizard checks the main firmware image against the model
    uint8_t ClockAfterInstallFlag = 0;
    int16_t ModelNumber = 0;        // 1 to 110

    // The data of one row of the model-definition table.
    static TModelData FromRow(const TModelDefineRow& row);
};
