/*
 * Formats the two firmware versions into one display string, the series code choosing the label of
 * the second part or dropping it.
 */
#include "mainform/FirmwareVersionText.h"

#include "lang/FormatText.h"

std::string GetFirmwareVersionText(unsigned seriesCode, const std::string& mainVersion, const std::string& subVersion)
{
    const std::string main = mainVersion.empty() ? "unknown" : mainVersion;
    const std::string sub = subVersion.empty() ? "unknown" : subVersion;
    // Borrows series 7, whose case prints the main version alone: series 12 with main "1.20" gives
    // "1.20(Main)" without a blower part.
    const unsigned series = sub == "unsupported" ? 7 : seriesCode;
    switch (series) {
    case 4:
        return FormatText("%s(Main) / %s(MLC)", {main, sub});
    case 5:
        return FormatText("%s(Main) / %s(LCF)", {main, sub});
    case 7: case 8: case 16: case 17: case 19: case 23:
        return FormatText("%s(Main)", {main});
    case 12:
        return FormatText("%s(Main) / %s(Blower)", {main, sub});
    case 14:
        return "unsupported";
    case 20: case 21: case 22:
        return FormatText("%s(PROM) / %s(NVRAM)", {main, sub});
    default:
        return FormatText("%s(Main) / %s(H-Cnt)", {main, sub});
    }
}
