/*
 * Runs the maintenance counter writers on a setup page filled with chosen parameter records and
 * compares the memo text they leave with the full expected lines. LinesOf builds a new fixture for
 * each case, so nothing carries over between cases, and the tables pair records with a writer and
 * its result. A percentage is the life that remains: 100 less the used share, rounded down, so it
 * turns negative past the limit. Spacing is part of every expectation, so a changed label or
 * column width fails here too.
 */
#include "SetupPageFixture.h"
#include "listup/setup/MaintenanceCounterLines.h"

#include <gtest/gtest.h>

#include <functional>

namespace MaintenanceCounterLinesTest {

// The lines one writer adds over the records.
TLines LinesOf(const std::vector<TParamRecord>& records, const std::function<void(const TSetupBuilderFrame&)>& writer,
               bool japanese = false)
{
    // Language and separator are set before the writer runs, because labels and figures such as
    // 6,900,000 depend on them.
    TSetupFixture f;
    f.ini.Language = japanese ? "Japanese" : "English";
    f.page.CountSeparator = ",";
    f.Edit(records, {});
    writer(TSetupBuilderFrame(f.page));
    return f.page.SetupMemo.Lines();
}

// After a label come seven spaces and the figure, right-aligned in three columns: 1 gets nine
// spaces, 100 gets seven, and a longer figure such as -552 grows to the right.
const std::string kPump = "         Pump                           : ";
const std::string kCr = "         CR Motor                       : ";
const std::string kPf = "         PF Motor                       : ";

struct TCounterCase {
    const char* what;
    std::vector<TParamRecord> set;
    std::function<void(const TSetupBuilderFrame&)> writer;
    TLines lines;
};

// For the motors the recorded total is only printed, never divided by: 2,300,000 beside a total of
// 10,000,000 is measured against 4,600,000 and shows 50 %. In the same way 30,000,000 is 652 %
// used and shows -552 %; multiplied by 100 it no longer fits a signed 32-bit integer, so the
// arithmetic has to be wider.
TEST(MaintenanceCounterLines, FiguresAndCounts)
{
    const auto byKind = [](const TSetupBuilderFrame& f) { ListUpPumpLifeByKind(f, 0); };
    // Against 1,080,000 a count of 54,000 is 5 % used and shows 95 %. ListUpPumpLifeKind1 measures
    // against 18,000: 179 is still 0 % used, 180 is 1 %, and 27,000 is 150 %, shown as -50 %.
    // Through byKind, kind 1 runs against 28,800 instead, so 14,400 shows 50 % and not 20 %. A
    // kind without its own counter shows 0 %, but with neither record the label stands alone.
    const TCounterCase cases[] = {
        {"pump 0", {Number(10044, 0, 4)}, ListUpPumpLife, {kPump + "       100%"}},
        {"pump 54,000", {Number(10044, 54000, 4)}, ListUpPumpLife, {kPump + "        95%"}},
        {"pump missing", {}, ListUpPumpLife, {kPump}},
        {"kind-1 pump 179", {Number(10077, 179, 4)}, ListUpPumpLifeKind1, {kPump + "       100%"}},
        {"kind-1 pump 180", {Number(10077, 180, 4)}, ListUpPumpLifeKind1, {kPump + "        99%"}},
        {"kind-1 pump 17,999", {Number(10077, 17999, 4)}, ListUpPumpLifeKind1, {kPump + "         1%"}},
        {"kind-1 pump 18,000", {Number(10077, 18000, 4)}, ListUpPumpLifeKind1, {kPump + "         0%"}},
        {"kind-1 pump 27,000", {Number(10077, 27000, 4)}, ListUpPumpLifeKind1, {kPump + "       -50%"}},
        {"kind-1 pump 2^31 stays negative", {Number(10077, 2147483648, 4)}, ListUpPumpLifeKind1,
         {kPump + "       -11930364%"}},
        {"kind and counter missing", {}, byKind, {kPump}},
        {"kind missing, counter there", {Number(10044, 540000, 4)}, byKind, {kPump + "        50%"}},
        {"kind 0 without its counter", {Number(10086, 0, 1)}, byKind, {kPump + "         0%"}},
        {"kind 1 without its counter", {Number(10086, 1, 1), Number(10044, 0, 4)}, byKind, {kPump + "         0%"}},
        {"kind 1", {Number(10086, 1, 1), Number(10077, 14400, 4)}, byKind, {kPump + "        50%"}},
        {"kind 2", {Number(10086, 2, 1), Number(10044, 0, 4)}, byKind, {kPump + "         0%"}},
        {"CR 6,900,000", {Number(10023, 6900000, 4)}, ListUpCrMotorLife,
         {kCr + "       -50% (Now : 6,900,000 / Total : none)"}},
        {"CR 2,300,000 of 10,000,000", {Number(10023, 2300000, 4), Number(482, 10000000, 8)}, ListUpCrMotorLife,
         {kCr + "        50% (Now : 2,300,000 / Total : 10,000,000)"}},
        {"CR past 21,474,836 does not wrap", {Number(10023, 30000000, 4)}, ListUpCrMotorLife,
         {kCr + "       -552% (Now : 30,000,000 / Total : none)"}},
        {"CR counter missing", {Number(482, 1000, 8)}, ListUpCrMotorLife, {kCr + " (Now : none / Total : 1,000)"}},
        {"CR both missing", {}, ListUpCrMotorLife, {kCr + " (Now : none / Total : none)"}},
        {"PF past 2^32", {Number(10024, 5000000000, 8), Number(484, 5000000000, 8)}, ListUpPfMotorLife,
         {kPf + "       -138% (Now : 5,000,000,000 / Total : 5,000,000,000)"}},
        {"PF of code 66 at its limit", {Number(10024, 17670000000, 8)}, ListUpPfMotorLife66,
         {kPf + "         0% (Now : 17,670,000,000 / Total : none)"}},
        {"PG 2^31", {Number(10600, 2147483648, 4)}, ListUpPgMotorLife,
         {"         PG Motor                       :        -347%"}},
        {"CPump 52,200", {Number(10055, 52200, 4)}, ListUpCPumpLife,
         {"         CPump                          :         50%"}},
    };
    for (const TCounterCase& c : cases)
        EXPECT_EQ(LinesOf(c.set, c.writer), c.lines) << c.what;
}

TEST(MaintenanceCounterLines, CPumpPairsAndKinds)
{
    const std::string cpump1 = "         CPump1                         : ";
    const std::string cpump2 = "         CPump2                         : ";
    // One 8-byte record carries both pumps: CPump1 in the high 32 bits, CPump2 in the low. Against
    // 42,120 these counts show 50 % and 0 %; against 1,080,000 they show 99 % and 97 %.
    const TParamRecord pair = Number(10055, (21060LL << 32) | 42120, 8);
    // The returned writer outlives this call, so it must capture model and firmware by copy.
    const auto pairOf = [](int model, int firmware) {
        return [=](const TSetupBuilderFrame& f) { ListUpCPump12Life(f, model, firmware); };
    };
    const auto ab = [](int firmware) { return [=](const TSetupBuilderFrame& f) { ListUpCPumpABLife(f, firmware); }; };
    // Below firmware 104 the kind in record 10079 is ignored: the label stays plain, and 52,200
    // shows 50 %. From 104 on, kind 1 is labelled (B) and needs 100,000 for the same 50 %.
    const TCounterCase cases[] = {
        {"code 65 at 103", {pair}, pairOf(65, 103), {cpump1 + "        50%", cpump2 + "         0%"}},
        {"code 65 at 102", {pair}, pairOf(65, 102), {cpump1 + "        99%", cpump2 + "        97%"}},
        {"code 88", {pair}, pairOf(88, 0), {cpump1 + "        80%", cpump2 + "        60%"}},
        {"a 4-byte record", {Number(10055, 21060, 4)}, pairOf(51, 0), {cpump1, cpump2}},
        {"CPump1 above 42,949,672 does not wrap", {Number(10055, 0xFFFFFFFF00000000, 8)}, pairOf(51, 0),
         {cpump1 + "       -397582%", cpump2 + "       100%"}},
        {"kind 1 before 104", {Number(10079, 1, 4), Number(10055, 52200, 4)}, ab(103),
         {"         CPump                          :         50%"}},
        {"kind 1 from 104", {Number(10079, 1, 4), Number(10055, 100000, 4)}, ab(104),
         {"         CPump(B)                       :         50%"}},
        {"kind 0", {Number(10079, 0, 4), Number(10055, 52200, 4)}, ab(104),
         {"         CPump(A)                       :         50%"}},
        {"kind 2", {Number(10079, 2, 4)}, ab(104), {"         CPump                          : "}},
    };
    for (const TCounterCase& c : cases)
        EXPECT_EQ(LinesOf(c.set, c.writer), c.lines) << c.what;
}

// Full-width characters take two columns, so the labels are padded by display width, not by
// character count: CRモータ fills the same eight columns as CR Motor.
TEST(MaintenanceCounterLines, JapaneseLabels)
{
    EXPECT_EQ(LinesOf({Number(10023, 0, 4)}, ListUpCrMotorLife, true),
              TLines{"         CRモータ                       ：         100% (Now : 0 / Total : none)"});
    EXPECT_EQ(LinesOf({}, ListUpPumpLife, true), TLines{"         ポンプ                         ：  "});
    EXPECT_EQ(LinesOf({}, [](const TSetupBuilderFrame& f) { ListUpCPump12Life(f, 65, 103); }, true),
              (TLines{"         Cポンプ1                       ：  ", "         Cポンプ2                       ：  "}));
}

}  // namespace MaintenanceCounterLinesTest
