// The log records the card builders read, at their real sizes: one row per
// record (or per run of records, Count of them Step apart), grouped by the
// card builder that reads them. A builder adds or corrects its rows under
// its own heading; its fuzz seed is made from them (../BenchImage.h).
#include "LogBenchRecords.h"

#include <string>

namespace {

// A full maintenance ring (2024, newest run in slot 59) of one run a day from
// 2024-01-11 to 2024-03-10, every byte non-zero.
const char* MaintenanceText()
{
    static const std::string text = [] {
        std::string t = {'\x18', '\x3B', '\x20', '\x20'};
        int month = 1, day = 11;
        for (int s = 0; s < 60; ++s) {
            t += {static_cast<char>(month), static_cast<char>(day), static_cast<char>(1 + s % 4),
                  static_cast<char>(1 + s)};
            if (++day > (month == 2 ? 29 : 31)) {
                day = 1;
                ++month;
            }
        }
        return t;
    }();
    return text.c_str();
}

}  // namespace

const std::vector<TBenchRecord>& LogBenchRecords()
{
    static const std::vector<TBenchRecord> table = {
        // The serial number, which receive and open read.
        {"frame", 5, 12, 1, 1, "XQ7C123456"},

        // ListUpFwVupLog: the firmware updates (160 or 200 bytes).
        {"ListUpFwVupLog", 480, 200},

        // ListUpInkConversionLog: ten switches.
        {"ListUpInkConversionLog", 740, 8, 10},

        // ListUpUsedScSerialLog: the used chips (160 or 400 bytes).
        {"ListUpUsedScSerialLog", 10520, 400},

        // ListUpPrinterUsageLog: power, maintenance, head temperature (the
        // newer records, read first, with full rings up to 2024-03-10, and the
        // older ones), prints, prints in agitation error, cleanings.
        {"ListUpPrinterUsageLog", 10700, 50, 1, 1, "\x18\x03\x0A\x09\x01"},
        {"ListUpPrinterUsageLog", 10701, 244, 1, 1, MaintenanceText()},
        {"ListUpPrinterUsageLog", 10702, 21, 1, 1, "\x18\x03\x0A\x09\x01"},
        {"ListUpPrinterUsageLog", 770, 50},
        {"ListUpPrinterUsageLog", 771, 244},
        {"ListUpPrinterUsageLog", 772, 21},
        {"ListUpPrinterUsageLog", 806, 38, 1, 1, "\x18\x03\x0A\x04\x01"},
        {"ListUpPrinterUsageLog", 990, 38, 1, 1, "\x18\x03\x0A\x04\x01"},
        {"ListUpPrinterUsageLog", 808, 38, 1, 1, "\x18\x03\x0A\x04\x01"},

        // ListUpObstacleDetectLog
        {"ListUpObstacleDetectLog", 805, 244},

        // ListUpScRecoveryLog: one record per slot position.
        {"ListUpScRecoveryLog", 820, 48, 8},

        // ListUpInkKindConversionLog
        {"ListUpInkKindConversionLog", 790, 8, 10},

        // ListUpOptionLog: thirty entries of 11 bytes.
        {"ListUpOptionLog", 840, 330},

        // ListUpHeadReplacementLog: the ring of head records.
        {"ListUpHeadReplacementLog", 700, 128, 20},

        // ListUpWasteTankFullLog
        {"ListUpWasteTankFullLog", 733, 15},

        // ListUpSoakCleaningLog
        {"ListUpSoakCleaningLog", 773, 44},

        // ListUpMainBoardReplacementLog: the ring of five entries.
        {"ListUpMainBoardReplacementLog", 60001, 52, 5},

        // ListUpInkExpirationDateLog: entries of 24 bytes.
        {"ListUpInkExpirationDateLog", 850, 48},

        // ListUpPrintLog: ten print jobs.
        {"ListUpPrintLog", 470, 144, 10},
    };
    return table;
}
