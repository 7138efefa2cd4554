#include "listup/loganalysis/LogCardExport.h"

#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisCore.h"
#include "pages/ParamCsv.h"

#include <algorithm>

namespace {

int Measure(const std::string& cell, TLogWidth measure)
{
    const int length = TLogAnalysisCore::TextLength(cell);
    return measure == TLogWidth::Display ? 2 * length - TLogAnalysisCore::CountNarrowChars(cell) : length;
}

std::string Padded(const std::string& cell, int width, const TLogLetterColumn& column)
{
    const std::string blanks(static_cast<size_t>(std::max(0, width - Measure(cell, column.Measure))), ' ');
    return column.RightAligned ? blanks + cell : cell + blanks;
}

std::string TitleLine(const TLogAnalysisCore& page, LogCard card)
{
    return GetMessageText(1) + page.LogListTitle + " - " + GetMessageText(LogCardNameId(card)) +
           GetMessageText(2) + "\n";
}

std::string CountOf(const TLogAnalysisCore& page, const char* label)
{
    const auto it = page.CountLabels.find(label);
    return it == page.CountLabels.end() ? std::string() : it->second;
}

}  // namespace

char LogColumnLetter(size_t k)
{
    return static_cast<char>(k < 26 ? 'A' + k : 'a' + (k - 26) % 26);
}

void WriteLogCardBlock(const TLogAnalysisCore& page, const TLogCardBlock& block, std::string& out,
                       TLogExportFormat format)
{
    const TLogCardList& list = page.Lists[block.Card];
    const size_t rows = list.Rows.size();
    const auto hidden = [&](size_t column) {
        return block.LeaveOutHidden && column < list.Columns.size() && list.Columns[column].Hidden;
    };
    const auto caption = [&](size_t column) {
        return column < list.Columns.size() ? list.Columns[column].Caption : std::string();
    };
    if (format == LOG_EXPORT_TEXT) {
        // Widths of every lettered column, hidden ones included; only the written ones print.
        std::vector<int> widths;
        std::vector<size_t> written;
        for (size_t i = 0; i < block.Letters.size(); ++i) {
            const TLogLetterColumn& c = block.Letters[i];
            int width = 3;
            for (size_t r = 0; r < rows; ++r)
                width = std::max(width, Measure(list.Cell(r, static_cast<size_t>(c.SubItem) + 1), c.Measure));
            widths.push_back(width);
            if (!hidden(static_cast<size_t>(c.LegendColumn)))
                written.push_back(i);
        }
        std::string rule = "-----";
        for (size_t i : written)
            rule += std::string(static_cast<size_t>(widths[i]) + 3, '-');
        out += "\n\n" + TitleLine(page, block.Card) + "\n";
        out += GetMessageText(389) + "\n";
        out += GetMessageText(block.CountTitleId) + GetMessageText(0) + CountOf(page, block.CountLabel) + "\n\n";
        out += GetMessageText(390) + "\n";
        out += rule + "\n";
        out += " " + caption(0);
        for (size_t k = 0; k < written.size(); ++k)
            out += std::string(" | (") + LogColumnLetter(k) + ")" +
                   std::string(static_cast<size_t>(widths[written[k]] - 3), ' ');
        out += "\n" + rule + "\n";
        for (size_t r = 0; r < rows; ++r) {
            const std::string& number = list.Cell(r, 1);
            const int numberLength = TLogAnalysisCore::TextLength(number);
            out += " " + std::string(static_cast<size_t>(std::max(0, 3 - numberLength)), ' ') + number;
            for (size_t i : written) {
                const TLogLetterColumn& c = block.Letters[i];
                out += " | " + Padded(list.Cell(r, static_cast<size_t>(c.SubItem) + 1), widths[i], c);
            }
            out += "\n";
        }
        out += "\n" + GetMessageText(391) + "\n";
        for (size_t k = 0; k < written.size(); ++k)
            out += std::string("(") + LogColumnLetter(k) + ")" + GetMessageText(0) +
                   caption(static_cast<size_t>(block.Letters[written[k]].LegendColumn)) + "\n";
    }
    if (format == LOG_EXPORT_CSV) {
        out += TitleLine(page, block.Card) + "\n";
        out += GetMessageText(389) + "\n";
        out += CsvCell(GetMessageText(block.CountTitleId)) + "," + CsvCell(CountOf(page, block.CountLabel)) + "\n\n";
        out += GetMessageText(390) + "\n";
        for (size_t c = 1; c <= static_cast<size_t>(block.CsvColumns); ++c)
            if (!hidden(c))
                out += CsvCell(caption(c)) + ",";
        out += "\n";
        for (size_t r = 0; r < rows; ++r) {
            bool first = true;
            for (size_t c = 1; c <= static_cast<size_t>(block.CsvColumns); ++c) {
                if (hidden(c))
                    continue;
                out += (first ? "" : ",") + CsvCell(list.Cell(r, c));
                first = false;
            }
            out += "\n";
        }
        out += "\n";
    }
}
