// Blocks that several menu-setup lists carry with small differences: the
// smart-chip ink status, the three network addresses, the roll-kind item and
// the usage counters of the wearing parts.
// Each is written once, into the calling builder's frame, and picks its lines,
// records and limits from its list's row of a table (MenuSetupBlocks.cpp). A
// missing record (absent, or of another size) never stops a block: the line
// is written with the value its row gives for that case.
#pragma once

#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupFigures.h"

// Which list runs a shared block.
// Family13Group: the bilingual lists of families 9, 13, 15, 16 and 47.
enum class MenuSetupVariant {
    Series20,
    Family30,
    Family2,
    Family6,
    Family41,
    Family46,
    Family13Group,
    Family1,
    Family60,
    Family64,
    Default
};

// The ink status of the smart chips: a header line, then by the support
// record (440) "unsupported", or the amount of record 10530 against the
// list's maximum (a percentage, or litres) and the maximum line (model 85:
// neither amount nor maximum). Families 41 and 60 number their header with
// the running item counter, which then moves on by one; the other lists
// have fixed headers, or none (the bilingual lists write their own heading,
// and their unsupported line in their language; their percentage is exact
// for any two amounts, where the older lists' sum wraps at 2^64).
// The series-20 list has its own ink lines and writes nothing here.
void ListUpInkStatus(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode,
                     TItemCounter& runningItems);
// The same for the lists without a running counter.
void ListUpInkStatus(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode);

// IP address, subnet mask and gateway: three lines, each its label and the
// address record in dotted decimal, space- or zero-padded by list, model code
// and firmware number; a missing record leaves the label alone.
void ListUpNetworkItems(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode);

// The roll-kind item (setup item 17): the selected roll's name and, for rolls
// 1 to 3 whose length record is there, "(Length = <metres>m)". Returns the
// roll kind (0 when its record is missing) for the builder's print-stop line.
// A roll kind past the name list shows its number and no length. The
// series-20 list has no such item: nothing is written, and 0 returned.
// Family 60 numbers the item with the running item counter.
int ListUpRollKind(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode,
                   TItemCounter& runningItems);
int ListUpRollKind(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode);

// The usage counters under the Life Times item: the remaining life of the
// heads (over the head counters of head pairs 0 to headCount / 2 - 1 where the
// list counts by head pair), pumps, CPumps and UV LED, the CR and PF motors
// (with their current and total counts, grouped by the page's separator), a
// separator line, then the wiping and cleaning counts. Rows, records and
// limits per list, model code and firmware number come from a table; a row
// whose counters are missing shows "unknown", and no row is ever left out.
void ListUpUsageCounters(const TSetupBuilderFrame& frame, MenuSetupVariant variant, int modelCode, int headCount);
