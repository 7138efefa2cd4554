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

        // ListUpMenuSeries20: origin, current user type, the print modes'
        // records (print modes 0 to 7), command, layout, function, roll set,
        // interface, network, file and utility settings, ink amounts (record
        // 400 is the frame's firmware text here), motor and head lives.
        {"ListUpMenuSeries20", 36907, 4, 2},
        {"ListUpMenuSeries20", 32000, 1},
        {"ListUpMenuSeries20", 36000, 1, 1, 1, "\x01"},
        {"ListUpMenuSeries20", 36030, 1, 8},
        {"ListUpMenuSeries20", 36040, 1, 8},
        {"ListUpMenuSeries20", 36050, 1, 8},
        {"ListUpMenuSeries20", 36060, 1, 8},
        {"ListUpMenuSeries20", 36070, 1, 8},
        {"ListUpMenuSeries20", 36090, 1, 8},
        {"ListUpMenuSeries20", 36100, 1, 8},
        {"ListUpMenuSeries20", 36110, 1, 8},
        {"ListUpMenuSeries20", 36506, 1},
        {"ListUpMenuSeries20", 36507, 2},
        {"ListUpMenuSeries20", 36814, 1, 2},
        {"ListUpMenuSeries20", 36901, 1},
        {"ListUpMenuSeries20", 36905, 1},
        {"ListUpMenuSeries20", 36200, 1},
        {"ListUpMenuSeries20", 36211, 4, 3},
        {"ListUpMenuSeries20", 30300, 1},
        {"ListUpMenuSeries20", 30400, 4},
        {"ListUpMenuSeries20", 30402, 4, 2},
        {"ListUpMenuSeries20", 30500, 1},
        {"ListUpMenuSeries20", 30504, 1, 2},
        {"ListUpMenuSeries20", 30507, 1, 3},
        {"ListUpMenuSeries20", 30512, 1, 2},
        {"ListUpMenuSeries20", 30516, 1},
        {"ListUpMenuSeries20", 401, 8, 5},
        {"ListUpMenuSeries20", 10019, 4, 2},
        {"ListUpMenuSeries20", 10023, 4, 2},
        {"ListUpMenuSeries20", 10027, 4},
        {"ListUpMenuSeries20", 10029, 4},
        {"ListUpMenuSeries20", 10504, 8, 5},
        {"ListUpMenuSeries20", 11004, 8, 5},
        {"ListUpMenuSeries20", 11504, 8, 5},
        {"ListUpMenuSeries20", 12004, 8, 5},
        {"ListUpMenuSeries20", 12504, 8, 5},
        {"ListUpMenuSeries20", 13004, 8, 5},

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

        // ListUpUserTypeSeries20: sixteen user types; the media cut, the
        // ink-dry timer's code (2) and mode, the timers, settings and heaters.
        {"ListUpUserTypeSeries20", 37000, 7, 16},
        {"ListUpUserTypeSeries20", 36811, 1},
        {"ListUpUserTypeSeries20", 36000, 1, 1, 1, "\x02"},
        {"ListUpUserTypeSeries20", 36042, 1},
        {"ListUpUserTypeSeries20", 34000, 2, 16},
        {"ListUpUserTypeSeries20", 34050, 2, 16},
        {"ListUpUserTypeSeries20", 32450, 4, 16},
        {"ListUpUserTypeSeries20", 32500, 1, 16},
        {"ListUpUserTypeSeries20", 32550, 1, 16},
        {"ListUpUserTypeSeries20", 32650, 1, 16},
        {"ListUpUserTypeSeries20", 32700, 1, 16},
        {"ListUpUserTypeSeries20", 32750, 1, 16},
        {"ListUpUserTypeSeries20", 32800, 1, 16},
        {"ListUpUserTypeSeries20", 32825, 1, 16},
        {"ListUpUserTypeSeries20", 32850, 1, 16},
        {"ListUpUserTypeSeries20", 32875, 1, 16},
        {"ListUpUserTypeSeries20", 32950, 1, 16},

        // ListUpUserTypeFamily30: head select, print mode, initial adjustment,
        // the micro adjustments of the four print-mode groups, fan, drop size, head.
        {"ListUpUserTypeFamily30", 30535, 1, 1, 1, "\x03"},
        {"ListUpUserTypeFamily30", 31700, 1, 30},
        {"ListUpUserTypeFamily30", 31500, 2, 30},
        {"ListUpUserTypeFamily30", 31550, 2, 30},
        {"ListUpUserTypeFamily30", 32000, 2, 30},
        {"ListUpUserTypeFamily30", 32050, 2, 30},
        {"ListUpUserTypeFamily30", 32100, 2, 30},
        {"ListUpUserTypeFamily30", 32150, 2, 30},
        {"ListUpUserTypeFamily30", 31350, 1, 30},
        {"ListUpUserTypeFamily30", 31750, 1, 30},
        {"ListUpUserTypeFamily30", 31800, 1, 30},

        // ListUpUserTypeFamily2: print mode and effect, initial and micro
        // adjustment, the three heaters, fan and thickness.
        {"ListUpUserTypeFamily2", 31050, 1, 30},
        {"ListUpUserTypeFamily2", 31100, 1, 30},
        {"ListUpUserTypeFamily2", 31150, 2, 30},
        {"ListUpUserTypeFamily2", 31200, 2, 30},
        {"ListUpUserTypeFamily2", 31250, 2, 30},
        {"ListUpUserTypeFamily2", 31300, 2, 30},
        {"ListUpUserTypeFamily2", 31350, 2, 30},
        {"ListUpUserTypeFamily2", 31400, 2, 30},
        {"ListUpUserTypeFamily2", 31450, 1, 30},
        {"ListUpUserTypeFamily2", 31500, 2, 30},

        // ListUpUserTypeFamily6: the records of family 2.
        {"ListUpUserTypeFamily6", 31050, 1, 30},
        {"ListUpUserTypeFamily6", 31100, 1, 30},
        {"ListUpUserTypeFamily6", 31150, 2, 30},
        {"ListUpUserTypeFamily6", 31200, 2, 30},
        {"ListUpUserTypeFamily6", 31250, 2, 30},
        {"ListUpUserTypeFamily6", 31300, 2, 30},
        {"ListUpUserTypeFamily6", 31350, 2, 30},
        {"ListUpUserTypeFamily6", 31400, 2, 30},
        {"ListUpUserTypeFamily6", 31450, 1, 30},
        {"ListUpUserTypeFamily6", 31500, 2, 30},

        // ListUpUserTypeFamily41: colours, print mode and effect, adjustments,
        // fan, thickness and its adjustment, media initial, width, pass wait,
        // rigid or roll, edges and the added Y layer.
        {"ListUpUserTypeFamily41", 97, 4},
        {"ListUpUserTypeFamily41", 31050, 1, 30},
        {"ListUpUserTypeFamily41", 31100, 1, 30},
        {"ListUpUserTypeFamily41", 31150, 2, 30},
        {"ListUpUserTypeFamily41", 31200, 2, 30},
        {"ListUpUserTypeFamily41", 31250, 2, 30},
        {"ListUpUserTypeFamily41", 31450, 1, 30},
        {"ListUpUserTypeFamily41", 31500, 4, 30},
        {"ListUpUserTypeFamily41", 31550, 4, 30},
        {"ListUpUserTypeFamily41", 31600, 1, 30},
        {"ListUpUserTypeFamily41", 31650, 1, 30},
        {"ListUpUserTypeFamily41", 31700, 4, 30},
        {"ListUpUserTypeFamily41", 31750, 1, 30},
        {"ListUpUserTypeFamily41", 31800, 1, 30},
        {"ListUpUserTypeFamily41", 31850, 1, 30},
        {"ListUpUserTypeFamily41", 32350, 1, 30},

        // ListUpUserTypeFamily47: print mode and effect, adjustments, fan,
        // thickness, PG offset, media check, size, locations, origin, detailed
        // set, low speed, side margin, edges, height, obstacle, media end.
        {"ListUpUserTypeFamily47", 31050, 1, 30},
        {"ListUpUserTypeFamily47", 31100, 1, 30},
        {"ListUpUserTypeFamily47", 31150, 2, 30},
        {"ListUpUserTypeFamily47", 31200, 2, 30},
        {"ListUpUserTypeFamily47", 31250, 2, 30},
        {"ListUpUserTypeFamily47", 31350, 2, 30},
        {"ListUpUserTypeFamily47", 31450, 1, 30},
        {"ListUpUserTypeFamily47", 31500, 2, 30},
        {"ListUpUserTypeFamily47", 31550, 4, 30},
        {"ListUpUserTypeFamily47", 31650, 1, 30},
        {"ListUpUserTypeFamily47", 31700, 4, 30},
        {"ListUpUserTypeFamily47", 31850, 4, 30},
        {"ListUpUserTypeFamily47", 31900, 4, 30},
        {"ListUpUserTypeFamily47", 31950, 4, 30},
        {"ListUpUserTypeFamily47", 32000, 4, 30},
        {"ListUpUserTypeFamily47", 32050, 4, 30},
        {"ListUpUserTypeFamily47", 32100, 1, 30},
        {"ListUpUserTypeFamily47", 32150, 1, 30},
        {"ListUpUserTypeFamily47", 32200, 2, 30},
        {"ListUpUserTypeFamily47", 32250, 4, 30},
        {"ListUpUserTypeFamily47", 32300, 1, 30},
        {"ListUpUserTypeFamily47", 32400, 1, 30},
        {"ListUpUserTypeFamily47", 32450, 2, 30},
        {"ListUpUserTypeFamily47", 32500, 1, 30},
        {"ListUpUserTypeFamily47", 32700, 1, 30},

        // ListUpUserTypeFamily47Rotary: the ten rotary user types at base + 10.
        {"ListUpUserTypeFamily47Rotary", 31010, 11, 10},
        {"ListUpUserTypeFamily47Rotary", 31260, 2, 10},
        {"ListUpUserTypeFamily47Rotary", 31710, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 31860, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 31910, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 31960, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 32010, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 32060, 4, 10},
        {"ListUpUserTypeFamily47Rotary", 32110, 1, 10},
        {"ListUpUserTypeFamily47Rotary", 32160, 1, 10},
        {"ListUpUserTypeFamily47Rotary", 32210, 2, 10},
        {"ListUpUserTypeFamily47Rotary", 32310, 1, 10},
        {"ListUpUserTypeFamily47Rotary", 32460, 2, 10},
        {"ListUpUserTypeFamily47Rotary", 32610, 1, 10},
        {"ListUpUserTypeFamily47Rotary", 32660, 1, 10},

        // ListUpUserTypeFamily60: family 41's first records, then thickness
        // and its adjustment, media initial, width, pass wait, rigid or roll,
        // low speed, edges and the added Y layer (colours: record 10064).
        {"ListUpUserTypeFamily60", 31050, 1, 30},
        {"ListUpUserTypeFamily60", 31100, 1, 30},
        {"ListUpUserTypeFamily60", 31150, 2, 30},
        {"ListUpUserTypeFamily60", 31200, 2, 30},
        {"ListUpUserTypeFamily60", 31250, 2, 30},
        {"ListUpUserTypeFamily60", 31450, 1, 30},
        {"ListUpUserTypeFamily60", 31500, 4, 30},
        {"ListUpUserTypeFamily60", 31550, 4, 30},
        {"ListUpUserTypeFamily60", 31600, 1, 30},
        {"ListUpUserTypeFamily60", 31650, 1, 30},
        {"ListUpUserTypeFamily60", 31700, 4, 30},
        {"ListUpUserTypeFamily60", 31750, 1, 30},
        {"ListUpUserTypeFamily60", 31800, 1, 30},
        {"ListUpUserTypeFamily60", 32200, 2, 30},
        {"ListUpUserTypeFamily60", 32300, 1, 30},
        {"ListUpUserTypeFamily60", 32350, 1, 30},
        {"ListUpUserTypeFamily60", 10064, 4},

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
