/*
 * Builds the rows in three groups: fixed captions, twelve valve labels for the given prefix and
 * the eight temperature unit labels.
 */
#include "monitors/InkSysTexts.h"

#include <string>

std::vector<TTextRow> InkSysMonitorTexts(const char* unitPrefix)
{
    std::vector<TTextRow> rows = {
        {"", 928, 0},
        {"HeadNumLabel", 946, FontCharset},
        {"OG_Str_Label", 947, FontCharset},
        {"OG_Str_DummyLabel", 947, FontCharset},
        {"SubHLabel", 949, FontCharset},
        {"SubLLabel", 950, FontCharset},
        {"ValveLabel", 951, FontCharset},
        {"CardLabel", 955, FontCharset},
        {"Hd2TempLabel", 958, FontCharset},
        {"Hd3TempLabel", 959, FontCharset},
        {"Hd4TempLabel", 960, FontCharset},
        {"CancelBtn", 961, 3},
        {"CtrgLabel", -1, FontCharset},
        {"NearLabel", -1, FontCharset},
        {"Hd1TempLabel", -1, FontCharset},
    };
    // The rows point at names that live as long as the program.
    static const std::vector<std::string> kUnitNames = [] {
        // Entries 0 to 11 are the H valve labels, 12 to 23 the U ones, and 24 to 31 alternate C1,
        // F1 up to C4, F4. The index ranges below rely on this order.
        std::vector<std::string> names;
        for (const char* p : {"H", "U"})
            for (int n = 1; n <= 12; ++n)
                names.push_back(std::string(p) + std::to_string(n) + "_Valve_Label");
        for (int n = 1; n <= 4; ++n) {
            names.push_back("C" + std::to_string(n) + "_Label");
            names.push_back("F" + std::to_string(n) + "_Label");
        }
        return names;
    }();
    // Any prefix other than "H" selects the U names.
    const size_t first = std::string(unitPrefix) == "H" ? 0 : 12;
    for (size_t i = first; i < first + 12; ++i)
        rows.push_back({kUnitNames[i].c_str(), -1, FontCharset});
    for (size_t i = 24; i < kUnitNames.size(); ++i)
        rows.push_back({kUnitNames[i].c_str(), -1, FontCharset});
    // Returned by value, but its name pointers refer to the static list, which must not change
    // after it is built.
    return rows;
}
