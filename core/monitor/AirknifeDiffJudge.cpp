/*
 * Judges the left-right temperature match of two air knives tick by tick and turns the logged
 * samples into a text report. Tick carries its state from call to call until Reset clears it, so
 * Reset has to come before a new run. The log functions use none of that state: they judge each
 * stored pair again with the same limit.
 */
#include "monitor/AirknifeDiffJudge.h"

#include "common/SafeName.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

void TAirknifeDiffJudge::Reset()
{
    Armed = false;
    TicksSinceArmed = 0;
    JudgedOk = false;
    LiveDifference = 0;
}

TAirknifeDiffJudge::TStep TAirknifeDiffJudge::Tick(uint16_t knife1, uint16_t knife2)
{
    TStep step;
    const bool has1 = knife1 != kAirknifeNoData, has2 = knife2 != kAirknifeNoData;
    LiveDifference = has1 && has2 ? std::abs(int(knife1) - int(knife2)) : 0;
    step.LiveDifference = LiveDifference;
    // Arming latches: a later drop below 189 does not disarm or restart the count.
    if ((has1 && knife1 >= kAirknifeArmTemp) || (has2 && knife2 >= kAirknifeArmTemp))
        Armed = true;
    if (Armed)
        ++TicksSinceArmed;
    // The arming tick counts as 1, so if tick 8 arms, ticks 8 to 11 return here and tick 12 logs
    // first.
    if (TicksSinceArmed < kAirknifeTicksBeforeLogging)
        return step;
    step.Logging = true;
    // LiveDifference is also 0 when a reading is missing, so without the two data checks a
    // disconnected knife would pass.
    if (has1 && has2 && LiveDifference <= kAirknifeDiffLimit) {
        step.PassedNow = true;
        JudgedOk = true;
    }
    return step;
}

int32_t AirknifeLogSample(uint16_t reading) { return reading == kAirknifeNoData ? 0 : reading; }

std::string AirknifeDiffLogName(const std::string& serial)
{
    std::string name = MakeSafeName(serial);
    // Pads only; a longer name stays whole.
    if (name.size() < 10)
        name.insert(0, 10 - name.size(), ' ');
    return name + "_Airknife_LR_TmpDiff_Log.txt";
}

std::string AirknifeDiffLogText(const std::string& startDate, const std::string& lastUpdate,
                                const std::vector<int32_t>& knife1, const std::vector<int32_t>& knife2)
{
    const std::string title = "* Airknife difference of temp. logging data *";
    const std::string stars(title.size(), '*');
    std::string text = "\xEF\xBB\xBF" + stars + "\n" + title + "\n" + stars + "\n";
    text += "Start date   :" + startDate + "\n";
    text += "Last update  :" + lastUpdate + "\n";
    text += "Plot count   :" + std::to_string(knife1.size()) + "\n";
    text += "Time         :3min\n";
    text += "Interval     :" + std::to_string(kAirknifeDiffInterval) + "sec\n";
    text += "\n--- Logging data ---\n";
    text += "[No]   [1]   [2]   [D]   [J]\n";
    std::optional<int> largest, smallest;
    char row[64];
    const size_t rows = std::min(knife1.size(), knife2.size());
    for (size_t i = 0; i < rows; ++i) {
        const int s1 = knife1[i], s2 = knife2[i];
        int difference = 0;
        const char* judgement = "-";
        // A genuine reading of 0 also counts as an empty slot.
        if (s1 != 0 && s2 != 0) {
            difference = std::abs(s1 - s2);
            judgement = difference > kAirknifeDiffLimit ? "NG" : "OK";
            // value_or seeds both extremes from the first judged row: differences 4 then 12 give
            // largest 12, smallest 4.
            largest = std::max(largest.value_or(difference), difference);
            smallest = std::min(smallest.value_or(difference), difference);
        }
        std::snprintf(row, sizeof row, "%3d: %5d %5d %5d %5s\n", int(i + 1), s1, s2, difference, judgement);
        text += row;
    }
    const auto summary = [&](const char* label, const std::optional<int>& value) {
        std::snprintf(row, sizeof row, "%s: %5s\n", label, value ? std::to_string(*value).c_str() : "-");
        text += row;
    };
    text += "\n";
    summary("Max Diff", largest);
    summary("Min Diff", smallest);
    return text;
}
