// The built-in tables with which the monitors name and colour the codes the
// printer reports: head types, ink kinds, ink companies, smart-chip states,
// ink colours, the slot colours and the ink-slot layout of each model. Plain
// lookups over constant tables; nothing here keeps state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A row of a name table; a row with code 0 ends the table.
struct code_name_data {
    int32_t code;
    const char* name;
};

// Each gives the name of the code, or "-" when the table has no row for it
// (code 0 always gives "-").
void GetHeadTypeName(int code, std::string& name);
void GetInkKindName(int code, std::string& name);
void GetCompanyName(int code, std::string& name);
void GetChipStatusName(int code, std::string& name);

// A row of the ink colour table: colours are 0x00BBGGRR values.
struct ink_color_data {
    uint8_t code;
    char name[7];
    uint32_t back_color;
    uint32_t text_color;
};

// The colour row of an ink code; a code without a row gives code 0, "-",
// light grey and red text.
void GetInkColor(uint8_t code, ink_color_data& out);

// A row of the slot colour table of the monitors (slot codes 0 to 16).
struct slot_color_data {
    const char* name;     // up to 3 characters; "" for the empty slot
    uint32_t back_color;  // 0x00BBGGRR
    uint32_t text_color;
};
constexpr int kSlotColorRows = 17;
// The row of a slot code; a code outside 0 to 16 gives row 0 (the empty slot).
const slot_color_data& HeadColorTable(int code);

// The 12-character slot layout of a model for the printer's ink-set code and
// ink type code. A model without layouts leaves layout as the caller gave it.
// serial: the linked printer's serial number (some models choose by its
// fourth character; a shorter serial counts as not "D").
void GetInkSlotLayout(int modelCode, int inkSetCode, int inkTypeCode, const std::string& serial,
                      std::string& layout);
// The ink-set codes whose layouts the tables name for a model, in table order;
// none for a model without layouts.
std::vector<int32_t> GetInkSetCodes(int modelCode);

// The three state-code bytes of a smart chip whose lock is disabled.
extern const std::array<uint8_t, 3> kChipLockDisabledPattern;
