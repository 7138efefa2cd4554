// The sample printer's history (SamplePrinter.h): one timeline that ends on
// the printer's own date (SampleDay.h), each event so many days before it.
// Every date the sample holds is one of these, so that its error history,
// log cards, chips, speed ripple and maintenance texts tell one story:
//   760  head 1 replaced, the first entry of its logs
//   730  main board replaced; 700, 560 and 360 the main firmware updated to
//        1.10, 1.12 and the version it runs (the sub firmware on the last day too)
//   720  the chip that slot 3 held before made, to be used by day 200
//   690  ink switched from eco-solvent ink through its washing liquid (689) to
//        the chips' ink, then ink changes (688, 686) and a head cleaning (687)
//   338 to 3  the eight errors of its error history
//   307, 227, 118, 7  the maintenance log's entries
//   211  the speed ripple measured
//   190, 160  slot 3's chip found past its use-by date
//   170  the chips the printer holds made, to be used by 560 days after the
//        printer's date
//   157  head 2 replaced (head 1 again on a model of one head)
//   150  slot 3's old chip ran out of ink and the new one went in
//   55 to 2  option changes, waste-ink tank full, soak cleanings, obstacles,
//        the last ten print jobs (days 4 to 2)
//   179 to 0  the usage rings up to the printer's date: the days it was off,
//        on, asleep or printing (SamplePowerOn), its prints and cleanings,
//        60 maintenance runs, one on each day it was on, and the head
//        temperature's rises; each event above falls on a day it was on
#pragma once

#include "functions/CivilDate.h"

#include <array>
#include <cstdint>

// A moment of the history: its day, so many days before the printer's date,
// and its time.
struct TSampleMoment {
    int DaysBefore = 0;
    int Hour = 0;
    int Minute = 0;

    TCivilDate Day(const TCivilDate& today) const { return today.AddDays(-DaysBefore); }
    // The year after 2000 of its day, as most logs store it in a byte.
    uint8_t Year2000(const TCivilDate& today) const { return static_cast<uint8_t>(Day(today).Year - 2000); }
};

namespace SampleHistory {

// The first entry of the logs: the history goes this many days back.
constexpr TSampleMoment kFirstHeadReplaced{760, 14, 5};
constexpr TSampleMoment kSecondHeadReplaced{157, 14, 55};
constexpr TSampleMoment kBoardReplaced{730, 13, 20};
// The main firmware's updates, the last to the version the printer runs, and
// the sub firmware's on the last day.
constexpr std::array<TSampleMoment, 3> kFirmwareUpdates = {{{700, 10, 30}, {560, 10, 30}, {360, 10, 2}}};
constexpr TSampleMoment kSubFirmwareUpdate{360, 10, 9};
// The ink-kind switches (one a day from the first), then the ink switches.
constexpr TSampleMoment kFirstInkKindSwitch{690, 9, 40};
constexpr TSampleMoment kFirstInkSwitch{688, 9, 40};

// Slot 3's earlier chip: made, its use-by day, the days the printer found it
// past that day, and its ink end and recovery, when the chip it holds now went in.
constexpr TSampleMoment kExpiredChipMade{720};
constexpr TSampleMoment kExpiredChipUseBy{200};
constexpr std::array<TSampleMoment, 2> kExpiryFound = {{{190, 8, 15}, {160, 8, 15}}};
constexpr TSampleMoment kExpiredChipEmpty{150, 9, 15};
constexpr TSampleMoment kExpiredChipRecovered{150, 9, 40};
// The chips the printer holds: made, and used by so many days after.
constexpr TSampleMoment kChipsMade{170};
constexpr int kChipShelfDays = 730;

// The error history, oldest first.
constexpr std::array<TSampleMoment, 8> kErrors = {
    {{338, 9, 42}, {287, 14, 18}, {233, 11, 5}, {184, 16, 51}, {129, 8, 37}, {86, 13, 24}, {46, 10, 9}, {3, 15, 46}}};
// The maintenance log's entries.
constexpr std::array<TSampleMoment, 4> kMaintenance = {{{307, 9, 20}, {227, 15, 41}, {118, 11, 7}, {7, 10, 32}}};
// The speed ripple's measurement, start and end.
constexpr TSampleMoment kRippleStart{211, 10, 12};
constexpr TSampleMoment kRippleEnd{211, 10, 14};

constexpr std::array<TSampleMoment, 3> kOptions = {{{55, 8, 30}, {55, 9, 2}, {37, 11, 45}}};
constexpr std::array<TSampleMoment, 2> kWasteTankFull = {{{50}, {8}}};
constexpr std::array<TSampleMoment, 2> kSoakCleanings = {{{29}, {9}}};
constexpr std::array<TSampleMoment, 2> kObstacles = {{{25, 10, 22}, {9, 15, 5}}};
// The last ten print jobs, one print each (the print counter goes up by one
// from job to job), on the days before the printer's date that print only
// them: the first of a day begun at 9:05, one every two hours.
struct TSamplePrintDay {
    int DaysBefore;
    int Jobs;
};
constexpr std::array<TSamplePrintDay, 3> kPrintDays = {{{4, 3}, {3, 3}, {2, 4}}};
constexpr TSampleMoment kFirstPrintJob{0, 9, 5};
constexpr uint32_t kFirstPrintCount = 1195;
constexpr int kPrintJobs = 10;
// The maintenance ring's runs, one on each day the printer was on, up to its date.
constexpr int kMaintenanceRuns = 60;
// The head temperature's rises outside printing and while printing.
constexpr std::array<int, 2> kHeadTempRisesOutside = {10, 45};
constexpr std::array<int, 3> kHeadTempRisesPrinting = {4, 30, 51};

// The statuses of the power log by value.
enum TSamplePower : int { kPowerOff = 0, kPowerOn = 1, kPowerSleep = 2, kPowerPrinting = 3 };

// The days the count logs keep: the printer's date and the 29 before it.
constexpr int kCountDays = 30;

// The print jobs of a day so many days before the printer's date.
constexpr int PrintJobsOn(int daysBefore)
{
    for (const TSamplePrintDay& day : kPrintDays)
        if (day.DaysBefore == daysBefore)
            return day.Jobs;
    return 0;
}

// The printer's week, counted back from its date: off on the fifth day
// before it and every seventh before that, and for a shutdown of nine days
// (64 to 72 days before), on which nothing above happened.
constexpr bool IsDayOff(int daysBefore)
{
    return daysBefore % 7 == 5 || (daysBefore >= 64 && daysBefore <= 72);
}

// Whether the printer printed on the day: on the days of the print jobs; on
// none after the first of them (its print history holds the last jobs); and
// before them on four days of its week.
constexpr bool IsPrintingDay(int daysBefore)
{
    if (PrintJobsOn(daysBefore) != 0)
        return true;
    if (daysBefore <= kPrintDays.front().DaysBefore || IsDayOff(daysBefore))
        return false;
    return daysBefore % 7 % 2 == 0;
}

// The day's power status: off, printing, else asleep on one day of the week
// and on without printing on the others.
constexpr TSamplePower SamplePowerOn(int daysBefore)
{
    if (IsDayOff(daysBefore))
        return kPowerOff;
    if (IsPrintingDay(daysBefore))
        return kPowerPrinting;
    return daysBefore % 7 == 1 ? kPowerSleep : kPowerOn;
}

// The day's prints (its print jobs, else some on a printing day) and
// cleanings (one or two on a printing day), of the days the count logs keep.
constexpr int SamplePrintsOn(int daysBefore)
{
    if (const int jobs = PrintJobsOn(daysBefore))
        return jobs;
    constexpr int prints[] = {5, 2, 8, 4, 6, 1, 7, 3};
    return daysBefore < kCountDays && IsPrintingDay(daysBefore) ? prints[daysBefore % 8] : 0;
}
constexpr int SampleCleaningsOn(int daysBefore)
{
    const int prints = SamplePrintsOn(daysBefore);
    return prints == 0 ? 0 : 1 + prints % 2;
}

// A day as the smart chips' date words pack it: bits 31-20 year, 19-16 month, 15-11 day.
inline uint32_t ChipDateWord(const TCivilDate& day)
{
    return static_cast<uint32_t>(day.Year) << 20 | static_cast<uint32_t>(day.Month) << 16 |
           static_cast<uint32_t>(day.Day) << 11;
}

}  // namespace SampleHistory
