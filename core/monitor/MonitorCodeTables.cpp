#include "monitor/MonitorCodeTables.h"

#include <array>
#include <cstring>
#include <initializer_list>

namespace MonitorCodeTables {

const code_name_data kHeadTypes[] = {
    {1, "GV27R"}, {2, "GV28R"}, {3, "GV9XXX"}, {6, "TYPE6"}, {-1, "-"}, {0, nullptr},
};

const code_name_data kInkKinds[] = {
    {1, "Dye"}, {2, "Pigment"}, {3, "Solvent"}, {4, "Wash"}, {5, "EcoSolvent"}, {6, "EcoSolventWash"},
    {7, "ZOJ"}, {8, "ZOJWash"}, {16, "PS(GN-C)"}, {17, "PW(GN-W)"}, {18, "PSWash(GN-CWash)"},
    {19, "TELRA"}, {20, "TELRA Wash"}, {24, "ZORE"}, {25, "ZORE Wash"}, {28, "VU37"}, {29, "RB37"},
    {30, "RV37"}, {31, "GW37"}, {32, "VW56"}, {33, "GY37"}, {34, "Partner Ink"}, {35, "Partner Wash"},
    {36, "VW56 Wash"}, {39, "RB48"}, {40, "VZ62"}, {41, "VZ62 Wash"}, {42, "NVZ"}, {43, "NVZ Wash"},
    {44, "GK48"}, {45, "GK48 Wash"}, {46, "GK49 Wash"}, {47, "GX56"}, {48, "GX56 Wash"}, {49, "RQ8"},
    {50, "RQ8 Wash"}, {51, "VZ73"}, {52, "ZORE4"}, {53, "GY84"}, {54, "NVZ48"}, {55, "YW"},
    {56, "YW Wash"}, {57, "GK95"}, {58, "GY26"}, {64, "VW37"}, {65, "VW37 Wash"}, {66, "VW48"},
    {67, "VW48 Wash"}, {71, "PAK7"}, {72, "PAK7 Wash"}, {112, "KX-TIQ"}, {113, "KX-TIQ Wash"},
    {126, "Special"}, {128, "QD_TRN"}, {129, "QD_TRN Wash"}, {130, "QD_TRN53"}, {131, "QD_TRN53 Wash"},
    {-1, "-"}, {0, nullptr},
};

const code_name_data kCompanies[] = {
    {1, "ORVIK"}, {5, "Tarnwick LP"}, {8, "Vyq"}, {9, "Hesko"}, {18, "KORLEND"}, {19, "9Q"},
    {20, "Tern Stockyard"}, {21, "KELPWIRE"}, {22, "QWJ"}, {24, "Brume"}, {25, "Brackfen"},
    {26, "Loddig"}, {27, "Upwell"}, {28, "ZQT"}, {29, "NORDAVEL"}, {30, "QVB"}, {31, "QVB9"},
    {32, "Kestle Prenti"}, {96, "[P]KELPWIRE"}, {97, "[P]YHZ"}, {98, "[P]YCJ"}, {99, "[P]YT"},
    {64, "YCJ"}, {65, "ORVIK ZORE"}, {66, "ORVIK RB48-S"}, {67, "YRZ GX56/RQ8"}, {68, "ORVIK ZORE4"},
    {69, "YRZ NVZ48"}, {70, "ORVIK GY26"}, {-1, "-"}, {0, nullptr},
};

const code_name_data kChipStates[] = {
    {1, "Broken Chip 1"}, {2, "Broken Chip 2"}, {3, "Broken Chip 3"}, {4, "Broken Chip 4"},
    {5, "Broken Chip 5"}, {6, "Broken Chip 6"}, {7, "Broken Chip 7"}, {8, "Broken Chip 8"},
    {9, "Broken Chip 9"}, {10, "Broken Chip 10"}, {11, "Broken Chip 11"}, {12, "Broken Chip 12"},
    {13, "Broken Chip 13"}, {14, "Broken Chip 14"}, {15, "Broken Chip 15"}, {16, "Broken Chip 16"},
    {17, "Broken Chip 17"}, {18, "Broken Chip 18"}, {19, "Broken Chip 19"}, {20, "Broken Chip 20"},
    {21, "Broken Chip 21"}, {22, "Broken Chip 22"}, {23, "Broken Chip 23"}, {24, "Broken Chip 24"},
    {25, "Broken Chip 25"}, {26, "Broken Chip 26"}, {27, "Broken Chip 27"}, {28, "Broken Chip 28"},
    {50, "Read Err 1"}, {51, "Col. Err"}, {52, "Ink Err"}, {53, "Code Err"}, {54, "Ink End"},
    {55, "Read Err 2"}, {56, "Reading"}, {57, "Read Err 3"}, {58, "Size Err"}, {0, nullptr},
};

const ink_color_data kInkColors[] = {
    {1, "K", 0x333333, 0xFFFFFF},   {2, "C", 0xFF6600, 0xFFFFFF},   {3, "M", 0x8811FF, 0xFFFFFF},
    {4, "Y", 0x33EEFF, 0x000000},   {5, "Lc", 0xFF9900, 0x000000},  {6, "Lm", 0xCC33FF, 0x000000},
    {7, "O", 0x0066FF, 0xFFFFFF},   {8, "G", 0x009900, 0xFFFFFF},   {9, "W", 0xFDFDFD, 0x000000},
    {10, "Lk", 0x555555, 0xFFFFFF}, {11, "V", 0xDDDDDD, 0x000000},  {12, "MT", 0xCCCCCC, 0x000000},
    {13, "Llk", 0x777777, 0xFFFFFF}, {14, "Ny", 0x00FFEE, 0x000000}, {15, "Np", 0xFF00EE, 0x000000},
    {16, "B", 0xFF0000, 0xFFFFFF},  {17, "R", 0x0000FF, 0xFFFFFF},  {20, "CT", 0xF0F0F0, 0x000000},
    {31, "Vk", 0x333333, 0xFFFFFF}, {32, "Vc", 0xFF6600, 0xFFFFFF}, {33, "Vm", 0x8811FF, 0xFFFFFF},
    {34, "Vy", 0x33EEFF, 0x000000}, {255, "CL", 0xFBF1BF, 0x000000}, {0, "-", 0xF0F0F0, 0x0000FF},
};

const std::array<slot_color_data, kSlotColorRows> kSlotColors = {{
    {"", 0xF0F0F0, 0xF0F0F0},     {"K", 0x333333, 0xFFFFFF},  {"C", 0xFF6600, 0xFFFFFF},
    {"M", 0x8811FF, 0xFFFFFF},    {"Y", 0x33EEFF, 0x000000},  {"Lc", 0xFF9900, 0x000000},
    {"Lm", 0xCC33FF, 0x000000},   {"O", 0x0066FF, 0xFFFFFF},  {"G", 0x009900, 0xFFFFFF},
    {"W", 0xFDFDFD, 0x000000},    {"Lk", 0x555555, 0xFFFFFF}, {"V", 0xDDDDDD, 0x000000},
    {"MT", 0xCCCCCC, 0x000000},   {"Llk", 0x777777, 0xFFFFFF}, {"B", 0xFF0000, 0xFFFFFF},
    {"CL", 0xFBF1BF, 0x000000},   {"R", 0x0000FF, 0xFFFFFF},
}};

}  // namespace MonitorCodeTables

const std::array<uint8_t, 3> kChipLockDisabledPattern = {0x00, 0x00, 0x00};

namespace MonitorCodeTables {

void LookUpName(const code_name_data* table, int code, std::string& name)
{
    for (; table->code != 0; ++table) {
        if (table->code == code) {
            name = table->name;
            return;
        }
    }
    name = "-";
}

// One layout of a group: the ink-set code and its layout.
struct TLayoutRow {
    int32_t inkSet;
    const char* layout;
};

// A group of models and its layouts. Unlisted ink-set codes give "000000000000".
struct TLayoutGroup {
    std::initializer_list<int> models;
    std::initializer_list<TLayoutRow> rows;
};

constexpr const char* kNoSlots = "000000000000";

// The groups that a table alone decides; models 37 (and its group), 47/53 and
// 51/88 have a rule of their own below.
const TLayoutGroup kLayoutGroups[] = {
    {{5},
     {{0x104, "112233440000"}, {0x404, "112233440000"}, {0x804, "112233440000"}, {0x6004, "112233440000"},
      {0xB004, "112233440000"}, {0xC004, "112233440000"}, {0xD004, "112233440000"},
      {0x108, "1G2536470000"}, {0xB008, "1G2536470000"}, {0x408, "1A2536470000"}, {0x6008, "1A2536470000"},
      {0xC008, "1A2536470000"}, {0xD008, "1A2536470000"}, {0x808, "1A25364G0000"}}},
    {{6},
     {{0x1004, "112233440000"}, {0x2004, "112233440000"}, {0x3004, "112233440000"}, {0x5004, "112233440000"},
      {0x6004, "112233440000"}, {0x7004, "112233440000"}, {0x3007, "3827114E0000"}, {0x6007, "36251F4A0000"},
      {0x7007, "36251F4A0000"}, {0x1008, "36251D4A0000"}, {0x2008, "36251D4A0000"}, {0x5008, "36251D4A0000"},
      {0x6008, "3625174A0000"}}},
    {{7},
     {{0x104, "112233440000"}, {0x6004, "112233440000"}, {0xB004, "112233440000"}, {0xD004, "112233440000"},
      {0x6008, "321765A40000"}, {0xD008, "321765A40000"}}},
    {{12, 80},
     {{0x3004, "112233440000"}, {0x5004, "112233440000"}, {0x3007, "3827114E0000"}, {0x5007, "36251F4A0000"}}},
    {{13, 14},
     {{0x4, "332002140000"}, {0x8004, "332002140000"}, {0x6, "132004B90000"}, {0x8006, "132004B90000"}}},
    {{16},
     {{0x4, "332211440000"}, {0x604, "332211440000"}, {0xF004, "332211440000"}, {0x5, "132423990000"},
      {0x6, "1324BB990000"}, {0x606, "1324BB990000"}, {0xF006, "1324BB990000"}}},
    {{41, 69}, {{0, "3322F1400000"}, {1, "1324FF900000"}}},
    {{46}, {{0, "332021400000"}, {1, "13204B900000"}}},
    {{48, 66}, {{0x4, "332002140000"}, {0x6, "132004B90000"}}},
    {{50},
     {{0x1000004, "112233440000"}, {0x2010005, "123499FF0000"}, {0x3000006, "1234FF560000"},
      {0x4010006, "12349CFF0000"}, {0x5000007, "1234AF560000"}, {0x6010007, "123499560000"},
      {0x7000008, "123478560000"}, {0x8010008, "12349C560000"}}},
    {{59}, {{0, kNoSlots}, {1, "112233440000"}, {2, "3827411E0000"}}},
    {{60, 68, 70, 71},
     {{0x4, "332244110000"}, {0xF004, "332244110000"}, {0x5, "1324BBFF0000"}, {0xF005, "1324BBFF0000"},
      {0x6, "1324BB990000"}, {0xF006, "1324BB990000"}}},
    {{64, 81, 85}, {{0, kNoSlots}, {1, "112233440000"}, {2, "3625F14A0000"}, {3, "3625D14A0000"}}},
    {{65},
     {{0x1000004, "112233440000"}, {0x2010005, "1299FF430000"}, {0x3000006, "12FF56430000"},
      {0x5000007, "12AF56430000"}, {0x6010007, "129F56430000"}, {0x7010008, "129A56430000"},
      {0x8000007, "12F7E8430000"}, {0x9010008, "1297E8430000"}, {0xA004007, "12A65F430000"},
      {0xB014007, "12965F430000"}, {0xC014008, "12965A430000"}, {0xD004007, "1237E8F40000"},
      {0xE004006, "12365FF40000"}, {0xF004004, "113322440000"}, {0x10004007, "12365F4A0000"}}},
    {{72},
     {{0x1000004, "114422330000"}, {0x2010005, "12FF43990000"}, {0x5000007, "124A56F30000"},
      {0xA010008, "124A56930000"}, {0xB000007, "1247E8F30000"}, {0xC010008, "1247E8930000"},
      {0xD000007, "124A5F360000"}, {0xE000007, "1248EF370000"}, {0xF010008, "12435A960000"},
      {0x10010008, "1243E8970000"}}},
    {{86}, {{0x1E004, "123441990000"}, {0x1E007, "123456990000"}}},
};

const TLayoutGroup kGroup37 = {{37, 38, 42, 44, 45, 49, 52, 58, 63, 82, 83, 84},
                               {{0, kNoSlots}, {1, "112233440000"}, {3, "3625D14A0000"}}};
const TLayoutGroup kGroup47 = {{47, 53},
                               {{0x4, "112233440000"}, {0x1004, "112233440000"}, {0x2004, "112233440000"},
                                {0x3004, "112233440000"}, {0x5004, "112233440000"}, {0x6, "1234FF560000"},
                                {0x7, "1234AF560000"}, {0x5007, "1234AF560000"}, {0x1008, "1234AD560000"},
                                {0x3007, "1234E1780000"}}};
const TLayoutGroup kGroup51 = {{51, 88},
                               {{0x1000004, "113322440000"}, {0x3000006, "12FF34560000"},
                                {0x6010007, "129934560000"}, {0x7000008, kNoSlots}, {0x8010008, "129C34560000"}}};

bool InGroup(const TLayoutGroup& group, int modelCode)
{
    for (int m : group.models)
        if (m == modelCode)
            return true;
    return false;
}

const char* RowLayout(const TLayoutGroup& group, int inkSetCode)
{
    for (const TLayoutRow& row : group.rows)
        if (row.inkSet == inkSetCode)
            return row.layout;
    return kNoSlots;
}

// The group whose layouts a model reads: the three with rules of their own
// first, then the first listed group that holds it; none for other models.
const TLayoutGroup* LayoutGroupOf(int modelCode)
{
    for (const TLayoutGroup* ruled : {&kGroup37, &kGroup47, &kGroup51})
        if (InGroup(*ruled, modelCode))
            return ruled;
    for (const TLayoutGroup& listed : kLayoutGroups)
        if (InGroup(listed, modelCode))
            return &listed;
    return nullptr;
}

}  // namespace MonitorCodeTables

void GetHeadTypeName(int code, std::string& name) { MonitorCodeTables::LookUpName(MonitorCodeTables::kHeadTypes, code, name); }
void GetInkKindName(int code, std::string& name) { MonitorCodeTables::LookUpName(MonitorCodeTables::kInkKinds, code, name); }
void GetCompanyName(int code, std::string& name) { MonitorCodeTables::LookUpName(MonitorCodeTables::kCompanies, code, name); }
void GetChipStatusName(int code, std::string& name) { MonitorCodeTables::LookUpName(MonitorCodeTables::kChipStates, code, name); }

void GetInkColor(uint8_t code, ink_color_data& out)
{
    const ink_color_data* row = MonitorCodeTables::kInkColors;
    while (row->code != 0 && row->code != code)
        ++row;
    out = *row;
}

const slot_color_data& HeadColorTable(int code)
{
    return MonitorCodeTables::kSlotColors[code >= 0 && code < kSlotColorRows ? static_cast<size_t>(code) : 0];
}

void GetInkSlotLayout(int modelCode, int inkSetCode, int inkTypeCode, const std::string& serial,
                      std::string& layout)
{
    using namespace MonitorCodeTables;
    const TLayoutGroup* group = LayoutGroupOf(modelCode);
    if (!group)
        return;
    if (group == &kGroup37)
        layout = inkSetCode == 2 ? (inkTypeCode == 9 ? "3827114E0000" : "3625F14A0000") : RowLayout(kGroup37, inkSetCode);
    else if (group == &kGroup47)
        layout = inkSetCode == 0x8 ? (modelCode == 47 ? kNoSlots : "1234AD560000") : RowLayout(kGroup47, inkSetCode);
    else if (group == &kGroup51) {
        layout = RowLayout(kGroup51, inkSetCode);
        if (serial.size() >= 4 && serial[3] == 'D')
            layout = inkSetCode == 0x9010007 ? "123456990000" : "123499560000";
    } else
        layout = RowLayout(*group, inkSetCode);
}

std::vector<int32_t> GetInkSetCodes(int modelCode)
{
    using namespace MonitorCodeTables;
    std::vector<int32_t> codes;
    if (const TLayoutGroup* group = LayoutGroupOf(modelCode))
        for (const TLayoutRow& row : group->rows)
            codes.push_back(row.inkSet);
    return codes;
}
