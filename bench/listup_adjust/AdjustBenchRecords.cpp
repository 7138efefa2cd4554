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

        // ListUpDefault: machine type, PG, VR and gain; margins, cap sequence, CR motor; servo
        // gains (wc 4 bytes, gp, gi, glpf and scale 2 bytes) of the bases 200 to 230 and 272,
        // 278; head voltages and alignment records per column (base + 1000 x column).
        {"ListUpDefault", 54, 4},
        {"ListUpDefault", 272, 4},
        {"ListUpDefault", 81, 4, 2},
        {"ListUpDefault", 18, 4, 3},
        {"ListUpDefault", 22, 4},
        {"ListUpDefault", 79, 4},
        {"ListUpDefault", 87, 4},
        {"ListUpDefault", 90, 4},
        {"ListUpDefault", 200, 4, 6, 6},
        {"ListUpDefault", 201, 2, 6, 6},
        {"ListUpDefault", 202, 2, 6, 6},
        {"ListUpDefault", 204, 2, 6, 6},
        {"ListUpDefault", 205, 2, 6, 6},
        {"ListUpDefault", 278, 4},
        {"ListUpDefault", 273, 2, 2, 6},
        {"ListUpDefault", 274, 2, 2, 6},
        {"ListUpDefault", 276, 2, 2, 6},
        {"ListUpDefault", 277, 2, 2, 6},
        {"ListUpDefault", 1500, 4, 16},
        {"ListUpDefault", 2500, 4, 16},
        {"ListUpDefault", 3500, 4, 16},
        {"ListUpDefault", 4500, 4, 16},
        {"ListUpDefault", 1000, 4, 146},
        {"ListUpDefault", 2000, 4, 146},
        {"ListUpDefault", 3000, 4, 146},
        {"ListUpDefault", 4000, 4, 146},
        {"ListUpDefault", 5000, 4, 146},
        {"ListUpDefault", 6000, 4, 146},
        {"ListUpDefault", 7000, 4, 146},
        {"ListUpDefault", 8000, 4, 146},

        // ListUpFamily1

        // ListUpFamily2

        // ListUpFamily6: margins, modes; servo gains of the bases 200, 206, 248, 254 (wc 4 bytes,
        // gp, gi, glpf and scale 2 bytes); alignment records of both heads from x000 and x500, x = 1
        // to 8 (4 bytes); then the offset bytes of the UniD and BiD lines over them.
        {"ListUpFamily6", 19, 4, 2},
        {"ListUpFamily6", 22, 4},
        {"ListUpFamily6", 89, 4},
        {"ListUpFamily6", 100, 4},
        {"ListUpFamily6", 521, 1},
        {"ListUpFamily6", 200, 4, 2, 6},
        {"ListUpFamily6", 201, 2, 2, 6},
        {"ListUpFamily6", 202, 2, 2, 6},
        {"ListUpFamily6", 204, 2, 2, 6},
        {"ListUpFamily6", 205, 2, 2, 6},
        {"ListUpFamily6", 248, 4, 2, 6},
        {"ListUpFamily6", 249, 2, 2, 6},
        {"ListUpFamily6", 250, 2, 2, 6},
        {"ListUpFamily6", 252, 2, 2, 6},
        {"ListUpFamily6", 253, 2, 2, 6},
        {"ListUpFamily6", 1000, 4, 133},
        {"ListUpFamily6", 1500, 4, 233},
        {"ListUpFamily6", 2000, 4, 133},
        {"ListUpFamily6", 2500, 4, 233},
        {"ListUpFamily6", 3000, 4, 133},
        {"ListUpFamily6", 3500, 4, 233},
        {"ListUpFamily6", 4000, 4, 133},
        {"ListUpFamily6", 4500, 4, 233},
        {"ListUpFamily6", 5000, 4, 133},
        {"ListUpFamily6", 5500, 4, 233},
        {"ListUpFamily6", 6000, 4, 133},
        {"ListUpFamily6", 6500, 4, 233},
        {"ListUpFamily6", 7000, 4, 133},
        {"ListUpFamily6", 7500, 4, 233},
        {"ListUpFamily6", 8000, 4, 133},
        {"ListUpFamily6", 8500, 4, 233},
        {"ListUpFamily6", 1024, 1, 6},
        {"ListUpFamily6", 1074, 1, 6},
        {"ListUpFamily6", 1124, 1, 6},
        {"ListUpFamily6", 1524, 1, 6},
        {"ListUpFamily6", 1574, 1, 6},
        {"ListUpFamily6", 1724, 1, 6},
        {"ListUpFamily6", 2024, 1, 3},
        {"ListUpFamily6", 2074, 1, 3},
        {"ListUpFamily6", 2124, 1, 3},
        {"ListUpFamily6", 2524, 1, 3},
        {"ListUpFamily6", 2574, 1, 3},
        {"ListUpFamily6", 2724, 1, 3},

        // ListUpFamily9

        // ListUpFamily13

        // ListUpFamily15

        // ListUpFamily16

        // ListUpFamily17

        // ListUpFamily41

        // ListUpFamily60: the UniD, Ccw and BiD records of the mode groups 1000 to 1250 and 1600
        // (per column pair 1000 apart, H2 4000 above H1); paper gap, margins, LED pointer, the
        // settings of firmware 1.02 on, the maintenance settings and the servo gains of 320 and 400.
        {"ListUpFamily60", 1000, 4, 283},
        {"ListUpFamily60", 1600, 4, 33},
        {"ListUpFamily60", 2000, 4, 283},
        {"ListUpFamily60", 2600, 4, 33},
        {"ListUpFamily60", 3000, 4, 283},
        {"ListUpFamily60", 3600, 4, 33},
        {"ListUpFamily60", 4000, 4, 283},
        {"ListUpFamily60", 4600, 4, 33},
        {"ListUpFamily60", 5000, 4, 283},
        {"ListUpFamily60", 5600, 4, 33},
        {"ListUpFamily60", 6000, 4, 283},
        {"ListUpFamily60", 6600, 4, 33},
        {"ListUpFamily60", 7000, 4, 283},
        {"ListUpFamily60", 7600, 4, 33},
        {"ListUpFamily60", 8000, 4, 283},
        {"ListUpFamily60", 8600, 4, 33},
        {"ListUpFamily60", 287, 4, 2},
        {"ListUpFamily60", 18, 4, 2},
        {"ListUpFamily60", 22, 4},
        {"ListUpFamily60", 291, 4, 2},
        {"ListUpFamily60", 113, 4},
        {"ListUpFamily60", 10079, 4},
        {"ListUpFamily60", 89, 4},
        {"ListUpFamily60", 100, 4},
        {"ListUpFamily60", 510, 4},
        {"ListUpFamily60", 521, 1},
        {"ListUpFamily60", 200, 4, 2, 6},
        {"ListUpFamily60", 201, 2, 2, 6},
        {"ListUpFamily60", 202, 2, 2, 6},
        {"ListUpFamily60", 204, 2, 2, 6},
        {"ListUpFamily60", 205, 2, 2, 6},
        {"ListUpFamily60", 272, 4, 2, 6},
        {"ListUpFamily60", 273, 2, 2, 6},
        {"ListUpFamily60", 274, 2, 2, 6},
        {"ListUpFamily60", 276, 2, 2, 6},
        {"ListUpFamily60", 277, 2, 2, 6},

        // ListUpFamily64

        // ListUpFamily68: as family 60 with the rows -#1- and -#2- (2 apart); margins, the
        // maintenance settings and the servo gains of 320 and 400.
        {"ListUpFamily68", 1000, 4, 285},
        {"ListUpFamily68", 1600, 4, 35},
        {"ListUpFamily68", 2000, 4, 285},
        {"ListUpFamily68", 2600, 4, 35},
        {"ListUpFamily68", 3000, 4, 285},
        {"ListUpFamily68", 3600, 4, 35},
        {"ListUpFamily68", 4000, 4, 285},
        {"ListUpFamily68", 4600, 4, 35},
        {"ListUpFamily68", 5000, 4, 285},
        {"ListUpFamily68", 5600, 4, 35},
        {"ListUpFamily68", 6000, 4, 285},
        {"ListUpFamily68", 6600, 4, 35},
        {"ListUpFamily68", 7000, 4, 285},
        {"ListUpFamily68", 7600, 4, 35},
        {"ListUpFamily68", 8000, 4, 285},
        {"ListUpFamily68", 8600, 4, 35},
        {"ListUpFamily68", 19, 4, 2},
        {"ListUpFamily68", 22, 4},
        {"ListUpFamily68", 89, 4},
        {"ListUpFamily68", 100, 4},
        {"ListUpFamily68", 510, 4},
        {"ListUpFamily68", 521, 1},
        {"ListUpFamily68", 200, 4, 2, 6},
        {"ListUpFamily68", 201, 2, 2, 6},
        {"ListUpFamily68", 202, 2, 2, 6},
        {"ListUpFamily68", 204, 2, 2, 6},
        {"ListUpFamily68", 205, 2, 2, 6},
        {"ListUpFamily68", 272, 4, 2, 6},
        {"ListUpFamily68", 273, 2, 2, 6},
        {"ListUpFamily68", 274, 2, 2, 6},
        {"ListUpFamily68", 276, 2, 2, 6},
        {"ListUpFamily68", 277, 2, 2, 6},

        // ListUpFamily86

        // ListUpSeries20: the temperature unit.
        {"ListUpSeries20", 30051, 1},
        // Head voltages and temperatures, BiD groups (2 bytes, per head 500 apart), UniD head pairs,
        // lengths, switches, servo groups (wc 4 bytes, gp to scale 2 bytes), print settings. Series
        // 22 reads these too.
        {"ListUpSeries20", 10, 2, 6},
        {"ListUpSeries20", 37, 1, 7},
        {"ListUpSeries20", 505, 2, 6, 500}, {"ListUpSeries20", 506, 2, 6, 500}, {"ListUpSeries20", 507, 2, 6, 500},
        {"ListUpSeries20", 508, 2, 6, 500}, {"ListUpSeries20", 509, 2, 6, 500}, {"ListUpSeries20", 555, 2, 6, 500},
        {"ListUpSeries20", 556, 2, 6, 500}, {"ListUpSeries20", 557, 2, 6, 500}, {"ListUpSeries20", 558, 2, 6, 500},
        {"ListUpSeries20", 559, 2, 6, 500}, {"ListUpSeries20", 605, 2, 6, 500}, {"ListUpSeries20", 606, 2, 6, 500},
        {"ListUpSeries20", 607, 2, 6, 500}, {"ListUpSeries20", 608, 2, 6, 500}, {"ListUpSeries20", 609, 2, 6, 500},
        {"ListUpSeries20", 655, 2, 6, 500}, {"ListUpSeries20", 656, 2, 6, 500}, {"ListUpSeries20", 657, 2, 6, 500},
        {"ListUpSeries20", 658, 2, 6, 500}, {"ListUpSeries20", 659, 2, 6, 500},
        {"ListUpSeries20", 1000, 4, 5, 500}, {"ListUpSeries20", 1050, 4, 5, 500},
        {"ListUpSeries20", 1100, 4, 5, 500}, {"ListUpSeries20", 1150, 4, 5, 500},
        {"ListUpSeries20", 27, 4}, {"ListUpSeries20", 29, 4},
        {"ListUpSeries20", 95, 1, 2},
        {"ListUpSeries20", 84, 4}, {"ListUpSeries20", 85, 2, 4}, {"ListUpSeries20", 89, 4}, {"ListUpSeries20", 90, 2, 4},
        {"ListUpSeries20", 103, 4}, {"ListUpSeries20", 104, 2, 4}, {"ListUpSeries20", 108, 4},
        {"ListUpSeries20", 109, 2, 4}, {"ListUpSeries20", 350, 4, 5, 5}, {"ListUpSeries20", 351, 2, 5, 5},
        {"ListUpSeries20", 352, 2, 5, 5}, {"ListUpSeries20", 353, 2, 5, 5}, {"ListUpSeries20", 354, 2, 5, 5},
        {"ListUpSeries20", 131, 1, 2}, {"ListUpSeries20", 133, 4}, {"ListUpSeries20", 134, 2},
        {"ListUpSeries20", 137, 1},

        // ListUpSeries22: besides the records of series 20, the heads 7 to 12 of the voltages and
        // temperatures, the right-pass BiD groups and the head pitches.
        {"ListUpSeries22", 30051, 1},
        {"ListUpSeries22", 16, 2, 6},
        {"ListUpSeries22", 44, 1, 6},
        {"ListUpSeries22", 525, 2, 6, 500}, {"ListUpSeries22", 526, 2, 6, 500}, {"ListUpSeries22", 527, 2, 6, 500},
        {"ListUpSeries22", 528, 2, 6, 500}, {"ListUpSeries22", 529, 2, 6, 500}, {"ListUpSeries22", 575, 2, 6, 500},
        {"ListUpSeries22", 576, 2, 6, 500}, {"ListUpSeries22", 577, 2, 6, 500}, {"ListUpSeries22", 578, 2, 6, 500},
        {"ListUpSeries22", 579, 2, 6, 500}, {"ListUpSeries22", 625, 2, 6, 500}, {"ListUpSeries22", 626, 2, 6, 500},
        {"ListUpSeries22", 627, 2, 6, 500}, {"ListUpSeries22", 628, 2, 6, 500}, {"ListUpSeries22", 629, 2, 6, 500},
        {"ListUpSeries22", 675, 2, 6, 500}, {"ListUpSeries22", 676, 2, 6, 500}, {"ListUpSeries22", 677, 2, 6, 500},
        {"ListUpSeries22", 678, 2, 6, 500}, {"ListUpSeries22", 679, 2, 6, 500},
        {"ListUpSeries22", 97, 2, 6},
        {"ListUpSeries22", 113, 2, 18},

        // ListUpSeries23: the alignment table (B to H, 1000 apart), the BiD line, the lengths.
        {"ListUpSeries23", 21003, 4, 158}, {"ListUpSeries23", 22000, 4, 161}, {"ListUpSeries23", 23000, 4, 161},
        {"ListUpSeries23", 24000, 4, 161},
        {"ListUpSeries23", 21220, 4, 2}, {"ListUpSeries23", 21320, 4, 2}, {"ListUpSeries23", 21370, 4, 2},
        {"ListUpSeries23", 18, 4, 3}, {"ListUpSeries23", 22, 4}, {"ListUpSeries23", 24, 4},
    };
    return table;
}
