#include "listup/InkTables.h"

#include "listup/FixedTexts.h"

#include <cstdio>
#include <iterator>

namespace InkTables {

// Common colour-configuration table (every model not named below), in table
// order; three codes stand twice with the same name.
constexpr TColorConfigRow kColorConfigA[] = {
    {0x0, "AUTO"},
    {0x1, "4C"}, {0x4, "4C"}, {0x1000004, "4C"}, {0x6004, "4C"}, {0x7004, "4C"}, {0x8004, "4C"}, {0xA004, "4C"},
    {0x9004, "4C"}, {0xB004, "4C"}, {0xC004, "4C"}, {0xC004, "4C"}, {0xD004, "4C"}, {0xF004, "4C"}, {0x104, "4C"},
    {0x604, "4C"}, {0x504, "4C"}, {0x404, "4C"}, {0x804, "4C"},
    {0x5, "5C"}, {0x3000005, "5C"}, {0xF005, "5C"}, {0x15005, "5C"},
    {0x6, "6C"}, {0x3000006, "6C"}, {0x8006, "6C"}, {0xF006, "6C"}, {0xF006, "6C"}, {0x606, "6C"}, {0x706, "6C"},
    {0x2, "7C"}, {0x7, "7C"}, {0x5000007, "7C"}, {0x6007, "7C"}, {0x7007, "7C"},
    {0x3, "8C"}, {0x8, "8C"}, {0x6008, "8C"}, {0xD008, "8C"}, {0xB008, "8C"}, {0xC008, "8C"}, {0x108, "8C"},
    {0x408, "8C"}, {0x808, "8C"},
    {0x2010005, "W5C"}, {0x1E005, "W5C"},
    {0x4010006, "W6C"},
    {0x6010007, "W7C"}, {0x5010007, "W7C"}, {0x9010007, "W7C"}, {0x9010007, "W7C"}, {0x1E007, "W7C"},
    {0x8010008, "W8C"}, {0xA010008, "W8C"}, {0x7010008, "W8C"},
    {0x1004, "4C(PWQ)"}, {0x2004, "4C(PWQ)"}, {0x3004, "4C(PWQ)"}, {0x5004, "4C(PWQ)"},
    {0x3007, "7C(PWQ)"}, {0x5007, "7C(PWQ)"},
    {0x7000008, "8C(PWQ)"}, {0x1008, "8C(PWQ)"}, {0x2008, "8C(PWQ)"}, {0x5008, "8C(PWQ)"},
    {0x8000007, "7C(OGB)"}, {0xB000007, "7C(OGB)"},
    {0x9010008, "W8C(OGB)"}, {0xC010008, "W8C(OGB)"},
    {0xF004004, "*4C"}, {0xE004006, "*6C"}, {0x10004007, "*7C"}, {0xA004007, "*7C2"}, {0xB014007, "*W7C"},
    {0xD004007, "*7C(OGB)"}, {0xC014008, "*8C"},
};
// KX-7535HK.
constexpr TColorConfigRow kColorConfigB[] = {{0, "4C"}, {1, "6C"}};
// KX-7526K and KX-7536NK.
constexpr TColorConfigRow kColorConfigC[] = {{0, "4C"}, {1, "5C"}};

constexpr TCodeNameRow kColorCodes[] = {{0, "8C"}, {1, "6C"}, {2, "4CS"}, {4, "4CW"}};

// Ink lists: {ink code, ink name}; the same code means different inks in
// different lists.
constexpr TCodeNameRow kInk0[] = {{0, "KXVZ8"}, {1, "ZORE7"}};
constexpr TCodeNameRow kInk1[] = {
    {0, "KX-VZINK"}, {1, "GV-WTINK"}, {2, "GV-WT4INK(Original)"}, {3, "KX-BQRINK(Original)"},
    {4, "KX-BQLINK(Original)"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {7, "KX-ZORE7"}, {9, "VU37"}, {10, "RB37"},
    {11, "RV37"}, {12, "RB48"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}};
// List 1 without codes 0 and 7.
constexpr TCodeNameRow kInk2[] = {
    {1, "GV-WTINK"}, {2, "GV-WT4INK(Original)"}, {3, "KX-BQRINK(Original)"}, {4, "KX-BQLINK(Original)"},
    {5, "GV-27RQ7"}, {6, "GV-27RR"}, {9, "VU37"}, {10, "RB37"}, {11, "RV37"}, {12, "RB48"}, {18, "GV-WT4(TypeB)"},
    {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}};
constexpr TCodeNameRow kInk5[] = {
    {1, "GV-WTINK"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {7, "VU37"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"},
    {20, "KX-BQL(TypeB)"}};
constexpr TCodeNameRow kInk6[] = {
    {1, "GV-WTINK"}, {2, "GV-WT4INK(Original)"}, {3, "KX-BQRINK(Original)"}, {4, "KX-BQLINK(Original)"},
    {5, "GV-27RQ7"}, {6, "GV-27RR"}, {7, "VU37"}, {8, "RB37"}, {9, "RV37"}, {10, "RB48"}};
constexpr TCodeNameRow kInk7[] = {
    {0, "KX-VZINK"}, {1, "GV-WTINK"}, {2, "GV-WT4INK(Original)"}, {3, "KX-BQRINK(Original)"},
    {4, "KX-BQLINK(Original)"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {9, "KX-ZORE7"}, {11, "VU37"}, {12, "RB37"},
    {14, "RB48"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}};
constexpr TCodeNameRow kInk8[] = {{8, "KX-TIQ"}};
constexpr TCodeNameRow kInk9[] = {
    {0, "KX-VZINK"}, {1, "GV-WTINK"}, {2, "GV-WT4INK(Original)"}, {3, "KX-BQRINK(Original)"},
    {4, "KX-BQLINK(Original)"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"},
    {20, "KX-BQL(TypeB)"}};
constexpr TCodeNameRow kInk10[] = {
    {1, "GV-WTINK"}, {2, "GV-WT4INK(Original)"}, {3, "KX-BQRINK(Original)"}, {4, "KX-BQLINK(Original)"},
    {5, "GV-27RQ7"}, {6, "GV-27RR"}, {7, "KX-PAK7"}, {9, "GY37"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"},
    {20, "KX-BQL(TypeB)"}};
constexpr TCodeNameRow kInk11[] = {{0, "KX-PAK7"}, {2, "GY37"}, {3, "GV-WTINK"}, {5, "GX56"}, {6, "GY84"}};
constexpr TCodeNameRow kInk12[] = {{2, "GY37"}, {3, "GV-WTINK"}, {5, "GX56"}, {6, "GY84"}};
constexpr TCodeNameRow kInk13[] = {
    {0, "KX-VZINK"}, {1, "GV-WTINK"}, {2, "GV-WT4INK(Original)"}, {3, "KX-BQRINK(Original)"},
    {4, "KX-BQLINK(Original)"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {7, "KX-PAK7"}, {8, "VW37"}, {9, "VW56"}};
constexpr TCodeNameRow kInk14[] = {{0, "VW37"}, {5, "VW56"}};
constexpr TCodeNameRow kInk15[] = {{5, "VW56"}};
constexpr TCodeNameRow kInk16[] = {{5, "GY37"}, {6, "KX-PAK7"}};
constexpr TCodeNameRow kInk17[] = {
    {1, "GV-WTINK"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {7, "KX-ZORE7"}, {9, "VU37"}, {12, "RB48"}, {13, "VZ62"},
    {14, "NVZ"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}};
// List 17, then 34 "RQ8".
constexpr TCodeNameRow kInk18[] = {
    {1, "GV-WTINK"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {7, "KX-ZORE7"}, {9, "VU37"}, {12, "RB48"}, {13, "VZ62"},
    {14, "NVZ"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}, {34, "RQ8"}};
constexpr TCodeNameRow kInk19[] = {{7, "KX-PAK7"}, {9, "GY37"}};
constexpr TCodeNameRow kInk20[] = {
    {1, "GV-WTINK"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {9, "VU37"}, {12, "RB48"}, {18, "GV-WT4(TypeB)"},
    {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}, {34, "RQ8"}};
constexpr TCodeNameRow kInk21[] = {
    {1, "GV-WTINK"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {12, "RB48"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"},
    {20, "KX-BQL(TypeB)"}, {32, "JH37"}, {33, "JOTY"}, {34, "RQ8"}};
constexpr TCodeNameRow kInk22[] = {
    {0, "KX-VZINK"}, {1, "GV-WTINK"}, {12, "RB48"}, {14, "NVZ"}, {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"},
    {20, "KX-BQL(TypeB)"}, {32, "JH37"}, {33, "JOTY"}, {34, "RQ8"}, {35, "VZ73"}, {38, "NVZ48"}};
constexpr TCodeNameRow kInk23[] = {{12, "RB48"}, {32, "JH37"}, {33, "JOTY"}, {34, "RQ8"}};
constexpr TCodeNameRow kInk24[] = {
    {1, "GV-WTINK"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {12, "RB48"}, {13, "VZ62"}, {14, "NVZ"},
    {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}, {35, "VZ73"}, {36, "XZ73"},
    {37, "ZORE4"}, {38, "NVZ48"}, {39, "LA7"}, {40, "JX7"}};
constexpr TCodeNameRow kInk25[] = {
    {1, "GV-WTINK"}, {13, "VZ62"}, {35, "VZ73"}, {37, "ZORE4"}, {38, "NVZ48"}, {39, "CH7"}};
constexpr TCodeNameRow kInk26[] = {
    {13, "VZ62"}, {35, "VZ73"}, {37, "ZORE4"}, {38, "NVZ48"}, {39, "CH7"}, {36, "XZ73"}, {44, "XZ84"}};
constexpr TCodeNameRow kInk27[] = {
    {1, "GV-WTINK"}, {5, "GV-27RQ7"}, {6, "GV-27RR"}, {9, "VU37"}, {12, "RB48"}, {13, "VZ62"},
    {18, "GV-WT4(TypeB)"}, {19, "KX-BQR(TypeB)"}, {20, "KX-BQL(TypeB)"}, {34, "RQ8"}, {35, "VZ73"},
    {36, "XZ73"}, {37, "ZORE4"}, {38, "NVZ48"}, {39, "CH7"}};
constexpr TCodeNameRow kInk28[] = {{0, "KX-PAK7"}, {6, "GY84"}, {8, "GK95"}};
constexpr TCodeNameRow kInk29[] = {{1, "GV-WTINK"}, {12, "RB48"}};
constexpr TCodeNameRow kInk30[] = {{2, "GY37"}, {6, "GY84"}, {7, "GY26"}};
constexpr TCodeNameRow kInk31[] = {{1, "GV-WTINK"}, {12, "RB48"}, {42, "YWORBALT"}};
constexpr TCodeNameRow kInk32[] = {{0, "KX-VZINK"}, {1, "GV-WTINK"}, {36, "XZ73"}};

// By list number; lists 3 and 4 hold the rows of lists 1 and 2.
const std::span<const TCodeNameRow> kInkLists[kInkListCount] = {
    kInk0,  kInk1,  kInk2,  kInk1,  kInk2,  kInk5,  kInk6,  kInk7,  kInk8,  kInk9,  kInk10,
    kInk11, kInk12, kInk13, kInk14, kInk15, kInk16, kInk17, kInk18, kInk19, kInk20, kInk21,
    kInk22, kInk23, kInk24, kInk25, kInk26, kInk27, kInk28, kInk29, kInk30, kInk31, kInk32,
};

const char* FindName(std::span<const TCodeNameRow> rows, uint8_t code)
{
    for (const auto& r : rows)
        if (r.code == code)
            return r.name;
    return nullptr;
}

}  // namespace InkTables

std::span<const TColorConfigRow> ColorConfigTableFor(const std::string& modelName)
{
    using InkTables::kColorConfigB;
    using InkTables::kColorConfigC;
    using InkTables::kColorConfigA;
    if (modelName == "KX-7535HK")
        return kColorConfigB;
    if (modelName == "KX-7526K" || modelName == "KX-7536NK")
        return kColorConfigC;
    return kColorConfigA;
}

std::span<const TCodeNameRow> InkList(int listNumber)
{
    if (listNumber < 0 || listNumber >= kInkListCount)
        return {};
    return InkTables::kInkLists[listNumber];
}

std::string LookupColorConfigName(uint32_t code, const std::string& modelName)
{
    for (const auto& r : ColorConfigTableFor(modelName))
        if (r.code == code)
            return r.name;
    char text[16];
    std::snprintf(text, sizeof text, "%dC(Val.)", static_cast<int>(code & 0xFF));
    return text;
}

std::string LookupColorCodeName(uint8_t code)
{
    const char* name = InkTables::FindName(InkTables::kColorCodes, code);
    return name ? name : kTextUnknown;
}

std::string LookupInkName(uint8_t inkCode, int listNumber)
{
    if (inkCode == 255)
        return kTextUnset;
    if (listNumber >= 0 && listNumber < kInkListCount) {
        const char* name = InkTables::FindName(InkTables::kInkLists[listNumber], inkCode);
        return name ? name : kTextUnknown;
    }
    return listNumber == kInkListNone ? kTextUnsupported : kTextUnknown;
}
