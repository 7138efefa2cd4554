// The records the adjustment builders read, at their real sizes: one row per
// record (or per run of records, Count of them Step apart), grouped by the
// builder that reads them. A builder adds its rows under its own heading; its
// fuzz seed is made from them (../BenchImage.h).
#include "AdjustBenchRecords.h"

const std::vector<TBenchRecord>& AdjustBenchRecords()
{
    static const std::vector<TBenchRecord> table = {
        // The frame and its line kinds: serial number, main firmware, speed
        // records, VR and gain, maintenance unit, eccentricity, head ranks.
        {"frame", 5, 12, 1, 1, "XQ7C123456"},
        {"frame", 400, 6, 1, 1, "1.14"},
        {"frame", 80, 4},
        {"frame", 81, 4},
        {"frame", 83, 4},
        {"frame", 86, 4},
        {"frame", 159, 4},
        {"frame", 289, 8},
        {"frame", 10, kHeadRankSize, 8},

        // ListUpDefault

        // ListUpFamily1

        // ListUpFamily2

        // ListUpFamily6

        // ListUpFamily9

        // ListUpFamily13

        // ListUpFamily15

        // ListUpFamily16

        // ListUpFamily17

        // ListUpFamily41

        // ListUpFamily60

        // ListUpFamily64

        // ListUpFamily68

        // ListUpFamily86

        // ListUpSeries20: the temperature unit.
        {"ListUpSeries20", 30051, 1},

        // ListUpSeries22
        {"ListUpSeries22", 30051, 1},

        // ListUpSeries23
    };
    return table;
}
