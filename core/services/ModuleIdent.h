// Which controller boards the linked printer carries: the module identifiers
// of the main board and the sub-controllers (4 bytes, big-endian), the main
// board's board-dependent data, and the model check that almost every function
// runs before it touches the printer.
#pragma once

#include "services/ServiceContext.h"

#include <cstdint>
#include <string>
#include <vector>

// The 16 bytes of "BoardDependent", cut into its fields.
struct boarddependent_binary_data {
    std::vector<uint8_t> module_id;    // bytes 0-3, the board's module identifier
    std::vector<uint8_t> board_id;     // bytes 4-9, identity of the physical board
    std::vector<uint8_t> byte_10;      // byte 10, kept as received
    std::vector<uint8_t> bytes_11_15;  // bytes 11-15, kept as received
};

// Module-identifier readers: 0 done (id set); 1 communication failure or busy;
// 2 refused; 3 the file is not exactly 4 bytes. id is untouched unless 0.
int GetModuleId(TServiceContext& ctx, uint32_t& id);   // OrvikModuleId, main board
int GetHModuleId(TServiceContext& ctx, uint32_t& id);  // OrvikHModuleId, heater controller
int GetRModuleId(TServiceContext& ctx, uint32_t& id);  // OrvikRModuleId, blower controller
int GetMModuleId(TServiceContext& ctx, uint32_t& id);  // OrvikMModuleId, motor/LED controller

// The same codes, 3 for a file that is not exactly 16 bytes. The fields are
// zero-filled at their sizes first, so a failed read leaves them so.
int GetBoardDependent(TServiceContext& ctx, boarddependent_binary_data& out);

// Reads the main module identifier into PrinterModuleId and decides whether the
// linked printer is the selected model. 0 it is, or the engineer accepted the
// difference; 1 the caller stops (a box was shown, or the printer link armed).
int CheckPrinterModel(TServiceContext& ctx);

// True for the model codes whose models are always told apart by the module
// identifier of their first machine-type row.
bool UsesModuleIdRule(int modelCode);
// The model check's comparison of a received module identifier with the
// selected model. Besides the rules by code and by name, a board that several
// models share matches each of them.
bool ModuleIdMatchesModel(uint32_t moduleId, const std::string& modelName, int modelCode);
