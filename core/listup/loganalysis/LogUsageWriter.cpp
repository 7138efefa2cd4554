#include "listup/loganalysis/LogUsageWriter.h"

#include "listup/loganalysis/LogCardExport.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "mainform/LogAnalysisLayout.h"

#include <vector>

namespace LogUsageWriter {

// The sub-logs in the order of their count lines, with the columns each governs.
struct TUsageSubLog {
    TPusGroup Group;
    int TitleId;
    const char* Label;
    std::vector<TLogLetterColumn> Columns;
};

const std::vector<TUsageSubLog>& UsageSubLogs()
{
    constexpr TLogWidth D = TLogWidth::Display;
    static const std::vector<TUsageSubLog> subLogs = {
        {PUS_POWER, 171, "LA_PolCntLabel", {}},
        {PUS_DAILY_MAINT, 173, "LA_DmlCntLabel", {RightColumn(3, D), RightColumn(4, D)}},
        {PUS_PRINT, 174, "LA_NplCntLabel", {RightColumn(5, D)}},
        {PUS_STIR_ERROR_PRINT, 175, "LA_AelCntLabel", {RightColumn(6, D)}},
        {PUS_CLEANING, 176, "LA_CclCntLabel", {RightColumn(7, D)}},
        {PUS_HEAD_TEMP, 172, "LA_HtlCntLabel", {RightColumn(8, D), RightColumn(9, D)}},
    };
    return subLogs;
}

}  // namespace LogUsageWriter

void WritePrinterUsageLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    // The date and the power status are always written.
    TLogCardBlock block{.Card = PUS,
                        .Letters = {LeftColumn(1), LeftColumn(2, TLogWidth::Display)},
                        .First = {.Width = 4}};
    for (const LogUsageWriter::TUsageSubLog& subLog : LogUsageWriter::UsageSubLogs()) {
        if (subLog.Group != PUS_POWER && !page.PusGroupShown[subLog.Group])
            continue;
        const bool englishMaintenance = subLog.Group == PUS_DAILY_MAINT && page.LanguageName == "English";
        block.Counts.push_back({subLog.TitleId, subLog.Label, englishMaintenance ? "    " : ""});
        block.Letters.insert(block.Letters.end(), subLog.Columns.begin(), subLog.Columns.end());
    }
    WriteLogCardBlock(page, block, out, format);
}
