// The left-right check of the two air knives, free of any widget. After Start
// every tick watches both knives; the first tick on which either reaches
// 189 degrees arms the check, four more ticks pass, and from the fifth tick
// counted from the arming one each tick logs the pair of readings (the
// logging cycle keeps the 60 latest pairs and ends the run). A logging tick
// whose knives differ by 10 or less judges the run OK; a run without one ends
// NG. A reading of 0xFFFF carries no data: it never arms, never passes, and
// enters the log as an empty slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t kAirknifeNoData = 0xFFFF;
constexpr int kAirknifeArmTemp = 189;
constexpr int kAirknifeTicksBeforeLogging = 5;  // the arming tick and four more
constexpr int kAirknifeDiffLimit = 10;
// The check samples every 3 s and logs 60 pairs (3 minutes).
constexpr int kAirknifeDiffInterval = 3;
constexpr int kAirknifeDiffPlots = 60;

class TAirknifeDiffJudge {
public:
    struct TStep {
        int LiveDifference = 0;
        bool Logging = false;  // this tick logs its pair
        bool PassedNow = false;  // this logging tick judged the pair OK
    };
    // Back to watching, unarmed and unjudged (a showing and each Start).
    void Reset();
    // One tick's readings of knife 1 and knife 2.
    TStep Tick(uint16_t knife1, uint16_t knife2);

    bool Armed = false;
    int TicksSinceArmed = 0;  // from the arming tick on, that tick included
    bool JudgedOk = false;
    int LiveDifference = 0;   // 0 when either knife has no data
};

// A reading as it enters a log slot: no data becomes the empty slot 0.
int32_t AirknifeLogSample(uint16_t reading);

// "%10s_Airknife_LR_TmpDiff_Log.txt" with the printer's serial made safe for
// a file name (blanks pad it on the left to 10 characters).
std::string AirknifeDiffLogName(const std::string& serial);

// The whole log: header, one row "%3d: %5d %5d %5d %5s" per slot of the two
// log windows (oldest first; a row with an empty slot is "-" and counts for
// neither extreme), then the largest and smallest judged difference ("-"
// without a judged row).
std::string AirknifeDiffLogText(const std::string& startDate, const std::string& lastUpdate,
                                const std::vector<int32_t>& knife1, const std::vector<int32_t>& knife2);
