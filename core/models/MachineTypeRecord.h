// The built-in machine-type table: one row per pair of printer model and main
// board, tying the module ID that the main board reports to the model name, the
// serial-number tag and the engine name, with the IDs of the optional boards the
// model accepts and its model-code word. TMachineTypeRecord is its only reader.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Module IDs are compared under this mask: bits 20 to 27 are two variant digits.
constexpr uint32_t kModuleIdMask = 0xF00FFFFF;

struct TMachineTypeRow {
    int32_t typeNumber;        // read by no lookup
    const char* modelName;
    const char* serialTag;     // three characters, four in one row
    const char* engineName;
    uint32_t mainModuleId;     // 0 ends the table
    uint32_t subCtrlModuleId1;
    uint32_t subCtrlModuleId2;
    uint32_t rx210ModuleId;
    uint32_t inspectionFwId;
    uint32_t modelCodeWord;    // bits 0-15 model code, 16-23 board group
};

// The rows in table order, without the end row.
std::span<const TMachineTypeRow> MachineTypeTable();

class TMachineTypeRecord {
public:
    // Kind 1 gives the model name, any other kind the engine name; "-" when no
    // row has the module ID (masked) or the serial number's tag.
    std::string GetNameByModuleId(uint32_t moduleId, int kind) const;
    std::string GetNameBySerial(const std::string& serial, int kind) const;
    // Clears tags, then adds the tag of every row with that module ID, with repeats.
    void ListSerialTagsByModuleId(uint32_t moduleId, std::vector<std::string>& tags) const;
    uint32_t GetInspectionFwId(uint32_t moduleId) const;  // 0 when none
    uint8_t GetBoardGroup(uint32_t moduleId) const;       // 0 when none

    // By model name (exact, case-sensitive; the first row with the name).
    uint32_t GetModuleIdByName(const std::string& name) const;  // 0 when none
    void GetSubCtrlModuleIds(const std::string& name, uint32_t& first, uint32_t& second) const;
    uint32_t GetRx210ModuleId(const std::string& name) const;   // 0 when none
    // Appends the main module ID of every row with that name; ids is not cleared.
    void ListModuleIdsByName(const std::string& name, std::vector<uint32_t>& ids) const;
    std::string GetSerialTagByName(const std::string& name) const;  // "" when none
    // Clears tags, then adds the tag of every row with that name, with repeats.
    void ListSerialTagsByName(const std::string& name, std::vector<std::string>& tags) const;
    uint16_t GetModelCodeByName(const std::string& name) const;  // 0 when none

    // The same lookups with the result in an out-parameter.
    void GetNameByModuleId(uint32_t moduleId, int kind, std::string& out) const { out = GetNameByModuleId(moduleId, kind); }
    void GetNameBySerial(const std::string& serial, int kind, std::string& out) const { out = GetNameBySerial(serial, kind); }
    void GetInspectionFwId(uint32_t moduleId, uint32_t& out) const { out = GetInspectionFwId(moduleId); }
    void GetBoardGroup(uint32_t moduleId, uint8_t& out) const { out = GetBoardGroup(moduleId); }
    void GetModuleIdByName(const std::string& name, uint32_t& out) const { out = GetModuleIdByName(name); }
    void GetRx210ModuleId(const std::string& name, uint32_t& out) const { out = GetRx210ModuleId(name); }
    void GetSerialTagByName(const std::string& name, std::string& out) const { out = GetSerialTagByName(name); }
    void GetModelCodeByName(const std::string& name, uint16_t& out) const { out = GetModelCodeByName(name); }
};
