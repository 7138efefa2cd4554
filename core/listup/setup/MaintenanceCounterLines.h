// The remaining-life lines of the pumps and motors in the family-47
// menu-setup list (the CR, PF and PG motor lines also in the lists of
// families 13, 15 and 16): nine blanks, the part's label in the listing's language
// (Japanese or English) and its figure, 100 - floor(100 x counter / limit),
// in "       %3d%"; the motor lines add " (Now : <count> / Total : <count>)".
// Each writer adds its line (CPump1 and CPump2: two lines) to SetupMemo
// whether or not its records are there; a missing counter leaves the figure
// out. The lines are rows of the shared life-line table (MenuLifeLines.h),
// whose counters are read unsigned: no product wraps and no counter of 2^31
// or more turns into a figure above 100.
// The Printer Status menu of the two-head lists, which carries these motor
// lines among the other life lines, is written here as well.
#pragma once

#include "listup/setup/BiMenuWriter.h"
#include "listup/setup/SetupBuilderFrame.h"
#include "listup/setup/SetupOptionLists.h"

#include <cstdint>

void ListUpPumpLife(const TSetupBuilderFrame& frame);
void ListUpPumpLifeKind1(const TSetupBuilderFrame& frame);
// The pump counter of the kind in record 10086 (0: 10044, 1: 10077); with the
// kind there, a missing counter or another kind shows 0.
void ListUpPumpLifeByKind(const TSetupBuilderFrame& frame, int firmwareNumber);
// CPump1 and CPump2 from the two halves of record 10055 (8 bytes), their limit by model and firmware.
void ListUpCPump12Life(const TSetupBuilderFrame& frame, int modelCode, int firmwareNumber);
// CPump(A) or CPump(B) by record 10079 from firmware 104 on, else CPump.
void ListUpCPumpABLife(const TSetupBuilderFrame& frame, int firmwareNumber);
void ListUpCPumpLife(const TSetupBuilderFrame& frame);
void ListUpCrMotorLife(const TSetupBuilderFrame& frame);
void ListUpPfMotorLife(const TSetupBuilderFrame& frame);
// The same PF-motor line against another life limit (the lists of other
// families whose motors last longer).
void ListUpPfMotorLifeWithLimit(const TSetupBuilderFrame& frame, uint64_t limit);
void ListUpPfMotorLife66(const TSetupBuilderFrame& frame);
void ListUpPgMotorLife(const TSetupBuilderFrame& frame);

// The Printer Status menu of the two-head lists (families 15 and 16): the
// ink, the life lines of both heads, the motors, pumps and lamps, the
// wiping and cleaning counts, Job Status, Total Print Area and the ink
// expiration; each list names what it has.
struct TTwoHeadStatus {
    uint64_t PfMotorLimit;
    bool PgMotors;        // "PG Motor L" and "PG Motor R"
    int CPumps;           // 2 or 3 of the counters of record 10093
    bool DustCovers;      // the four counters of record 10706, when it is there
    bool InkExpiration;   // "    [ 5] Ink expiration"
    TBiText JobStatus;
};
void WriteTwoHeadPrinterStatus(const TBiMenuWriter& writer, const TTwoHeadStatus& status);
