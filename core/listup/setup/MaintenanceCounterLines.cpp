/*
 * Writes the remaining-life and count lines of pumps, motors, heads, lamps and covers, and the
 * two-head Printer Status menu made of them. Each part is a table row naming its label, record,
 * size and limit; WriteLifeLines reads the record and formats the figure. The ListUp functions
 * pick a fixed row, or build one when the limit, label or record depends on the model, the
 * firmware or a kind record. WriteTwoHeadPrinterStatus strings the tables together in menu order,
 * with the optional parts switched by its status argument.
 */
#include "listup/setup/MaintenanceCounterLines.h"

#include "common/ByteConv.h"
#include "listup/setup/BiMenuLabels.h"
#include "listup/setup/MenuLifeLines.h"
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/SetupFigures.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace MaintenanceCounterLines {

using L = TLifeValue;

constexpr TBiText kCPump{"         Cポンプ                        ：  ", "         CPump                          : "};
constexpr TBiText kCPump1{"         Cポンプ1                       ：  ", "         CPump1                         : "};
constexpr TBiText kCPump2{"         Cポンプ2                       ：  ", "         CPump2                         : "};
constexpr TBiText kCPumpA{"         Cポンプ(A)                     ：  ", "         CPump(A)                       : "};
constexpr TBiText kCPumpB{"         Cポンプ(B)                     ：  ", "         CPump(B)                       : "};

// Limits are in the counter's own unit. A pump counter of 270000 against 1080000 has used 25 %, so
// the line shows 75 %.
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
// A Counter row, so unlike the CR and PF rows it shows the percentage without the Now and Total
// counts.
const TLifeLine kPgMotorLine{{"         PGモータ                       ：  ", "         PG Motor                       : "},
                             L::Counter, 10600, 4, 480000000};

// Passes the single row as a span of one. The span only points at the row, which may be a
// temporary of the caller, and it is used up before the call returns.
void Write(const TSetupBuilderFrame& frame, const TLifeLine& line)
{
    WriteLifeLines(TBiMenuWriter(frame), {&line, 1});
}

// The two-head Printer Status menu.
constexpr TBiText kInkExpiration{"インク使用期限", "Ink expiration"};
// Shown by the rows that name it when their record is missing; rows without it fall back to the
// empty default and show the label alone.
const char* const kUnknown = "unknown";

// The 4 is the number of counter pairs, whose records lie 1000 apart. Head1 therefore covers 11004
// to 14005 and Head2 starts at 15004, with no pair shared.
const TLifeLine kHeadLines[] = {
    {{"         ヘッド1                        ：  ", "         Head1                          : "}, L::Head, 11004, 8, 180, 4,
     kUnknown},
    {{"         ヘッド2                        ：  ", "         Head2                          : "}, L::Head, 15004, 8, 180, 4,
     kUnknown},
};
// PG Motor R reads the same record 10600 as kPgMotorLine but against a far lower limit: a counter
// of 1200000 shows 76 % here and 100 % there. The two rows can't stand in for each other.
const TLifeLine kPgMotorLines[] = {
    {{"         PGモータL                      ：  ", "         PG Motor L                     : "}, L::Counter, 10602, 4,
     5000000},
    {{"         PGモータR                      ：  ", "         PG Motor R                     : "}, L::Counter, 10600, 4,
     5000000},
};
const TLifeLine kPumpLines[] = {
    {{"         ポンプ1                        ：  ", "         Pump1                          : "}, L::Counter, 10077, 4, 352800},
    {{"         ポンプ2                        ：  ", "         Pump2                          : "}, L::Counter, 10078, 4, 352800},
};
// The first, fourth and sixth counters of record 10093.
const TLifeLine kCPumpLines[] = {
    {{"         Cポンプ1                       ：  ", "         C Pump1                        : "}, L::Field, 10093, 24, 352800,
     0, kUnknown},
    {{"         Cポンプ2                       ：  ", "         C Pump2                        : "}, L::Field, 10093, 24, 352800,
     12, kUnknown},
    {{"         Cポンプ3                       ：  ", "         C Pump3                        : "}, L::Field, 10093, 24, 352800,
     20, kUnknown},
};
const TLifeLine kUvLampLines[] = {
    {{"         UVランプL                      ：  ", "         UV Lamp L                      : "}, L::Counter, 10063, 4,
     54000000},
    {{"         UVランプR                      ：  ", "         UV Lamp R                      : "}, L::Counter, 10067, 4,
     54000000},
};
// Used both by the four rows and by the presence check in WriteTwoHeadPrinterStatus, so that the
// check and the rows always look at the same record.
constexpr int kDustCoverRecord = 10706;
const TLifeLine kDustCoverLines[] = {
    {{"         防塵カバー1                    ：  ", "         Dust Cover1                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 0},
    {{"         防塵カバー2                    ：  ", "         Dust Cover2                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 4},
    {{"         防塵カバー3                    ：  ", "         Dust Cover3                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 8},
    {{"         防塵カバー4                    ：  ", "         Dust Cover4                    : "}, L::Field, kDustCoverRecord,
     16, 40000000, 12},
};
// Count rows print the number itself, so they need no limit, and their size is the default of 4
// bytes.
const TLifeLine kCountLines[] = {
    {{"         ワイピング1                    ：  ", "         Wiping1                        : "}, L::Count, 11001},
    {{"         ワイピング2                    ：  ", "         Wiping2                        : "}, L::Count, 12001},
    {{"         クリーニング1                  ：  ", "         Cleaning1                      : "}, L::Count, 11003},
    {{"         クリーニング2                  ：  ", "         Cleaning2                      : "}, L::Count, 12003},
};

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
        // Without the kind record the line falls back to counter 10044, and if that is missing too
        // its value is empty rather than 0.
        Write(frame, kPumpLine);
        return;
    }
    // With the kind there, a missing counter or another kind shows 0.
    static const std::string zero = IndentedLifePercentText(0);
    // The rows hold only a pointer to the text of zero, so that string must live at least as long
    // as they do. Counter 10077 is measured here against 28800, not the 18000 of kPumpKind1Line:
    // 14400 shows 50 % here and 20 % there.
    const TLifeLine byKind[] = {{kPumpLife, L::Counter, 10044, 4, kPumpLimit, 0, zero.c_str()},
                                {kPumpLife, L::Counter, 10077, 4, 28800, 0, zero.c_str()}};
    // The kind is used as the index into byKind, so this bound must follow the number of rows.
    if (*kind <= 1)
        Write(frame, byKind[*kind]);
    else
        TBiMenuWriter(frame).Line("", kPumpLife, zero);
}

void ListUpCPump12Life(const TSetupBuilderFrame& frame, int modelCode, int firmwareNumber)
{
    using namespace MaintenanceCounterLines;
    // The limit decides the figure: a counter of 21060 shows 99 % against the general 1080000, 80
    // % against 104400 and 50 % against 42120. Model 65 below firmware 103 keeps the general
    // limit.
    uint64_t limit = kPumpLimit;
    if (modelCode == 65 && firmwareNumber >= 103)
        limit = 42120;
    else if (modelCode == 88)
        limit = kCPumpLimit;
    // Both rows ask for the full 8 bytes and differ only in the offset of their 4-byte field. If
    // the record is missing or has another size, both lines appear without a figure.
    const TLifeLine halves[] = {{kCPump1, L::Field, 10055, 8, limit, 0}, {kCPump2, L::Field, 10055, 8, limit, 4}};
    WriteLifeLines(TBiMenuWriter(frame), halves);
}

void ListUpCPumpABLife(const TSetupBuilderFrame& frame, int firmwareNumber)
{
    using namespace MaintenanceCounterLines;
    // Older firmware leaves kind empty without reading the record. An empty optional equals
    // neither 0 nor 1, so it ends up with the plain CPump label, as does any other kind.
    const auto kind = firmwareNumber >= 104 ? frame.ReadMenuNumber(10079, 4) : std::nullopt;
    const TBiText label = kind == 1u ? kCPumpB : kind == 0u ? kCPumpA : kCPump;
    // Only kind 1 has the longer life: a counter of 100000 shows 50 % for it and 5 % for the
    // others.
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
    // Works on a copy, so the shared row keeps its own limit for ListUpPfMotorLife while label and
    // records stay the same.
    TLifeLine line = MaintenanceCounterLines::kPfMotorLine;
    line.Limit = limit;
    MaintenanceCounterLines::Write(frame, line);
}

void ListUpPfMotorLife66(const TSetupBuilderFrame& frame)
{
    // This limit is larger than 32 bits can hold, so the limit must stay a 64-bit value all the
    // way to the division.
    ListUpPfMotorLifeWithLimit(frame, 17670000000);
}

void ListUpPgMotorLife(const TSetupBuilderFrame& frame)
{
    MaintenanceCounterLines::Write(frame, MaintenanceCounterLines::kPgMotorLine);
}

// The lines are added as the calls run, so the statement order is the menu order. Items 1 to 4 are
// always written, and only item 5 may drop out, which leaves no gap in the numbering.
void WriteTwoHeadPrinterStatus(const TBiMenuWriter& writer, const TTwoHeadStatus& status)
{
    using namespace MaintenanceCounterLines;
    const TSetupBuilderFrame& frame = writer.Frame();
    writer.Heading("[ 4] ", kPrinterStatus);
    writer.Heading("    [ 1] ", kInk);
    ListUpInkStatus(frame, MenuSetupVariant::Family13Group, 0);
    writer.Blank();
    writer.Heading("    [ 2] ", kLifeTimes);
    WriteLifeLines(writer, kHeadLines);
    ListUpCrMotorLife(frame);
    ListUpPfMotorLifeWithLimit(frame, status.PfMotorLimit);
    if (status.PgMotors)
        WriteLifeLines(writer, kPgMotorLines);
    WriteLifeLines(writer, kPumpLines);
    // Any value other than 3 gives two lines, so the span never reaches past the table.
    WriteLifeLines(writer, std::span<const TLifeLine>(kCPumpLines).first(status.CPumps == 3 ? 3 : 2));
    WriteLifeLines(writer, kUvLampLines);
    // The bytes fetched here only prove that the record is there; each row reads it again. Without
    // this check a missing record would leave four labels with no figures.
    TBytes dustCovers;
    if (status.DustCovers && frame.Records().FetchParam(kDustCoverRecord, 16, dustCovers))
        WriteLifeLines(writer, kDustCoverLines);
    writer.Blank();
    WriteLifeLines(writer, kCountLines);
    writer.Blank();
    writer.Heading("    [ 3] ", status.JobStatus);
    writer.Heading("    [ 4] ", kTotalPrintArea);
    // The value is fixed text; no record is read for it.
    if (status.InkExpiration)
        writer.Line("    [ 5] ", kInkExpiration, std::string(17, ' ') + "unsupported");
    writer.Blank();
}
