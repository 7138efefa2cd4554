#include "listup/setup/SetupItemTable.h"

#include <array>

const char* const setup_label_array[SETUP_LABEL_COUNT] = {
    "MediaType      = ", "Effect         = ", "Spitting       = ", "SideMargin     = ", "Media Initial  = ",
    "Media Width    = ", "Take-up        = ", "Feed             ", "Origin           ", "Prevent Stick  = ",
    "Head Fan         ", "Head Travel    = ", "Multi Strike   = ", "Strike Wait    = ", "Media Slant    = ",
    "Auto Cleaning    ", "Ink Status       ", "RollKind       = ", "Longstore        ", "CR Maintenance   ",
    "Initialization   ", "Life Times       ", "IP Address     = ", "Subnet Mask    = ", "Gateway        = ",
    "BtmInterlace   = ", "Startup Clean. = ", nullptr,             "Print Mode   = ",
};

namespace SetupItemTable {

constexpr uint32_t kEndCode = 255;
constexpr size_t kRows = 32;

struct TRowData {
    uint32_t Code, RecordId, Size;
    const char* OwnLabel;  // codes 29 and 30 carry their own label
};

// Table order (code 30 stands between 25 and 26); the end row closes it.
constexpr TRowData kRowData[kRows] = {
    {0, 30500, 1, nullptr},  {1, 30531, 1, nullptr},  {2, 30527, 1, nullptr},  {3, 30510, 4, nullptr},
    {4, 30522, 1, nullptr},  {5, 30523, 4, nullptr},  {6, 30520, 1, nullptr},  {7, 30521, 1, nullptr},
    {8, 0, 0, nullptr},      {9, 30503, 1, nullptr},  {10, 30504, 1, nullptr}, {11, 30505, 1, nullptr},
    {12, 30506, 2, nullptr}, {13, 30507, 2, nullptr}, {14, 30524, 1, nullptr}, {15, 34001, 1, nullptr},
    {16, 0, 0, nullptr},     {17, 30516, 1, nullptr}, {18, 0, 0, nullptr},     {19, 0, 0, nullptr},
    {20, 0, 0, nullptr},     {21, 0, 0, nullptr},     {22, 30517, 4, nullptr}, {23, 30518, 4, nullptr},
    {24, 30519, 4, nullptr}, {25, 30532, 1, nullptr}, {30, 30533, 2, "Preheat"}, {26, 30534, 1, nullptr},
    {27, 0, 0, nullptr},     {28, 0, 0, nullptr},     {29, 30509, 1, "Media Cut      = "}, {kEndCode, 0, 0, nullptr},
};

const std::array<SetupItem, kRows>& Table()
{
    static const std::array<SetupItem, kRows> table = [] {
        std::array<SetupItem, kRows> rows{};
        for (size_t i = 0; i < kRows; ++i) {
            const TRowData& d = kRowData[i];
            const char* label = d.OwnLabel;
            if (!label && d.Code < static_cast<uint32_t>(SETUP_LABEL_COUNT))
                label = setup_label_array[d.Code];
            rows[i] = {d.Code, d.RecordId, d.Size, label};
        }
        return rows;
    }();
    return table;
}

}  // namespace SetupItemTable

void InitSetupItemLabels()
{
    SetupItemTable::Table();
}

bool GetSetupItem(uint8_t code, uint32_t& recordId, uint32_t& size, std::string& label)
{
    for (const SetupItem& row : SetupItemTable::Table()) {
        if (row.Code == SetupItemTable::kEndCode)
            return false;
        if (row.Code == code) {
            recordId = row.RecordId;
            size = row.Size;
            label = row.Label ? row.Label : "";
            return true;
        }
    }
    return false;
}
