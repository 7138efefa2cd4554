#include "monitor/TempLoggingCycle.h"

#include "common/AtomicFile.h"
#include "config/LoggingSetupRules.h"
#include "config/WholeNumber.h"
#include "listup/DateText.h"

#include <algorithm>
#include <system_error>

const TLogFormat kHeadLogFormat = {"* Head temp. logging data *", "Head no.     :", "Head_%d_Tmp_Log.txt"};
const TLogFormat kUvLogFormat = {"* UV LED temp. logging data *", "", "UvLed_Tmp_Log.txt"};
const TLogFormat kAirknifeLogFormat = {"* Airknife temp. logging data *", "AirKnife no. :",
                                       "Airknife_%d_Tmp_Log.txt"};

TLoggingPlan ReadLoggingPlan(const std::string& hoursText, const std::string& intervalText)
{
    TLoggingPlan plan;
    bool valid = true;
    if (!hoursText.empty()) {
        valid = LoggingHoursValid(hoursText) && ReadWholeNumber(hoursText, plan.Hours);
    }
    if (!intervalText.empty()) {
        int interval = 0;
        const bool offered =
            ReadWholeNumber(intervalText, interval) &&
            std::any_of(std::begin(LoggingIntervals), std::end(LoggingIntervals),
                        [&](const char* choice) { return std::to_string(interval) == choice; });
        valid = valid && offered;
        if (offered)
            plan.Interval = interval;
    }
    if (!valid)
        return TLoggingPlan{false, 1, 10, 360};
    plan.Valid = true;
    plan.PlotCount = plan.Hours * 3600 / plan.Interval;
    return plan;
}

TTempLoggingCycle::TTempLoggingCycle(const TLogFormat& format, TClock clock)
    : format_(format), clock_(std::move(clock)), plan_(ReadLoggingPlan("", ""))
{
}

TLoggingStart TTempLoggingCycle::CheckStart(const std::string& folder) const
{
    if (folder.empty())
        return TLoggingStart::NoFolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return TLoggingStart::FolderMissing;
    if (!plan_.Valid)
        return TLoggingStart::BadSettings;
    return TLoggingStart::Ready;
}

void TTempLoggingCycle::Start(int seriesCount, const std::string& folder)
{
    runPlan_ = plan_;
    runPlotCount_ = plan_.PlotCount;
    buffers_.assign(size_t(std::max(seriesCount, 0)), std::vector<int32_t>(size_t(runPlotCount_), 0));
    folder_ = folder;
    startTime_ = clock_();
    startDateText_ = FormatDateTimeText(startTime_);
    plotCounter_ = 0;
    failureShown_ = false;
    logging_ = true;
}

void TTempLoggingCycle::Stop()
{
    logging_ = false;
    buffers_.clear();
    buffers_.shrink_to_fit();
}

std::filesystem::path TTempLoggingCycle::LogPath(size_t series) const
{
    std::string name = format_.FileName;
    const size_t at = name.find("%d");
    if (at != std::string::npos)
        name.replace(at, 2, std::to_string(series + 1));
    return std::filesystem::path(folder_) / name;
}

std::string TTempLoggingCycle::LogText(size_t series) const
{
    const std::string title = format_.Title;
    const std::string stars(title.size(), '*');
    std::string text = "\xEF\xBB\xBF" + stars + "\n" + title + "\n" + stars + "\n";
    if (*format_.SeriesLine)
        text += format_.SeriesLine + std::to_string(series + 1) + "\n";
    text += "Start date   :" + startDateText_ + "\n";
    text += "Last update  :" + lastUpdateText_ + "\n";
    text += "Plot count   :" + std::to_string(runPlotCount_) + "\n";
    text += "Time         :" + std::to_string(runPlan_.Hours) + "h\n";
    text += "Interval     :" + std::to_string(runPlan_.Interval) + "sec\n";
    text += "\n--- Logging data ---\n";
    const std::vector<int32_t>& buffer = buffers_.at(series);
    text.reserve(text.size() + buffer.size() * 4);
    for (int32_t sample : buffer) {
        text += std::to_string(sample);
        text += '\n';
    }
    return text;
}

TTempLoggingCycle::TTick TTempLoggingCycle::Tick(const std::vector<int64_t>& samples)
{
    TTick tick;
    if (!logging_)
        return tick;
    const size_t series = std::min(samples.size(), buffers_.size());
    for (size_t i = 0; i < series; ++i) {
        std::vector<int32_t>& buffer = buffers_[i];
        if (buffer.empty())
            continue;
        std::copy(buffer.begin() + 1, buffer.end(), buffer.begin());
        buffer.back() = static_cast<int32_t>(samples[i]);
    }
    lastUpdateText_ = FormatDateTimeText(clock_());
    if (!WriteLogs(tick, series))
        return tick;
    tick.Written = true;
    if (plotCounter_ == runPlotCount_) {
        // The run ends; its last window stays for the final redraw until Stop.
        logging_ = false;
        tick.Finished = true;
    } else {
        ++plotCounter_;
    }
    return tick;
}

bool TTempLoggingCycle::WriteLogs(TTick& tick, size_t series)
{
    const size_t files = ownLog_.Path ? 1 : series;
    for (size_t i = 0; i < files; ++i) {
        const std::filesystem::path path = ownLog_.Path ? ownLog_.Path() : LogPath(i);
        const std::string text = ownLog_.Path ? ownLog_.Text() : LogText(i);
        if (WriteFileAtomic(path, text) != TWriteResult::Written) {
            if (!failureShown_) {
                failureShown_ = true;
                tick.FailedFile = path.string();
            }
            return false;
        }
    }
    return true;
}
