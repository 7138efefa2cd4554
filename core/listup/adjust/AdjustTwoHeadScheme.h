// The record scheme that the two-head families 60 (codes 60, 70) and 68
// (codes 68, 71) share: their per-head tables over six mode groups and their
// servo gains. Where the two differ, a table has one column per family; each
// family's builder walks its own line list and calls these pieces in its
// order. The per-head tables of code 86, of family 6 and of families 15 and 16
// follow the same scheme over groups and rows of their own (TModeGroupScheme).
//
// Records of a mode group g (all 4 bytes; a row adds its offset to every ID):
//   UniD H1  g + 1000k and g + 1000k + 3, tail g + 12     UniD H2  the same + 4000
//   Ccw  H1  g + 15 + 1000k and + 3                        Ccw  H2  the same + 4000
//   BiD  H1  g + 30                                        BiD  H2  g + 1030
// Column 2 (the first record of column pair 1) is never shown.
#pragma once

#include "listup/adjust/AdjustBuilderFrame.h"

#include <array>
#include <cstddef>
#include <vector>

// The column of a family in the tables.
enum class TTwoHeadFamily { Family60 = 0, Family68 = 1 };

// The tables of one scheme: for each row (the offset added to every ID, the end of its labels)
// each mode group (its base and its name in the labels); the column the UniD and Ccw tables
// leave out (1 or 2); and whether the BiD lines go on with their offset bytes under
// kBiDOffsetHeadLine, or stand under " [H1]  [H2]" (with BiDHeadLine, else under no head line).
// With UniDOffsets the H1 UniD lines go on with their offset byte and the H2 lines with "--"
// under an "[Ofs]" head. CcwGroupRun above 0 lists the Ccw table in runs of that many groups
// (one speed each), every row of a run before the next run; 0 lists it row by row as the others.
struct TModeGroupScheme {
    struct TGroup {
        int Base;
        const char* Name;
    };
    struct TRow {
        int Offset;
        const char* LabelEnd;
    };
    std::vector<TGroup> Groups;
    std::vector<TRow> Rows;
    int OmittedColumn;
    bool BiDOffsets;
    bool BiDHeadLine = true;
    bool UniDOffsets = false;
    size_t CcwGroupRun = 0;

    // The records of a group from its base B (a row adds its offset): H1's UniD Adj1 value at
    // B + 12 and its UniD offset byte at B + 27; Ccw at B + 15; BiD values at B + 30 and their
    // offset bytes at B + 24; UniD and Ccw of H2 4000 above H1's (BiD of H2 1000 above).
    static constexpr int kUniDTailStep = 12;
    static constexpr int kCcwStep = 15;
    static constexpr int kBiDOffsetStep = 24;
    static constexpr int kUniDOffsetStep = 27;
    static constexpr int kBiDStep = 30;
    static constexpr int kSecondHeadStep = 4000;
};

// The groups of the speeds 320 and 400 in the drive modes VSD2 and VSD3 (families 15 and 16), in
// the order their tables list them.
inline constexpr std::array<TModeGroupScheme::TGroup, 4> kVsd2And3Groups = {{
    {1600, "320 VSD2"},
    {1000, "320 VSD3"},
    {1150, "400 VSD2"},
    {1200, "400 VSD3"},
}};
void AppendModeGroupTables(const TAdjustBuilderFrame& frame, const TModeGroupScheme& scheme);

// The UniD, BiD and Ccw tables: the column-head line and the lines of every row
// and mode group for each table, over the lettered columns (LetteredColumns).
void AppendModeGroupTables(const TAdjustBuilderFrame& frame, TTwoHeadFamily family);
// The servo head line and the gains of 320 and 400 cps, Cw and Ccw.
void AppendTwoHeadServoTable(const TAdjustBuilderFrame& frame);
