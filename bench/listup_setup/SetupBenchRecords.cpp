// The records the menu-setup and user-type builders read, at their real
// sizes: one row per record (or per run of records, Count of them Step
// apart), grouped by the builder that reads them. A builder adds its rows
// under its own heading; its fuzz seed is made from them (../BenchImage.h).
#include "SetupBenchRecords.h"

const std::vector<TBenchRecord>& SetupBenchRecords()
{
    static const std::vector<TBenchRecord> table = {
        // The frame and the dispatch: serial number, main firmware, the
        // current user type (normal and rotary), the rotary tests, the user
        // types' names and the temperature units.
        {"frame", 5, 12, 1, 1, "XQ7C123456"},
        {"frame", 400, 6, 1, 1, "1.14"},
        {"frame", 30500, 1},
        {"frame", 30584, 1},
        {"frame", 30574, 1},
        {"frame", 10703, 1},
        {"frame", 31000, 11, 30},
        {"frame", 35001, 1},
        {"frame", 30051, 1},

        // ListUpMenuFamily1

        // ListUpMenuFamily2

        // ListUpMenuFamily4

        // ListUpMenuFamily6

        // ListUpMenuFamily9

        // ListUpMenuFamily13

        // ListUpMenuFamily15

        // ListUpMenuFamily16

        // ListUpMenuFamily30

        // ListUpMenuFamily41

        // ListUpMenuFamily46

        // ListUpMenuFamily47: head height, cleaning mode, machine type.
        {"ListUpMenuFamily47", 10057, 4},
        {"ListUpMenuFamily47", 30100, 1},
        {"ListUpMenuFamily47", 10064, 4},

        // ListUpMenuFamily60: head height, cleaning mode, machine type.
        {"ListUpMenuFamily60", 10058, 4},
        {"ListUpMenuFamily60", 30100, 1},
        {"ListUpMenuFamily60", 10064, 4},

        // ListUpMenuFamily64: head height, cleaning mode.
        {"ListUpMenuFamily64", 10058, 4},
        {"ListUpMenuFamily64", 30100, 1},

        // ListUpMenuDefault: cleaning mode.
        {"ListUpMenuDefault", 30052, 1},

        // ListUpMenuSeries20

        // ListUpMenuSeries23: panel, media, command, pen and layout settings.
        {"ListUpMenuSeries23", 30101, 1, 3},
        {"ListUpMenuSeries23", 30504, 1},
        {"ListUpMenuSeries23", 30505, 4},
        {"ListUpMenuSeries23", 42800, 1},
        {"ListUpMenuSeries23", 42810, 4},
        {"ListUpMenuSeries23", 42820, 1},
        {"ListUpMenuSeries23", 42840, 4},
        {"ListUpMenuSeries23", 43000, 1, 6},
        {"ListUpMenuSeries23", 43006, 2},
        {"ListUpMenuSeries23", 43007, 1, 2},
        {"ListUpMenuSeries23", 43100, 1},
        {"ListUpMenuSeries23", 43110, 1},
        {"ListUpMenuSeries23", 43120, 1, 16},
        {"ListUpMenuSeries23", 43140, 2, 16},
        {"ListUpMenuSeries23", 43160, 2, 16},
        {"ListUpMenuSeries23", 43300, 1, 4},
        {"ListUpMenuSeries23", 43304, 2},

        // ListUpUserTypeSeries20

        // ListUpUserTypeFamily30

        // ListUpUserTypeFamily2

        // ListUpUserTypeFamily6

        // ListUpUserTypeFamily41

        // ListUpUserTypeFamily47

        // ListUpUserTypeFamily47Rotary

        // ListUpUserTypeFamily60

        // ListUpUserTypeFamily64

        // ListUpUserTypeFamily13

        // ListUpUserTypeFamily13Rotary

        // ListUpUserTypeFamily15

        // ListUpUserTypeFamily16

        // ListUpUserTypeFamily1

        // ListUpUserTypeFamily9

        // ListUpUserTypeFamily4

        // ListUpUserTypeSeries23

        // ListUpUserTypeDefault
    };
    return table;
}
