// The setup-item table: the menu-setup items that sit in the same parameter
// record on every model that has them, by a small item code, with the size of
// the value and the label the lists show it with.
#pragma once

#include <cstdint>
#include <string>

struct SetupItem {
    uint32_t Code = 0;       // the key (its low byte); 255 ends the table
    uint32_t RecordId = 0;   // 0: the item has no record of its own
    uint32_t Size = 0;       // value size in bytes; 0 with no record
    const char* Label = nullptr;  // padded to a fixed width; nullptr for the one item without
};

// The labels of item codes 0 to 28, which several user-type builders also read
// directly; entry 27 has none (nullptr).
constexpr int SETUP_LABEL_COUNT = 29;
extern const char* const setup_label_array[SETUP_LABEL_COUNT];

// Binds the labels to the table; done once, before the first lookup (the
// lookup makes sure of it as well).
void InitSetupItemLabels();

// The first row of the item code: its record ID, value size and label ("" for
// the row without one), and true. An unknown code gives false and leaves the
// outputs as they were.
bool GetSetupItem(uint8_t code, uint32_t& recordId, uint32_t& size, std::string& label);
