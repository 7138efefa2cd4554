#include "listup/loganalysis/ListUpPrinterUsageLog.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/UsageLogReaders.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace ListUpPrinterUsageLogLocal {

constexpr int kNotRun = -1;

// A day as the entries compare it: year - 2000, month and day, each signed.
using TDayKey = std::tuple<int, int, int>;

template <typename Entry>
TDayKey KeyOf(const Entry& e)
{
    return {static_cast<int8_t>(e.year) + 2000, static_cast<int8_t>(e.month), static_cast<int8_t>(e.day)};
}

// Where each day's entries lie among the first n of a table (n the smaller of
// the count and the table), in table order; empty for a log that failed.
class TDayIndex {
public:
    template <typename Table>
    TDayIndex(int result, const Table& table, int32_t count)
    {
        if (result != 0)
            return;
        const size_t n = static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(table.size())));
        for (size_t i = 0; i < n; ++i)
            entries_[KeyOf(table[i])].push_back(i);
    }

    const std::vector<size_t>& Of(const TDayKey& day) const
    {
        static const std::vector<size_t> none;
        const auto it = entries_.find(day);
        return it == entries_.end() ? none : it->second;
    }

private:
    std::map<TDayKey, std::vector<size_t>> entries_;
};

bool Shown(const TLogCardFrame& page, std::initializer_list<int> columns)
{
    return std::any_of(columns.begin(), columns.end(),
                       [&page](int c) { return !page.Lists[PUS].Columns[static_cast<size_t>(c)].Hidden; });
}

std::string Counted(int value, int unitId)
{
    return std::to_string(value) + GetMessageText(unitId);
}

// Columns 4 and 5 of a maintenance run: the time slot (signed) and the run time in tens.
void SetRun(TLogCardRow& row, const usage_pair_entry& run)
{
    row.SubItems[3] = FormatText(GetMessageText(341), {static_cast<int>(static_cast<int8_t>(run.first))});
    row.SubItems[4] = Counted(run.second * 10, 342);
}

}  // namespace ListUpPrinterUsageLogLocal

int ListUpPrinterUsageLog(TLogCardFrame& page, const std::string&, const TRecordView& records, bool)
{
    using ListUpPrinterUsageLogLocal::Shown;
    using ListUpPrinterUsageLogLocal::kNotRun;
    using ListUpPrinterUsageLogLocal::TDayIndex;
    using ListUpPrinterUsageLogLocal::TDayKey;
    using ListUpPrinterUsageLogLocal::SetRun;
    using ListUpPrinterUsageLogLocal::Counted;
    power_status_logdata power{};
    maintenance_logdata maintenance{};
    head_temp_rise_logdata headTemp{};
    print_count_logdata prints{}, stirErrorPrints{};
    cleaning_count_logdata cleanings{};

    const int powerResult = ReadPowerStatusLog(power, records);
    const int maintenanceResult = Shown(page, {4, 5}) ? ReadMaintenanceLog(maintenance, records) : kNotRun;
    const int printResult = Shown(page, {6}) ? ReadPrintCountLog(prints, 0, records) : kNotRun;
    const int stirErrorResult = Shown(page, {7}) ? ReadPrintCountLog(stirErrorPrints, 1, records) : kNotRun;
    const int cleaningResult = Shown(page, {8}) ? ReadCleaningCountLog(cleanings, records) : kNotRun;
    const int headTempResult = Shown(page, {9, 10}) ? ReadHeadTempRiseLog(headTemp, records) : kNotRun;

    struct TSubLog {
        int Result;
        int32_t Count;
        TCivilDate First, Last;
        const char* Label;
        int LabelId;
    };
    const TSubLog subLogs[] = {
        {powerResult, power.count, power.FirstDay, power.LastDay, "LA_PolCntLabel", 303},
        {headTempResult, headTemp.count, headTemp.FirstDay, headTemp.LastDay, "LA_HtlCntLabel", 304},
        {maintenanceResult, maintenance.count, maintenance.FirstDay, maintenance.LastDay, "LA_DmlCntLabel", 305},
        {printResult, prints.count, prints.FirstDay, prints.LastDay, "LA_NplCntLabel", 306},
        {cleaningResult, cleanings.count, cleanings.FirstDay, cleanings.LastDay, "LA_CclCntLabel", 307},
        {stirErrorResult, stirErrorPrints.count, stirErrorPrints.FirstDay, stirErrorPrints.LastDay, "LA_AelCntLabel",
         306},
    };
    int result = 0;
    bool anyDecoded = false;
    int64_t firstDay = 0, lastDay = 0;
    for (const TSubLog& s : subLogs) {
        if (s.Result > 0)
            result += s.Result;
        page.CountLabels[s.Label] = s.Result == 0 ? FormatText(GetMessageText(s.LabelId), {s.Count}) : "-";
        if (s.Result != 0)
            continue;
        firstDay = anyDecoded ? std::min(firstDay, s.First.DayNumber()) : s.First.DayNumber();
        lastDay = anyDecoded ? std::max(lastDay, s.Last.DayNumber()) : s.Last.DayNumber();
        anyDecoded = true;
    }
    if (!anyDecoded)
        return result;

    const TDayIndex powerDays(powerResult, power.days, power.count);
    const TDayIndex runDays(maintenanceResult, maintenance.runs, maintenance.count);
    const TDayIndex printDays(printResult, prints.days, prints.count);
    const TDayIndex stirErrorDays(stirErrorResult, stirErrorPrints.days, stirErrorPrints.count);
    const TDayIndex cleaningDays(cleaningResult, cleanings.days, cleanings.count);
    const TDayIndex headTempDays(headTempResult, headTemp.days, headTemp.count);
    const auto rise = [](uint8_t flag) { return flag == 0 ? std::string("-") : flag == 1 ? GetMessageText(340) : ""; };

    TLogCardList& list = page.Lists[PUS];
    list.Clear();
    int64_t rowNumber = 0;
    const auto addRow = [&list, &rowNumber](const std::string& date) -> TLogCardRow& {
        TLogCardRow& row = list.Rows.emplace_back();
        row.Caption = std::to_string(rowNumber + 1);
        row.Data = rowNumber + 1;
        row.SubItems.assign(10, std::string());
        row.SubItems[1] = date;
        return row;
    };
    for (int64_t d = 0; d <= lastDay - firstDay; ++d) {
        const TCivilDate day = TCivilDate::FromDayNumber(firstDay + d);
        const TDayKey key{day.Year, day.Month, day.Day};
        const std::string date = page.LogDateText(day.Year, day.Month, day.Day);
        TLogCardRow& row = addRow(date);
        row.SubItems[0] = std::to_string(d + 1);
        if (const auto& e = powerDays.Of(key); !e.empty())
            row.SubItems[2] = GetMessageText(336 + power.days[e[0]].value % 4);
        const std::vector<size_t>& runs = runDays.Of(key);
        if (!runs.empty())
            SetRun(row, maintenance.runs[runs[0]]);
        if (const auto& e = printDays.Of(key); !e.empty())
            row.SubItems[5] = Counted(prints.days[e[0]].value, 343);
        if (const auto& e = stirErrorDays.Of(key); !e.empty())
            row.SubItems[6] = Counted(stirErrorPrints.days[e[0]].value, 343);
        if (const auto& e = cleaningDays.Of(key); !e.empty())
            row.SubItems[7] = Counted(cleanings.days[e[0]].value, 344);
        if (const auto& e = headTempDays.Of(key); !e.empty()) {
            row.SubItems[8] = rise(headTemp.days[e[0]].first);
            row.SubItems[9] = rise(headTemp.days[e[0]].second);
        }
        // Further runs of the day, each on a row of its own below.
        for (size_t k = 1; k < runs.size(); ++k) {
            ++rowNumber;
            SetRun(addRow(date), maintenance.runs[runs[k]]);
        }
        ++rowNumber;
    }
    page.AlphaSort(PUS);
    return result;
}
