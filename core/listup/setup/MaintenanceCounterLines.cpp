#include "listup/setup/MaintenanceCounterLines.h"

#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/SetupFigures.h"

#include <cstdint>
#include <optional>
#include <string>

namespace MaintenanceCounterLines {

using L = TLifeValue;

constexpr TBiText kCPump{"         Cポンプ                        ：  ", "         CPump                          : "};
constexpr TBiText kCPump1{"         Cポンプ1                       ：  ", "         CPump1                         : "};
constexpr TBiText kCPump2{"         Cポンプ2                       ：  ", "         CPump2                         : "};
constexpr TBiText kCPumpA{"         Cポンプ(A)                     ：  ", "         CPump(A)                       : "};
constexpr TBiText kCPumpB{"         Cポンプ(B)                     ：  ", "         CPump(B)                       : "};

constexpr uint64_t kPumpLimit = 1080000;
constexpr uint64_t kCPumpLimit = 104400;

const TLifeLine kPumpLine{kPumpLife, L::Counter, 10044, 4, kPumpLimit};
const TLifeLine kPumpKind1Line{kPumpLife, L::Counter, 10077, 4, 18000};
const TLifeLine kCPumpLine{kCPump, L::Counter, 10055, 4, kCPumpLimit};
// The motors show their counts: Now from the counter, Total from the record in Extra.
const TLifeLine kCrMotorLine{{"         CRモータ                       ：  ", "         CR Motor                       : "},
                             L::Motor, 10023, 4, 4600000, 482};
const TLifeLine kPfMotorLine{{"         PFモータ                       ：  ", "         PF Motor                       : "},
                             L::Motor, 10024, 8, 2100000000, 484};
const TLifeLine kPgMotorLine{{"         PGモータ                       ：  ", "         PG Motor                       : "},
                             L::Counter, 10600, 4, 480000000};

void Write(const TSetupBuilderFrame& frame, const TLifeLine& line)
{
    WriteLifeLines(TBiMenuWriter(frame), {&line, 1});
}

}  // namespace MaintenanceCounterLines

void ListUpPumpLife(const TSetupBuilderFrame& frame)
{
    MaintenanceCounterLines::Write(frame, MaintenanceCounterLines::kPumpLine);
}

void ListUpPumpLifeKind1(const TSetupBuilderFrame& frame)
{
    MaintenanceCounterLines::Write(frame, MaintenanceCounterLines::kPumpKind1Line);
}

void ListUpPumpLifeByKind(const TSetupBuilderFrame& frame, int)
{
    using namespace MaintenanceCounterLines;
    const auto kind = frame.ReadMenuNumber(10086, 1);
    if (!kind) {
        Write(frame, kPumpLine);
        return;
    }
    // With the kind there, a missing counter or another kind shows 0.
    static const std::string zero = IndentedLifePercentText(0);
    const TLifeLine byKind[] = {{kPumpLife, L::Counter, 10044, 4, kPumpLimit, 0, zero.c_str()},
                                {kPumpLife, L::Counter, 10077, 4, 28800, 0, zero.c_str()}};
    if (*kind <= 1)
        Write(frame, byKind[*kind]);
    else
        TBiMenuWriter(frame).Line("", kPumpLife, zero);
}

void ListUpCPump12Life(const TSetupBuilderFrame& frame, int modelCode, int firmwareNumber)
{
    using namespace MaintenanceCounterLines;
    uint64_t limit = kPumpLimit;
    if (modelCode == 65 && firmwareNumber >= 103)
        limit = 42120;
    else if (modelCode == 88)
        limit = kCPumpLimit;
    const TLifeLine halves[] = {{kCPump1, L::Field, 10055, 8, limit, 0}, {kCPump2, L::Field, 10055, 8, limit, 4}};
    WriteLifeLines(TBiMenuWriter(frame), halves);
}

void ListUpCPumpABLife(const TSetupBuilderFrame& frame, int firmwareNumber)
{
    using namespace MaintenanceCounterLines;
    const auto kind = firmwareNumber >= 104 ? frame.ReadMenuNumber(10079, 4) : std::nullopt;
    const TBiText label = kind == 1u ? kCPumpB : kind == 0u ? kCPumpA : kCPump;
    Write(frame, {label, L::Counter, 10055, 4, kind == 1u ? 200000u : kCPumpLimit});
}

void ListUpCPumpLife(const TSetupBuilderFrame& frame)
{
    MaintenanceCounterLines::Write(frame, MaintenanceCounterLines::kCPumpLine);
}

void ListUpCrMotorLife(const TSetupBuilderFrame& frame)
{
    MaintenanceCounterLines::Write(frame, MaintenanceCounterLines::kCrMotorLine);
}

void ListUpPfMotorLife(const TSetupBuilderFrame& frame)
{
    MaintenanceCounterLines::Write(frame, MaintenanceCounterLines::kPfMotorLine);
}

void ListUpPfMotorLifeWithLimit(const TSetupBuilderFrame& frame, uint64_t limit)
{
    TLifeLine line = MaintenanceCounterLines::kPfMotorLine;
    line.Limit = limit;
    MaintenanceCounterLines::Write(frame, line);
}

void ListUpPfMotorLife66(const TSetupBuilderFrame& frame)
{
    ListUpPfMotorLifeWithLimit(frame, 17670000000);
}

void ListUpPgMotorLife(const TSetupBuilderFrame& frame)
{
    MaintenanceCounterLines::Write(frame, MaintenanceCounterLines::kPgMotorLine);
}
