#include "report/MachineNameSuffix.h"

namespace {

struct TRegion {
    char letter;
    const char* suffix;
};

constexpr TRegion kRegions[] = {
    {'A', "A"},  {'E', "E"},  {'O', "E2"}, {'J', "J"}, {'C', "K1"}, {'R', "K2"}, {'T', "K3"},
    {'K', "K4"}, {'I', "K5"}, {'S', "S"},  {'G', "AG"}, {'U', ""},  {'W', "U1"},
};

// letter 0: any letter of the region table.
struct TException {
    const char* tag;
    char letter;
    const char* suffix;
};

constexpr TException kExceptions[] = {
    {"XO4", 'C', "1"}, {"XV4", 'C', "1"}, {"XO4", 'R', "2"}, {"XV4", 'R', "2"},
    {"JG2", 'U', "U2"}, {"VK3", 0, ""},   {"QU2", 'S', ""},  {"VV7", 0, ""},
};

}  // namespace

void GetMachineNameSuffix(const std::string& serialNumber, std::string& suffix)
{
    suffix.clear();
    if (serialNumber.size() < 4)
        return;
    const std::string tag = serialNumber.substr(0, 3);
    const char letter = serialNumber[3];
    const TRegion* region = nullptr;
    for (const TRegion& r : kRegions)
        if (r.letter == letter) {
            region = &r;
            break;
        }
    if (!region)
        return;
    suffix = region->suffix;
    for (const TException& e : kExceptions)
        if (tag == e.tag && (e.letter == 0 || e.letter == letter)) {
            suffix = e.suffix;
            return;
        }
}
