// The cycle every temperature logging dialog runs, free of any widget: the
// run's settings (hours, interval, plot count), Idle and Logging, one sample
// window per series, the counter that ends a run after PlotCount + 1 ticks,
// and the text logs rewritten whole (temporary file and rename) at each tick.
#pragma once

#include "common/SystemTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Hours and interval as a dialog shows them and a run takes them. Empty texts
// give 1 h and 10 s; anything but 1 to 24 hours and one of the offered
// intervals is not Valid (Start then refuses).
struct TLoggingPlan {
    bool Valid = false;
    int Hours = 1;
    int Interval = 10;
    int PlotCount = 360;
};
TLoggingPlan ReadLoggingPlan(const std::string& hoursText, const std::string& intervalText);

// The shape of one kind of log: asterisk rows, title, the series line (empty:
// none) and the file name ("%d" stands for the series number, counted from 1).
struct TLogFormat {
    const char* Title;
    const char* SeriesLine;
    const char* FileName;
};
extern const TLogFormat kHeadLogFormat;
extern const TLogFormat kUvLogFormat;
extern const TLogFormat kAirknifeLogFormat;

enum class TLoggingStart { Ready, NoFolder, FolderMissing, BadSettings };

class TTempLoggingCycle {
public:
    using TClock = std::function<TSystemTime()>;
    TTempLoggingCycle(const TLogFormat& format, TClock clock);

    // A log of its own shape, written by each tick in place of the series'
    // text logs: one file, whose path and text the dialog makes from the
    // cycle's state (buffers, dates, counter before this tick counts).
    struct TOwnLog {
        std::function<std::filesystem::path()> Path;
        std::function<std::string()> Text;
    };
    void SetOwnLog(TOwnLog log) { ownLog_ = std::move(log); }

    // The plan shown and taken by the next Start (a running run keeps its own).
    void Prepare(const TLoggingPlan& plan) { plan_ = plan; }
    const TLoggingPlan& Plan() const { return plan_; }
    // The plan of the run that Start began.
    const TLoggingPlan& RunPlan() const { return runPlan_; }
    // The folder of the run's logs.
    const std::string& Folder() const { return folder_; }
    // The checks of Start before its confirmation.
    TLoggingStart CheckStart(const std::string& folder) const;
    // Starts a run of the prepared plan with zeroed windows.
    void Start(int seriesCount, const std::string& folder);
    void Stop();
    bool Logging() const { return logging_; }

    struct TTick {
        bool Written = false;     // every file written, the counter moved
        std::string FailedFile;   // the first failed file of a run (shown once)
        bool Finished = false;    // the run ended at this tick (Stop releases its window)
    };
    // One sample per series (at most the series Start made windows for).
    TTick Tick(const std::vector<int64_t>& samples);

    int PlotCount() const { return runPlotCount_; }
    int PlotCounter() const { return plotCounter_; }
    const std::vector<std::vector<int32_t>>& Buffers() const { return buffers_; }
    const TSystemTime& StartTime() const { return startTime_; }
    const std::string& StartDateText() const { return startDateText_; }
    const std::string& LastUpdateText() const { return lastUpdateText_; }
    // The whole text of series i's log as the last tick wrote it.
    std::string LogText(size_t series) const;
    std::filesystem::path LogPath(size_t series) const;

private:
    const TLogFormat& format_;
    TClock clock_;
    TLoggingPlan plan_;
    TLoggingPlan runPlan_;
    int runPlotCount_ = 0;
    int plotCounter_ = 0;
    bool logging_ = false;
    bool failureShown_ = false;
    std::string folder_;
    TSystemTime startTime_;
    std::string startDateText_, lastUpdateText_;
    std::vector<std::vector<int32_t>> buffers_;
    TOwnLog ownLog_;

    // Writes the log files of this tick; false after the first failure.
    bool WriteLogs(TTick& tick, size_t series);
};
